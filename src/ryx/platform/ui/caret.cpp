#include <ryx/platform/ui/caret.h>

#include <ryx/platform/ui/win_control.h>

#include <utility>

namespace ryx {
namespace {

// Main thread only, as every control.
TCaret* holder = nullptr;   ///< The one that holds the thread's caret.
UINT desktopBlinkTime = 0;  ///< 0 while the blink time is the desktop's own.

}  // namespace

bool TCaret::Exists() const {
    return holder == this;
}

bool TCaret::Create(TSize size) {
    return Make(nullptr, size);
}

bool TCaret::Create(HBITMAP shape) {
    BITMAP picture{};
    if (shape) GetObjectA(shape, sizeof picture, &picture);
    return Make(shape, {picture.bmWidth, picture.bmHeight});
}

bool TCaret::Make(HBITMAP shape, TSize size) {
    const HWND owner = owner_.ExistingHandle();
    if (!owner || GetFocus() != owner) return false;
    const HWND window = shownIn_.Handle();
    if (holder) holder->Destroy();
    if (!CreateCaret(window, shape, size.Width, size.Height)) return false;
    holder = this;
    ownerWindow_ = owner;
    window_ = window;
    size_ = size;
    position_ = {};
    shown_ = false;
    return true;
}

void TCaret::Destroy() {
    if (!Exists()) return;
    holder = nullptr;
    shown_ = false;
    DestroyCaret();
    RestoreBlinkTime();
}

void TCaret::Show() {
    if (Exists() && !shown_) shown_ = ShowCaret(window_) != FALSE;
}

void TCaret::Hide() {
    if (Exists() && shown_) shown_ = HideCaret(window_) == FALSE;
}

void TCaret::MoveTo(TPoint point) {
    if (!Exists()) return;
    position_ = point;
    SetCaretPos(point.X, point.Y);
}

UINT TCaret::BlinkTime() {
    return GetCaretBlinkTime();
}

void TCaret::SetBlinkTime(UINT milliseconds) {
    if (!desktopBlinkTime) desktopBlinkTime = GetCaretBlinkTime();
    SetCaretBlinkTime(milliseconds);
}

void TCaret::RestoreBlinkTime() {
    if (desktopBlinkTime) SetCaretBlinkTime(std::exchange(desktopBlinkTime, 0));
}

void TCaret::WindowLeft(HWND window) {
    if (holder && (holder->ownerWindow_ == window || holder->window_ == window)) holder->Destroy();
}

}  // namespace ryx
