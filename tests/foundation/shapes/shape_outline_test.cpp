/*
 * Checks the point lists from which shapes are drawn. A list holds two rings one after the other,
 * the outer one and one pulled in by the bevel's pen, while teeth replace the shape with a body
 * and a toothed edge. Outline runs the calculation and returns the bare points for comparison.
 * Bevel, shadow and teeth are passed by pointer and may be left out.
 */
#include <ryx/foundation/shapes/shape_outline.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXShapeType;
using enum TRYXDirection;
using TPoints = std::vector<TPoint>;

// The rectangle starts at (7, 9), yet the expected points start at 0: the outline is relative to
// the corner of its rectangle.
TPoints Outline(TSize size, const TRYXShapeFigure& figure) {
    const TRYXPointList list = RYXShapeCalc(TRect({7, 9}, size), figure);
    return {list.Points().begin(), list.Points().end()};
}

TEST(ShapeOutline, HasAnOuterRingAndOnePulledInByThePen) {
    struct TCase {
        TRYXShapeType Shape;
        TPoints Outer;
        TPoints Inner;
    };
    // A pen of 4 takes 2 at the top and left, and 1 at the bottom and right.
    const TCase cases[] = {
        {stEllipse, {{0, 0}, {100, 100}}, {{2, 2}, {99, 99}}},
        {stRectangle, {{0, 0}, {100, 100}}, {{2, 2}, {99, 99}}},
        {stRoundRect, {{0, 0}, {100, 100}, {33, 33}}, {{2, 2}, {100, 100}, {33, 33}}},
        {stDirectUp, {{50, 0}, {100, 100}, {0, 100}}, {{50, 2}, {99, 99}, {4, 100}}},
        {stDirectRight, {{0, 0}, {100, 50}, {0, 100}}, {{2, 2}, {99, 50}, {2, 99}}},
        {stDirectDown, {{0, 0}, {100, 0}, {50, 100}}, {{2, 2}, {99, 2}, {50, 100}}},
        {stDirectLeft, {{100, 0}, {0, 50}, {100, 100}}, {{99, 2}, {2, 50}, {99, 99}}},
        {stDiamond, {{50, 0}, {100, 50}, {50, 100}, {0, 50}}, {{50, 2}, {99, 50}, {50, 99}, {2, 50}}},
        {stComb,
         {{50, 0}, {100, 20}, {100, 80}, {50, 100}, {0, 80}, {0, 20}},
         {{50, 2}, {99, 22}, {99, 82}, {50, 99}, {2, 82}, {2, 22}}},
        {stOctagon,
         {{29, 0}, {70, 0}, {100, 29}, {100, 70}, {70, 100}, {29, 100}, {0, 70}, {0, 29}},
         {{31, 2}, {72, 2}, {99, 31}, {99, 72}, {72, 99}, {31, 99}, {2, 72}, {2, 31}}},
        {stStar,
         {{50, 0}, {65, 38}, {100, 38}, {70, 60}, {85, 100}, {50, 75}, {15, 100}, {30, 60}, {0, 38}, {35, 38}},
         {{50, 2}, {65, 38}, {99, 38}, {70, 60}, {85, 99}, {50, 75}, {15, 99}, {30, 60}, {1, 38}, {35, 38}}},
    };
    TRYXSimpleBevel bevel;
    bevel.SetWidth(4);
    for (const auto& [shape, outer, inner] : cases) {
        TPoints expected = outer;
        expected.insert(expected.end(), inner.begin(), inner.end());
        EXPECT_EQ(Outline({100, 100}, {.Shape = shape, .Bevel = &bevel}), expected) << EnumName(shape);
        // The ring length is that of one ring, which is half the list.
        EXPECT_EQ(RingLength(shape), std::ssize(outer));
    }
}

