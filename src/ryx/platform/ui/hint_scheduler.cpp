/*
 * Decides when a hint appears and goes, with one timer for both the wait before it and its time on
 * the screen. `FollowPointer` starts the wait when the pointer reaches another control, and
 * `TimerElapsed` either shows the hint or, if one is visible, takes it away. `NoteInput` ends both
 * stages at a button, the wheel or a key. `Hide` stops the timer and the window together, so
 * whatever depends on them has to be read before it.
 */
#include <ryx/platform/ui/hint_scheduler.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

/// How far below the pointer's tip a hint starts, so that it clears the arrow.
int PointerHeight() {
    // Multiplying first keeps the fraction: a cursor 32 high gives 64 / 3, which is 21.
    return GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
}

/// A control without a hint has its parent's.
std::string HintOf(const TControl* control) {
    while (control && control->Hint().empty()) control = control->Parent();
    return control && !control->IsDesigning() ? control->Hint() : "";
}

bool WantsHint(const TControl* control) {
    return control && control->ShowHint() && !control->IsDesigning();
}

}  // namespace

void THintScheduler::FollowPointer() {
    TControl* hovered = Mouse().Hovered();
    // Also under a resting pointer: a menu may have put its items' hints there, or the control's hint may have changed.
    application_.SetHint(GetLongHint(HintOf(hovered)));
    // `overControl_` remembers that there was a control. If `hovered_` has become null meanwhile
    // and the pointer is over nothing, the two pointers agree, but the old hint must still go.
    if (hovered == hovered_ && overControl_ == (hovered != nullptr)) return;
    hovered_ = hovered;
    overControl_ = hovered != nullptr;
    // This must be asked before `Hide`, after which the answer would be no and the short pause
    // would never be used.
    const int pause = Showing() ? application_.HintShortPause() : application_.HintPause();
    Hide();
    // A handler can supply a text of its own, so a control without one is worth the wait too.
    const bool hasHint = !HintOf(hovered_).empty() || application_.OnShowHint;
    if (application_.ShowHint() && WantsHint(hovered_) && hasHint) StartTimer(pause);
}

void THintScheduler::NoteInput(UINT msg) {
    const bool button =
        (IsMouseMessage(msg) && msg != WM_MOUSEMOVE) || (msg > WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK) ||
        (msg >= WM_NCXBUTTONDOWN && msg <= WM_NCXBUTTONDBLCLK) || (msg >= WM_MOUSEWHEEL && msg <= WM_MOUSEHWHEEL);
    if (button || IsKeyMessage(msg)) Hide();
}

void THintScheduler::StartTimer(int milliseconds) {
    // SetTimer with the same window and id replaces a running timer, so there is only one at a
    // time.
    timing_ = SetTimer(application_.Handle(), kTimer, std::max(milliseconds, 0), nullptr) != 0;
}

void THintScheduler::TimerElapsed() {
    // Read before `Hide` clears `timing_`. A timer message still queued after KillTimer finds it
    // false and shows nothing.
    const bool due = timing_ && !Showing();
    Hide();
    if (due) Show();
}

/// A descendant may show its window by itself, past `Visible`, so Windows is asked.
bool THintScheduler::Showing() const {
    return window_ && window_->HandleAllocated() && IsWindowVisible(window_->Handle());
}

void THintScheduler::Hide() {
    if (std::exchange(timing_, false)) KillTimer(application_.Handle(), kTimer);
    if (window_) window_->ReleaseHandle();
}

void THintScheduler::Reset() {
    Hide();
    window_.reset();
}

void THintScheduler::Show() {
    // The state may have changed during the wait: no hint comes up while no window of this thread
    // is active, or while one holds the mouse, as in a drag.
    if (!WantsHint(hovered_) || !GetActiveWindow() || GetCapture()) return;
    const TPoint pointer = TMouse::Position();
    const TPin pin(hovered_);
    THintInfo info{.HintControl = hovered_,
                   .CursorPos = hovered_->ScreenToClient(pointer),
                   .HintPos = pointer + TPoint(0, PointerHeight()),
                   .HintMaxWidth = Screen().Width(),
                   .HintColor = application_.HintColor()};
    std::string text = GetShortHint(HintOf(hovered_));
    bool canShow = true;
    application_.OnShowHint(text, canShow, info);
    // The handler can change the text and refuse the hint, and `hovered_` may have been cleared
    // while it ran.
    if (!canShow || text.empty() || !hovered_) return;

    THintWindow& window = Window();
    const TPin pinWindow(&window);
    window.SetColor(info.HintColor);
    window.ActivateHint(window.CalcHintRect(info.HintMaxWidth, text).Moved(info.HintPos), text);
    // When this timer runs out, the hint is visible, so `TimerElapsed` only hides it.
    StartTimer(application_.HintHidePause());
}

THintWindow& THintScheduler::Window() {
    const TClass* type = HintWindowClass();
    if (!type || !type->InheritsFrom(THintWindow::Class())) throw EInvalidOperation("Not a class of hint windows");
    // The window is kept from hint to hint, and is replaced only when the chosen class is no
    // longer exactly its own.
    if (!window_ || window_->ClassType() != *type) window_.reset(static_cast<THintWindow*>(Create(*type).release()));
    return *window_;
}

}  // namespace ryx
