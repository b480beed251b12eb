#pragma once

#include <ryx/foundation/shapes/shape_outline.h>
#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// Draws the light and dark lines of a sunken or raised `bevel` along the outer `ring` of a shape.
void DrawShapeBevel(TCanvas& canvas, const TRYXShapeFigure& figure, const TRYXSimpleBevel& bevel,
                    std::span<const TPoint> ring, int cornerSize);

}  // namespace ryx