TEST(ShapeOutline, MakesRoomForTheShadowAndKeepsToASquare) {
    TRYXShadow shadow;
    // The shadow takes 6 at the top and left, which leaves 94 by 54. The surplus width of 40 is
    // split in two, so x runs from 6 + 20 = 26 to 100 - 20 = 80.
    EXPECT_EQ(Outline({100, 60}, {.Square = true, .Shadow = &shadow}), (TPoints{{26, 6}, {80, 60}, {26, 6}, {80, 60}}));
    // The surplus height is 41 and both ends move by 20, so the odd pixel stays in the shape: 20
    // to 81 is 61 high.
    EXPECT_EQ(Outline({60, 101}, {.Square = true}), (TPoints{{0, 20}, {60, 81}, {0, 20}, {60, 81}}));
    // The corner size of the second ring is larger by the shadow's 6, 23 against 17.
    EXPECT_EQ(Outline({100, 60}, {.Shape = stRoundRect, .Shadow = &shadow}),
              (TPoints{{6, 6}, {100, 60}, {17, 17}, {6, 6}, {100, 60}, {23, 23}}));
    // A shadow that is not drawn takes no room either.
    shadow.SetStyle(TRYXShadowStyle::hssNone);
    EXPECT_EQ(Outline({100, 60}, {.Shadow = &shadow}).front(), TPoint(0, 0));
}

TEST(ShapeOutline, StarRoundsItsHalvesToEven) {
    for (int width = 1; width <= 94; ++width) {
        const TPoints star = Outline({width, 10}, {.Shape = stStar});
        // The expectation is worked out in whole numbers to avoid a second floating-point
        // rounding. At width 10, 65 percent is 6.5 and gives 6; at width 30 it is 19.5 and gives
        // 20.
        for (const auto& [index, percent] : {std::pair(1, 65), {3, 70}, {4, 85}, {6, 15}, {7, 30}, {9, 35}}) {
            const auto [whole, rest] = std::div(width * percent, 100);
            EXPECT_EQ(star[index].X, whole + (rest > 50 || (rest == 50 && whole % 2 == 1))) << width;
        }
    }
}

TEST(ShapeOutline, TeethFollowTheirEdge) {
    struct TCase {
        TRYXDirection Direction;
        bool Offset;
        TPoints Expected;
    };
    // Four points make the body, then come the start of the edge, a tip and an end for the tooth,
    // and the end once more. With an offset the tip cuts into the body, from 39 to 34 for a width
    // of 5. Without one the body gives way and the tip reaches the border, from 5 to 0. The star
    // asked for below has no influence.
    const TCase cases[] = {
        {tdRight, true, {{39, 19}, {0, 19}, {0, 0}, {39, 0}, {39, 0}, {34, 10}, {39, 20}, {39, 20}}},
        {tdLeft, false, {{5, 19}, {39, 19}, {39, 0}, {5, 0}, {5, 0}, {0, 10}, {5, 20}, {5, 20}}},
        {tdUp, true, {{39, 0}, {39, 19}, {0, 19}, {0, 0}, {0, 0}, {20, 3}, {40, 0}, {40, 0}}},
        {tdDown, false, {{39, 17}, {39, 0}, {0, 0}, {0, 17}, {0, 17}, {20, 20}, {40, 17}, {40, 17}}},
    };
    for (const auto& [direction, offset, expected] : cases) {
        TRYXTeeth teeth;
        teeth.SetCount(1);
        teeth.SetWidth(5);
        teeth.SetHeight(3);
        teeth.SetDirection(direction);
        teeth.SetOffset(offset);
        EXPECT_EQ(Outline({40, 20}, {.Shape = stStar, .Teeth = &teeth}), expected) << EnumName(direction);
    }
}

TEST(ShapeOutline, TeethGetTheirSizeFromTheirCountOrTheOtherWayRound) {
    TEventLog log;
    TRYXTeeth teeth;
    teeth.OnChange = log.Handler("change");
    // A list has 6 points and 2 more per tooth, so 26 points mean 10 teeth.
    EXPECT_EQ(Outline({100, 100}, {.Teeth = &teeth}).size(), 26U);
    EXPECT_EQ(teeth.Height(), 5);
    // Calculating an outline announces no change of the teeth.
    EXPECT_EQ(log.Take(), "");

    teeth.SetCount(0);
    EXPECT_EQ(Outline({100, 100}, {.Teeth = &teeth}).size(), 6U);

    teeth.SetSetPerCount(false);
    teeth.SetWidth(INT_MIN);
    // Four teeth of 25 fit a side of 100, which gives 6 + 2 * 4 = 14 points. The other heights
    // leave the edge without teeth, and the width of INT_MIN must not disturb the count.
    for (const auto& [height, points] : {std::pair(25, 14U), {0, 6U}, {-1, 6U}, {INT_MAX, 6U}}) {
        teeth.SetHeight(height);
        EXPECT_EQ(Outline({100, 100}, {.Teeth = &teeth}).size(), points) << height;
    }
}

}  // namespace
}  // namespace ryx::test
