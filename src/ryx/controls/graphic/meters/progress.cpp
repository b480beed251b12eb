#include <ryx/controls/graphic/meters/progress.h>

#include <ryx/platform/runtime/numbers.h>

namespace ryx {

using enum TRYXMeterDirection;
using enum TRYXProgressStyle;

void TRYXCustomProgress::Describe(TClassBuilder<TRYXCustomProgress>& progress) {
    using T = TRYXCustomProgress;
    progress.Publish("About", "Align", "Alignment");
    progress.Property("BarColor", &T::BarColor, &T::SetBarColor).Default(clNavy);
    progress.Property("Bar3D", &T::Bar3D, &T::SetBar3D).Default(TRYXBorderStyle::lsNone);
    progress.Publish("Bevel", "Color", "Caption", "Direction", "DragCursor", "DragMode", "Enabled", "Font", "Font3D",
                     "MaxValue", "MinValue", "OptionsText", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",
                     "ShowHint");
    progress.Property("SmallBar", &T::SmallBar, &T::SetSmallBar);
    progress.Property("Style", &T::Style, &T::SetStyle).Default(pgSmallBar);
    progress.Publish("UseFontColor", "Visible");
    progress.Event("OnGetColor", &T::OnGetColor);
    progress.Event("OnPaint", &T::OnPaint);
    progress.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                     "OnMouseUp", "OnMouseEnter", "OnMouseExit", "OnStartDrag");
}

TRYXCustomProgress::TRYXCustomProgress(const TInit& init) : TRYXBaseMeter(init) {
    Watch(smallBar_);
    AdaptDelta();
}

void TRYXCustomProgress::SetStyle(TRYXProgressStyle style) {
    if (!SetField(style_, style)) return;
    AdaptDelta();
    InvalidateControl();
}

void TRYXCustomProgress::SetBarColor(TColor color) {
    if (SetField(barColor_, color) && style_ == pgBar) InvalidateControl();
}

void TRYXCustomProgress::SetBar3D(TRYXBorderStyle style) {
    if (SetField(bar3D_, style) && style_ == pgBar) InvalidateControl();
}

void TRYXCustomProgress::GetChange(TObject* sender) {
    if (sender == &smallBar_) AdaptDelta();
    Inherited::GetChange(sender);
}

/// A change of less than half a segment is not worth drawing.
void TRYXCustomProgress::AdaptDelta() {
    const bool coarse = HasSegments() && OptionsText() != TRYXMeterTextOptions::toPercent;
    SetDelta(coarse ? kFull / smallBar_.BarCount() / 2 : 1);
}

bool TRYXCustomProgress::HasSegments() const {
    return IsOneOf(style_, pgSmallBar, pgSmallBarColor) && smallBar_.BarCount() > 0;
}

bool TRYXCustomProgress::SizesItself() const {
    return HasSegments() && smallBar_.Autosize() && Align() == TAlign::alNone;
}

int TRYXCustomProgress::Gap() const {
    return IsHorizontal() ? smallBar_.HSpace() : smallBar_.VSpace();
}

int TRYXCustomProgress::SegmentLength(TSize area) const {
    // `GetBarExtend` shares the last gap out among the segments. Where that gives each a pixel, a meter that has sized
    // itself would grow again with every paint.
    const int count = smallBar_.BarCount();
    const int room = (IsHorizontal() ? area.Width : area.Height) - (count + 1) * Gap();
    if (SizesItself() && room >= 0 && room % count == 0) return room / count;
    return smallBar_.GetBarExtend(Direction(), area.Width, area.Height);
}

std::optional<TSize> TRYXCustomProgress::WantedSize() {
    if (!SizesItself()) return std::nullopt;
    const int segment = SegmentLength({Width() - DblBevelExt(), Height() - DblBevelExt()});
    const int length = (segment + Gap()) * smallBar_.BarCount() + Gap() + DblBevelExt();
    return IsHorizontal() ? TSize{length, Height()} : TSize{Width(), length};
}

void TRYXCustomProgress::DrawBar(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole) {
    if (style_ == pgOwnerDraw) return OnPaint(this, canvas, filled, rest, whole);
    if (style_ == pgBar) return DrawPlainBar(canvas, filled, rest, whole);
    if (HasSegments()) DrawSegments(canvas, filled, whole);
    DrawCaption(canvas, filled, rest, whole, smallBar_.BarColor());
}

void TRYXCustomProgress::DrawPlainBar(TCanvas& canvas, TRect filled, const TRect& rest, const TRect& whole) {
    canvas.Brush().Set(barColor_);
    canvas.FillRect(filled);
    if (GetDrawValue() > 0) RYXDrawStdFrame(canvas, filled, bar3D_);
    DrawCaption(canvas, filled, rest, whole, barColor_);
}

void TRYXCustomProgress::DrawSegments(TCanvas& canvas, const TRect& filled, const TRect& whole) {
    const auto fill = [&canvas](const TRect& rect, TColor color) {
        canvas.Brush().Set(color);
        if (!rect.Empty()) canvas.FillRect(rect);
    };
    const int length = SegmentLength(whole.Size());
    if (length <= 0) return fill(filled.Inflated(-smallBar_.HSpace(), -smallBar_.VSpace()), smallBar_.BarColor());

    const int lit = Round(static_cast<long double>(GetDrawValue() * smallBar_.BarCount()) / kFull);
    for (int index = 0; index < lit; ++index) {
        TColor color = smallBar_.BarColor();
        if (style_ == pgSmallBarColor) OnGetColor(this, index, color);
        fill(SegmentRect(index, length, whole), color);
    }
}

TRect TRYXCustomProgress::SegmentRect(int index, int length, const TRect& whole) const {
    const bool reverse = IsOneOf(Direction(), mdHorizontalReverse, mdVerticalReverse);
    const int place = reverse ? smallBar_.BarCount() - index - 1 : index;
    const int start = Gap() + place * (length + Gap());
    const TRect lane = whole.Inflated(-smallBar_.HSpace(), -smallBar_.VSpace());
    return IsHorizontal() ? TRect(start, lane.Top, start + length, lane.Bottom)
                          : TRect(lane.Left, start, lane.Right, start + length);
}

void TRYXProgress::Describe(TClassBuilder<TRYXProgress>& progress) {
    progress.Publish("Step", "Position", "UserValue");
}

}  // namespace ryx
