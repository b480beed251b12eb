#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <utility>
#include <vector>

namespace ryx {

class TStringList;

/// The largest or smallest of some values; 0 when there are none.
RYX_API int RYXMax(const std::vector<int>& values);
RYX_API int RYXMin(const std::vector<int>& values);
RYX_API long double RYXMaxR(const std::vector<long double>& values);
RYX_API long double RYXMinR(const std::vector<long double>& values);

/// The mean of two numbers, cut towards zero.
RYX_API int RYXMidI(int a, int b);

/// `base` to the power of `exponent`, wrapping at 32 bits; 1 for an exponent below 1.
RYX_API int RYXExp(int base, int exponent);

/// Makes the divisors of `number` the lines of `list`, smallest first, and leaves its `Sorted` off. A number below 2
/// has none.
RYX_API void RYXGetDivider(TStringList& list, int number);

inline void RYXSwapInt(int& a, int& b) {
    std::swap(a, b);
}

inline void RYXSwapString(std::string& a, std::string& b) {
    a.swap(b);
}

}  // namespace ryx
