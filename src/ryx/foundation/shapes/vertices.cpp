/*
 * Computes corner points and ellipse boxes in whole pixels from a bounding box alone; nothing is
 * kept between calls.
 */
#include <ryx/foundation/shapes/vertices.h>

#include <ryx/platform/runtime/numbers.h>

namespace ryx {

std::array<TPoint, 10> StarVertices(const TRect& box) {
    // Products that come close to a half round differently in double precision.
    const auto x = [&](long double fraction) { return box.Left + Round(box.Width() * fraction); };
    const auto y = [&](long double fraction) { return box.Top + Round(box.Height() * fraction); };
    const int middle = box.Center().X;
    // In a box of 100 by 100 at (0, 0) the arms lie at 38 and the waist at 60.
    const int arms = y(0.38L);
    const int waist = y(0.6L);
    return {{{middle, box.Top},
             {x(0.65L), arms},
             {box.Right, arms},
             {x(0.7L), waist},
             {x(0.85L), box.Bottom},
             {middle, y(0.75L)},
             {x(0.15L), box.Bottom},
             {x(0.3L), waist},
             {box.Left, arms},
             {x(0.35L), arms}}};
}

std::array<TPoint, 4> DiamondVertices(const TRect& box) {
    const auto [x, y] = box.Center();
    return {{{x, box.Top}, {box.Left, y}, {x, box.Bottom}, {box.Right, y}}};
}

std::array<TPoint, 8> OctagonVertices(const TRect& box) {
    // Whole thirds leave the remainder to the far side: a width of 100 gives 33 and 66, so the
    // last part is 34 wide.
    const auto x = [&](int thirds) { return box.Left + thirds * (box.Width() / 3); };
    const auto y = [&](int thirds) { return box.Top + thirds * (box.Height() / 3); };
    return {{{x(2), box.Top},
             {x(1), box.Top},
             {box.Left, y(1)},
             {box.Left, y(2)},
             {x(1), box.Bottom},
             {x(2), box.Bottom},
             {box.Right, y(2)},
             {box.Right, y(1)}}};
}

std::array<TPoint, 6> CombVertices(const TRect& box) {
    // A height of 10 gives quarters of 2, so the upper slope is 2 high and the lower one 4.
    const auto y = [&](int quarters) { return box.Top + quarters * (box.Height() / 4); };
    const int middle = box.Center().X;
    return {{{middle, box.Top},
             {box.Left, y(1)},
             {box.Left, y(3)},
             {middle, box.Bottom},
             {box.Right, y(3)},
             {box.Right, y(1)}}};
}

// The shoulder and sharp ellipses are centred on the top edge. In a box of 100 by 70, `side` is
// 80; the sharp ellipses have their centres in the opposite top corners and cross in the middle at
// a depth of about 69, just above the bottom edge, which makes the point.
TShieldEllipses::TShieldEllipses(const TRect& box) {
    const auto [width, height] = box.Size();
    const int shoulder = height / 5;
    const int side = height * 8 / 7;
    LeftShoulder = TRect(-(width / 2), -shoulder, width / 2, shoulder).Moved(box.TopLeft());
    RightShoulder = TRect(width / 2, -shoulder, width + width / 2, shoulder).Moved(box.TopLeft());
    RoundBottom = TRect(0, shoulder - height, width, height).Moved(box.TopLeft());
    SharpLeft = TRect(0, -side, 2 * width, side).Moved(box.TopLeft());
    SharpRight = TRect(-width, -side, width, side).Moved(box.TopLeft());
}

}  // namespace ryx
