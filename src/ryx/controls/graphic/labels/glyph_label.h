#pragma once

#include <ryx/controls/graphic/labels/base_label.h>
#include <ryx/foundation/controls/bevel_part.h>
#include <ryx/foundation/styles/glyph_layout.h>

namespace ryx {

/// A label with an image of a list beside its text.
class RYX_API TRYXCustomGlyphLabel : public TRYXBaseLabel, public TRYXBevelPart<TRYXCustomGlyphLabel> {
    RYX_CLASS(TRYXCustomGlyphLabel, TRYXBaseLabel)
    static void Describe(TClassBuilder<TRYXCustomGlyphLabel>&);

public:
    explicit TRYXCustomGlyphLabel(const TInit& init);

    /// Arranges glyph and text. It takes the place of the other labels' alignment.
    TRYXGlyphTextLayout& Alignment() { return layout_; }
    const TRYXGlyphTextLayout& Alignment() const { return layout_; }
    void SetAlignment(const TRYXGlyphTextLayout& layout) { layout_.Assign(layout); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

protected:
    std::optional<TSize> WantedSize() override;
    void Paint() override;
    HPALETTE GetPalette() override;

    /// For a descendant with a text or a glyph of its own: these measure the label for the two, and paint them.
    TSize SizeFor(std::string_view text, TSize glyph);
    void PaintContent(std::string_view text, const TBitmap& glyph);

private:
    TRYXGlyphTextLayout layout_;
    TRYX3DCaption font3D_;
};

/// The glyph label with a caption.
class RYX_API TRYXGlyphLabel : public TRYXCustomGlyphLabel {
    RYX_CLASS(TRYXGlyphLabel, TRYXCustomGlyphLabel)
    static void Describe(TClassBuilder<TRYXGlyphLabel>&);

public:
    explicit TRYXGlyphLabel(const TInit& init) : TRYXCustomGlyphLabel(init) {}
};

}  // namespace ryx
