#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

/// Where a window lies on the screen, frame included. All zero when there is no such window.
inline TRect WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

}  // namespace ryx
