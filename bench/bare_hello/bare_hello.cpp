// The hello example without the library.

#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window has one child, so a command needs no check of its identifier.
    if (message == WM_COMMAND) MessageBoxA(window, "Hello, world!", "Hello", MB_OK);
    // Closing the window ends in this message, and the quit message posted here ends the loop in
    // WinMain.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA type{};
    type.lpfnWndProc = WindowProc;
    type.hInstance = instance;
    type.hCursor = LoadCursor(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = "Hello";
    RegisterClassA(&type);

    HWND window = CreateWindowExA(0, type.lpszClassName, "Hello", WS_OVERLAPPEDWINDOW, 480, 392, 320, 240, nullptr,
                                  nullptr, instance, nullptr);
    // The button is made while its parent is still hidden, so both appear together.
    CreateWindowExA(0, "BUTTON", "&Greet", WS_CHILD | WS_VISIBLE, 110, 90, 90, 25, window, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);

    // GetMessageA gives 0 for the quit message and -1 for an error, and either ends the loop.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
