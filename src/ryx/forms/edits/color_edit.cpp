/*
 * Keeps a colour as the edit's text and paints it as text, as a bar or as both. The text is the
 * only store: the dialog writes a colour string into it, and each paint parses it again through
 * `ShownColor`. `ModifyTextRect` and `DrawText` share the bar's width, so the text makes room for
 * exactly what the bar takes.
 */
#include <ryx/forms/edits/color_edit.h>

#include <ryx/controls/graphic/buttons/glyph_kind.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {
namespace {

constexpr const char* kFallbackColor = "clRed";

}  // namespace

void TRYXColorEdit::Describe(TClassBuilder<TRYXColorEdit>& edit) {
    using T = TRYXColorEdit;
    edit.Publish("AutoSize", "CustomButtonWidth", "CustomButtonStyle");
    edit.Property("Options", &T::Options, &T::SetOptions).Default(TColorDialogOptions{});
    edit.Property("CustomColors", &T::CustomColors, &T::SetCustomColors);
    edit.Property("ColorBarWidth", Indexed(&T::GetInteger, kColorBarWidth), Indexed(&T::SetInteger, kColorBarWidth))
        .Default(30);
    edit.Property("ColorBarHeight", Indexed(&T::GetInteger, kColorBarHeight), Indexed(&T::SetInteger, kColorBarHeight))
        .Default(-1);
    edit.Property("PaintStyle", &T::PaintStyle, &T::SetPaintStyle).Default(TRYXColorEditPaint::ceText);
    edit.Publish("Text");
}

TRYXColorEdit::TRYXColorEdit(const TInit& init) : TRYXCustomBrowseEdit(init) {
    SetReadOnly(true);
}

TBitmap TRYXColorEdit::ButtonGlyph() const {
    return RYXGetGlyphKind(TRYXGlyphKind::gkColor);
}

void TRYXColorEdit::SetInteger(int index, int value) {
    // Any index other than `kColorBarWidth` reaches the height.
    int& field = index == kColorBarWidth ? colorBarWidth_ : colorBarHeight_;
    if (SetField(field, value)) StyleChanged();
}

void TRYXColorEdit::SetPaintStyle(TRYXColorEditPaint style) {
    if (!SetField(paintStyle_, style)) return;
    // Leaving `ceColor` later does not lift the read-only state again.
    if (style == TRYXColorEditPaint::ceColor) SetReadOnly(true);
    StyleChanged();
}

void TRYXColorEdit::StyleChanged() {
    // The text rectangle follows the bar at the next paint.
    Invalidate();
}

void TRYXColorEdit::DoOnBrowseClick(TObject*, int) {
    const auto dialog = Create<TColorDialog>();
    dialog->SetOptions(options_);
    dialog->SetCustomColors(customColors_);
    if (dialog->Execute() && !IsDestroying()) SetText(ColorToString(dialog->Color()));
}

// Painting can change the text: an empty or unreadable one is replaced by the fallback, and
// `clRed` is returned for this paint whether or not the text took it.
TColor TRYXColorEdit::ShownColor() {
    if (!Text().empty()) {
        try {
            return StringToColor(Text());
        } catch (const EConvertError&) {
        }
    }
    // A `MaxLength` below the name's length would have the text fall back again and again.
    if (!fallingBack_) {
        const TScopedValue fallingBack(fallingBack_, true);
        SetText(kFallbackColor);
    }
    return clRed;
}

void TRYXColorEdit::DrawText(int at) {
    // While loading, the text may not have been read yet, and `ShownColor` would put the fallback
    // in its place.
    if (IsLoading()) return Inherited::DrawText(at);
    // Asked before the text is drawn, so that a fallback name is already what gets drawn.
    const TColor color = ShownColor();
    TFont& font = Font();
    const TColor fontColor = font.Color();
    const TNotifyEvent fontChanged = font.OnChange;
    // The colour is changed for this drawing only. With the handler detached, neither the change
    // nor its undoing is reported, so the handler goes back last.
    font.OnChange = nullptr;
    if (paintStyle_ == TRYXColorEditPaint::ceColoredText) font.SetColor(color);
    Inherited::DrawText(at);
    font.SetColor(fontColor);
    font.OnChange = fontChanged;

    const TRect area = PaintRect();
    // For an area 20 high, -1 gives a bar of 20, while a set height of 8 gives one that covers the
    // top 8 only.
    const int height = colorBarHeight_ == -1 ? area.Height() : colorBarHeight_;
    TRect bar;
    switch (paintStyle_) {
        case TRYXColorEditPaint::ceTextColor:
            bar = {area.Right - colorBarWidth_, area.Top, area.Right, area.Top + height};
            break;
        case TRYXColorEditPaint::ceColorText:
            bar = {area.Left, area.Top, area.Left + colorBarWidth_, area.Top + height};
            break;
        case TRYXColorEditPaint::ceColor: bar = {area.Left, area.Top, area.Right, area.Top + height}; break;
        case TRYXColorEditPaint::ceText:
        case TRYXColorEditPaint::ceColoredText: return;
    }
    TCanvas& canvas = DrawingCanvas();
    canvas.Brush().SetColor(color);
    canvas.Rectangle(bar);
    ShowBuffer(area);
}

void TRYXColorEdit::ModifyTextRect() {
    Inherited::ModifyTextRect();
    TRect text = TextRect();
    // With a bar of 30, a text rectangle from 2 to 100 ends at 70 here, or starts at 32 in the
    // case below.
    if (paintStyle_ == TRYXColorEditPaint::ceTextColor) text.Right -= colorBarWidth_;
    if (paintStyle_ == TRYXColorEditPaint::ceColorText) text.Left += colorBarWidth_;
    SetTextRect(text);
}

}  // namespace ryx
