/*
 * Does the work behind a button's face: it stores the glyph, the caption's layout and effects and
 * the built-in kind, and draws them together. Setters that change the picture repaint the button,
 * while changes in the parts reach it through `onChange_`. The order in which a form file sets the
 * properties matters here, so several methods ask whether the button is loading.
 */
#include <ryx/controls/graphic/buttons/content_part.h>

#include <ryx/platform/components/writer.h>

namespace ryx {

using enum TRYXGlyphKind;

TRYXContentPart::TRYXContentPart(TControl& button, TRYXImageLink& image, TNotifyEvent onChange)
    : TComponentPart(button), button_(button), image_(image), onChange_(std::move(onChange)) {
    // Copies the member, as the parameter has been moved from by now.
    glyph_.OnChange = onChange_;
    layout_.OnChange = onChange_;
    fontFx_.OnChange = {this, &TRYXContentPart::FontChange};
}

void TRYXContentPart::SetGlyph(const TBitmap& bitmap) {
    // Dropping the list clears the glyph, which `bitmap` may be.
    const TBitmap picture = bitmap;
    if (image_.List() && !button_.IsLoading()) image_.SetList(nullptr);
    glyph_.SetGlyph(picture);
    button_.Invalidate();
}

void TRYXContentPart::SetNumGlyphs(TRYXNumGlyphs count) {
    if (count == NumGlyphs()) return;
    glyph_.SetNumGlyphs(count);
    button_.Invalidate();
}

void TRYXContentPart::SetMultiLine(bool wrap) {
    if (SetField(multiLine_, wrap)) onChange_(nullptr);
}

void TRYXContentPart::SetGlyphKind(TRYXGlyphKind kind) {
    const TRYXGlyphKind previous = kind_;
    // The new kind is stored before the glyph changes. Should dropping the list below call
    // `TakeListImage`, that finds a built-in kind and leaves the glyph alone.
    if (!SetField(kind_, kind)) return;
    if (kind != gkCustom) {
        // Goes through the virtual setter, so a descendant that overrides it takes part in the
        // reset.
        SetNumGlyphs(1);
        return SetGlyph(RYXGetGlyphKind(kind));
    }
    // In a form file the button's own glyph comes before the kind.
    const bool ownGlyphRead = button_.IsLoading() && Glyph().Pixels() != RYXGetGlyphKind(previous).Pixels();
    if (!ownGlyphRead) TakeListImage();
}

void TRYXContentPart::TakeListImage() {
    if (kind_ != gkCustom) return;
    glyph_.SetGlyph(image_.Bitmap());
    button_.Invalidate();
}

void TRYXContentPart::FontChange(TObject* sender) {
    // Skipped while loading, when the font and the effects may not both have been read. The button
    // is told either way.
    if (!button_.IsLoading()) fontFx_.Reconcile(button_.Font(), sender);
    onChange_(sender);
}

void TRYXContentPart::DefineHolderProperties(TFiler& filer) {
    // The property's default is 1, so it would normally go unwritten, and a glyph that looks like
    // 2 squares would be divided on reading. Glyphs from an image list are not stored and need no
    // such mark.
    const bool undivided = IsCustom() && NumGlyphs() == 1 && TRYXGlyph::SquaresIn(Glyph()).value_or(1) != 1;
    filer.DefineProperty(
        "NumGlyphs", nullptr, [](TWriter& writer) { writer.WriteInteger(1); }, undivided);
}

void TRYXContentPart::DrawContent(TCanvas& canvas, const TRect& rect, TRYXButtonState state, TColor textColor) {
    canvas.Font().Assign(button_.Font());
    // The button's own font keeps its colour; only the canvas gets the colour for this state.
    canvas.Font().SetColor(textColor);
    const TRYXDrawTextStyles styles = RYXEnabledStyle(button_.Enabled()).With(TRYXDrawTextStyle::dt3DDisabled, true);
    glyph_.DrawButtonGlyphAndText(canvas, button_.Caption(), &fontFx_, rect, state, layout_, styles, multiLine_);
}

}  // namespace ryx
