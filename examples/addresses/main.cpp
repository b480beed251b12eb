// An address book, read from its form file: edits, a check box and a calendar bound to a SQLite database through
// ODBC, a navigator with bookmarks, and a filter. Without the database driver it keeps the addresses in the file of
// comma-separated values that lies beside the program.
#include "address_form.h"

#include <ryx/package.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/ui/application.h>

using namespace ryx;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const TLibrary library;
    try {
        RegisterClasses<TAddressForm>();
        auto& book = Application().CreateForm<TAddressForm>();
        // The driver takes a name without a folder in the folder where the program runs; so does the SQLite driver
        // under Wine, which runs outside it and would not understand a Windows path.
        book.OpenBook("Driver=SQLite3;Database=addresses.db;",
                      ExtractFilePath(Application().ExeName()) + "addresses.csv");
    } catch (...) {
        Application().HandleException(nullptr);
        return 1;
    }
    Application().Run();
    return 0;
}
