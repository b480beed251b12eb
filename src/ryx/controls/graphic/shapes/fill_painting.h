#pragma once

// How the shape controls and the shape buttons turn a `TRYXShapeFill` into what `RYXShapeDraw` takes.

#include <ryx/foundation/shapes/shape_painter.h>
#include <ryx/foundation/styles/shape_fill.h>

namespace ryx {

/// Whether the fill is a bitmap or a gradient, rather than a brush or nothing.
RYX_API bool IsPictureFill(const TRYXShapeFill& fill);

/// A bitmap of `size` in `background`, with the fill's bitmap or gradient laid out over `area`.
RYX_API TBitmap RenderFill(const TRYXShapeFill& fill, TSize size, const TRect& area, TColor background);

/// Selects the palette of a gradient fill for as long as the result lives.
RYX_API TSelectedPalette SelectGradientPalette(const TRYXShapeFill& fill, TCanvas& canvas);

/// The brush that a fill asks for: a clear one, one with its pattern, or else the control's `own`.
class RYX_API TRYXFillBrush : public TBrush {
public:
    TRYXFillBrush(const TRYXShapeFill& fill, const TBrush& own);
};

}  // namespace ryx
