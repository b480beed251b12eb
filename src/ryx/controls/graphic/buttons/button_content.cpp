/*
 * Holds what a button shows, a glyph and a caption with its layout and effects, and draws it. The
 * glyph has three sources, a bitmap of the button's own, an image list and a built-in picture, and
 * the setters see to it that one gives way to another. Changes in the parts are passed on to the
 * button through `onChange_`. While the button loads, the setters hold back from changes that
 * would undo what the form file has set.
 */
#include <ryx/controls/graphic/buttons/button_content.h>

#include <ryx/platform/components/writer.h>

namespace ryx {

using enum TRYXGlyphKind;

TRYXButtonContent::TRYXButtonContent(TControl& button, TRYXImageLink& image, TNotifyEvent onChange)
    : button_(button), image_(image), onChange_(std::move(onChange)) {
    glyph_.OnChange = onChange_;
    layout_.OnChange = onChange_;
    // The glyph and the layout report straight to the button; the effects take a detour, so that
    // the font is reconciled before the button hears of the change.
    fontFx_.OnChange = {this, &TRYXButtonContent::FontChange};
}

void TRYXButtonContent::SetGlyph(const TBitmap& bitmap) {
    // Dropping the list clears the glyph, which `bitmap` may be.
    const TBitmap picture = bitmap;
    // While loading the list stays, as the form file may set both.
    if (image_.List() && !button_.IsLoading()) image_.SetList(nullptr);
    glyph_.SetGlyph(picture);
    button_.Invalidate();
}

void TRYXButtonContent::SetNumGlyphs(TRYXNumGlyphs count) {
    if (count == NumGlyphs()) return;
    glyph_.SetNumGlyphs(count);
    button_.Invalidate();
}

void TRYXButtonContent::SetMultiLine(bool wrap) {
    if (Store(multiLine_, wrap)) onChange_(nullptr);
}

void TRYXButtonContent::SetGlyphKind(TRYXGlyphKind kind) {
    const TRYXGlyphKind previous = kind_;
    if (!Store(kind_, kind)) return;
    if (kind != gkCustom) {
        // A built-in picture is a single image, so a count left from an earlier glyph must not
        // divide it.
        SetNumGlyphs(1);
        return SetGlyph(RYXGetGlyphKind(kind));
    }
    // In a form file the button's own glyph comes before the kind.
    const bool ownGlyphRead = button_.IsLoading() && Glyph().Pixels() != RYXGetGlyphKind(previous).Pixels();
    if (!ownGlyphRead) TakeListImage();
}

void TRYXButtonContent::TakeListImage() {
    if (kind_ != gkCustom) return;
    glyph_.SetGlyph(image_.Bitmap());
    button_.Invalidate();
}

void TRYXButtonContent::FontChange(TObject* sender) {
    if (!button_.IsLoading()) fontFx_.Reconcile(button_.Font(), sender);
    onChange_(sender);
}

void TRYXButtonContent::DefineContent(TFiler& filer) const {
    // True for an own glyph that is kept whole although its shape suggests several squares, say 2.
    // The 1 is then written out.
    const bool undivided = IsCustom() && NumGlyphs() == 1 && TRYXGlyph::SquaresIn(Glyph()).value_or(1) != 1;
    filer.DefineProperty(
        "NumGlyphs", nullptr, [](TWriter& writer) { writer.WriteInteger(1); }, undivided);
}

void TRYXButtonContent::DrawContent(TCanvas& canvas, const TRect& rect, TRYXButtonState state, TColor textColor) {
    canvas.Font().Assign(button_.Font());
    // Follows `Assign`, which would overwrite the colour.
    canvas.Font().SetColor(textColor);
    const TRYXDrawTextStyles styles = RYXEnabledStyle(button_.Enabled()).With(TRYXDrawTextStyle::dt3DDisabled, true);
    glyph_.DrawButtonGlyphAndText(canvas, button_.Caption(), &fontFx_, rect, state, layout_, styles, multiLine_);
}

}  // namespace ryx
