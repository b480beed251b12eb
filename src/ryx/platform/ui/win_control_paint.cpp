// How a windowed control paints itself and its graphic controls.

#include <ryx/platform/ui/win_control.h>

#include <ryx/platform/graphics/dc_checkpoint.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/buffered_paint.h>

namespace ryx {

void TWinControl::Invalidate() {
    // One that paints itself erases off screen, as the first step of each paint.
    if (handle_) ::InvalidateRect(handle_, nullptr, !PaintsItself());
}

void TWinControl::InvalidateRect(const TRect& rect) {
    const RECT area = rect;
    if (handle_) ::InvalidateRect(handle_, &area, !PaintsItself());
}

void TWinControl::Update() {
    if (handle_) UpdateWindow(handle_);
}

void TWinControl::PaintHandler(TMessage& message) {
    if (message.WParam) return PaintAll(FromParam<HDC>(message.WParam));
    if (!handle_) return;
    const TBufferedPaint paint(handle_, graphicCount_ == 0 && Perform(CM_PAINTSONCE) != 0);
    if (!paint.Empty()) PaintAll(paint.DC());
}

void TWinControl::PaintAll(HDC dc) {
    const TScopedValue painting(painting_, true);
    // Sent rather than performed, so that a window hook can paint the background.
    if (handle_) SendMessageA(handle_, WM_ERASEBKGND, ToParam(dc), 0);
    PaintWindow(dc);
    PaintControls(dc);
}

void TWinControl::PaintWindow(HDC dc) {
    if (defWndProc_ == DefWindowProcA) return;
    TMessage message{WM_PAINT, static_cast<WPARAM>(ToParam(dc))};
    DefaultHandler(message);
}

void TWinControl::PaintControls(HDC dc) {
    RECT box{};
    const bool complex = GetClipBox(dc, &box) == COMPLEXREGION;
    std::vector<TControl*> due;
    for (TControl* control : GraphicControls()) {
        const RECT bounds = control->bounds_;
        if (!control->IsShown() || !control->bounds_.Intersects(box)) continue;
        if (!complex || RectVisible(dc, &bounds)) due.push_back(control);
    }
    if (due.empty()) return;

    // Most children have their parent's font, and so need not select one.
    const TSharedHandle<HFONT> font = Font().SharedHandle();
    const TSelectedObject selected(dc, *font);
    TDCCheckpoint checkpoint(dc);
    for (TControl* control : TPinnedList(std::move(due))) {
        if (control->parent_ != this) continue;
        EnterArea(dc, control->BoundsRect());
        control->Perform(WM_PAINT, ToParam(dc));
        checkpoint.Return();
    }
}

void TWinControl::EraseBackground(TMessage& message) {
    if (defWndProc_ != DefWindowProcA) return DefaultHandler(message);
    message.Result = 1;
    const auto dc = FromParam<HDC>(message.WParam);
    const bool paintFollows = PaintsItself() && !painting_ && WindowFromDC(dc) == handle_;
    if (paintFollows) return;
    const RECT area = ClientRect();
    FillRect(dc, &area, *SharedBrush(BS_SOLID, ColorToRGB(Color())));
}

void TWinControl::ColorSystemControl(TMessage& message) {
    const auto dc = FromParam<HDC>(message.WParam);
    SetTextColor(dc, ColorToRGB(Font().Color()));
    SetBkColor(dc, ColorToRGB(Color()));
    windowBrush_ = SharedBrush(BS_SOLID, ColorToRGB(Color()));
    message.Result = ToParam(windowBrush_->Get());
}

}  // namespace ryx
