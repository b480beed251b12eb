// A wizard of three pages, read from its form file: a calendar for the day, a track bar for the nights, and a status
// bar that follows both.
#include "trip_form.h"

#include <ryx/package.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/application.h>

using namespace ryx;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const TLibrary library;
    try {
        RegisterClasses<TTripForm>();
        Application().CreateForm<TTripForm>();
    } catch (...) {
        Application().HandleException(nullptr);
        return 1;
    }
    Application().Run();
    return 0;
}
