#include <ryx/platform/ui/popup_window.h>

#include <ryx/platform/ui/form.h>

#include <algorithm>

namespace ryx {
namespace {

TPopupWindow* current = nullptr;  ///< Main thread only, as every control.

TRect WorkArea(const TRect& rect) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const RECT area = rect;
    GetMonitorInfoA(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

bool IsButtonDown(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

}  // namespace

TRect FitOntoScreen(const TRect& rect) {
    const TRect screen = WorkArea(rect);
    const TSize size(std::min(rect.Width(), screen.Width()), std::min(rect.Height(), screen.Height()));
    const TPoint corner(std::clamp(rect.Left, screen.Left, screen.Right - size.Width),
                        std::clamp(rect.Top, screen.Top, screen.Bottom - size.Height));
    return {corner, size};
}

TRect DropDownRect(const TRect& anchor, TSize size) {
    const TRect screen = WorkArea(anchor);
    const bool above =
        anchor.Bottom + size.Height > screen.Bottom && anchor.Top - screen.Top > screen.Bottom - anchor.Bottom;
    return FitOntoScreen({{anchor.Left, above ? anchor.Top - size.Height : anchor.Bottom}, size});
}

void TPopupWindow::Describe(TClassBuilder<TPopupWindow>& popupWindow) {
    popupWindow.DeclareEvent("OnClose", &TPopupWindow::OnClose);
}

TPopupWindow::TPopupWindow(const TInit& init) : TCustomControl(init) {
    SetVisible(false);
    // It holds the mouse while it is open, and a press must not let it go.
    SetControlStyle(ControlStyle().Without(TControlStyleFlag::csCaptureMouse));
}

TPopupWindow* TPopupWindow::Current() {
    return current;
}

bool TPopupWindow::IsOpen() const {
    return current == this;
}

void TPopupWindow::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    params.Style = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    params.ClassStyle |= CS_SAVEBITS | CS_DROPSHADOW;
}

void TPopupWindow::Popup(TWinControl& owner, const TRect& rect) {
    if (current && current != this) current->ClosePopup();
    owner_ = &owner;
    if (TForm* form = owner.ParentForm()) SetParentWindow(form->Handle());
    SetBoundsRect(FitOntoScreen(rect));
    current = this;
    SetVisible(true);
    SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetMouseCapture(true);
}

void TPopupWindow::ClosePopup() {
    if (!IsOpen()) return;
    current = nullptr;
    SetMouseCapture(false);
    SetVisible(false);
    Fire(OnClose, this);
}

bool TPopupWindow::OfferKey(const TWinControl& owner, TMessage& message) {
    if (!current || current->owner_ != &owner) return false;
    current->Perform(message);
    return message.WParam == 0;
}

void TPopupWindow::OwnerLeft(const TWinControl& owner) {
    if (current && current->owner_ == &owner) current->ClosePopup();
}

void TPopupWindow::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    if (key != VK_ESCAPE) return;
    key = 0;
    ClosePopup();
}

bool TPopupWindow::IsOutside(const TMessage& message) const {
    return !ClientRect().Contains(message.Point());
}

void TPopupWindow::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEACTIVATE: message.Result = MA_NOACTIVATE; return;
        case WM_CAPTURECHANGED: Inherited::Dispatch(message); return ClosePopup();
        default: break;
    }
    // A press outside closes the popup, and goes no further.
    if (IsButtonDown(message.Msg) && IsOpen() && IsOutside(message)) return ClosePopup();
    Inherited::Dispatch(message);
}

void TPopupWindow::BeforeDestruction() {
    if (IsOpen()) current = nullptr;
    Inherited::BeforeDestruction();
}

}  // namespace ryx
