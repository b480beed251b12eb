// A small text editor, read from its form file: a memo, a File menu with the files opened last, the open and save
// dialogs, a styled caption, an icon in the notification area and the message box.
#include "editor_form.h"

#include <ryx/package.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/application.h>

using namespace ryx;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const TLibrary library;
    try {
        RegisterClasses<TEditorForm>();
        Application().CreateForm<TEditorForm>();
    } catch (...) {
        Application().HandleException(nullptr);
        return 1;
    }
    Application().Run();
    return 0;
}
