// How a control takes its messages, the mouse above all.

#include <ryx/platform/ui/control.h>

#include <ryx/platform/ui/designer.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/mouse.h>

namespace ryx {
namespace {

using enum TControlStateFlag;
using enum TControlStyleFlag;
using enum TMouseButton;

// One offset serves all three buttons, since each double-click message lies two above its press:
// WM_RBUTTONDBLCLK, 0x206, less 2 is WM_RBUTTONDOWN, 0x204.
constexpr UINT kDoubleClickOffset = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

bool IsDoubleClick(UINT msg) {
    return msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

}  // namespace

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam};
    Perform(message);
    return message.Result;
}

void TControl::Perform(TMessage& message) {
    if (IsFreed()) return;
    // Held until the handler returns, since a handler may free the very control it runs for.
    const TPin pin(this);
    windowProc_ ? windowProc_(message) : WndProc(message);
}

TWndMethod TControl::WindowProc() {
    return windowProc_ ? windowProc_ : TWndMethod(this, &TControl::WndProc);
}

// The order matters: the designer has first refusal, then the message is adjusted, then the parts
// may take it, and only what is left reaches Dispatch.
void TControl::WndProc(TMessage& message) {
    if (IsDesigning() && !TakesDesignMouse(message)) {
        const TForm* form = ParentForm();
        if (form && form->Designer() && form->Designer()->IsDesignMsg(*this, message)) return;
    }
    // Comes before the tests below, so that a control without csDoubleClicks sees a second plain
    // press and can count a second click.
    if (IsDoubleClick(message.Msg) && !style_.Contains(csDoubleClicks)) message.Msg -= kDoubleClickOffset;
    if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK) {
        // The drag replaces the press: csLButtonDown stays unset, and neither the parts nor
        // Dispatch see the message.
        if (dragMode_ == TDragMode::dmAutomatic && !IsDesigning()) return BeginDrag(true);
        state_.Include(csLButtonDown);
    }
    if (message.Msg == WM_LBUTTONUP) state_.Exclude(csLButtonDown);
    // The size is read anew on each turn, as a part's handler may change the list.
    for (std::size_t i = 0; i < Parts().size(); ++i) {
        if (Parts()[i]->HolderMessage(message)) return;
    }
    Dispatch(message);
}

void TControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return LeftButtonDown(message);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return ButtonDown(message, mbRight);
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: return ButtonDown(message, mbMiddle);
        case WM_LBUTTONUP: return LeftButtonUp(message);
        case WM_MBUTTONUP: return ButtonUp(message, mbMiddle);
        // The release is reported before the menu opens, so OnMouseUp does not wait for the user's
        // choice.
        case WM_RBUTTONUP: ButtonUp(message, mbRight); return OpenPopupMenu(message.Point());
        case WM_MOUSEMOVE:
            DefaultHandler(message);
            return MouseMove(KeysToShiftState(message.WParam), message.Point().X, message.Point().Y);
        case WM_CANCELMODE: CancelMouse(); return DefaultHandler(message);
        case CM_MOUSEWHEEL: return TurnWheel(message);
        case CM_HITTEST: message.Result = 1; return;
        case CM_MOUSEENTER: return MouseEnter();
        case CM_MOUSELEAVE: return MouseExit();
        case CM_ENABLEDCHANGED:
        case CM_COLORCHANGED:
        case CM_FONTCHANGED: return Invalidate();
        case CM_CURSORCHANGED: return Mouse().UpdateCursor();
        case CM_PARENTCOLORCHANGED: return TakeParentColor();
        case CM_PARENTFONTCHANGED: return TakeParentFont(message);
        case CM_PARENTSHOWHINTCHANGED: return TakeParentShowHint();
        default: return DefaultHandler(message);
    }
}

void TControl::DefaultHandler(TMessage&) {}

/// A control may keep some of the mouse from the designer, so that its user can arrange its inner parts there.
bool TControl::TakesDesignMouse(const TMessage& message) {
    // The question goes through WndProc again, but CM_DESIGNHITTEST is no mouse message, so there
    // the first test fails and the recursion ends.
    return IsMouseMessage(message.Msg) && Perform(CM_DESIGNHITTEST, message.WParam, message.LParam) != 0;
}

void TControl::LeftButtonDown(TMessage& message) {
    if (TForm* form = ParentForm()) form->Perform(CM_CANCELMODE, 0, ToParam(this));
    DefaultHandler(message);
    if (style_.Contains(csCaptureMouse)) SetMouseCapture(true);
    const bool twice = IsDoubleClick(message.Msg);
    // A double click leaves csClicked unset, so the release that follows it makes no further
    // click. The whole gesture gives Click, then DblClick.
    if (style_.Contains(csClickEvents)) twice ? DblClick() : state_.Include(csClicked);
    const TShiftState shift = KeysToShiftState(message.WParam).With(TShiftKey::ssDouble, twice);
    MouseDown(mbLeft, shift, message.Point().X, message.Point().Y);
}

