#pragma once

#include <ryx/platform/graphics/pixels.h>

namespace ryx::bench {

/// The colour round the ball of `BallPixels`.
inline constexpr TColor kBackdrop = clFuchsia;

/// A shaded ball on a plain backdrop, in a square picture: something like an icon, at any size.
TPixels BallPixels(int side);

}  // namespace ryx::bench
