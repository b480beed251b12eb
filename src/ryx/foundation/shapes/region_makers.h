#pragma once

// The regions for which Windows has no single call.

#include <ryx/platform/graphics/gdi.h>

#include <span>

namespace ryx {

/// Where edges cross, inside and outside alternate. Null for fewer than two points.
RYX_API TOwnedRegion PolygonRegion(std::span<const TPoint> points);
RYX_API TOwnedRegion EllipticRegion(const TRect& rect);

RYX_API TOwnedRegion RYXCreateDiamondRgn(const TRect& rect);
RYX_API TOwnedRegion RYXCreateStarRgn(const TRect& rect);
RYX_API TOwnedRegion RYXCreateOctagonRgn(const TRect& rect);
RYX_API TOwnedRegion RYXCreateCombRgn(const TRect& rect);

/// The shields take only the size of `rect`, and start at (0, 0).
RYX_API TOwnedRegion RYXCreateRoundShieldRgn(const TRect& rect);
RYX_API TOwnedRegion RYXCreateSharpShieldRgn(const TRect& rect);

}  // namespace ryx
