#include <ryx/controls/graphic/buttons/spin_button.h>

#include <ryx/foundation/shapes/region_makers.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

using enum TRYXSingleSpinButton;
using enum TRYXSpinButtonState;

constexpr int kRepeatInterval = 100;
constexpr int kExtraFirstDelay = 200;

}  // namespace

void TRYXSpinButton::Describe(TClassBuilder<TRYXSpinButton>& button) {
    using T = TRYXSpinButton;
    button.Publish("Enabled", "ShowHint", "Transparent");
    button.Property("SpinButtons", &T::SpinButtons, &T::SetSpinButtons).Default(TRYXSpinButtons{sbUp});
    button.Publish("Color").NoDefault();  // Left out, it would be read as the parent's.
    button.Publish("Hint", "ParentShowHint", "Visible");
    button.Event("OnBottomClick", &T::OnBottomClick);
    button.Event("OnTopClick", &T::OnTopClick);
    button.Event("OnLeftClick", &T::OnLeftClick);
    button.Event("OnRightClick", &T::OnRightClick);
}

TRYXSpinButton::TRYXSpinButton(const TInit& init) : TRYXGraphicControl(init) {
    SetSize(20, 20);
}

void TRYXSpinButton::SetSpinButtons(TRYXSpinButtons buttons) {
    if (!SetField(buttons_, buttons) || buttons.Empty()) return;
    arrows_ = buttons;
    Repaint();
}

void TRYXSpinButton::SetDown(TRYXSpinButtonState state) {
    if (SetField(state_, state)) Repaint();
}

void TRYXSpinButton::Paint() {
    RYXDrawSpinFace(Canvas(), ClientRect().Size(), arrows_, state_, Color());
}

void TRYXSpinButton::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg == CM_ENABLEDCHANGED || (message.Msg == WM_CAPTURECHANGED && tracking_)) Release();
}

void TRYXSpinButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Inherited::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || !Enabled()) return;
    tracking_ = true;
    if (state_ != sbUpper) return;
    state_ = PressedAt({x, y});
    Invalidate();
    ClickArrow();
    Update();
    // If a handler has taken the mouse away, no release will come.
    MouseCapture() ? StartRepeating() : Release();
}

void TRYXSpinButton::MouseMove(TShiftState shift, int x, int y) {
    Inherited::MouseMove(shift, x, y);
    if (tracking_ && !ClientRect().Contains(TPoint(x, y))) Release();
}

void TRYXSpinButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    repeat_.Stop();
    Inherited::MouseUp(button, shift, x, y);
    if (tracking_) Release();
}

TRYXSpinButtonState TRYXSpinButton::PressedAt(TPoint point) const {
    if (arrows_ == TRYXSpinButtons{sbUp}) return sbUpDown;
    if (arrows_ == TRYXSpinButtons{sbDown}) return sbDownDown;
    if (arrows_ == TRYXSpinButtons{sbLeft}) return sbLeftDown;
    if (arrows_ == TRYXSpinButtons{sbRight}) return sbRightDown;
    if (arrows_ != TRYXSpinButtons{sbUp, sbDown}) return sbUpper;
    const TPoint upperHalf[] = {{0, 0}, {0, Height()}, {Width(), 0}};
    return PtInRegion(PolygonRegion(upperHalf).Get(), point.X, point.Y) ? sbUpDown : sbDownDown;
}

bool TRYXSpinButton::IsPressed() const {
    return !IsOneOf(state_, sbUpper, sbDisabled);
}

void TRYXSpinButton::ClickArrow() {
    switch (state_) {
        case sbUpDown: return OnTopClick(this);
        case sbDownDown: return OnBottomClick(this);
        case sbLeftDown: return OnLeftClick(this);
        case sbRightDown: return OnRightClick(this);
        default: return;
    }
}

void TRYXSpinButton::StartRepeating() {
    if (!IsPressed()) return;
    try {
        repeat_.Start(kRepeatInterval, kExtraFirstDelay);
    } catch (const EOutOfResources&) {
        // Without a timer, each press is one click.
    }
}

void TRYXSpinButton::Release() {
    tracking_ = false;
    repeat_.Stop();
    SetDown(Enabled() ? sbUpper : sbDisabled);
}

}  // namespace ryx
