/*
 * Computes a square picture pixel by pixel, shading a ball by distance from its centre.
 */
#include "pictures.h"

#include <cmath>

namespace ryx::bench {

TPixels BallPixels(int side) {
    TPixels pixels({side, side}, ToPixel(kBackdrop));
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
            // Corner pixels lie beyond the rim, where 1 - distance is negative; they keep the
            // backdrop.
            const auto light = static_cast<TPixel>(255 * std::abs(1 - distance));
            if (distance < 1) pixels(x, y) = light << 16 | light << 8 | static_cast<TPixel>(255 * y / side);
        }
    }
    return pixels;
}

}  // namespace ryx::bench
