#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

// A side that would leave the range of `int` stops at the end of it.

namespace ryx {

/// Grown on every side, or shrunk for a negative amount.
[[nodiscard]] RYX_API TRect RYXExpandRect(const TRect& rect, int amount);

/// Moves the right and the bottom side.
RYX_API void RYXAdjustRect(TRect& rect, int dx, int dy);

/// Adds an amount to each side.
RYX_API void RYXAdjustRectExt(TRect& rect, int dLeft, int dTop, int dRight, int dBottom);

RYX_API TSize RYXGetRectWH(const TRect& rect);

/// Whether `outer` contains both corner points of `inner`. So no rectangle lies in itself.
RYX_API bool RYXRectinRect(const TRect& inner, const TRect& outer);

/// The largest rectangle with the proportions of `source` that fits into `dest`, at the top left corner of that. It is
/// empty when `source` has no width or no height.
[[nodiscard]] RYX_API TRect RYXAffineRect(const TRect& source, const TRect& dest);

}  // namespace ryx
