#include <ryx/foundation/base/rectangles.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ryx {
namespace {

int Sum(std::int64_t a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

}  // namespace

TRect RYXExpandRect(const TRect& rect, int amount) {
    const std::int64_t out = amount;
    return {Sum(rect.Left, -out), Sum(rect.Top, -out), Sum(rect.Right, out), Sum(rect.Bottom, out)};
}

void RYXAdjustRect(TRect& rect, int dx, int dy) {
    RYXAdjustRectExt(rect, 0, 0, dx, dy);
}

void RYXAdjustRectExt(TRect& rect, int dLeft, int dTop, int dRight, int dBottom) {
    rect = {Sum(rect.Left, dLeft), Sum(rect.Top, dTop), Sum(rect.Right, dRight), Sum(rect.Bottom, dBottom)};
}

TSize RYXGetRectWH(const TRect& rect) {
    return {Sum(rect.Right, -std::int64_t{rect.Left}), Sum(rect.Bottom, -std::int64_t{rect.Top})};
}

bool RYXRectinRect(const TRect& inner, const TRect& outer) {
    return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight());
}

TRect RYXAffineRect(const TRect& source, const TRect& dest) {
    const auto [width, height] = RYXGetRectWH(source);
    if (width == 0 || height == 0) return {dest.TopLeft(), TSize{}};

    // The scale stays a fraction: rounded to floating point, it can leave the side that fits a pixel short.
    const TSize room = RYXGetRectWH(dest);
    const bool widthLimits =
        static_cast<long double>(room.Width) / width <= static_cast<long double>(room.Height) / height;
    const std::int64_t numerator = widthLimits ? room.Width : room.Height;
    const std::int64_t denominator = widthLimits ? width : height;
    return {dest.Left, dest.Top, Sum(dest.Left, width * numerator / denominator),
            Sum(dest.Top, height * numerator / denominator)};
}

}  // namespace ryx
