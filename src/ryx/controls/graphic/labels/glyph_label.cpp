/*
 * Sizes and paints a label with a glyph from an image list next to its text. `WantedSize` and
 * `Paint` only fetch the label's own text and image; `SizeFor` and `PaintContent` do the work on
 * whatever they are given.
 */
#include <ryx/controls/graphic/labels/glyph_label.h>

#include <ryx/foundation/styles/glyph_text.h>

#include <algorithm>

namespace ryx {

using enum TRYXTextArrange;

void TRYXCustomGlyphLabel::Describe(TClassBuilder<TRYXCustomGlyphLabel>& label) {
    using T = TRYXCustomGlyphLabel;
    // Replaces the base label's property of this name, as the value is a layout object here and
    // not a plain alignment.
    label.Declare("Alignment", &T::Alignment, &T::SetAlignment);
    label.Declare("Bevel", &T::Bevel, &T::SetBevel);
    label.Declare("Font3D", &T::Font3D, &T::SetFont3D);
}

void TRYXGlyphLabel::Describe(TClassBuilder<TRYXGlyphLabel>& label) {
    label.Publish("About", "Align", "Alignment", "AutoSize", "Bevel", "Caption", "Color", "DragCursor", "DragMode",
                  "Enabled", "FocusControl", "Font", "Font3D", "ImageList", "ImageIndex", "ListIndex", "MultiLine",
                  "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowAccelChar", "ShowHint",
                  "Transparent", "Visible");
    PublishMouseEvents(label);
}

TRYXCustomGlyphLabel::TRYXCustomGlyphLabel(const TInit& init) : TRYXBaseLabel(init) {
    Watch(layout_, font3D_, Bevel());
}

HPALETTE TRYXCustomGlyphLabel::GetPalette() {
    return IMLEmpty() ? nullptr : ImageList()->Palette(ListIndex());
}

std::optional<TSize> TRYXCustomGlyphLabel::WantedSize() {
    if (!AutoSize() || IsLoading()) return std::nullopt;
    // A missing image is measured as an empty size.
    return SizeFor(GetLabelText(), IMLEmpty() ? TSize() : ImageList()->ItemRect(ListIndex(), ImageIndex()).Size());
}

TSize TRYXCustomGlyphLabel::SizeFor(std::string_view text, TSize glyph) {
    // The text size already includes the bevel and the glyph size does not, hence `DblBevelExt`
    // below, where the glyph alone may decide an extent.
    TSize size = MeasureText(text, font3D_, BevelExt(), 0);
    const int spacing = ClampCoordinate(layout_.Spacing());
    if (IsOneOf(layout_.AlignText2Glyph(), taLeft, taLeftTop, taRight, taRightTop)) {
        // Side by side, widths add up and the larger height wins. A text of 60 by 16, a spacing of
        // 4, a glyph of 16 by 16 and a double bevel of 4 give 80 by 20; stacked, they give 60 by
        // 36.
        size = {size.Width + spacing + glyph.Width, std::max(size.Height, glyph.Height + DblBevelExt())};
    } else {
        size = {std::max(size.Width, glyph.Width + DblBevelExt()), size.Height + spacing + glyph.Height};
    }
    return {ControlGap() + size.Width + ClampCoordinate(layout_.OffsetX()),
            size.Height + ClampCoordinate(layout_.OffsetY())};
}

void TRYXCustomGlyphLabel::Paint() {
    PaintContent(GetLabelText(), ImageLink().Bitmap());
}

void TRYXCustomGlyphLabel::PaintContent(std::string_view text, const TBitmap& glyph) {
    const TRect inner = PaintGround(Bevel(), FrameRect());
    PrepareCanvas();
    RYXDrawTextAndGlyph(Canvas(), text, &font3D_, inner, &glyph, nullptr, layout_, TextFormat(),
                        RYXEnabledStyle(Enabled()));
}

}  // namespace ryx
