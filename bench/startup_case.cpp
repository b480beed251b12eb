// The hello example from its start to its first paint, against the same program without the library.

#include "cases.h"

#include <ryx/platform/runtime/kernel_handle.h>

#include <stdexcept>

namespace ryx::bench {
namespace {

constexpr DWORD kPatience = 30'000;

/// The visible window of the process that has a child; null while there is none.
HWND FindMainWindow(DWORD process) {
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, "Hello"));) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window) && GetWindow(window, GW_CHILD)) return window;
    }
    return nullptr;
}

bool AwaitsPaint(HWND window) {
    return GetUpdateRect(window, nullptr, FALSE) || GetUpdateRect(GetWindow(window, GW_CHILD), nullptr, FALSE);
}

/// Returns the program's window once it and its button have been painted.
HWND WaitForFirstPaint(const PROCESS_INFORMATION& program) {
    WaitForInputIdle(program.hProcess, kPatience);
    while (WaitForSingleObject(program.hProcess, 0) == WAIT_TIMEOUT) {
        HWND window = FindMainWindow(program.dwProcessId);
        if (!window || AwaitsPaint(window)) continue;
        SendMessageA(window, WM_NULL, 0, 0);  // It is answered when the paint that has begun is over.
        return window;
    }
    throw std::runtime_error("A program has ended before its first paint");
}

/// `command` names a program in the benchmark's own folder.
double TimeStart(std::string command) {
    PROCESS_INFORMATION program{};
    HWND window = nullptr;
    const double time = Time([&] {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program))
            throw std::runtime_error("Cannot start " + command);
        window = WaitForFirstPaint(program);
    });
    const TKernelHandle process(program.hProcess);
    const TKernelHandle thread(program.hThread);
    PostMessageA(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(program.hProcess, kPatience);
    return time;
}

}  // namespace

TFigures StartHello() {
    return Compare([] { return TimeStart("hello.exe"); }, [] { return TimeStart("bare_hello.exe"); });
}

}  // namespace ryx::bench
