#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

/// A window message on its way through the handlers, and the answer to it.
struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    /// The two signed words of `LParam`, where mouse messages carry the position.
    constexpr TPoint Point() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
};

using TWndMethod = TEvent<void(TMessage& message)>;

}  // namespace ryx
