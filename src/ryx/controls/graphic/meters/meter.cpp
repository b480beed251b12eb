#include <ryx/controls/graphic/meters/meter.h>

#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/win_control.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace ryx {
namespace {

using enum TRYXMeterDirection;
using enum TRYXMeterTextOptions;

TRYXPercent ToPercent(std::int64_t value) {
    return static_cast<TRYXPercent>(std::clamp<std::int64_t>(value, 0, TRYXBaseMeter::kFull));
}

/// As `Round` of the quotient, which may lie beyond `int`. Neither number is negative.
std::int64_t RoundedQuotient(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t whole = dividend / divisor;
    const std::int64_t twiceTheRest = 2 * (dividend % divisor);
    const bool up = twiceTheRest > divisor || (twiceTheRest == divisor && whole % 2 != 0);
    return up ? whole + 1 : whole;
}

std::int64_t Distance(int from, int to) {
    return std::int64_t{to} - from;
}

TRect Without(const RECT& whole, const RECT& part) {
    RECT rest{};
    SubtractRect(&rest, &whole, &part);
    return rest;
}

}  // namespace

void TRYXBaseMeter::Describe(TClassBuilder<TRYXBaseMeter>& meter) {
    using T = TRYXBaseMeter;
    meter.Amend("Bevel").NoDefaultFor("StyleOuter");
    meter.Declare("Alignment", &T::Alignment, &T::SetAlignment).Default(TAlignment::taCenter);
    meter.Declare("Direction", &T::Direction, &T::SetDirection).Default(mdHorizontal);
    meter.Declare("Font3D", &T::Font3D, &T::SetFont3D);
    meter.Declare("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(kFull);
    meter.Declare("MinValue", &T::MinValue, &T::SetMinValue).Default(0);
    meter.Declare("OptionsText", &T::OptionsText, &T::SetOptionsText).Default(toNoText);
    meter.Declare("Position", &T::Position, &T::SetPosition).As("TRYXPercent").Range(0, kFull).Default(0);
    meter.Declare("Step", &T::Step, &T::SetStep).As("TRYXPercent").Range(0, kFull).Default(10);
    meter.Declare("UseFontColor", &T::UseFontColor, &T::SetUseFontColor).Default(false);
    meter.Declare("UserValue", &T::UserValue, &T::SetUserValue).Default(0);
}

TRYXBaseMeter::TRYXBaseMeter(const TInit& init) : TRYXGraphicControl(init) {
    DisableTransMode();
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    Watch(font3D_);
    Bevel().BeginUpdate();
    Bevel().SetStyleOuter(TRYXBevelStyle::bvLowered);
    Bevel().Endupdate(false);
    SetSize(80, 20);
}

void TRYXBaseMeter::Loaded() {
    Inherited::Loaded();
    loadedMaxValue_.reset();
}

void TRYXBaseMeter::SetMinValue(int value) {
    SetRange(value, loadedMaxValue_.value_or(maxValue_), TEnd::Low);
}

void TRYXBaseMeter::SetMaxValue(int value) {
    if (IsLoading()) loadedMaxValue_ = value;
    SetRange(minValue_, value, TEnd::High);
}

void TRYXBaseMeter::SetRange(int oneEnd, int otherEnd, TEnd fallback) {
    const auto [low, high] = std::minmax(oneEnd, otherEnd);
    if (low == high || (low == minValue_ && high == maxValue_)) return;
    minValue_ = low;
    maxValue_ = high;
    if (userValue_ < low || userValue_ > high) userValue_ = fallback == TEnd::Low ? low : high;
    position_ = GetPercentValue(userValue_);
    InvalidateControl();
}

void TRYXBaseMeter::SetUserValue(int value) {
    if (value < minValue_ || value > maxValue_ || !SetField(userValue_, value)) return;
    position_ = GetPercentValue(value);
    Draw();
}

void TRYXBaseMeter::SetPosition(TRYXPercent position) {
    if (position == position_) return;
    position_ = ToPercent(position);
    userValue_ = static_cast<int>(minValue_ + RoundedQuotient(position_ * Distance(minValue_, maxValue_), kFull));
    Draw();
}

TRYXPercent TRYXBaseMeter::GetPercentValue(int value) const {
    if (value <= minValue_) return 0;
    return ToPercent(RoundedQuotient(Distance(minValue_, value) * kFull, Distance(minValue_, maxValue_)));
}

void TRYXBaseMeter::Add(TRYXPercent amount) {
    if (SetField(position_, ToPercent(std::int64_t{position_} + amount))) Draw();
}

void TRYXBaseMeter::Sub(TRYXPercent amount) {
    if (SetField(position_, ToPercent(std::int64_t{position_} - amount))) Draw();
}

void TRYXBaseMeter::SetStep(TRYXPercent step) {
    step_ = ToPercent(step);
}

void TRYXBaseMeter::SetDirection(TRYXMeterDirection direction) {
    if (SetField(direction_, direction)) InvalidateControl();
}

void TRYXBaseMeter::SetOptionsText(TRYXMeterTextOptions options) {
    if (SetField(optionsText_, options)) InvalidateControl();
}

void TRYXBaseMeter::SetAlignment(TAlignment alignment) {
    if (SetField(alignment_, alignment)) InvalidateControl();
}

void TRYXBaseMeter::SetUseFontColor(bool use) {
    if (SetField(useFontColor_, use)) InvalidateControl();
}

void TRYXBaseMeter::Dispatch(TMessage& message) {
    message.Msg == CM_TEXTCHANGED ? InvalidateControl() : Inherited::Dispatch(message);
}

int TRYXBaseMeter::GetExtend(TRYXPercent percent, int size) {
    return static_cast<int>(std::int64_t{ToPercent(percent)} * size / kFull);
}

bool TRYXBaseMeter::IsHorizontal() const {
    return IsOneOf(direction_, mdHorizontal, mdHorizontalReverse);
}

bool TRYXBaseMeter::WorthDrawing(TRYXPercent value) const {
    const int change = std::abs(value - drawnValue_);
    return value == 0 || change >= delta_ || (change > 0 && optionsText_ == toPercent);
}

void TRYXBaseMeter::Draw() {
    if (PaintingFlag() || IsLoading() || !WorthDrawing(GetDrawValue())) return;
    if (!IsShown() || !Parent() || BeveledRect().Empty()) return;
    Parent()->InvalidateRect(BeveledRect().Moved(BoundsRect().TopLeft()));
    Update();
}

void TRYXBaseMeter::Paint() {
    if (IsLoading() || PaintingFlag() || CorrectBounds()) return;
    const TScopedValue painting(PaintingFlag(), true);
    drawnValue_ = GetDrawValue();
    FillControl();
    const TRect area = Bevel().PaintBevel(Canvas(), ClientRect(), false);
    if (!area.Empty()) PaintBar(area);
}

void TRYXBaseMeter::PaintBar(const TRect& area) {
    HDC dc = Canvas().Handle();
    const TSavedDC saved(dc);
    POINT origin = area.TopLeft();
    LPtoDP(dc, &origin, 1);
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    EnterArea(dc, area);

    TCanvas canvas(dc);
    canvas.Brush().Set(Color());
    const TRect whole(area.Size());
    const TRect filled = FilledPart(whole);
    DrawBar(canvas, filled, Without(whole, filled), whole);
}

TRect TRYXBaseMeter::FilledPart(const TRect& whole) const {
    const int length = GetExtend(GetDrawValue(), IsHorizontal() ? whole.Width() : whole.Height());
    TRect filled = whole;
    switch (direction_) {
        case mdHorizontal: filled.Right = length; break;
        case mdVertical: filled.Bottom = length; break;
        case mdHorizontalReverse: filled.Left = whole.Right - length; break;
        case mdVerticalReverse: filled.Top = whole.Bottom - length; break;
    }
    return filled;
}

void TRYXBaseMeter::DrawBar(TCanvas&, const TRect&, const TRect&, const TRect&) {}

void TRYXBaseMeter::DrawCaption(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole,
                                std::optional<TColor> restColor) {
    if (optionsText_ == toNoText) return;
    canvas.Font().Assign(Font());
    canvas.Brush().Set(Color(), TBrushStyle::bsClear);
    const std::string text = optionsText_ == toCaption ? Caption() : std::to_string(GetDrawValue()) + '%';
    const UINT flags = AlignmentFlag(alignment_) | DT_SINGLELINE | DT_VCENTER;
    const TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled());
    if (useFontColor_) return RYXDrawTextExt(canvas, text, &font3D_, whole, flags, styles);

    const auto drawPart = [&](const TRect& part, TColor color) {
        if (part.Empty()) return;
        canvas.Font().SetColor(color);
        RYXDrawTextExt(canvas, text, &font3D_, whole, flags, styles.With(TRYXDrawTextStyle::dtClip), part);
    };
    drawPart(filled, Color());
    drawPart(rest, restColor.value_or(Font().Color()));
}

}  // namespace ryx
