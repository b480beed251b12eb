/*
 * Checks a panel's bevels pixel by pixel and the room its border takes from the client area.
 */
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using PanelTest = TFormTest;

// Outer bevel, border width and inner bevel take one pixel each per side, so the child filling the
// 9 by 8 panel keeps 3 by 2, the R pixels.
TEST_F(PanelTest, DrawsBothBevelsAndAlignsInsideThem) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 9, 8));
    panel.SetBevelInner(TPanelBevel::bvLowered);
    panel.SetBorderWidth(1);
    auto& child = Make<TPanel>(panel, {});
    child.SetBevelOuter(TPanelBevel::bvNone);
    child.SetColor(clRed);
    child.SetAlign(TAlign::alClient);
    Pump();
    EXPECT_TRUE(LooksLike(TSnapshot::OfScreen(TRect(panel.ClientOrigin(), {9, 8})), R"(
        WWWWWWWWs
        W.......s
        W.ssssW.s
        W.sRRRW.s
        W.sRRRW.s
        W.WWWWW.s
        W.......s
        sssssssss)"));
}

TEST_F(PanelTest, ItsBorderFollowsCtl3D) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 50, 50));
    panel.SetBorderStyle(TBorderStyle::bsSingle);
    // The border takes 2 pixels per side here, and 1 without Ctl3D.
    EXPECT_EQ(panel.ClientWidth(), 46);
    Form().SetCtl3D(false);
    EXPECT_EQ(panel.ClientWidth(), 48);
}

}  // namespace
}  // namespace ryx::test
