#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

#include <span>

namespace ryx {

/// The mean of the points, cut towards zero; `fallback` when there are none.
RYX_API TPoint RYXMidpoint(std::span<const TPoint> points, TPoint fallback = {});

RYX_API void RYXOffsetPoints(std::span<TPoint> points, int dx, int dy);

/// Sets every point to (0, 0).
RYX_API void RYXNullPoints(std::span<TPoint> points);

}  // namespace ryx
