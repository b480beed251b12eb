#include <ryx/foundation/styles/bevel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXBevelMode;
using enum TRYXBevelStyle;

class Bevel : public testing::Test {
protected:
    Bevel() {
        Border.SetLightColor(clRed);
        Border.SetShadowColor(clBlue);
        Border.SetBorderColor(clLime);
        Border.OnChange = Log.Handler("change");
    }

    /// The middle row of the bevel on yellow. It also checks that painting and measuring agree.
    TSnapshot MiddleRow(bool transparent = false) const {
        TBitmap sheet(TPixels({12, 12}, ToPixel(clYellow)));
        EXPECT_EQ(Border.PaintBevel(sheet.Canvas(), sheet.Rect(), transparent), Border.ClientRect(sheet.Rect()));
        return TSnapshot(sheet).Part({0, 6, 12, 7});
    }

    TRYXBevel Border;
    TEventLog Log;
};

TEST_F(Bevel, ChainsRingsAndGaps) {
    EXPECT_TRUE(LooksLike(MiddleRow(), "YYYYYYYYYYYY"));

    Border.SetStyleOuter(bvRaised);
    Border.SetBorderWidth(1);
    Border.SetStyleInner(bvFrameLowered);
    Border.SetBorderInnerWidth(1);
    EXPECT_EQ(Border.GetBevelExtend(), 5);
    EXPECT_TRUE(LooksLike(MiddleRow(), "RGBRGYYGBRGB"));
    EXPECT_TRUE(LooksLike(MiddleRow(true), "RYBRYYYYBRYB"));
}

TEST_F(Bevel, AShadowTakesBothRingsAndMoreRoomRightAndBelow) {
    Border.SetStyleInner(bvShadow);
    EXPECT_EQ(Border.StyleOuter(), bvShadow);
    EXPECT_EQ(Log.Take(), "change");

    Border.SetWidthOuter(4);
    Border.SetBorderInnerWidth(2);
    EXPECT_EQ(Border.ClientRect({0, 0, 100, 50}), TRect(3, 3, 93, 43));
    Border.SetBorderInnerWidth(0);
    EXPECT_TRUE(LooksLike(MiddleRow(), "RYYYYYYRBBBB"));

    Border.SetStyleOuter(bvLowered);
    EXPECT_EQ(Border.StyleInner(), bvNone);
}

TEST_F(Bevel, AnEdgeTakesRoomAlsoOnTheSidesThatItLeavesOut) {
    Border.SetMode(bmEdge);
    EXPECT_TRUE(LooksLike(MiddleRow(), "sWYYYYYYYYsW"));

    Border.SetBorderInnerWidth(1);
    Border.SetEdgeStyle(TRYXEdgeStyle::etRaisedInner);
    Border.SetBorderSides({TRYXFrameSide::fsRight});
    EXPECT_TRUE(LooksLike(MiddleRow(), "YYGYYYYYYGYs"));

    Border.SetBorderSides({});
    EXPECT_TRUE(LooksLike(MiddleRow(), "GYYYYYYYYYYG"));
}

TEST_F(Bevel, AStandardStyleCountsOnlyInItsMode) {
    Border.SetStandardStyle(TRYXBorderStyle::lsDoubleRaised);
    EXPECT_EQ(Log.Take(), "");
    Border.SetMode(bmStandard);
    EXPECT_TRUE(LooksLike(MiddleRow(), "WWYYYYYYYYss"));
    Border.SetStandardStyle(TRYXBorderStyle::lsNone);
    EXPECT_EQ(Log.Take(), "change, change");
}

TEST_F(Bevel, LeavesWindowsBorderToAnOwnerThatHasAWindow) {
    Border.SetMode(bmWindows);
    Border.SetBorderInnerWidth(1);
    EXPECT_TRUE(LooksLike(MiddleRow(), "sdGYYYYYYGYW", {{'d', cl3DDkShadow}}));
    EXPECT_FALSE(Border.GetRecreateWnd());

    Border.SetWindowedOwner(true);
    EXPECT_TRUE(LooksLike(MiddleRow(), "YYYYYYYYYYYY"));
    EXPECT_TRUE(Border.GetRecreateWnd());
    EXPECT_TRUE(Border.GetRecreateWnd());

    Border.SetMode(bmCustom);
    EXPECT_TRUE(Border.GetRecreateWnd());
    EXPECT_FALSE(Border.GetRecreateWnd());
}

TEST_F(Bevel, AssignAnnouncesOnceAndAsksForANewWindowOnLeavingWindowsBorder) {
    Border.SetWindowedOwner(true);
    Border.SetMode(bmWindows);
    Border.GetRecreateWnd();
    Log.Take();

    TRYXBevel other;
    other.SetStyleOuter(bvRaised);
    other.SetWidthOuter(1000);
    Border.Assign(other);
    Border.Assign(Border);
    EXPECT_EQ(Log.Take(), "change");
    EXPECT_EQ(Border.GetBevelExtend(), 50);
    EXPECT_TRUE(Border.GetRecreateWnd());
}

}  // namespace
}  // namespace ryx::test
