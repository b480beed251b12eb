#pragma once

#include <ryx/platform/ui/control.h>

#include <vector>

namespace ryx {

/// Knows where the pointer is, which control it is over, and which one holds it.
class RYX_API TMouse {
public:
    /// In screen coordinates.
    static TPoint Position();

    /// The innermost visible control at a point of the screen, enabled or not. Null over a foreign window, and over a
    /// form that is disabled, as those behind a modal one are.
    static TControl* ControlAt(TPoint screenPoint);

    /// A graphic control holds the mouse through its parent's window. One that loses it to anything but its own call
    /// gets `WM_CAPTURECHANGED`, as a window does.
    TControl* Capture() const;
    void SetCapture(TControl* control);

    /// The innermost control that has had `CM_MOUSEENTER` and no `CM_MOUSELEAVE` since.
    TControl* Hovered() const;

    /// Looks where the pointer is, and tells the controls that it has left and entered.
    void UpdateHover();

    /// Shows the cursor that the control under the pointer now asks for.
    void UpdateCursor() const;

private:
    friend class TControl;
    friend class TWinControl;

    /// The holder's own letting go, of which it is not told.
    void Release(const TControl& holder);
    void CaptureLost(HWND window, HWND successor);
    static void Lose(TControl& holder, HWND successor);
    TControl* HoverTarget() const;

    TWeakPtr<TControl> capture_;
    std::vector<TWeakPtr<TControl>> hovered_;  ///< From the outermost control inwards.
};

RYX_API TMouse& Mouse();

/// The control that holds the mouse, and the way to give it to one or, with null, to take it away.
inline TControl* GetCaptureControl() {
    return Mouse().Capture();
}
inline void SetCaptureControl(TControl* control) {
    Mouse().SetCapture(control);
}

}  // namespace ryx
