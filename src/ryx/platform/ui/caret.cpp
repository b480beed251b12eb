#include <ryx/platform/ui/caret.h>

#include <ryx/platform/ui/win_control.h>

namespace ryx {
namespace {

/// The caret that holds the thread's one; main thread only, as every control.
TCaret* holder = nullptr;

}  // namespace

TCaret::~TCaret() {
    Destroy();
    RestoreBlinkTime();
}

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
    const HWND window = owner_.ExistingHandle();
    if (!window || GetFocus() != window) return false;
    if (holder) holder->Destroy();
    if (!CreateCaret(window, shape, size.Width, size.Height)) return false;
    holder = this;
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
    if (!savedBlinkTime_) savedBlinkTime_ = GetCaretBlinkTime();
    SetCaretBlinkTime(milliseconds);
}

void TCaret::RestoreBlinkTime() {
    if (savedBlinkTime_) SetCaretBlinkTime(std::exchange(savedBlinkTime_, 0));
}

void TCaret::WindowLeft(HWND window) {
    if (holder && holder->window_ == window) holder->Destroy();
}

}  // namespace ryx
