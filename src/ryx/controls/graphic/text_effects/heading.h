#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/numbers.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ryx {

/// A direction on the screen, along which points are moved in whole pixels.
class TRYXHeading {
public:
    static constexpr long double kQuarterTurn = std::numbers::pi_v<long double> / 2;

    static constexpr long double Radians(long double degrees) { return degrees * (kQuarterTurn / 90); }

    /// `radians` run clockwise from the right.
    explicit TRYXHeading(long double radians) : cosine_(std::cos(radians)), sine_(std::sin(radians)) {}

    /// Each coordinate is rounded by itself, and stops far out of sight instead of overflowing.
    [[nodiscard]] TPoint Step(TPoint from, long double distance) const {
        return {Moved(from.X, cosine_ * distance), Moved(from.Y, sine_ * distance)};
    }

private:
    static constexpr long long kFar = 1 << 26;

    static int Moved(long long from, long double by) {
        return static_cast<int>(std::clamp(from + Round(by), -kFar, kFar));
    }

    long double cosine_;
    long double sine_;
};

}  // namespace ryx
