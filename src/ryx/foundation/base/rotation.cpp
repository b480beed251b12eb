#include <ryx/foundation/base/rotation.h>

#include <ryx/foundation/base/rectangles.h>
#include <ryx/platform/runtime/numbers.h>

#include <cmath>
#include <numbers>

namespace ryx {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kThreeQuarterTurn = 270;
constexpr int kFullTurn = 360;

long double Radians(int degrees) {
    return degrees * std::numbers::pi_v<long double> / kHalfTurn;
}

long double Sine(int degrees) {
    return std::sin(Radians(degrees));
}

/// The distance between the outermost corners, which lie `a - b` and `a + b` to either side of the centre.
int Extent(long double a, long double b) {
    return Trunc(2.0L * Round(std::abs(a) + std::abs(b)));
}

long double XBase(int angle, int a) {
    if (angle <= kQuarterTurn || angle >= kFullTurn) return 0;
    if (angle > kHalfTurn && angle <= kThreeQuarterTurn) return a;
    const long double swing = Round(Sine(angle - kQuarterTurn) * a);
    return angle <= kHalfTurn ? swing : swing + a;
}

long double YBase(int angle, int b) {
    if (angle < 0 || angle > kThreeQuarterTurn) return 0;
    if (angle > kQuarterTurn && angle <= kHalfTurn) return b;
    const long double swing = Round(Sine(angle) * b);
    return angle <= kQuarterTurn ? swing : swing + b;
}

}  // namespace

void RYXCalcRotRect(TRect& rect, int angle) {
    if (angle == 0) return;

    constexpr long double kRadiansPerDegree = 0.0174532925199433L;
    const long double sine = std::sin(angle * kRadiansPerDegree);
    const long double cosine = std::cos(angle * kRadiansPerDegree);
    const TSize size = RYXGetRectWH(rect);
    const int halfWidth = size.Width / 2;
    const int halfHeight = size.Height / 2;
    rect = {0, 0, Extent(halfWidth * cosine, halfHeight * sine), Extent(halfWidth * sine, halfHeight * cosine)};
}

int RYXRotatedXPos(int angle, int a, int b) {
    return Round(b * Sine(angle) + XBase(angle, a));
}

int RYXRotatedYPos(int angle, int, int b) {
    return Round(b * std::cos(Radians(angle)) + YBase(angle, b));
}

}  // namespace ryx
