/*
 * Checks the region makers, the region object that builds a handle for a chosen shape, and its
 * effect on a real window. The shape is set first, CreateRegion then builds the handle for a
 * rectangle, and SetRegion finally applies it to the control. Makers are compared with polygons,
 * shapes by probing points, and windows by asking which one lies under a point. The window tests
 * also free the control while the region object lives on.
 */
#include <ryx/foundation/shapes/region.h>

#include <ryx/foundation/shapes/region_makers.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXRegionShape;
using TPoints = std::vector<TPoint>;

const TRect kSquare(0, 0, 100, 100);

TEST(RegionMakers, DivideTheirRectangle) {
    // The octagon cuts its sides at 33 and 66, the thirds of 100 rounded down.
    const TPoints octagon{{66, 0}, {33, 0}, {0, 33}, {0, 66}, {33, 100}, {66, 100}, {100, 66}, {100, 33}};
    // The square is moved by 10, so the middle is 10 + 50 = 60 and the quarters are 10 + 25 = 35
    // and 10 + 75 = 85.
    const TPoints comb{{60, 10}, {10, 35}, {10, 85}, {60, 110}, {110, 85}, {110, 35}};
    EXPECT_TRUE(EqualRgn(RYXCreateOctagonRgn(kSquare), PolygonRegion(octagon)));
    EXPECT_TRUE(EqualRgn(RYXCreateCombRgn(kSquare.Moved(10, 10)), PolygonRegion(comb)));
    // EqualRgn also compares positions, so equality here means that the shield does not follow the
    // offset of its rectangle.
    EXPECT_TRUE(EqualRgn(RYXCreateRoundShieldRgn(kSquare.Moved(10, 10)), RYXCreateRoundShieldRgn(kSquare)));
}

TEST(Region, HoldsWhatItsShapeCovers) {
    struct TCase {
        TRYXRegionShape Shape;
        TPoints Inside;
        TPoints Outside;
    };
    // The points lie just on either side of an edge. The upper left edge of the diamond is x + y =
    // 50, so 27 + 27 is inside and 23 + 23 is outside. The right and bottom edges do not belong to
    // a region, hence 99 is inside the rectangle and 100 is not.
    const TCase cases[] = {
        {rsRect, {{0, 0}, {99, 99}}, {{100, 50}}},
        {rsRoundRect, {{5, 5}, {12, 1}}, {{1, 1}, {98, 98}}},
        {rsElliptic, {{17, 17}, {50, 2}}, {{12, 12}}},
        {rsStar, {{50, 6}, {8, 40}, {20, 92}}, {{30, 30}, {50, 82}}},
        {rsRoundShield, {{50, 15}, {5, 25}, {26, 88}}, {{20, 10}, {80, 10}, {10, 85}}},
        {rsSharpShield, {{50, 15}, {8, 25}, {50, 92}}, {{20, 10}, {80, 10}, {26, 88}}},
        {rsDiamond, {{27, 27}, {73, 73}}, {{23, 23}, {77, 77}}},
        {rsOctagon, {{19, 19}}, {{14, 14}}},
        {rsComb, {{2, 30}, {50, 3}}, {{2, 20}}},
        {rsHalfRound, {{2, 1}, {97, 1}, {50, 96}}, {{10, 80}}},
    };
    // One object goes through all the shapes, so CreateRegion has to replace the handle of the
    // shape before.
    TRYXRegion region;
    for (const auto& [shape, inside, outside] : cases) {
        region.SetShape(shape);
        region.CreateRegion(kSquare);
        for (const auto [x, y] : inside) EXPECT_TRUE(PtInRegion(region.Handle(), x, y)) << EnumName(shape) << x;
        for (const auto [x, y] : outside) EXPECT_FALSE(PtInRegion(region.Handle(), x, y)) << EnumName(shape) << x;
    }
}

