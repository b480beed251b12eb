/*
 * Builds a window with one button in code, without a form file, and then runs the message loop.
 * Whatever fails while building is shown and ends the program with exit code 1, before the loop
 * starts.
 */
#include <ryx/package.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/form.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const ryx::TLibrary library;  // If the library cannot start, it says why.
    try {
        auto& form = ryx::Application().CreateForm<ryx::TForm>();
        form.SetCaption("Hello");
        form.SetPosition(ryx::TPosition::poScreenCenter);

        auto& button = form.Make<ryx::TButton>();
        // The parent is the window the button appears in; its bounds count from that window's
        // client area.
        button.SetParent(&form);
        button.SetBounds(110, 90, 90, 25);
        button.SetCaption("&Greet");
        button.OnClick = [] { ryx::ShowMessage("Hello, world!"); };
    } catch (...) {
        ryx::Application().HandleException(nullptr);  // shows what went wrong
        return 1;
    }
    ryx::Application().Run();
    return 0;
}
