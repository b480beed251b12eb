#pragma once

#include <climits>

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

}  // namespace ryx
