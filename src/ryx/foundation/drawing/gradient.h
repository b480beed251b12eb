#pragma once

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/gdi.h>

#include <span>
#include <vector>

namespace ryx {

/// The first colour lies at the left, at the top, in the middle or in the corner that is named.
RYX_ENUM(TRYXGradientStyle, gstHorizontal, gstVertical, gstSquare, gstElliptic, gstTopLeft, gstTopRight, gstBottomLeft,
         gstBottomRight);

/// How a gradient reaches the canvas.
enum class TRYXGradientFlag : std::uint8_t {
    gfClip = 0,       ///< Cut off what the square and elliptic styles draw outside the rectangle.
    gfOffScreen = 2,  ///< Compose the picture first and show it at once. That cuts it off too.
    gfPalette = 12,   ///< Realize a palette of the colours.
};
using TRYXGradientFlags = TSet<TRYXGradientFlag>;

/// `count` even steps from one colour to the other, both included. A single step is the start colour.
RYX_API std::vector<TColor> RYXGradientCreateColorList(TColor startColor, TColor endColor, int count);

/// Null for no colours.
RYX_API TOwnedPalette RYXGradientCreatePalette(std::span<const TColor> colors);

/// Paints one step for each of the colours. `palette` counts only with `gfPalette`.
RYX_API void RYXGradientPaintExt(TCanvas& canvas, const TRect& rect, TRYXGradientStyle style,
                                 std::span<const TColor> colors, HPALETTE palette = nullptr,
                                 TRYXGradientFlags flags = {});

/// The same with colours and a palette that are made for the one call.
RYX_API void RYXGradientPaint(TCanvas& canvas, const TRect& rect, TColor startColor, TColor endColor, int count,
                              TRYXGradientStyle style, TRYXGradientFlags flags = {});

}  // namespace ryx
