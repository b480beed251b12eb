/*
 * Works out the points of a shape from the size of its area. `ShadowBox` first reduces the area to
 * the shape's box and `TBox` adds the inner box for the pen; then one outline function per kind of
 * shape lists the outer ring followed by an inner ring of the same length. `RingLength` tells
 * where the first ends. A toothed figure is different: it has a single ring, and calculating it
 * may change the size stored in the caller's teeth.
 */
#include <ryx/foundation/shapes/shape_outline.h>

#include <ryx/foundation/shapes/vertices.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/ui/control.h>

#include <algorithm>
#include <numbers>

namespace ryx {
namespace {

using enum TRYXShapeType;
using enum TRYXDirection;

/// The shape's box, and what the pen takes from its sides.
struct TBox {
    // For an outer box of (0, 0, 100, 60) and a pen of 4, `Near` is 2, `Far` is 1 and the inner
    // box is (2, 2, 99, 59). Pens of 0 and 1 take nothing from either side.
    TBox(const TRect& outer, int penWidth)
        : Outer(outer),
          Near(penWidth / 2),
          Far((penWidth - 1) / 2),
          Inner(outer.Left + Near, outer.Top + Near, outer.Right - Far, outer.Bottom - Far),
          Middle(outer.Center()) {}

    TRect Outer;
    // `Near` and `Far` must stay declared ahead of `Inner`, since members are initialised in that
    // order and `Inner` is calculated from them.
    int Near;  ///< At the top and left.
    int Far;   ///< At the bottom and right.
    TRect Inner;
    TPoint Middle;
};

TRect ShadowBox(TSize area, const TRYXShapeFigure& figure) {
    TRect box(area);
    if (figure.Square) {
        const int spare = (area.Width - area.Height) / 2;
        // An area of 100 by 60 gives a spare of 20, and the box runs from 20 to 80 across. One of
        // 60 by 100 gives -20, which shrinks the height the same way. An odd difference is rounded
        // down, so 101 by 60 leaves a box 61 wide.
        box = spare > 0 ? box.Inflated(-spare, 0) : box.Inflated(0, spare);
    }
    // The room for the shadow comes off the left and top only. Both sides lose the same, so a
    // square stays square.
    box.Left += figure.ShadowOffset();
    box.Top += figure.ShadowOffset();
    return box;
}

// One ring a line.
// clang-format off

TRYXPointList RoundRectOutline(const TBox& box, int corner, int shadow) {
    // The inner corner size allows for being moved back by the shadow's offset like the points.
    return {box.Outer.TopLeft(), box.Outer.BottomRight(), {corner, corner},
            box.Inner.TopLeft(), box.Outer.BottomRight(), {corner + shadow, corner + shadow}};
}

// The order of the points differs with the direction, and the triangle methods of the bevel
// painter depend on it.
TRYXPointList TriangleOutline(const TBox& box, TRYXShapeType shape) {
    const TRect& o = box.Outer;
    const TRect& i = box.Inner;
    const auto [x, y] = box.Middle;
    switch (shape) {
        case stDirectUp:
            return {{x, o.Top}, {o.Right, o.Bottom}, {o.Left, o.Bottom},
                    {x, i.Top}, {i.Right, i.Bottom}, {i.Left + box.Near, o.Bottom}};
        case stDirectRight:
            return {{o.Left, o.Top}, {o.Right, y}, {o.Left, o.Bottom},
                    {i.Left, i.Top}, {i.Right, y}, {i.Left, i.Bottom}};
        case stDirectDown:
            return {{o.Left, o.Top}, {o.Right, o.Top}, {x, o.Bottom},
                    {i.Left, i.Top}, {i.Right, i.Top}, {x, o.Bottom}};
        default:
            return {{o.Right, o.Top}, {o.Left, y}, {o.Right, o.Bottom},
                    {i.Right, i.Top}, {i.Left, y}, {i.Right, i.Bottom}};
    }
}

// Clockwise from the top, in both rings.
TRYXPointList DiamondOutline(const TBox& box) {
    const TRect& o = box.Outer;
    const TRect& i = box.Inner;
    const auto [x, y] = box.Middle;
    return {{x, o.Top}, {o.Right, y}, {x, o.Bottom}, {o.Left, y},
            {x, i.Top}, {i.Right, y}, {x, i.Bottom}, {i.Left, y}};
}

// clang-format on

void AddPoints(TRYXPointList& list, std::span<const TPoint> points) {
    for (const TPoint point : points) list.AddPoint(point);
}

void AddPoints(TRYXPointList& list, std::initializer_list<TPoint> points) {
    AddPoints(list, std::span(points));
}

TRYXPointList CombOutline(const TBox& box) {
    const int x = box.Middle.X;
    // The upright sides run from one fifth of the height to four fifths: with a height of 100,
    // from 20 to 80. Both rings use the outer height, so the inner corners are only shifted with
    // the top of the inner box.
    const int fifth = Round(box.Outer.Height() / 5.0L);
    TRYXPointList list;
    for (const TRect& ring : {box.Outer, box.Inner}) {
        const int y1 = ring.Top + fifth;
        const int y2 = ring.Top + 4 * fifth;
        AddPoints(list, {{x, ring.Top}, {ring.Right, y1}, {ring.Right, y2}});
        AddPoints(list, {{x, ring.Bottom}, {ring.Left, y2}, {ring.Left, y1}});
    }
    return list;
}

TRYXPointList OctagonOutline(const TBox& box) {
    constexpr long double kRoot2 = std::numbers::sqrt2_v<long double>;
    // In a regular octagon the width is a side plus two corners, and a side is the square root of
    // 2 times a corner. A width of 100 gives a corner of 29 and a side of 41, so the top edge runs
    // from 29 to 70. Width and height are worked out separately, which stretches the shape in an
    // oblong box.
    const TPoint corner(Round(box.Outer.Width() / (2 + kRoot2)), Round(box.Outer.Height() / (2 + kRoot2)));
    const TPoint side(Round(kRoot2 * corner.X), Round(kRoot2 * corner.Y));
    TRYXPointList list;
    for (const TRect& ring : {box.Outer, box.Inner}) {
        const auto [x1, y1] = ring.TopLeft() + corner;
        const auto [x2, y2] = ring.TopLeft() + corner + side;
        AddPoints(list, {{x1, ring.Top}, {x2, ring.Top}, {ring.Right, y1}, {ring.Right, y2}});
        AddPoints(list, {{x2, ring.Bottom}, {x1, ring.Bottom}, {ring.Left, y2}, {ring.Left, y1}});
    }
    return list;
}

TRYXPointList StarOutline(const TBox& box) {
    auto star = StarVertices(box.Outer);
    TRYXPointList list;
    // The outer ring is added before the tips are moved, because the same points are then reused
    // for the inner ring. The notches between the tips are equal in both.
    AddPoints(list, star);
    star[0].Y += box.Near;
    star[2].X -= box.Far;
    star[4].Y -= box.Far;
    star[6].Y -= box.Far;
    star[8].X += box.Far;
    AddPoints(list, star);
    return list;
}

// Teeth that point right or left sit on an upright edge, so their height is measured along it and
// their width across it.
bool IsUpright(const TRYXTeeth& teeth) {
    return IsOneOf(teeth.Direction(), tdRight, tdLeft);
}

/// Returns the number of flanks along an edge of that length.
int FitTeeth(TRYXTeeth& teeth, int length) {
    const auto edge = static_cast<long double>(length);
    if (!teeth.SetPerCount()) {
        const int step = IsUpright(teeth) ? teeth.Height() : teeth.Width();
        // A size of 0 would divide by zero, so it gives no flanks.
        return step > 0 ? 2 * std::max(Round(edge / step), 0) : 0;
    }
    const int flanks = 2 * teeth.Count();
    // A count of 0 leaves the teeth's size alone and avoids the division below.
    if (flanks == 0) return 0;
    teeth.BeginUpdate();
    // A count of 5 on an edge of 100 means 10 flanks, each 10 long. The fitted size is written
    // into the caller's teeth, where `TeethOutline` reads it back.
    IsUpright(teeth) ? teeth.SetHeight(Round(edge / flanks)) : teeth.SetWidth(Round(edge / flanks));
    teeth.Endupdate(false);
    return flanks;
}

TRYXPointList TeethOutline(const TRect& box, TRYXTeeth& teeth) {
    const bool upright = IsUpright(teeth);
    // Must come before the width and height are read, as it may set one of them.
    const int flanks = FitTeeth(teeth, upright ? box.Height() : box.Width());
    const int width = ClampCoordinate(teeth.Width());
    const int height = ClampCoordinate(teeth.Height());

    // The point between two flanks, at a place along the edge.
    const auto vertex = [&](int flank, int along) -> TPoint {
        // 0 places the point at the tips and 1 at the roots, alternating from flank to flank.
        // Without `Offset` the edge starts at a root, with it at a tip.
        const int root = (flank + (teeth.Offset() ? 0 : 1)) % 2;
        switch (teeth.Direction()) {
            case tdRight: return {box.Right - 1 - root * width, along};
            case tdLeft: return {box.Left + root * width, along};
            case tdUp: return {along, box.Top + root * height};
            default: return {along, box.Bottom - root * height};
        }
    };
    const int start = upright ? box.Top : box.Left;
    const int end = upright ? box.Bottom : box.Right;
    const int step = upright ? height : width;

    // The ring starts at the far end of the toothed edge, goes round the straight back, and then
    // follows the teeth from start to end.
    TRYXPointList list{vertex(0, end - 1)};
    if (upright) {
        const int back = teeth.Direction() == tdRight ? box.Left : box.Right - 1;
        AddPoints(list, {{back, end - 1}, {back, start}});
    } else {
        const int back = teeth.Direction() == tdDown ? box.Top : box.Bottom - 1;
        AddPoints(list, {{end - 1, back}, {start, back}});
    }
    list.AddPoint(vertex(0, start));
    // Flanks that would pass the end are held there: with a step of 8 and an end of 30, the places
    // are 0, 8, 16, 24, 30 and 30 again. Without flanks the loop still adds its one point, and the
    // outline is a plain box.
    for (int flank = 0; flank <= flanks; ++flank) list.AddPoint(vertex(flank, std::min(start + flank * step, end)));
    // Rounding can leave the last flank short of the edge; an edge of 103 with 10 flanks of 10
    // stops at 100, and this point fills the gap.
    list.AddPoint(vertex(flanks, end));
    return list;
}

}  // namespace

int TRYXShapeFigure::PenWidth() const {
    // Teeth are drawn with a pen of 1 however wide the bevel is.
    return Teeth || !Bevel ? 1 : Bevel->Width();
}

int TRYXShapeFigure::ShadowOffset() const {
    return Shadow && Shadow->Style() != TRYXShadowStyle::hssNone ? Shadow->Depth() : 0;
}

int TRYXShapeFigure::CornerSize(TSize area) const {
    // An area of 100 by 60 with a shadow 4 deep and 33 percent gives 56 * 33 / 100, which is 18.
    // Percentages above 100 pass here, up to 255.
    return (std::min(area.Width, area.Height) - ShadowOffset()) * std::clamp(RoundPercent, 0, UINT8_MAX) / 100;
}

TRYXPointList RYXShapeCalc(const TRect& rect, const TRYXShapeFigure& figure) {
    // Only the size of `rect` counts, so the points are relative to its top left corner.
    const TBox box(ShadowBox(rect.Size(), figure), figure.PenWidth());
    if (figure.Teeth) return TeethOutline(box.Outer, *figure.Teeth);
    switch (figure.Shape) {
        case stEllipse:
        case stRectangle:
            return {box.Outer.TopLeft(), box.Outer.BottomRight(), box.Inner.TopLeft(), box.Inner.BottomRight()};
        case stRoundRect: return RoundRectOutline(box, figure.CornerSize(rect.Size()), figure.ShadowOffset());
        case stDirectUp:
        case stDirectRight:
        case stDirectDown:
        case stDirectLeft: return TriangleOutline(box, figure.Shape);
        case stDiamond: return DiamondOutline(box);
        case stComb: return CombOutline(box);
        case stOctagon: return OctagonOutline(box);
        case stStar: return StarOutline(box);
    }
    return {};
}

// Must agree with the lists above. The 3 of `stRoundRect` are two corners of the box and the
// corner size, which is stored like a point. Toothed figures have no fixed length and are not
// covered.
int RingLength(TRYXShapeType shape) {
    switch (shape) {
        case stEllipse:
        case stRectangle: return 2;
        case stRoundRect:
        case stDirectUp:
        case stDirectRight:
        case stDirectDown:
        case stDirectLeft: return 3;
        case stDiamond: return 4;
        case stComb: return 6;
        case stOctagon: return 8;
        case stStar: return 10;
    }
    return 0;
}

}  // namespace ryx
