/*
 * Turns a label's text, alignment and accelerator settings into `DrawText` flags, a measured size
 * and a drawing rectangle. Changes of text and font arrive in `Dispatch` and lead to `GetChange`,
 * which corrects the size first and repaints after. Font changes are passed over while the control
 * loads, and `Loaded` catches up on them. Drawing goes through `DrawLabelText`, which prepares the
 * canvas before it places the text.
 */
#include <ryx/controls/graphic/labels/base_label.h>

#include <ryx/foundation/controls/ryx_panel.h>

namespace ryx {

using enum TRYXLabelOption;

void TRYXBaseLabel::Describe(TClassBuilder<TRYXBaseLabel>& label) {
    using T = TRYXBaseLabel;
    label.Declare("Alignment", &T::Alignment, &T::SetAlignment).Default(TRYXAlignment::agTopLeft);
    label.Declare("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true);
    label.Declare("FocusControl", &T::FocusControl, &T::SetFocusControl);
    label.Declare("MultiLine", &T::MultiLine, &T::SetMultiLine).Default(false);
    label.Declare("Options", &T::Options, &T::SetOptions);
    label.Declare("ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar).Default(true);
}

void TRYXBaseLabel::SetAutoSize(bool autoSize) {
    if (SetField(autoSize_, autoSize)) CorrectBounds();
}

void TRYXBaseLabel::SetShowAccelChar(bool show) {
    if (SetField(showAccelChar_, show)) InvalidateControl();
}

void TRYXBaseLabel::GetChange(TObject*) {
    CorrectBounds();
    InvalidateControl();
}

void TRYXBaseLabel::FontChange(TObject*) {
    if (IsLoading()) return;
    Canvas().Font().Assign(Font());
    GetChange(nullptr);
}

void TRYXBaseLabel::Loaded() {
    Inherited::Loaded();
    // `FontChange` returns early during loading, so the canvas gets its font here, before the size
    // is worked out.
    Canvas().Font().Assign(Font());
    CorrectBounds();
}

void TRYXBaseLabel::Dispatch(TMessage& message) {
    switch (message.Msg) {
        // The call names its class, so an override of `GetChange` is bypassed for a new text;
        // `CorrectBounds` inside it is still virtual.
        case CM_TEXTCHANGED: return TRYXBaseLabel::GetChange(nullptr);
        case CM_FONTCHANGED: Inherited::Dispatch(message); return FontChange(&Font());
        case CM_DIALOGCHAR: message.Result = TakeAccelerator(message.WParam); return;
        default: return Inherited::Dispatch(message);
    }
}

bool TRYXBaseLabel::TakeAccelerator(WPARAM character) {
    if (!showAccelChar_ || !Enabled() || !IsAccel(character, Caption())) return false;
    // With no control to focus, or one that cannot take it, the key stays unclaimed and the
    // message result is 0.
    if (!focusControl_ || !focusControl_->CanFocus()) return false;
    focusControl_->SetFocus();
    return true;
}

UINT TRYXBaseLabel::GetOptionsFlag() const {
    UINT flags = 0;
    if (options_.Contains(loPathEllipsis)) flags |= DT_PATH_ELLIPSIS;
    if (options_.Contains(loEndEllipsis)) flags |= DT_END_ELLIPSIS;
    if (options_.Contains(loEditControl)) flags |= DT_EDITCONTROL;
    return flags;
}

UINT TRYXBaseLabel::TextFlags() const {
    const UINT flags = RYXAlignFlags(alignment_) | DT_EXPANDTABS | DT_WORDBREAK | GetOptionsFlag();
    // `DrawText` takes "&" as a prefix by default, so "A&B" keeps its "&" only with this flag.
    return showAccelChar_ ? flags : flags | DT_NOPREFIX;
}

TSize TRYXBaseLabel::MeasureText(std::string_view text, TRYX3DCaption& effect, int border, UINT flags) {
    return RYXDrawTextCalcExt(Canvas(), text, &effect, ClientRect(), Font(), TextFormat(flags), border).Size();
}

TRect TRYXBaseLabel::PlaceText(std::string_view text, TRYX3DCaption& effect, const TRect& frame, UINT flags) const {
    // `DrawText` centres vertically or aligns at the bottom only together with `DT_SINGLELINE`.
    // Multi-line text outside the top row therefore needs a rectangle that is already moved.
    if (!multiLine_ || RYXIsTopRow(alignment_)) return frame;
    return RYXAlignTextRect(alignment_, text, &effect, frame, Font(), TextFormat(flags));
}

void TRYXBaseLabel::PrepareCanvas() {
    Canvas().Brush().SetColor(Color());
    Canvas().Font().Assign(Font());
}

void TRYXBaseLabel::DrawLabelText(std::string_view text, TRYX3DCaption& effect, const TRect& frame) {
    const UINT flags = multiLine_ ? TextFlags() : TextFlags() | DT_SINGLELINE;
    PrepareCanvas();
    RYXDrawTextExt(Canvas(), text, &effect, PlaceText(text, effect, frame), flags, RYXEnabledStyle(Enabled()));
}

int TRYXBaseLabel::ControlGap() const {
    // The cast also gives null for a label without a parent, so the gap is then 0.
    const auto* bar = dynamic_cast<const TRYXCustomStatusBar*>(Parent());
    return bar ? ClampCoordinate(bar->GetControlGap()) : 0;
}

TRect TRYXBaseLabel::FrameRect() const {
    return {ControlGap(), 0, Width(), Height()};
}

}  // namespace ryx
