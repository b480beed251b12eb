#pragma once

// The corners of the polygons that shapes, regions and their frames have in common.

#include <ryx/platform/graphics/geometry.h>

#include <array>

namespace ryx {

/// Clockwise from the top; the even ones are the tips.
std::array<TPoint, 10> StarVertices(const TRect& box);

/// Anticlockwise from the top. The octagon divides its box into thirds, the comb into quarters.
std::array<TPoint, 4> DiamondVertices(const TRect& box);
std::array<TPoint, 8> OctagonVertices(const TRect& box);
std::array<TPoint, 6> CombVertices(const TRect& box);

/// The boxes of the ellipses that the two shields are cut from.
struct TShieldEllipses {
    explicit TShieldEllipses(const TRect& box);

    TRect LeftShoulder;
    TRect RightShoulder;
    TRect RoundBottom;
    TRect SharpLeft;  ///< The one whose edge is the left side.
    TRect SharpRight;
};

/// The box of the ellipse whose lower half fills `box`.
constexpr TRect HalfRoundEllipse(const TRect& box) {
    return {box.Left, box.Top - box.Height(), box.Right, box.Bottom};
}

}  // namespace ryx
