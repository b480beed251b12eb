#include <ryx/platform/ui/task_windows.h>

namespace ryx {

TDisabledTaskWindows::TDisabledTaskWindows(HWND except) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        if (ours && window != except && IsWindowVisible(window) && IsWindowEnabled(window)) windows_.push_back(window);
    }
    for (HWND window : windows_) EnableWindow(window, FALSE);
}

TDisabledTaskWindows::~TDisabledTaskWindows() {
    for (HWND window : windows_) EnableWindow(window, TRUE);
}

}  // namespace ryx
