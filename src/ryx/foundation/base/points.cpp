#include <ryx/foundation/base/points.h>

#include <algorithm>
#include <cstdint>

namespace ryx {

TPoint RYXMidpoint(std::span<const TPoint> points, TPoint fallback) {
    if (points.empty()) return fallback;
    std::int64_t x = 0;
    std::int64_t y = 0;
    for (const TPoint point : points) {
        x += point.X;
        y += point.Y;
    }
    return {static_cast<int>(x / std::ssize(points)), static_cast<int>(y / std::ssize(points))};
}

void RYXOffsetPoints(std::span<TPoint> points, int dx, int dy) {
    for (TPoint& point : points) point = point + TPoint(dx, dy);
}

void RYXNullPoints(std::span<TPoint> points) {
    std::ranges::fill(points, TPoint());
}

}  // namespace ryx
