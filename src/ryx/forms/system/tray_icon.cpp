/*
 * Shows the component's icon in the notification area, turns the mouse messages that come back
 * into events, and hides the form and the task bar button while only the icon should remain.
 * `Activate` and `Deactivate` switch everything together: the icon, the hook on the form and the
 * animation timer. `NotifyIcon` and `GetTimer` both build their data in `IconData`, which also
 * creates the hidden window whose messages reach `MouseMessage` through `NewWndProc`. `iconAdded_`
 * is the shared state that tells whether the icon may be modified, animated or deleted.
 */
#include <ryx/forms/system/tray_icon.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/system/windows_version.h>
#include <ryx/platform/ui/application.h>

#include <algorithm>
#include <cstring>

namespace ryx {
namespace {

constexpr int kFrameSize = 16;
constexpr int kPoolPeriod = TRYXApplication::kTimerStep;
constexpr int kMaxInterval = 65535;

// Rounds up to a whole number of pool steps, capped at the largest multiple that `kMaxInterval`
// holds. With a step of 50, 201 becomes 250, and 65535 becomes 65500 instead of 65550.
int PoolInterval(int interval) {
    return std::min((interval + kPoolPeriod - 1) / kPoolPeriod, kMaxInterval / kPoolPeriod) * kPoolPeriod;
}

TPoint CursorPosition() {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

}  // namespace

void TRYXTrayIcon::Describe(TClassBuilder<TRYXTrayIcon>& tray) {
    using T = TRYXTrayIcon;
    tray.Publish("About");
    // The defaults given here repeat the initial values of the fields in the header, so the two
    // have to change together.
    tray.Property("Active", &T::Active, &T::SetActive).Default(true);
    tray.Property("Hint", &T::Hint, &T::SetHint);
    tray.Property("Icon", &T::Icon, &T::SetIcon);
    tray.Property("NoClose", &T::NoClose, &T::SetNoClose).Default(false);
    tray.Property("PopUpMenu", &T::PopUpMenu, &T::SetPopUpMenu);
    tray.Property("ImageList", &T::ImageList, &T::SetImageList).Stored([](T& self) { return self.images_.IsStored(); });
    tray.Property("Animated", &T::Animated, &T::SetAnimated).Default(false);
    tray.Property("TimerMode", &T::TimerMode, &T::SetTimerMode).Default(TRYXTimerMode::tmGlobalTimer);
    tray.Property("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(TThreadPriority::tpNormal);
    tray.Property("Interval", &T::Interval, &T::SetInterval).Default(200).Range(1, kMaxInterval);
    tray.Event("OnClick", &T::OnClick);
    tray.Event("OnDblClick", &T::OnDblClick);
    tray.Event("OnPopUp", &T::OnPopUp);
    tray.Event("OnMouseDown", &T::OnMouseDown);
    tray.Event("OnMouseUp", &T::OnMouseUp);
    tray.Event("OnMouseMove", &T::OnMouseMove);
}

TRYXTrayIcon::TRYXTrayIcon(const TInit& init) : TRYXWndProcComponent(init) {}

// The order matters. The timer goes first, so that no frame is sent for an icon that is being
// removed. The icon is deleted while `window_` still exists, as the notification area knows it by
// that window's handle, and `frameIcon_` is destroyed only once it is no longer on show.
void TRYXTrayIcon::BeforeDestruction() {
    DeActivateTimer();
    SetEnabled(false);
    hint_.clear();
    if (iconAdded_) NotifyIcon(NIM_DELETE);
    window_.reset();
    frameIcon_.reset();
    Inherited::BeforeDestruction();
}

// Showing the icon.

void TRYXTrayIcon::Init() {
    // `active_` starts as true, so a component made in code gets its icon here without `SetActive`
    // ever running. `Activate` calls the inherited `Init` itself, which is why the other branch
    // does so only when nothing is to be shown.
    if (active_ && !iconAdded_ && !IsDesigning() && !IsLoading() && RYXSIWindowsExtension()) {
        Activate();
    } else {
        Inherited::Init();
    }
}

void TRYXTrayIcon::SetActive(bool active) {
    if (!RYXSIWindowsExtension() || active == active_) return;
    active_ = active;
    // While loading, only the wish is recorded; `Init` acts on it later.
    if (IsDesigning() || IsLoading()) return;
    active ? Activate() : Deactivate();
}

void TRYXTrayIcon::Activate() {
    Application().SetShowMainForm(false);
    ShowWindow(Application().Handle(), SW_HIDE);
    // Sets `iconAdded_`, without which `GetTimer` draws nothing.
    NotifyIcon(NIM_ADD);
    SetEnabled(true);
    Inherited::Init();
    // `EnableTimer` only starts a timer that exists, so `ActivateTimer` has to come before it.
    // Both return at once when `animated_` is false.
    ActivateTimer();
    EnableTimer(true);
}

void TRYXTrayIcon::Deactivate() {
    DeActivateTimer();
    NotifyIcon(NIM_DELETE);
    SetEnabled(false);
}

NOTIFYICONDATAA TRYXTrayIcon::IconData(HICON icon) {
    // Made on first use and then kept: the window's handle and `uID` together identify the icon,
    // so adding, modifying and deleting must all name the same pair.
    if (!window_) window_.emplace(TWndMethod(this, &TRYXTrayIcon::NewWndProc), this);
    NOTIFYICONDATAA data{};
    // The first layout of the structure has room for 64 characters of tip. At most 63 are copied
    // into the zeroed data, so a hint of 80 characters is cut to 63 and still ends in a zero,
    // while `hint_` keeps its full text.
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = window_->Handle();
    data.uID = 0;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = icon;
    std::memcpy(data.szTip, hint_.data(), std::min(hint_.size(), kTipLength));
    return data;
}

void TRYXTrayIcon::NotifyIcon(DWORD message) {
    if (IsDesigning()) return;
    // This is always the component's own icon, not the current frame. A new hint during an
    // animation therefore brings `icon_` back until the next tick.
    NOTIFYICONDATAA data = IconData(icon_.Handle());
    Shell_NotifyIconA(message, &data);
    if (message == NIM_ADD) iconAdded_ = true;
    if (message == NIM_DELETE) iconAdded_ = false;
}

void TRYXTrayIcon::SetHint(const std::string& hint) {
    if (!SetField(hint_, hint) || IsLoading()) return;
    if (active_ && iconAdded_) NotifyIcon(NIM_MODIFY);
}

void TRYXTrayIcon::SetIcon(const TIcon& icon) {
    icon_.Assign(icon);
    if (active_ && iconAdded_) NotifyIcon(NIM_MODIFY);
}

void TRYXTrayIcon::SetPopUpMenu(TPopupMenu* menu) {
    popUpMenu_ = menu;
    // Asks the menu to report its end, upon which `Notification` drops the pointer.
    if (menu) menu->FreeNotification(*this);
}

void TRYXTrayIcon::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == popUpMenu_.Get()) popUpMenu_ = nullptr;
}

void TRYXTrayIcon::GetIMLChange(TObject*) {
    GetChange(nullptr);
}

// The form.

void TRYXTrayIcon::WndProc(TMessage& message) {
    if (message.Msg != WM_SYSCOMMAND || !active_ || !Enabled() || IsWindowDestroying()) {
        return Inherited::WndProc(message);
    }
    TForm* form = GetOwnerForm();
    // The system uses the low four bits of this parameter itself, so they are masked off before
    // comparing: 0xF063 becomes 0xF060, which is `SC_CLOSE`.
    switch (message.WParam & 0xFFF0) {
        case SC_MINIMIZE:
            // The form is minimized in the normal way first and hidden afterwards.
            Inherited::WndProc(message);
            if (form) form->SetVisible(false);
            ShowWindow(Application().Handle(), SW_HIDE);
            return;
        case SC_CLOSE:
            // Without `noClose_` the command goes on to the inherited handler below; with it, that
            // handler never sees the command.
            if (!noClose_) break;
            // The form stays alive, out of sight.
            if (form) form->SetVisible(false);
            ShowWindow(Application().Handle(), SW_HIDE);
            return;
        default: break;
    }
    Inherited::WndProc(message);
}

// The notification area.

void TRYXTrayIcon::NewWndProc(TMessage& message) {
    if (message.Msg != kCallbackMessage) return window_->DefaultHandler(message);
    MouseMessage(static_cast<UINT>(message.LParam));
}

// `OnClick` comes with the release of whichever button it was, just before `OnMouseUp`. A double
// click that arrives as down, up, double click, up thus fires `OnMouseDown`, `OnClick`,
// `OnMouseUp`, `OnDblClick`, `OnMouseDown` with `ssDouble`, `OnClick`, `OnMouseUp`.
void TRYXTrayIcon::MouseMessage(UINT action) {
    using enum TMouseButton;
    const TPoint at = CursorPosition();
    // The notification area's word carries the icon's ident, 0, and no keys.
    TShiftState shift = KeysToShiftState(0);
    TShiftState doubled = shift;
    doubled.Include(TShiftKey::ssDouble);
    const auto up = [&](TMouseButton button) {
        if (OnClick) OnClick(this);
        if (OnMouseUp) OnMouseUp(this, button, shift, at.X, at.Y);
    };
    const auto doubleClick = [&](TMouseButton button) {
        if (OnDblClick) OnDblClick(this);
        if (OnMouseDown) OnMouseDown(this, button, doubled, at.X, at.Y);
    };
    switch (action) {
        case WM_MOUSEMOVE:
            if (OnMouseMove) OnMouseMove(this, shift, at.X, at.Y);
            break;
        case WM_LBUTTONDOWN:
            if (OnMouseDown) OnMouseDown(this, mbLeft, shift, at.X, at.Y);
            break;
        case WM_LBUTTONUP: up(mbLeft); break;
        case WM_LBUTTONDBLCLK: doubleClick(mbLeft); break;
        case WM_RBUTTONDOWN:
            if (OnMouseDown) OnMouseDown(this, mbRight, shift, at.X, at.Y);
            // The menu opens on the press, after `OnMouseDown` and before any release is reported.
            OpenPopUpMenu(at.X, at.Y);
            break;
        case WM_RBUTTONUP: up(mbRight); break;
        case WM_RBUTTONDBLCLK: doubleClick(mbRight); break;
        case WM_MBUTTONDOWN:
            if (OnMouseDown) OnMouseDown(this, mbMiddle, shift, at.X, at.Y);
            break;
        case WM_MBUTTONUP: up(mbMiddle); break;
        case WM_MBUTTONDBLCLK: doubleClick(mbMiddle); break;
        default: break;
    }
}

void TRYXTrayIcon::OpenPopUpMenu(int x, int y) {
    if (!popUpMenu_ || IsDestroying()) return;
    if (!Fire(OnPopUp, this)) return;
    // The menu closes as it should on a click elsewhere only while the program is in front.
    SetForegroundWindow(Application().Handle());
    Application().ProcessMessages();
    // Asked again, because the `OnPopUp` handler and the messages just processed can run code that
    // takes the menu away or begins to destroy this component.
    if (!popUpMenu_ || IsDestroying()) return;
    popUpMenu_->SetPopupComponent(this);
    popUpMenu_->Popup(x, y);
}

// The animation.

void TRYXTrayIcon::SetAnimated(bool animated) {
    // Needs no test for `active_`: a timer that runs without an icon does no harm, as `GetTimer`
    // returns while `iconAdded_` is false.
    if (!SetField(animated_, animated)) return;
    if (animated) {
        ActivateTimer();
        EnableTimer(true);
    } else {
        DeActivateTimer();
    }
}

void TRYXTrayIcon::SetTimerMode(TRYXTimerMode mode) {
    if (mode == timerMode_) return;
    if (IsLoading()) {
        timerMode_ = mode;
        return;
    }
    // The new timer waits for the next start of the animation, as the old one's settings do not carry over.
    DeActivateTimer();
    timerMode_ = mode;
    ActivateTimer();
}

void TRYXTrayIcon::SetInterval(int interval) {
    // An interval of 0 becomes 1 and one of 70000 becomes 65535. The value is only stored here;
    // `EnableTimer` passes it to the timer.
    interval_ = std::clamp(interval, 1, kMaxInterval);
}

void TRYXTrayIcon::ActivateTimer() {
    // One timer drives the frames, however often this is asked for; and none in a designer or while the form file
    // is read, as activation follows loading.
    if (!animated_ || IsDesigning() || IsLoading() || IsDestroying()) return;
    if (timerMode_ == TRYXTimerMode::tmGlobalTimer) {
        if (!poolTimer_.IsAcquired()) poolTimer_.Acquire(PoolInterval(interval_));
        return;
    }
    if (hiTimer_) return;
    hiTimer_ = &Make<TRYXHiTimer>();
    // Every mode but the global one shares this timer, and only `tmThreaded` gives it a thread.
    hiTimer_->SetUseThread(timerMode_ == TRYXTimerMode::tmThreaded);
    hiTimer_->SetOnTimer({this, &TRYXTrayIcon::GetTimer});
}

// Starts or stops the timer that `ActivateTimer` set up, and rewinds to the first frame either
// way. Interval and priority are handed over only on a start. With an interval of 120 and a pool
// step of 50, the separate timer gets 120 and the pool's 150.
void TRYXTrayIcon::EnableTimer(bool enable) {
    if (!animated_) return;
    frame_ = 0;
    if (hiTimer_) {
        if (enable) {
            hiTimer_->SetInterval(interval_);
            hiTimer_->SetThreadPriority(threadPriority_);
        }
        hiTimer_->SetEnabled(enable);
    } else if (poolTimer_.IsAcquired()) {
        if (enable) poolTimer_.SetInterval(PoolInterval(interval_));
        poolTimer_.SetEnabled(enable);
    }
}

// Lets go of both kinds without asking for the mode, so it can be called before or after a change
// of `timerMode_`. Clearing `hiTimer_` is what allows `ActivateTimer` to make a new one.
void TRYXTrayIcon::DeActivateTimer() {
    poolTimer_.Release();
    if (hiTimer_) hiTimer_->Free();
    hiTimer_ = nullptr;
}

void TRYXTrayIcon::GetTimer(TObject*) {
    const TRYXCustomImageList* list = images_.List();
    if (!list || IsDesigning() || !iconAdded_) return;
    const int count = list->ItemCount(0);
    if (count <= 0) return;
    // The list can be exchanged or shrink between two ticks: if `frame_` is 7 and only 4 images
    // are left, the animation begins again at 0.
    if (frame_ >= count) frame_ = 0;

    TBitmap colour(TSize{kFrameSize, kFrameSize});
    list->Draw(colour.Canvas(), 0, 0, 0, frame_);
    TBitmap mask(colour);
    mask.SetMonochrome(true);
    // `CreateIconIndirect` copies both bitmaps, so they may go at the end of this call.
    ICONINFO parts{.fIcon = TRUE, .xHotspot = 0, .yHotspot = 0, .hbmMask = mask.Handle(), .hbmColor = colour.Handle()};
    TOwnedIcon next(CreateIconIndirect(&parts));
    NOTIFYICONDATAA data = IconData(next.get());
    Shell_NotifyIconA(NIM_MODIFY, &data);
    // The previous frame's icon is destroyed by this assignment, hence only after the notification
    // area has been given the new one.
    frameIcon_ = std::move(next);
    if (++frame_ >= count) frame_ = 0;
}

}  // namespace ryx
