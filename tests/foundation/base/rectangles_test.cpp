/*
 * Checks integer geometry: growing, nesting and scaling rectangles, the bounding box of a rotated
 * one, text offsets for an angle, and the midpoint of points. Most cases sit where rounding or
 * overflow could shift a result by a pixel or flip its sign.
 */
#include <ryx/foundation/base/rectangles.h>

#include <ryx/foundation/base/points.h>
#include <ryx/foundation/base/rotation.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(Rectangles, GrowWithoutOverflow) {
    EXPECT_EQ(RYXExpandRect({10, 10, 20, 20}, 2), TRect(8, 8, 22, 22));
    // -5 - INT_MAX and 20 + INT_MAX do not fit an int and stop at its limits, while 0 - INT_MAX
    // still fits.
    EXPECT_EQ(RYXExpandRect({-5, 0, 20, 0}, INT_MAX), TRect(INT_MIN, -INT_MAX, INT_MAX, INT_MAX));

    TRect rect(10, 10, 20, 20);
    // The first call moves each edge by its own amount, giving (11, 12, 23, 24); the second moves
    // just the right and bottom edges.
    RYXAdjustRectExt(rect, 1, 2, 3, 4);
    RYXAdjustRect(rect, 10, 20);
    EXPECT_EQ(rect, TRect(11, 12, 33, 44));
}

TEST(Rectangles, DoNotLieInThemselves) {
    EXPECT_TRUE(RYXRectinRect({0, 0, 9, 9}, {0, 0, 10, 10}));
    EXPECT_FALSE(RYXRectinRect({0, 0, 10, 10}, {0, 0, 10, 10}));
}

TEST(Rectangles, AreScaledInProportion) {
    const TRect dest(10, 10, 60, 110);
    // The target is 50 by 100. The width limits this source: factor 0.5 gives 50 by 25. In the
    // next case the height limits 1 by 3, and the width 33.3 becomes 33.
    EXPECT_EQ(RYXAffineRect({0, 0, 100, 50}, dest), TRect(10, 10, 60, 35));
    EXPECT_EQ(RYXAffineRect({5, 5, 6, 8}, dest), TRect(10, 10, 43, 110));
    EXPECT_EQ(RYXAffineRect({0, 0, 0, 50}, dest), TRect(10, 10, 10, 10));
    // A square must fill exactly 50 by 50 whatever its side; a factor rounded slightly low and
    // then cut off would lose a pixel.
    for (int side = 1; side < 200; ++side) ASSERT_EQ(RYXAffineRect({0, 0, side, side}, dest), TRect(10, 10, 60, 60));
}

TEST(Rotation, GivesTheBoundingBox) {
    // Angle 0 keeps the position, the others move the box to the origin. For 30 degrees, half
    // sizes of 50 and 10 reach 48.3 across and 33.7 down from the centre; rounded and doubled that
    // is 96 by 68.
    const std::pair<int, TRect> cases[] = {{0, {5, 5, 106, 25}},
                                           {90, {0, 0, 20, 100}},
                                           {180, {0, 0, 100, 20}},
                                           {30, {0, 0, 96, 68}},
                                           {-150, {0, 0, 96, 68}}};
    for (const auto& [angle, expected] : cases) {
        TRect rect(5, 5, 106, 25);
        RYXCalcRotRect(rect, angle);
        EXPECT_EQ(rect, expected) << angle;
    }
}

TEST(Rotation, GivesTextOffsetsInEachQuadrant) {
    const std::pair<int, TPoint> cases[] = {
        {30, {10, 27}}, {120, {67, 10}}, {210, {90, -7}}, {300, {33, 10}}, {390, {10, 17}}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_EQ(TPoint(RYXRotatedXPos(angle, 100, 20), RYXRotatedYPos(angle, 100, 20)), expected) << angle;
    }
}

TEST(Points, HaveAMidpointThatMovesWithThem) {
    TPoint points[] = {{0, 0}, {10, 0}, {21, 31}};
    EXPECT_EQ(RYXMidpoint(points), TPoint(10, 10));
    RYXOffsetPoints(points, -20, 5);
    // The x values now add up to -29, and a third of that is cut towards zero to -9.
    EXPECT_EQ(RYXMidpoint(points), TPoint(-9, 15));
    RYXNullPoints(points);
    // Three points at the origin are still points, so the default {1, 2} is returned for the empty
    // array alone.
    EXPECT_EQ(RYXMidpoint(points, {1, 2}), TPoint());
    EXPECT_EQ(RYXMidpoint({}, {1, 2}), TPoint(1, 2));
}

}  // namespace
}  // namespace ryx::test
