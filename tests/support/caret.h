#pragma once

// The thread's caret, as the system reports it. Whether it is hidden is not reported.

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/win32.h>

#include <optional>

namespace ryx::test {

struct TCaretReading {
    HWND Window = nullptr;
    TRect Rect;  ///< In the window's client area.
};

/// Nothing when the thread has no caret.
std::optional<TCaretReading> ReadCaret();

}  // namespace ryx::test
