// visit PROGRAM CAPTION    starts the program, closes its window of that caption, and succeeds if it then ends well.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr DWORD kPatience = 30'000;
constexpr DWORD kPollInterval = 50;

HWND FindShownWindow(const char* caption) {
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, nullptr, caption))) {
        RECT client{};
        if (IsWindowVisible(window) && GetClientRect(window, &client) && !IsRectEmpty(&client)) break;
    }
    return window;
}

HWND AwaitWindow(HANDLE process, const char* caption) {
    for (DWORD waited = 0; waited < kPatience; waited += kPollInterval) {
        if (const HWND window = FindShownWindow(caption)) return window;
        if (WaitForSingleObject(process, kPollInterval) != WAIT_TIMEOUT) break;
    }
    return nullptr;
}

int Fail(const char* why) {
    std::fprintf(stderr, "visit: %s\n", why);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("name a program and a caption");

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program{};
    if (!CreateProcessA(nullptr, argv[1], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program)) {
        return Fail("the program does not start");
    }

    const HWND window = AwaitWindow(program.hProcess, argv[2]);
    if (!window) return Fail("the window does not appear");
    PostMessageA(window, WM_CLOSE, 0, 0);

    DWORD status = STILL_ACTIVE;
    WaitForSingleObject(program.hProcess, kPatience);
    GetExitCodeProcess(program.hProcess, &status);
    return status == EXIT_SUCCESS ? EXIT_SUCCESS : Fail("the program does not end well");
}
