#include <ryx/platform/ui/task_windows.h>

#include <exception>

namespace ryx {
namespace {

struct TGathering {
    std::vector<HWND> Windows;
    std::exception_ptr Failure = nullptr;
};

BOOL CALLBACK CollectIfUsable(HWND window, LPARAM data) noexcept {
    auto& collection = *reinterpret_cast<TGathering*>(data);
    try {
        if (IsWindowVisible(window) && IsWindowEnabled(window)) collection.Windows.push_back(window);
        return TRUE;
    } catch (...) {
        // No exception may cross the system's callback.
        collection.Failure = std::current_exception();
        return FALSE;
    }
}

}  // namespace

std::vector<HWND> UsableTaskWindows() {
    TGathering collection;
    EnumThreadWindows(GetCurrentThreadId(), CollectIfUsable, reinterpret_cast<LPARAM>(&collection));
    if (collection.Failure) std::rethrow_exception(collection.Failure);
    return std::move(collection.Windows);
}

TDisabledTaskWindows::TDisabledTaskWindows(HWND except) : windows_(UsableTaskWindows()) {
    std::erase(windows_, except);
    for (HWND window : windows_) EnableWindow(window, FALSE);
}

TDisabledTaskWindows::~TDisabledTaskWindows() {
    for (HWND window : windows_) EnableWindow(window, TRUE);
}

}  // namespace ryx
