#pragma once

#include <climits>
#include <cstdint>

namespace ryx {

/// Drops the fraction. A value beyond the range of `int` gives the nearest end of it, and NaN gives 0.
constexpr int Trunc(long double value) noexcept {
    if (value >= INT_MAX) return INT_MAX;
    if (value > INT_MIN) return static_cast<int>(value);
    return value <= INT_MIN ? INT_MIN : 0;
}

/// The nearest integer; a half goes to the even one. Out-of-range values and NaN are treated as in `Trunc`.
constexpr int Round(long double value) noexcept {
    const int whole = Trunc(value);
    if (whole == INT_MAX || whole == INT_MIN) return whole;

    const long double fraction = value - whole;
    const bool odd = whole % 2 != 0;
    if (fraction > 0.5L || (fraction == 0.5L && odd)) return whole + 1;
    if (fraction < -0.5L || (fraction == -0.5L && odd)) return whole - 1;
    return whole;
}

/// `number * numerator / denominator` in exact integers, without the fraction. Unlike going through a float, a
/// product that is a whole multiple never falls one short. A result beyond `int` is treated as in `Trunc`; a zero
/// denominator gives 0.
constexpr int MulDivTrunc(int number, int numerator, int denominator) noexcept {
    if (denominator == 0) return 0;
    const std::int64_t result = std::int64_t{number} * numerator / denominator;
    return result > INT_MAX ? INT_MAX : result < INT_MIN ? INT_MIN : static_cast<int>(result);
}

}  // namespace ryx