void TControl::LeftButtonUp(TMessage& message) {
    // Decided before the flag is cleared and before the default handling runs. A press that was
    // dragged off the control and released outside is no click.
    const bool clicked = state_.Contains(csClicked) && ClientRect().Contains(message.Point());
    state_.Exclude(csClicked);
    DefaultHandler(message);
    if (style_.Contains(csCaptureMouse)) SetMouseCapture(false);
    // Click comes before MouseUp, and enabled_ is read only now, so a control disabled by the
    // default handling does not click.
    if (clicked && enabled_) Click();
    MouseUp(mbLeft, KeysToShiftState(message.WParam), message.Point().X, message.Point().Y);
}

void TControl::ButtonDown(TMessage& message, TMouseButton button) {
    DefaultHandler(message);
    const TShiftState shift = KeysToShiftState(message.WParam).With(TShiftKey::ssDouble, IsDoubleClick(message.Msg));
    MouseDown(button, shift, message.Point().X, message.Point().Y);
}

void TControl::ButtonUp(TMessage& message, TMouseButton button) {
    DefaultHandler(message);
    MouseUp(button, KeysToShiftState(message.WParam), message.Point().X, message.Point().Y);
}

/// Ends a press as if the button had been released outside.
void TControl::CancelMouse() {
    // Read before the capture is given up, since MouseCapture() is false afterwards.
    const bool pressed = state_.Contains(csLButtonDown) && MouseCapture();
    SetMouseCapture(false);
    // The point (-1, -1) lies outside the client area, so LeftButtonUp clears the pressed state
    // and calls MouseUp, but not Click.
    if (pressed) Perform(WM_LBUTTONUP, 0, PointParam({-1, -1}));
}

/// Adds the turn to what is left of the last ones, and offers whole notches to the control, then to its parents.
void TControl::TurnWheel(TMessage& message) {
    const int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
    if ((delta < 0) != (wheelRest_ < 0)) wheelRest_ = 0;  // a turn back starts afresh
    wheelRest_ += delta;
    // Division truncates towards zero, so both directions work alike. With WHEEL_DELTA at 120,
    // three turns of 50 add up to 150: one notch, with 30 kept for the next turn. At -150 it is -1
    // notch and -30.
    const int notches = wheelRest_ / WHEEL_DELTA;
    if (notches == 0) return;
    wheelRest_ -= notches * WHEEL_DELTA;
    const TShiftState shift = KeysToShiftState(GET_KEYSTATE_WPARAM(message.WParam));
    // In a designer the notch is used up here without reaching MouseWheel or the parents.
    if (IsDesigning() || MouseWheel(shift, notches, ScreenToClient(message.Point()))) {
        message.Result = 1;
        return;
    }
    if (!parent_) return;
    // The parent gets whole notches only, the remainder staying here, with the keys unchanged. The
    // point is still in screen coordinates, so each control on the way up converts it for itself.
    const auto whole = static_cast<WPARAM>(MAKEWPARAM(GET_KEYSTATE_WPARAM(message.WParam), notches * WHEEL_DELTA));
    message.Result = parent_->Perform(CM_MOUSEWHEEL, whole, message.LParam);
}

void TControl::OpenPopupMenu(TPoint point) {
    if (IsDesigning() || IsDestroying()) return;
    // The nearest control upwards whose menu opens by itself supplies it, and becomes the menu's
    // popup component in place of the one clicked.
    TControl* holder = this;
    while (holder && !(holder->popupMenu_ && holder->popupMenu_->AutoPopup())) holder = holder->parent_;
    if (!holder) return;
    // The point is relative to this control, not to the holder, so this one must convert it.
    const TPoint onScreen = ClientToScreen(point);
    holder->popupMenu_->SetPopupComponent(holder);
    holder->popupMenu_->Popup(onScreen.X, onScreen.Y);
}

bool TControl::MouseCapture() const {
    return Mouse().Capture() == this;
}

void TControl::SetMouseCapture(bool capture) {
    // Also keeps a control that does not hold the capture from releasing another's.
    if (capture == MouseCapture()) return;
    if (capture) {
        Mouse().SetCapture(this);
    } else {
        Mouse().Release(*this);
    }
}

void TControl::Click() {
    Fire(OnClick, this);
}

void TControl::MouseEnter() {
    Fire(OnMouseEnter, this);
}

void TControl::MouseExit() {
    Fire(OnMouseExit, this);
}

void TControl::DblClick() {
    Fire(OnDblClick, this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseUp(this, button, shift, x, y);
}

void TControl::DoStartDrag() {
    OnStartDrag(this);
}

bool TControl::DragOver(TObject* source, int x, int y, TDragState state) {
    // With a handler assigned the answer starts as true, so one that leaves accept alone takes the
    // drop. Without a handler the drop is refused.
    bool accept = static_cast<bool>(OnDragOver);
    OnDragOver(this, source, x, y, state, accept);
    return accept;
}

void TControl::DragDrop(TObject* source, int x, int y) {
    OnDragDrop(this, source, x, y);
}

void TControl::DoEndDrag(TObject* target, int x, int y) {
    OnEndDrag(this, target, x, y);
}

}  // namespace ryx
