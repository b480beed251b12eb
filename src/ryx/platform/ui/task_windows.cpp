#include <ryx/platform/ui/task_windows.h>

namespace ryx {
namespace {

BOOL CALLBACK CollectIfUsable(HWND window, LPARAM list) noexcept {
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> UsableTaskWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectIfUsable, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

TDisabledTaskWindows::TDisabledTaskWindows(HWND except) : windows_(UsableTaskWindows()) {
    std::erase(windows_, except);
    for (HWND window : windows_) EnableWindow(window, FALSE);
}

TDisabledTaskWindows::~TDisabledTaskWindows() {
    for (HWND window : windows_) EnableWindow(window, TRUE);
}

}  // namespace ryx
