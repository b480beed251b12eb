/*
 * GoogleTest finds these `PrintTo` overloads by argument-dependent lookup, so they must stay in
 * the namespace of the types they print; in `ryx::test` they would not be found for them.
 */
#pragma once

// How the library's small values appear in a failed expectation.

#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/geometry.h>

#include <ostream>

namespace ryx {

inline void PrintTo(TColor color, std::ostream* out) {
    *out << ColorToString(color);
}

inline void PrintTo(const TPoint& point, std::ostream* out) {
    *out << '{' << point.X << ", " << point.Y << '}';
}

inline void PrintTo(const TSize& size, std::ostream* out) {
    *out << size.Width << " by " << size.Height;
}

inline void PrintTo(const TRect& rect, std::ostream* out) {
    *out << '{' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << '}';
}

}  // namespace ryx
