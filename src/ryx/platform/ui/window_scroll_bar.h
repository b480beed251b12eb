#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

class TWinControl;
struct TMessage;

RYX_ENUM(TScrollBarKind, sbHorizontal, sbVertical);

/// What a scroll bar asks for, in the order of Windows' `SB_` codes. Toward the start is "up", whatever the direction.
RYX_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll);

/// One of the two scroll bars that Windows draws in the frame of a control's window. It reads and writes the window's
/// own state, so it holds nothing, and does nothing while the control has no window.
class RYX_API TWindowScrollBar {
public:
    TWindowScrollBar(TWinControl& control, TScrollBarKind kind) : control_(control), kind_(kind) {}

    TScrollBarKind Kind() const { return kind_; }

    /// Positions run from 0 to `range` - `page`. The bar shows while the range exceeds the page, and hides otherwise.
    void Set(int range, int page, int position);
    void SetPosition(int position);

    int Position() const;
    /// Where the user drags the thumb to, in full 32 bits; the message has only 16.
    int TrackPosition() const;
    /// Whether the window shows the bar.
    bool Visible() const;

    /// The code of a `WM_HSCROLL` or `WM_VSCROLL`.
    static TScrollCode CodeOf(const TMessage& message);

private:
    int Bar() const { return kind_ == TScrollBarKind::sbHorizontal ? SB_HORZ : SB_VERT; }
    SCROLLINFO Info(UINT mask) const;

    TWinControl& control_;
    TScrollBarKind kind_;
};

}  // namespace ryx