TEST(Region, KeepsTheUsersOutlineAcrossOtherShapes) {
    const TPoints triangle{{0, 0}, {40, 0}, {0, 40}};
    TRYXRegion region;
    region.SetShape(rsUserRegion);
    region.CreateRegion(kSquare);
    EXPECT_EQ(region.Handle(), nullptr);

    region.SetUserPolygonRgn(triangle);
    region.SetShape(rsBitmap);
    region.CreateRegion(kSquare);
    EXPECT_EQ(region.Handle(), nullptr);

    region.SetShape(rsUserRegion);
    region.CreateRegion(kSquare);
    // The triangle keeps its own 40 pixels and is not stretched to the square that CreateRegion is
    // given.
    EXPECT_TRUE(EqualRgn(region.Handle(), PolygonRegion(triangle)));
}

TEST(Region, AnnouncesOnlyWhatShows) {
    TEventLog log;
    TRYXBorderRegion source;
    source.OnChange = log.Handler("source");
    source.SetRoundX(5);
    source.SetShape(rsElliptic);
    source.SetRoundY(6);
    source.Border().SetSingleColor(clRed);
    source.Mask().GetRegionData(RectRegion(kSquare));
    // Five changes give three events. The log holds only the name of the sender, so it does not
    // tell which two stayed silent.
    EXPECT_EQ(log.Take(), "source, source, source");

    TRYXBorderRegion copy;
    copy.OnChange = log.Handler("copy");
    copy.Assign(source);
    // Several values differ, yet the copy announces them once.
    EXPECT_EQ(log.Take(), "copy");
    EXPECT_EQ(copy.RoundY(), 6);
    EXPECT_EQ(copy.Border().SingleColor(), clRed);
    EXPECT_TRUE(EqualRgn(copy.Mask().CreateRegion(), RectRegion(kSquare)));
}

using RegionOnWindow = TFormTest;

/// Asks for a small region of its own on the way out.
class TShrinkingPanel : public TPanel {
public:
    using TPanel::TPanel;

    // Not owned. It has to be set before the panel is freed, because BeforeDestruction uses it
    // unconditionally.
    TRYXRegion* Region = nullptr;

    void BeforeDestruction() override {
        Region->CreateRegion({0, 0, 5, 5});
        TPanel::BeforeDestruction();
    }
};

TEST_F(RegionOnWindow, KeepsItsRegionWhileTheControlIsGoing) {
    auto& panel = Make<TShrinkingPanel>(kSquare);
    TRYXRegion region;
    region.SetControl(&panel);
    panel.Region = &region;
    region.SetShape(rsDiamond);
    region.CreateRegion(kSquare);
    panel.Free();
    // The point (50, 50) is in the diamond but far outside the 5 by 5 rectangle, so the request
    // made during destruction left the old region in place.
    EXPECT_TRUE(PtInRegion(region.Handle(), 50, 50));
}

TEST_F(RegionOnWindow, CutsTheWindowUntilItIsFreed) {
    auto& panel = Make<TPanel>(kSquare);
    const auto windowAt = [&](TPoint point) { return WindowFromPoint(Form().ClientToScreen(point)); };
    TRYXRegion region;
    region.SetControl(&panel);
    region.SetShape(rsDiamond);
    region.CreateRegion(panel.ClientRect());
    region.SetRegion();
    EXPECT_EQ(windowAt({50, 50}), panel.Handle());
    // 10 + 10 is less than 50, so this point is cut off from the panel and falls through to the
    // form.
    EXPECT_EQ(windowAt({10, 10}), Form().Handle());
    EXPECT_TRUE(PtInRegion(region.Handle(), 50, 50)) << "the window has a copy of its own";

    region.FreeRegion();
    EXPECT_EQ(windowAt({10, 10}), panel.Handle());
    EXPECT_EQ(region.Handle(), nullptr);

    // The region object outlives its control. It has to drop the pointer by itself, so that the
    // calls below find no control to work on.
    panel.Free();
    region.CreateRegion(kSquare);
    region.SetRegion();
    EXPECT_EQ(region.Control(), nullptr);
}

}  // namespace
}  // namespace ryx::test
