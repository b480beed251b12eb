/*
 * Draws frames, shadows, borders and triangles on a yellow sheet and compares the pixels. The
 * three frame functions also take their rectangle by reference and shrink it to the inside, so a
 * caller can draw the next ring or the content with the same variable. The tests check that
 * rectangle along with the picture, since the two do not follow from each other in each style.
 */
#include <ryx/foundation/drawing/frame.h>

#include "support/test_bed.h"
#include "yellow_sheet.h"

namespace ryx::test {
namespace {

using enum TRYXBevelStyle;
using enum TRYXBorderStyle;

TEST(Frame3D, DrawsEachStyleAndLeavesItsInside) {
    const struct {
        TRYXBevelStyle Style;
        int Width;
        const char* Picture;
        int Inset;
    } cases[] = {
        {bvRaised, 1, "RRRRB RYYYB RYYYB RYYYB RBBBB", 1},       {bvLowered, 1, "BBBBR BYYYR BYYYR BYYYR BRRRR", 1},
        {bvNormal, 1, "##### #YYY# #YYY# #YYY# #####", 1},       {bvFrameRaised, 1, "RRRRY RBBRB RBYRB RRRRB YBBBB", 2},
        {bvFrameLowered, 1, "BBBBY BRRBR BRYBR BBBBR YRRRR", 2}, {bvRaised, 0, "YYYYY YYYYY YYYYY YYYYY YYYYY", 0},
        {bvNone, 1, "YYYYY YYYYY YYYYY YYYYY YYYYY", 0},         {bvShadow, 1, "YYYYY YYYYY YYYYY YYYYY YYYYY", 0},
    };
    // The light colour lies at the top and left when raised, and the two colours change places
    // when lowered. The bvFrame styles draw two rectangles one pixel apart, so a width of 1 takes
    // 2 pixels on each side and leaves two corners untouched. bvNormal ignores both colours and
    // draws in black.
    for (const auto& [style, width, picture, inset] : cases) {
        SCOPED_TRACE(EnumName(style));
        TBitmap sheet = YellowSheet(5, 5);
        TRect rect = sheet.Rect();
        // The result tells whether anything was drawn. With a width of 0, bvNone or bvShadow it is
        // false and the rectangle stays as it was.
        EXPECT_EQ(RYXDrawFrame3D(sheet.Canvas(), rect, style, clRed, clBlue, width), inset > 0);
        EXPECT_TRUE(LooksLike(sheet, picture));
        EXPECT_EQ(rect, sheet.Rect().Inflated(-inset, -inset));
    }
}

TEST(Frame3D, AWideRingIsFilledWithoutAnOutline) {
    TBitmap sheet = YellowSheet(12, 12);
    TRect rect(1, 1, 11, 11);
    RYXDrawFrame3D(sheet.Canvas(), rect, bvRaised, clRed, clBlue, 2);
    // Across, the ring covers columns 1 and 2 in red and 9 and 10 in blue. Down, the blue covers
    // rows 8 to 10, one more than the width, so it reaches into the returned inside, which ends at
    // 9.
    EXPECT_TRUE(LooksLike(TSnapshot(sheet).Part({0, 5, 12, 6}), "YRRYYYYYYBBY"));
    EXPECT_TRUE(LooksLike(TSnapshot(sheet).Part({5, 0, 6, 12}), "Y R R Y Y Y Y Y B B B Y"));
    EXPECT_EQ(rect, TRect(3, 3, 9, 9));
}

TEST(FrameShadow, LiesRightAndBelowWithCornersUnlessTransparent) {
    const struct {
        int Depth;
        int FrameWidth;
        bool Transparent;
        const char* Picture;
        TRect Inside;
    } cases[] = {
        {2, 1, false, "RRRGG RYRGG RRRBB GGBBB GGBBB", {1, 1, 2, 2}},
        {2, 1, true, "RRRYY RYRYY RRRBB YYBBB YYBBB", {1, 1, 2, 2}},
        {0, 2, false, "RRRRR RRRRR RRYRR RRRRR RRRRR", {2, 2, 3, 3}},
        {1, 0, true, "YYYYY YYYYB YYYYB YYYYB YBBBB", {0, 0, 4, 4}},
    };
    // The shadow takes its depth from the rectangle first: with depth 2 the frame gets 3 of the 5
    // pixels, and its width of 1 leaves (1, 1, 2, 2). The shadow is moved right and down by the
    // depth, which leaves two corners of 2 by 2 pixels, lime or untouched.
    for (const auto& [depth, frameWidth, transparent, picture, inside] : cases) {
        TBitmap sheet = YellowSheet(5, 5);
        TRect rect = sheet.Rect();
        RYXDrawFrameShadow(sheet.Canvas(), rect, clRed, clBlue, clLime, depth, frameWidth, transparent);
        EXPECT_TRUE(LooksLike(sheet, picture));
        EXPECT_EQ(rect, inside);
    }
}

TEST(StdFrame, EachStyleHasItsColoursInsideAndWidth) {
    const struct {
        TRYXBorderStyle Style;
        const char* MiddleRow;
        TRect Inside;
        int Width;
    } cases[] = {
        {lsNone, "YYYYYY", {0, 0, 6, 6}, 0},          {lsSingle, "dYYYYd", {1, 1, 6, 6}, 1},
        {lsLowered, "dsYYlW", {2, 2, 4, 4}, 2},       {lsRaised, "WlYYsd", {2, 2, 4, 4}, 2},
        {lsRaisedspb, "WYYYsd", {1, 1, 4, 4}, 2},     {lsLoweredspb, "sdYYYW", {2, 2, 5, 5}, 2},
        {lsRaisedExt, "WYYYsd", {2, 2, 4, 4}, 2},     {lsLoweredExt, "sdYYYW", {2, 2, 4, 4}, 2},
        {lsFrameInset, "sWYYsW", {2, 2, 4, 4}, 2},    {lsFrameOffset, "WsYYWs", {2, 2, 4, 4}, 2},
        {lsWindowBorder, "YWYYsd", {2, 2, 4, 4}, 2},  {lsSingleRaised, "WYYYYs", {1, 1, 5, 5}, 1},
        {lsSingleLowered, "sYYYYW", {1, 1, 5, 5}, 1}, {lsDoubleRaised, "WWYYss", {2, 2, 4, 4}, 2},
        {lsDoubleLowered, "ssYYWW", {2, 2, 4, 4}, 2},
    };
    // The width does not tell the inset of each side. lsRaisedspb has width 2 but takes one pixel
    // at the left and top, lsLoweredspb one at the right and bottom, and lsSingle leaves its right
    // and lower line within the returned rectangle.
    for (const auto& [style, middleRow, inside, width] : cases) {
        SCOPED_TRACE(EnumName(style));
        TBitmap sheet = YellowSheet(6, 6);
        TRect rect = sheet.Rect();
        RYXDrawStdFrame(sheet.Canvas(), rect, style);
        EXPECT_TRUE(LooksLike(TSnapshot(sheet).Part({0, 3, 6, 4}), middleRow, {{'d', cl3DDkShadow}}));
        EXPECT_EQ(rect, inside);
        EXPECT_EQ(RYXDrawStdFrameExt(style), width);
    }
}

TEST(StdFrame, PassesFlagsOn) {
    TBitmap sheet = YellowSheet(3, 3);
    TRect rect = sheet.Rect();
    // BF_MIDDLE makes the edge drawing fill the inside with the button colour, so the centre is no
    // longer yellow.
    RYXDrawStdFrame(sheet.Canvas(), rect, lsSingleRaised, BF_MIDDLE);
    EXPECT_TRUE(LooksLike(sheet, "WWs W.s sss"));
}

TEST(Border, HasTwoColours) {
    TBitmap sheet = YellowSheet(5, 3);
    // Blue is drawn over the top right corner, while the bottom left one stays red.
    RYXDrawBorder(sheet.Canvas(), {1, 0, 5, 3}, clRed, clBlue);
    EXPECT_TRUE(LooksLike(sheet, "YRRRB YRYYB YRBBB"));
}

TEST(Triangle, PointsEitherWayAndIsEmbossedWhenDisabled) {
    const struct {
        int Size;
        bool Down;
        bool Enabled;
        const char* Picture;
    } cases[] = {
        {3, true, true, "YRRRRR YYRRRY YYYRYY"},  {3, false, true, "YYRYYY YRRRYY RRRRRY"},
        {2, true, false, "YgggYY YYgWWY YYYWYY"}, {1, true, true, "YYYYYY YYYYYY YYYYYY"},
        {16, true, true, "YYYYYY YYYYYY YYYYYY"},
    };
    // A size of 3 gives rows of 5, 3 and 1 pixels. When disabled, a white copy lies one pixel to
    // the right and below, under the grey one, so (2, 1) is grey and (3, 1) white. Sizes 1 and 16
    // draw nothing.
    for (const auto& [size, down, enabled, picture] : cases) {
        TBitmap sheet = YellowSheet(6, 3);
        RYXDrawTriangle(sheet.Canvas(), 1, 0, size, clRed, down, enabled);
        EXPECT_TRUE(LooksLike(sheet, picture, {{'g', clGrayText}}));
    }
}

}  // namespace
}  // namespace ryx::test
