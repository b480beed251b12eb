#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

// Room and position of text that is drawn at an angle. Angles are in degrees.

namespace ryx {

/// Makes `rect` the bounding box of itself turned by `angle`, placed at (0, 0). An angle of 0 changes nothing, not even
/// the place.
RYX_API void RYXCalcRotRect(TRect& rect, int angle);

/// The offsets at which turned text starts, from its extents `a` and `b`. The vertical one depends on `b` alone.
RYX_API int RYXRotatedXPos(int angle, int a, int b);
RYX_API int RYXRotatedYPos(int angle, int a, int b);

}  // namespace ryx
