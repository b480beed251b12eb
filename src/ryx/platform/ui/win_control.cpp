// A windowed control's own window: making, placing, showing and destroying it.

#include <ryx/platform/ui/win_control.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/system/window_rect.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/window_table.h>

namespace ryx {
namespace {

/// Windows gives the placement of an ordinary top-level window from the corner of the work area.
TPoint PlacementOrigin(HWND window) {
    if ((GetWindowLongA(window, GWL_STYLE) & WS_CHILD) || (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
        return {};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return TRect(monitor.rcWork).TopLeft() - TRect(monitor.rcMonitor).TopLeft();
}

}  // namespace

void TWinControl::Describe(TClassBuilder<TWinControl>& control) {
    control.Property("HelpContext", &TWinControl::HelpContext, &TWinControl::SetHelpContext).Default(0);

    control.Declare("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
        .Stored(std::not_fn(&TWinControl::ParentCtl3D));
    control.Declare("ImeMode", &TWinControl::ImeMode, &TWinControl::SetImeMode).Default(TImeMode::imDontCare);
    control.Declare("ImeName", &TWinControl::ImeName, &TWinControl::SetImeName).As("TImeName");
    control.Declare("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true);
    control.Declare("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    control.Declare("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);

    control.DeclareEvent("OnEnter", &TWinControl::OnEnter);
    control.DeclareEvent("OnExit", &TWinControl::OnExit);
    control.DeclareEvent("OnKeyDown", &TWinControl::OnKeyDown);
    control.DeclareEvent("OnKeyPress", &TWinControl::OnKeyPress);
    control.DeclareEvent("OnKeyUp", &TWinControl::OnKeyUp);
}

TWinControl::TWinControl(const TInit& init) : TControl(init) {}

TWinControl::~TWinControl() {
    // Something is left only if a constructor threw.
    for (TControl* control : controls_) control->parent_ = nullptr;
    if (parent_) parent_->RemoveControl(*this);
    if (!handle_) return;
    WindowTable().Forget(handle_);
    DestroyWindow(handle_);
}

void TWinControl::BeforeDestruction() {
    if (parent_) parent_->RemoveControl(*this);
    DestroyHandle();
    while (!controls_.empty()) {
        TControl& child = *controls_.back();
        const TPin pin(&child);
        RemoveControl(child);
        if (child.Owner()) child.Free();
    }
    Inherited::BeforeDestruction();
}

void TWinControl::Loaded() {
    Inherited::Loaded();
    Realign();
    UpdateShowing();
}

HWND TWinControl::Handle() {
    if (handle_ || IsDestroying()) return handle_;
    const TPin pin(this);
    if (parent_) parent_->HandleNeeded();
    if (!handle_) CreateHandle();
    return handle_;
}

void TWinControl::CreateHandle() {
    if (handle_ || IsDestroying()) return;
    const TPin pin(this);
    CreateWnd();
    StackWindow();
    if (childrenParked_ && handle_) AdoptParkedWindows();
    for (std::size_t i = 0; i < Parts().size() && handle_; ++i) {
        if (auto* part = dynamic_cast<TControlPart*>(Parts()[i])) part->HolderWindowCreated();
    }
}

void TWinControl::CreateParams(TCreateParams& params) const {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!Enabled() && !IsDesigning()) params.Style |= WS_DISABLED;
    params.ClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
}

void TWinControl::AddBorder(TCreateParams& params) const {
    if (NewStyleControls() && ctl3D_) {
        params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
        params.Style |= WS_BORDER;
    }
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    const bool child = params.Style & WS_CHILD;
    HWND parent = parent_ ? parent_->Handle() : parentWindow_;
    if (!parent && child && !IsTopLevel()) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    CreateWindowHandle(params, parent ? parent : Application().Handle());
    if (!handle_) return;
    ReadWindowBounds();
    SendFont();
    // Windows holds the first WM_SIZE of a top-level window back until it is shown.
    if (!child) SendMessageA(handle_, WM_SIZE, SIZE_RESTORED, PointParam(ClientRect().BottomRight()));
}

void TWinControl::CreateWindowHandle(const TCreateParams& params, HWND parent) {
    WindowTable().Open(*this, params, parent);
}

void TWinControl::DestroyHandle() {
    if (!handle_ && !childrenParked_) return;
    const TPin pin(this);
    for (TWinControl* child : TPinnedList(WindowedControls())) child->DestroyHandle();
    childrenParked_ = false;
    if (handle_) DestroyWnd();
}

/// A control that moves to another parent, or to none, needs a window of another kind, but its children's windows can
/// stay as they are: what they hold, and the hooks of others on them, outlive the move. They wait in the application's
/// hidden window until this control has a window again.
void TWinControl::DestroyHandleForMove() {
    if (!handle_) return;
    const TPin pin(this);
    for (TWinControl* child : WindowedControls()) {
        if (!child->handle_) continue;
        ::SetParent(child->handle_, Application().Handle());
        childrenParked_ = true;
    }
    DestroyWnd();
}

void TWinControl::AdoptParkedWindows() {
    childrenParked_ = false;
    const std::vector<TWinControl*> children = WindowedControls();
    for (TWinControl* child : children) {
        if (child->handle_ && GetParent(child->handle_) != handle_) ::SetParent(child->handle_, handle_);
    }
    // From the top down, each goes under the one above it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->StackWindow();
}

void TWinControl::DestroyWnd() {
    if (systemCalls_ > 0 && IsDestroying()) {
        ShowWindow(handle_, SW_HIDE);
        windowLeftOver_ = true;
        return;
    }
    SetControlState(TControlStateFlag::csDestroyingHandle, true);
    DestroyWindow(handle_);
    SetControlState(TControlStateFlag::csDestroyingHandle, false);
}

TWinControl::TSystemCall::~TSystemCall() {
    if (--control_.systemCalls_ > 0 || !std::exchange(control_.windowLeftOver_, false)) return;
    if (control_.handle_) DestroyWindow(control_.handle_);
}

void TWinControl::WindowDestroyed() {
    handle_ = nullptr;
    showing_ = false;
    trackingHover_ = false;
    windowFont_.reset();
    windowBrush_.reset();
}

void TWinControl::RecreateWnd() {
    if (handle_) Perform(CM_RECREATEWND);
}

void TWinControl::RemakeWindow() {
    TWinControl* focused = FindControl(GetFocus());
    const TWeakPtr<TWinControl> refocus = focused && focused->IsInside(*this) ? focused : nullptr;
    if (refocus) ::SetFocus(nullptr);  // Or Windows would hand it to a parent, and the control would be exited.
    DestroyHandle();
    UpdateShowing();
    if (refocus && refocus->handle_) ::SetFocus(refocus->handle_);
}

HWND TWinControl::GetTopParentHandle() {
    TWinControl* top = this;
    while (top->parent_) top = top->parent_;
    return top->parentWindow_ ? top->parentWindow_ : top->Handle();
}

void TWinControl::SetParentWindow(HWND window) {
    if (parent_ || !SetField(parentWindow_, window)) return;
    const TPin pin(this);
    DestroyHandle();
    UpdateShowing();
}

bool TWinControl::WantsShowing() const {
    if (!IsShown() || IsLoading() || IsDestroying()) return false;
    return parent_ ? parent_->showing_ : parentWindow_ || IsTopLevel();
}

void TWinControl::UpdateShowing() {
    const TPin pin(this);
    const bool show = WantsShowing();
    if (show) HandleNeeded();
    if (!handle_ || !SetField(showing_, show)) return;
    // Children appear before their parent and vanish after it, so that the user sees one change.
    if (!show) Perform(CM_SHOWINGCHANGED);
    for (TWinControl* child : TPinnedList(WindowedControls())) child->UpdateShowing();
    if (show && showing_) Perform(CM_SHOWINGCHANGED);
}

void TWinControl::VisibleChanged() {
    if (!IsShown()) GiveUpFocus();
    UpdateShowing();
}

void TWinControl::EnabledChanged() {
    if (!Enabled()) GiveUpFocus();
    if (handle_ && !IsDesigning()) EnableWindow(handle_, Enabled());
    Invalidate();
}

void TWinControl::ChangeBounds(const TRect& bounds) {
    if (handle_ && !IsIconic(handle_)) {
        SetWindowPos(handle_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (handle_) SetRestoredBounds(bounds);
    const bool resized = bounds.Size() != bounds_.Size();
    bounds_ = bounds;
    if (resized) Realign();
    RequestAlign();
}

/// Says where a minimized window is to come back.
void TWinControl::SetRestoredBounds(const TRect& bounds) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(handle_, &placement);
    placement.rcNormalPosition = bounds.Moved(-PlacementOrigin(handle_));
    placement.showCmd = IsWindowVisible(handle_) ? SW_SHOWMINNOACTIVE : SW_HIDE;
    SetWindowPlacement(handle_, &placement);
}

void TWinControl::ReadWindowBounds() {
    if (!handle_ || IsIconic(handle_)) return;
    POINT origin{};
    if (GetWindowLongA(handle_, GWL_STYLE) & WS_CHILD) ::ClientToScreen(GetParent(handle_), &origin);
    bounds_ = WindowRect(handle_).Moved(-TPoint(origin));
}

void TWinControl::WindowMoved(TMessage& message) {
    const TRect before = bounds_;
    ReadWindowBounds();
    const bool changed = bounds_ != before;
    DefaultHandler(message);
    if (changed) RequestAlign();
}

TSize TWinControl::FrameSize() const {
    TCreateParams params;
    CreateParams(params);
    RECT frame{};
    AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
    const TRect margins = NonClientMargins();
    const TSize system = TRect(frame).Size();
    return {system.Width + margins.Left + margins.Right, system.Height + margins.Top + margins.Bottom};
}

void TWinControl::FrameChanged() {
    if (handle_)
        SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TWinControl::RedrawFrame() {
    if (handle_) RedrawWindow(handle_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

void TWinControl::MeasureNonClient(TMessage& message) {
    DefaultHandler(message);
    const TRect margins = NonClientMargins();
    if (margins == TRect()) return;
    RECT& client = *FromParam<RECT*>(message.LParam);  // also the first of `NCCALCSIZE_PARAMS`
    client.left = std::min<LONG>(client.left + margins.Left, client.right);
    client.top = std::min<LONG>(client.top + margins.Top, client.bottom);
    client.right = std::max<LONG>(client.right - margins.Right, client.left);
    client.bottom = std::max<LONG>(client.bottom - margins.Bottom, client.top);
}

void TWinControl::PaintNonClientArea(TMessage& message) {
    DefaultHandler(message);
    PaintNonClient(TWindowDC(handle_), TRect(WindowRect(handle_).Size()));
}

TRect TWinControl::ClientRect() const {
    RECT client{};
    if (handle_ && !IsIconic(handle_) && GetClientRect(handle_, &client)) return client;
    const TSize frame = FrameSize();
    return LimitedBounds(0, 0, Width() - frame.Width, Height() - frame.Height);
}

TPoint TWinControl::ClientOrigin() const {
    POINT origin{};
    if (handle_ && ::ClientToScreen(handle_, &origin)) return origin;
    const TSize frame = FrameSize();
    const int border = frame.Width / 2;
    return Inherited::ClientOrigin() + TPoint(border, frame.Height - border);
}

void TWinControl::SendText() {
    if (handle_) SetWindowTextA(handle_, Text().c_str());
}

void TWinControl::SendFont() {
    if (!handle_ || defWndProc_ == DefWindowProcA) return;
    const auto inUse = std::exchange(windowFont_, Font().SharedHandle());
    Perform(WM_SETFONT, ToParam(windowFont_->Get()));
}

void TWinControl::SetCtl3D(bool sunken) {
    if (!SetField(ctl3D_, sunken)) return;
    parentCtl3D_ = false;
    Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool follow) {
    if (SetField(parentCtl3D_, follow) && !IsReading()) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::TakeParentCtl3D() {
    if (!parentCtl3D_ || !parent_) return;
    const TScopedValue keepFollowing(parentCtl3D_, true);
    SetCtl3D(parent_->ctl3D_);
}

void TWinControl::FollowParent() {
    Inherited::FollowParent();
    if (parent_) Perform(CM_PARENTCTL3DCHANGED);
}

}  // namespace ryx
