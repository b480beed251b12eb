#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/win32.h>

#include <string_view>

namespace ryx {

RYX_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);

RYX_ENUM(TShiftKey, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
using TShiftState = TSet<TShiftKey>;

using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = TEvent<void(TObject* sender, TShiftState shift, int x, int y)>;

/// A handler may change the key, or swallow it by setting it to 0.
using TKeyEvent = TEvent<void(TObject* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = TEvent<void(TObject* sender, char& key)>;

/// From the `WParam` of a mouse message.
RYX_API TShiftState KeysToShiftState(WPARAM keys);

/// The reverse: the `MK_` flags of a mouse message. Alt has none.
RYX_API WPARAM ShiftStateToKeys(TShiftState shift);

/// From the `LParam` of a key message.
RYX_API TShiftState KeyDataToShiftState(LPARAM keyData);

/// Whether `character` is the one that "&" marks in `caption`, whatever its case.
RYX_API bool IsAccel(WPARAM character, std::string_view caption);

}  // namespace ryx
