#pragma once

// The one road by which pictures reach a canvas.

#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// How a picture is placed, and combined with what is there. With none, it is copied to the top left corner at its own
/// size. Tiling beats stretching, which beats centring; a brush copy beats a mask, which beats transparency.
enum class TRYXBlitFlag : std::uint8_t {
    bfClip = 0,         ///< Draw nothing outside the destination. Only the clipping routines read it.
    bfCenter = 3,       ///< At its own size in the middle.
    bfStretch = 4,      ///< To the destination's size.
    bfTile = 5,         ///< The last tiles reach beyond the destination.
    bfTransparent = 6,  ///< Leave out the pixels of the given colour.
    bfBrushCopy = 7,    ///< Put the given colour in place of the bitmap's own transparent colour.
    bfMask = 8,         ///< Draw through a mask.
    bfFitHeight = 9,    ///< Stretch to the destination's height, in proportion.
    bfFitWidth = 10,    ///< The same for its width. Both together fit the whole picture in.
    bfPalette = 12,     ///< Realize the bitmap's palette. Only the routines that take a bitmap read it.
};
using TRYXBlitMode = TSet<TRYXBlitFlag>;

/// What some modes need besides the source.
struct TRYXBlitExtra {
    /// For `bfMask`: monochrome, aligned with the source, and white where that is transparent. The source must be black
    /// there.
    const TCanvas* Mask = nullptr;
    /// For `bfBrushCopy`: drawn in place of the source.
    const TBitmap* Bitmap = nullptr;
    /// For `bfTransparent`: the palette of the source's colours.
    HPALETTE Palette = nullptr;
};

/// Draws a part of `source`. Returns the rectangle that the picture covers, which for tiles is `destRect`.
RYX_API TRect RYXBmpDrawExt(TCanvas& dest, const TRect& destRect, const TCanvas& source, const TRect& sourceRect,
                            TRYXBlitMode mode = {}, TColor color = clBlack, const TRYXBlitExtra& extra = {});

/// Draws a whole bitmap, unless the pen of its canvas stands in column -1, which marks it as not to be drawn.
RYX_API TRect RYXBmpDraw(TCanvas& dest, const TRect& destRect, const TBitmap& bitmap, TRYXBlitMode mode = {},
                         TColor color = clBlack);

/// The same two, which also heed `bfClip`.
RYX_API void RYXBmpClipDrawExt(TCanvas& dest, const TRect& destRect, const TCanvas& source, const TRect& sourceRect,
                               TRYXBlitMode mode, TColor color = clBlack, const TRYXBlitExtra& extra = {});
RYX_API void RYXBmpClipDraw(TCanvas& dest, const TRect& destRect, const TBitmap& bitmap, TRYXBlitMode mode,
                            TColor color = clBlack);

/// Fills `destRect` with a whole bitmap, in its own palette.
RYX_API void RYXBmpStretchDraw(TCanvas& dest, const TRect& destRect, const TBitmap& bitmap);

/// Draws `source` without its `sourceColor` onto `target`, and that without its `targetColor` onto `dest`. It leaves
/// `source` turned into its own mask.
RYX_API void RYXMaskBmpDraw(TCanvas& dest, const TRect& destRect, TBitmap& source, TBitmap& target, TColor sourceColor,
                            TColor targetColor);

}  // namespace ryx
