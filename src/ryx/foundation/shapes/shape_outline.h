#pragma once

#include <ryx/foundation/shapes/point_list.h>
#include <ryx/foundation/shapes/shape.h>
#include <ryx/foundation/shapes/teeth.h>

namespace ryx {

/// What decides the outline of a shape. It refers to the settings objects for the length of one call.
struct RYX_API TRYXShapeFigure {
    TRYXShapeType Shape = TRYXShapeType::stRectangle;
    TRYXTeeth* Teeth = nullptr;  ///< Makes it a rectangle with teeth, whatever `Shape` is.
    bool Square = false;
    int RoundPercent = kDefaultRoundPercent;  ///< From 0 to 255.
    const TRYXSimpleBevel* Bevel = nullptr;   ///< Null is a thin black line.
    const TRYXShadow* Shadow = nullptr;

    int PenWidth() const;

    /// How far the shadow lies to the right of and below the shape.
    int ShadowOffset() const;

    /// The width and height of the ellipses in the corners of `stRoundRect`, in an area of that size.
    int CornerSize(TSize area) const;
};

/// The outline of a shape in an area of the size of `rect` that starts at (0, 0). It lies where the shadow does; the
/// shape itself is drawn `ShadowOffset` further up and to the left.
///
/// The first half of the list is the outer ring; the second half is the same ring pulled in by half the pen. A ring is
/// a polygon's corners; for an ellipse or rectangle the top left and bottom right of its box; for `stRoundRect` those
/// two and the corner size. An outline with teeth is a single polygon. With `SetPerCount` the size of a tooth is
/// written back to the teeth, unannounced; a count or size of 0 gives a straight edge.
RYX_API TRYXPointList RYXShapeCalc(const TRect& rect, const TRYXShapeFigure& figure);

/// The number of points in each of the two rings.
RYX_API int RingLength(TRYXShapeType shape);

}  // namespace ryx
