#pragma once

#include <ryx/foundation/drawing/button_drawing.h>
#include <ryx/foundation/styles/glyph_text.h>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace ryx {

class TRYXGlyphCache;
class TRYXGlyphList;

/// In the explorer style a glyph is grey until the mouse is over it.
RYX_ENUM(TRYXGlyphStyle, gsStandard, gsExplorer);

/// How many pictures lie side by side in a glyph, from 1 to `kMaxNumGlyphs`.
using TRYXNumGlyphs = int;
inline constexpr TRYXNumGlyphs kMaxNumGlyphs = 5;

/// The picture of a button. Its bitmap holds one for each of the first states of `TRYXButtonState`; the others are
/// derived. Each is built when it is first needed, and kept in the cache that all glyphs share.
class RYX_API TRYXGlyph : public TObject {
    RYX_CLASS(TRYXGlyph, TObject)
    static void Describe(TClassBuilder<TRYXGlyph>&);

public:
    /// What `GetButtonGlyph` gives for an empty bitmap.
    static constexpr int kNoPicture = -1;

    TRYXGlyph();
    ~TRYXGlyph() override;

    TBitmap& Glyph() { return glyph_; }
    const TBitmap& Glyph() const { return glyph_; }

    /// A bitmap made of squares also sets `NumGlyphs` to their number, or to 1 if there are too many. An empty one
    /// removes the glyph.
    void SetGlyph(const TBitmap& bitmap);

    /// The count that `SetGlyph` takes from a bitmap; none when it is no row of squares.
    static std::optional<TRYXNumGlyphs> SquaresIn(const TBitmap& bitmap);

    /// A value out of range is ignored.
    TRYXNumGlyphs NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(TRYXNumGlyphs count);

    TRYXGlyphStyle Style() const { return style_; }
    void SetStyle(TRYXGlyphStyle style);

    /// That of the bitmap; black while it is empty.
    TColor TransparentColor() const { return glyph_.Empty() ? clBlack : glyph_.TransparentColor(); }

    /// Lets go of the pictures that have been built.
    void Init();

    /// The slot in `GlyphList` of the picture for a state. Raises `EInvalidGraphicOperation` if the bitmap has fewer
    /// columns than pictures.
    int GetButtonGlyph(TRYXButtonState state);

    /// Null until a picture has been built.
    const TRYXGlyphList* GlyphList() const { return list_; }

    /// Draws the picture for a state and a caption, in which "&" marks the accelerator, as `RYXDrawTextAndGlyphExt`
    /// does.
    void DrawButtonGlyphAndText(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                                TRYXButtonState state, const TRYXGlyphTextLayout& layout, TRYXDrawTextStyles styles,
                                bool wordBreak, UINT flags = 0);

    /// Fires after the bitmap has changed.
    TNotifyEvent OnChange;

private:
    void GetGlyphChange(TObject* sender);
    TRYXButtonState PictureFor(TRYXButtonState state) const;
    int Build(TRYXButtonState picture);

    TBitmap glyph_;
    std::shared_ptr<TRYXGlyphCache> cache_;
    TRYXGlyphList* list_ = nullptr;  ///< Set only while a slot is held, which keeps the list alive.
    std::array<int, kEnumCount<TRYXButtonState>> slots_{};
    TRYXNumGlyphs numGlyphs_ = 1;
    TRYXGlyphStyle style_ = TRYXGlyphStyle::gsStandard;
};

}  // namespace ryx
