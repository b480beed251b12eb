#pragma once

#include <ryx/foundation/drawing/direction.h>
#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

#include <variant>
#include <vector>

namespace ryx {

/// The routes of a technical line. An edge is two straight lines that meet in the named corner, and a curve a quarter
/// of an ellipse that bends round it. Both run clockwise.
RYX_ENUM(TRYXTechnicalLineTypes, lsStraightLeftToRight, lsStraightTopToBottom, lsTopLeftToBottomRight,
         lsBottomLeftToTopRight, lsTopLeftEdge, lsBottomLeftEdge, lsTopRightEdge, lsBottomRightEdge, lsTopLeftCurve,
         lsBottomLeftCurve, lsTopRightCurve, lsBottomRightCurve);

/// The ends of a route that leave room for a sign.
RYX_ENUM(TRYXSignPlaces, spEnd, spStart, spBoth, spNoWhere);

/// A straight piece of a route.
struct TRYXRouteLine {
    TPoint From;
    TPoint To;
};

/// A curved piece, as `TCanvas::Arc` takes it.
struct TRYXRouteArc {
    TRect Bounds;
    TPoint From;
    TPoint To;
};

/// The place of a sign, without its shadow.
struct TRYXRouteSign {
    TRect Bounds;
    bool AtStart = false;
};

using TRYXRoutePiece = std::variant<TRYXRouteLine, TRYXRouteArc, TRYXRouteSign>;

/// What the geometry of a route depends on.
struct TRYXRouteSettings {
    TRYXTechnicalLineTypes Type{};
    TRYXSignPlaces Places{};
    TSize Area;
    int SignSize = 0;
    int ShadowDepth = 0;  ///< Stays free on the right and at the bottom.
    int HalfPenWidth = 0;
};

/// The pieces in the order in which they are drawn, relative to the area's top left corner.
RYX_API std::vector<TRYXRoutePiece> RYXLayOutRoute(const TRYXRouteSettings& settings);

/// The ways in which the two ends of a route point away from it.
struct TRYXRouteDirections {
    TRYXDirection Start;
    TRYXDirection End;
};

RYX_API TRYXRouteDirections RYXRouteDirections(TRYXTechnicalLineTypes type);

}  // namespace ryx
