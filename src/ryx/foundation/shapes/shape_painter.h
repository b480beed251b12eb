#pragma once

#include <ryx/foundation/shapes/shape_outline.h>
#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// What a shape is filled with.
struct TRYXShapeFilling {
    const TBrush& Brush;

    /// Fills in place of the brush, from the top left corner of the area.
    const TBitmap* Bitmap = nullptr;

    /// The colour round the shape. The pixels of `Bitmap` that have it are left out.
    TColor Color = clBtnFace;

    /// What shows between the lines of a hatched brush.
    TColor BrushBackColor = clBtnFace;
};

/// Paints a shape into `rect`: its shadow, its filling and its bevel. The canvas's pen and brush are left changed.
///
/// `outline`, if given, is what `RYXShapeCalc` made for this size and type of shape; one with too few points draws
/// nothing. If it was made with a shadow that `figure` lacks, the shape sinks into the shadow's place.
RYX_API void RYXShapeDraw(const TRect& rect, TCanvas& canvas, const TRYXShapeFigure& figure,
                          const TRYXShapeFilling& filling, const TRYXPointList* outline = nullptr);

}  // namespace ryx
