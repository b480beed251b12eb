#pragma once

#include <ryx/controls/graphic/parts/frame_timer.h>
#include <ryx/foundation/containers/image_link.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/foundation/system/hi_timer.h>
#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/system/hidden_window.h>
#include <ryx/platform/ui/input.h>
#include <ryx/platform/ui/menu.h>

#include <memory>
#include <optional>
#include <string>

namespace ryx {

/// Puts an icon with a tip into the notification area, reports the mouse on it, opens `PopUpMenu` on a right click,
/// and can run the images of item 0 of `ImageList` through it as an animation. While it is active, minimizing the
/// form hides it and the program's task bar button, so that only the icon is left; with `NoClose` closing the form
/// hides it too.
///
/// One that is read from a form file shows its icon once loaded; one that is made in code needs `Init`, as every form
/// extender does.
class RYX_API TRYXTrayIcon : public TRYXWndProcComponent {
    RYX_CLASS(TRYXTrayIcon, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXTrayIcon>&);

public:
    /// The message with which the notification area reports the mouse.
    static constexpr UINT kCallbackMessage = WM_USER + 101;
    /// The longest tip, in characters.
    static constexpr std::size_t kTipLength = 63;

    explicit TRYXTrayIcon(const TInit& init);

    /// Only a system with the new shell has a notification area; elsewhere it stays as it is.
    bool Active() const { return active_; }
    void SetActive(bool active);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    TIcon& Icon() { return icon_; }
    const TIcon& Icon() const { return icon_; }
    void SetIcon(const TIcon& icon);

    bool NoClose() const { return noClose_; }
    void SetNoClose(bool noClose) { noClose_ = noClose; }

    TPopupMenu* PopUpMenu() const { return popUpMenu_; }
    void SetPopUpMenu(TPopupMenu* menu);

    TRYXCustomImageList* ImageList() const { return images_.List(); }
    void SetImageList(TRYXCustomImageList* list) { images_.SetList(list); }

    /// Stopping the animation leaves its last frame in the notification area, until the icon is next shown afresh.
    bool Animated() const { return animated_; }
    void SetAnimated(bool animated);

    /// The pool's timer runs in steps of 50 ms, to which `Interval` is rounded up. A new mode's timer is set up
    /// stopped: a running animation goes on once `Animated` or `Active` starts it again.
    TRYXTimerMode TimerMode() const { return timerMode_; }
    void SetTimerMode(TRYXTimerMode mode);
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority priority) { threadPriority_ = priority; }
    /// The milliseconds that a frame shows, from the next start of the animation on.
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    /// Shows the icon, if the component is active, and hooks the form.
    void Init() override;

    /// Hands the icon to the notification area: `NIM_ADD`, `NIM_MODIFY` or `NIM_DELETE`. Not in a designer.
    void NotifyIcon(DWORD message);

    /// The hidden window to which the notification area reports; null before the icon first showed.
    HWND CallbackWindow() const { return window_ ? window_->Handle() : nullptr; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    /// Fires before `PopUpMenu` opens.
    TNotifyEvent OnPopUp;
    /// The position is the cursor's, on the screen.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    struct TIconDestroyer {
        void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
    };
    using TOwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDestroyer>;

    void Activate();
    void Deactivate();
    void ActivateTimer();
    void DeActivateTimer();
    void EnableTimer(bool enable);
    void GetTimer(TObject* sender);
    void GetIMLChange(TObject* sender);
    void NewWndProc(TMessage& message);
    void MouseMessage(UINT action);
    void OpenPopUpMenu(int x, int y);
    NOTIFYICONDATAA IconData(HICON icon);

    TIcon icon_;
    TRYXImageLink images_{*this, {this, &TRYXTrayIcon::GetIMLChange}};
    TRYXPoolTimer poolTimer_{*this, {this, &TRYXTrayIcon::GetTimer}};
    TWeakPtr<TRYXHiTimer> hiTimer_;
    TWeakPtr<TPopupMenu> popUpMenu_;
    std::optional<THiddenWindow> window_;
    TOwnedIcon frameIcon_;
    std::string hint_;
    int interval_ = 200;
    int frame_ = 0;
    TRYXTimerMode timerMode_ = TRYXTimerMode::tmGlobalTimer;
    TThreadPriority threadPriority_ = TThreadPriority::tpNormal;
    bool active_ = true;
    bool noClose_ = false;
    bool animated_ = false;
    bool iconAdded_ = false;
};

}  // namespace ryx
