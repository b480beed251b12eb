#include <ryx/platform/ui/mouse.h>

#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {
namespace {

/// The window through which a control gets the mouse; null while there is none.
HWND WindowOf(const TControl& control) {
    const auto* window = dynamic_cast<const TWinControl*>(&control);
    if (!window) window = control.Parent();
    return window ? window->ExistingHandle() : nullptr;
}

}  // namespace

TPoint TMouse::Position() {
    POINT position{};
    GetCursorPos(&position);
    return position;
}

TControl* TMouse::ControlAt(TPoint screenPoint) {
    TWinControl* window = FindOwningControl(WindowFromPoint(screenPoint));
    if (!window || !IsWindowEnabled(GetAncestor(window->ExistingHandle(), GA_ROOT))) return nullptr;
    const TPin pin(window);
    const TPoint point = window->ScreenToClient(screenPoint);
    TControl* child = window->ClientRect().Contains(point) ? window->ControlAtPos(point, true) : nullptr;
    if (child) return child;
    // Windows looks through a disabled window.
    TWinControl* disabled = FindControl(ChildWindowFromPointEx(window->Handle(), point, CWP_SKIPINVISIBLE));
    if (disabled && !disabled->Enabled()) return disabled;
    return window->IsFreed() ? nullptr : window;
}

TControl* TMouse::Capture() const {
    HWND window = GetCapture();
    return window && capture_ && WindowOf(*capture_) == window ? capture_.Get() : FindControl(window);
}

void TMouse::SetCapture(TControl* control) {
    HWND window = control ? WindowOf(*control) : nullptr;
    if (control && !window) return;
    const TWeakPtr<TControl> previous = Capture();
    const TWeakPtr<TControl> next = control;
    capture_ = nullptr;  // So that the window's own notice of the loss finds no holder to tell.
    if (!window) {
        ReleaseCapture();
    } else if (GetCapture() != window) {
        ::SetCapture(window);
    }
    capture_ = next;
    if (previous && previous != capture_) Lose(*previous, window);
}

void TMouse::Release(const TControl& holder) {
    if (Capture() != &holder) return;
    capture_ = nullptr;
    ReleaseCapture();
}

void TMouse::CaptureLost(HWND window, HWND successor) {
    TControl* holder = capture_;
    if (!holder || WindowOf(*holder) != window || successor == window) return;
    capture_ = nullptr;
    Lose(*holder, successor);
}

/// A press that the holder was following ends without a click; a graphic holder hears of it as a window would.
void TMouse::Lose(TControl& holder, HWND successor) {
    holder.SetControlState(TControlStateFlag::csLButtonDown, false);
    holder.SetControlState(TControlStateFlag::csClicked, false);
    if (!dynamic_cast<TWinControl*>(&holder)) holder.Perform(WM_CAPTURECHANGED, 0, ToParam(successor));
}

TControl* TMouse::Hovered() const {
    return hovered_.empty() ? nullptr : hovered_.back().Get();
}

/// While a control holds the mouse, none but that one and its parents can be hovered.
TControl* TMouse::HoverTarget() const {
    TControl* under = ControlAt(Position());
    TControl* target = Capture();
    if (!target) return under;
    while (target && !(under && under->IsInside(*target))) target = target->Parent();
    return target;
}

void TMouse::UpdateHover() {
    const TWeakPtr<TControl> target = HoverTarget();
    while (!hovered_.empty() && !(target && Hovered() && target->IsInside(*Hovered()))) {
        TControl* left = Hovered();
        hovered_.pop_back();
        if (left) left->Perform(CM_MOUSELEAVE);
    }
    while (target && Hovered() != target) {
        TControl* entered = target;
        while (entered && entered->Parent() != Hovered()) entered = entered->Parent();
        if (!entered) return;  // A handler has moved the control elsewhere.
        hovered_.emplace_back(entered);
        entered->Perform(CM_MOUSEENTER);
    }
}

void TMouse::UpdateCursor() const {
    const TPoint position = Position();
    HWND window = WindowFromPoint(position);
    if (GetCapture() || !FindOwningControl(window)) return;
    const LRESULT area = SendMessageA(window, WM_NCHITTEST, 0, PointParam(position));
    SendMessageA(window, WM_SETCURSOR, ToParam(window), MAKELPARAM(area, WM_MOUSEMOVE));
}

}  // namespace ryx
