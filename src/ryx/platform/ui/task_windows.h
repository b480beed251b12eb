#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

#include <vector>

namespace ryx {

/// The thread's top-level windows that the user can work in, from the front to the back.
RYX_API std::vector<HWND> UsableTaskWindows();

/// Disables the thread's visible top-level windows for as long as it lives, as a modal dialog needs.
class RYX_API TDisabledTaskWindows {
public:
    explicit TDisabledTaskWindows(HWND except);
    ~TDisabledTaskWindows();

    TDisabledTaskWindows(const TDisabledTaskWindows&) = delete;
    TDisabledTaskWindows& operator=(const TDisabledTaskWindows&) = delete;

private:
    std::vector<HWND> windows_;
};

}  // namespace ryx
