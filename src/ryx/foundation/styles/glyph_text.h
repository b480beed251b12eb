#pragma once

// A glyph and a text, arranged and drawn as one block.

#include <ryx/foundation/styles/glyph_layout.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/graphics/bitmap.h>

#include <string_view>

namespace ryx {

/// Where a glyph comes from. Without a canvas, or with an empty rectangle, there is none.
struct TRYXGlyphSource {
    const TCanvas* Canvas = nullptr;
    TRect Rect = {};
    /// Aligned with `Canvas`, and white where the glyph is transparent. It takes the place of `TransparentColor`.
    const TCanvas* Mask = nullptr;
    TColor TransparentColor = clNone;
    /// False copies the whole of `Rect`.
    bool Transparent = true;
};

/// Draws a text in the canvas's font, a glyph and, for a `TRYXButtonLayout` that has one, a drop-down arrow. With
/// `dtAutoSize` the block lies at the origin, whatever the alignment.
///
/// Returns the focus rectangle that `dtRectText`, `dtRectGlyph` or `dtRectGlyphText` asks for, else one just inside
/// `rect`. With `dtCalculate` neither text nor glyph is drawn, and the result is their bounds with a margin of 2.
RYX_API TRect RYXDrawTextAndGlyphExt(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                                     const TRYXGlyphSource& glyph, const TRYXGlyphTextLayout& layout,
                                     const TRYXTextFormat& format, TRYXDrawTextStyles styles);

/// The same for a whole bitmap, which is drawn through `mask` or else without its transparent colour. Both may be null.
RYX_API void RYXDrawTextAndGlyph(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                                 const TBitmap* glyph, const TBitmap* mask, const TRYXGlyphTextLayout& layout,
                                 const TRYXTextFormat& format, TRYXDrawTextStyles styles);

}  // namespace ryx
