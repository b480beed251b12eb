/*
 * Measures and paints a text that may be turned, inside a bevel. Changes of the font and of the
 * effect meet in `FontChange`, which reconciles the two before the label is resized and repainted.
 */
#include <ryx/controls/graphic/labels/effect_label.h>

#include <ryx/platform/runtime/scope.h>

namespace ryx {

void TRYXCustomLabel::Describe(TClassBuilder<TRYXCustomLabel>& label) {
    label.Declare("Bevel", &TRYXCustomLabel::Bevel, &TRYXCustomLabel::SetBevel);
    label.Declare("FontFx", &TRYXCustomLabel::FontFx, &TRYXCustomLabel::SetFontFx);
}

void TRYXLabel::Describe(TClassBuilder<TRYXLabel>& label) {
    PublishEffectProperties(label);
    label.Publish("Caption");
}

TRYXCustomLabel::TRYXCustomLabel(const TInit& init) : TRYXBaseLabel(init) {
    Watch(Bevel());
    fontFx_.OnChange = {this, &TRYXCustomLabel::FontChange};
}

void TRYXCustomLabel::FontChange(TObject* sender) {
    if (IsLoading()) return;
    Canvas().Font().Assign(Font());
    // The sender tells `Reconcile` which side changed. When it returns true, `GetChange` is not
    // called from here.
    if (!fontFx_.Reconcile(Font(), sender)) GetChange(sender);
}

std::optional<TSize> TRYXCustomLabel::WantedSize() {
    if (!AutoSize() || IsLoading()) return std::nullopt;
    const TSize size = MeasureText(GetLabelText(), fontFx_, GetBevelExtend(), GetOptionsFlag());
    // `FrameRect` takes the gap off again: a text 80 wide with a gap of 4 gives a label of 84,
    // framed from 4 to 84.
    return TSize{size.Width + ControlGap(), size.Height};
}

TRect TRYXCustomLabel::TextRect(std::string_view text, const TRect& frame, UINT flags) {
    if (AutoSize()) return frame;
    if (fontFx_.Angle() == 0) return PlaceText(text, fontFx_, frame, flags);
    // Turned text is measured for every alignment but this one, which starts at the frame's corner
    // anyway.
    if (Alignment() == TRYXAlignment::agTopLeft) return frame;
    return RYXAlignTextRect(Alignment(), text, &fontFx_, frame, Font(), TextFormat());
}

void TRYXCustomLabel::Paint() {
    if (PaintingFlag() || IsLoading()) return;
    if (GetEmpty()) return Inherited::Paint();
    const TScopedValue painting(PaintingFlag(), true);
    const std::string text = GetLabelText();
    const TRect inner = PaintGround(Bevel(), FrameRect());
    const TRect area = TextRect(text, inner);
    // `DT_SINGLELINE` makes `DrawText` ignore line breaks, so an auto-sized label goes without it
    // even when `MultiLine` is off.
    const UINT flags = AutoSize() || MultiLine() ? TextFlags() : TextFlags() | DT_SINGLELINE;
    TRYXDrawTextStyles styles = RYXEnabledStyle(Enabled());
    styles.Set(TRYXDrawTextStyle::dtClip, GetBevelExtend() != 0);
    PrepareCanvas();
    RYXDrawTextExt(Canvas(), text, &fontFx_, area, flags, styles, inner);
}

}  // namespace ryx
