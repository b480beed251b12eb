/*
 * Draws a button split along its diagonal and turns a held left press into repeated click events.
 * MouseDown records the pressed half, starts the timer and fires the first click; Tick fires the
 * rest while the half is still shown pressed and the mouse is captured. MouseMove only changes the
 * shown state, which pauses and resumes the repeats, and MouseUp ends the press.
 */
#include <ryx/controls/windowed/spin/spin_edit_button.h>

#include <ryx/foundation/drawing/frame.h>
#include <ryx/platform/runtime/numbers.h>

namespace ryx::spin_edit {
namespace {

using enum TRYXSpinButtonState;

constexpr int kExtraFirstDelay = 200;
constexpr int kArrowSize = 3;
constexpr int kPoolPeriod = 50;

/// The pool counts in steps of 50 ms.
int PoolInterval(int interval) {
    // Rounds to the nearest step, with one step as the least: 130 gives 150, 120 gives 100, and 0
    // gives 50 rather than a timer without an interval.
    return std::max((interval + kPoolPeriod / 2) / kPoolPeriod, 1) * kPoolPeriod;
}

}  // namespace

void TRYXSpinButton::Describe(TClassBuilder<TRYXSpinButton>& button) {
    button.Publish("Enabled", "ShowHint");
    button.Event("OnBottomClick", &TRYXSpinButton::OnBottomClick);
    button.Event("OnTopClick", &TRYXSpinButton::OnTopClick);
}

TRYXSpinButton::TRYXSpinButton(const TInit& init) : TGraphicControl(init) {
    SetSize(20, 20);
}

void TRYXSpinButton::AfterConstruction() {
    Inherited::AfterConstruction();
    // Only reserves the timer; MouseDown sets the interval again, because RepeatInterval may have
    // changed since.
    timer_.Acquire(PoolInterval(repeatInterval_ + kExtraFirstDelay));
}

TRYXSpinButtonState TRYXSpinButton::HalfAt(int x, int y) const {
    // On or above the rising diagonal of the face.
    const long double line = Height() - static_cast<long double>(Width()) / Height() * x;
    // y grows downwards, so a smaller y is higher up. On a 20 by 20 face at x = 5 the line is at
    // 15: y = 15 is still the upper half, 16 the lower.
    return y <= line ? sbTopDown : sbBottomDown;
}

void TRYXSpinButton::Show(TRYXSpinButtonState state) {
    if (SetField(state_, state)) Repaint();
}

void TRYXSpinButton::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg != CM_ENABLEDCHANGED) return;
    state_ = Enabled() ? sbUp : sbDisabled;
    Repaint();
}

void TRYXSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !Enabled()) return;
    tracking_ = true;
    // A press starts only from the idle state, so one that is already showing does not fire twice.
    if (state_ != sbUp) return;
    pressedHalf_ = HalfAt(x, y);
    state_ = pressedHalf_;
    timer_.SetInterval(PoolInterval(repeatInterval_ + kExtraFirstDelay));
    timer_.SetEnabled(true);
    Repaint();
    // Fired last, when the state, timer and picture already show the press to the handler.
    Fire(pressedHalf_ == sbTopDown ? OnTopClick : OnBottomClick, this);
}

void TRYXSpinButton::MouseMove(TShiftState shift, int x, int y) {
    Inherited::MouseMove(shift, x, y);
    if (!tracking_ || pressedHalf_ == sbUp) return;
    const bool over = ClientRect().Contains(TPoint(x, y)) && HalfAt(x, y) == pressedHalf_;
    // Off the pressed half the button looks released, but pressedHalf_ stays, so moving back
    // resumes the press. The timer keeps running and Tick skips its clicks meanwhile.
    Show(over ? pressedHalf_ : sbUp);
}

void TRYXSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseUp(button, shift, x, y);
    if (!tracking_) return;
    // Wherever it ends: a cancelled press arrives as a release outside, and must not leave a half down.
    tracking_ = false;
    pressedHalf_ = sbUp;
    timer_.Stop();
    // A button disabled during the press keeps its disabled look.
    if (state_ != sbDisabled) Show(sbUp);
}

void TRYXSpinButton::Tick() {
    // Shortens the long first delay, for example from 300 to 100 ms. It comes before the test, so
    // the delay also ends while the pointer is off the half.
    timer_.SetInterval(PoolInterval(repeatInterval_));
    if (state_ == sbUp || state_ == sbDisabled || !MouseCapture()) return;
    try {
        state_ == sbBottomDown ? OnBottomClick(this) : OnTopClick(this);
    } catch (...) {
        // A handler that throws ends the repeats; otherwise the same error could come back at each
        // interval.
        timer_.Stop();
        throw;
    }
}

void TRYXSpinButton::Paint() {
    if (!IsDesigning() && state_ == sbDisabled) tracking_ = false;
    // Drawn straight away: a strip of all four states would take memory in the square of a tall edit's height.
    if (Width() > 0 && Height() > 0) DrawCell(Canvas(), state_);
}

void TRYXSpinButton::DrawCell(TCanvas& canvas, TRYXSpinButtonState state) const {
    const int w = Width();
    const int h = Height();
    const bool topDown = state == sbTopDown;
    const bool bottomDown = state == sbBottomDown;
    const auto line = [&canvas](TColor color, std::initializer_list<TPoint> points) {
        canvas.Pen().SetColor(color);
        canvas.Polyline(points);
    };

    canvas.Brush().SetColor(clBtnFace);
    canvas.Pen().SetColor(clWindowFrame);
    canvas.Rectangle(Bounds(0, 0, w, h));
    // The same rising diagonal that HalfAt tests, so the picture and the clickable halves agree.
    line(clWindowFrame, {{-1, h}, {w, -1}});

    // A pressed half swaps highlight and shadow on its edges, which makes it look sunken.
    line(topDown ? clBtnShadow : clBtnHighlight, {{1, h - 4}, {1, 1}, {w - 3, 1}});
    if (!topDown) line(clBtnShadow, {{1, h - 3}, {w - 2, 0}});

    line(bottomDown ? clBtnHighlight : clBtnShadow, {{2, h - 2}, {w - 2, h - 2}, {w - 2, 1}});
    line(bottomDown ? clBtnShadow : clBtnHighlight, {{2, h - 2}, {w - 1, 1}});
    if (bottomDown) line(clBtnShadow, {{3, h - 2}, {w - 1, 2}});

    const bool enabled = state != sbDisabled;
    // Pressing moves an arrow one pixel down and right. On a 20 by 20 face the upper arrow goes
    // from 4 to 5 and the lower from 12 to 13, on both axes.
    const int up = topDown ? 2 : 1;
    RYXDrawTriangle(canvas, Round(h / 4.0 - 2) + up, Round(w / 4.0 - 2) + up, kArrowSize, clBlack, false, enabled);
    const int down = bottomDown ? 0 : 1;
    RYXDrawTriangle(canvas, Round(3 * h / 4.0 - 2) - down, Round(3 * w / 4.0 - 2) - down, kArrowSize, clBlack, true,
                    enabled);
}

}  // namespace ryx::spin_edit
