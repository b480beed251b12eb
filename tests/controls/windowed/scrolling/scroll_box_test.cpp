#include <ryx/controls/windowed/scrolling/scroll_box.h>

#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class ScrollBoxTest : public TFormTest {
protected:
    ScrollBoxTest() {
        Box.OnPaint = [this](TObject*) { ++Paints; };
    }

    /// Paints that are due, and tells how many there were.
    int TakePaints() {
        Box.Update();
        return std::exchange(Paints, 0);
    }

    /// Sends a scroll message, and tells whether the whole client area is then due to be painted.
    bool ScrollRepaintsAll(UINT code) {
        Box.Update();
        SendMessageA(Box.Handle(), WM_VSCROLL, code, 0);
        RECT due{};
        GetUpdateRect(Box.Handle(), &due, FALSE);
        return TRect(due) == Box.ClientRect();
    }

    /// A child that reaches below the box, so that it scrolls.
    void AddTallChild(TWinControl& parent) { Make<TPanel>(parent, Bounds(0, 0, 50, 400)); }

    TRYXScrollBox& Box = Make<TRYXScrollBox>(Bounds(10, 10, 185, 41));
    int Paints = 0;
};

TEST_F(ScrollBoxTest, ItStartsWithAWindowsEdgeAndNoBorderOfItsOwn) {
    auto fresh = Create<TRYXScrollBox>();
    EXPECT_EQ(fresh->BoundsRect().Size(), TSize(185, 41));
    EXPECT_EQ(fresh->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(fresh->Bevel().Mode(), TRYXBevelMode::bmWindows);
    EXPECT_TRUE(fresh->InstantUpdate());
    EXPECT_FALSE(fresh->Transparent());
    EXPECT_FALSE(fresh->MouseWheelSupport());
    EXPECT_EQ(fresh->Delta(), 1);
    EXPECT_TRUE(fresh->Ctl3D());

    const auto exStyle = GetWindowLongPtrA(Box.Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_CLIENTEDGE);
    EXPECT_EQ(Box.ClientRect(), TRect(0, 0, 185 - 4, 41 - 4));
    Box.SetCtl3D(false);
    EXPECT_FALSE(GetWindowLongPtrA(Box.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(GetWindowLongPtrA(Box.Handle(), GWL_STYLE) & WS_BORDER);
}

TEST_F(ScrollBoxTest, ABevelOfItsOwnIsDrawnRoundTheClientArea) {
    Box.Bevel().SetMode(TRYXBevelMode::bmStandard);
    Box.Bevel().SetStandardStyle(TRYXBorderStyle::lsSingle);
    EXPECT_FALSE(GetWindowLongPtrA(Box.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(Box.ClientRect(), TRect(0, 0, 185 - 2, 41 - 2));
    Box.SetColor(clWhite);
    const TSnapshot frame = TSnapshot::OfFrame(Box);
    // A single line, black as the window frame, round the white client area.
    EXPECT_EQ(frame.At(0, 20), clBlack);
    EXPECT_EQ(frame.At(184, 20), clBlack);
    EXPECT_EQ(frame.At(90, 0), clBlack);
    EXPECT_EQ(frame.At(90, 40), clBlack);
    EXPECT_EQ(frame.At(1, 20), clWhite);
}

TEST_F(ScrollBoxTest, TheCornerBetweenTwoScrollBarsTakesTheColour) {
    Make<TPanel>(Box, Bounds(0, 0, 400, 400));
    Box.SetColor(clRed);
    const TSnapshot frame = TSnapshot::OfFrame(Box);
    const int cornerX = 185 - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    const int cornerY = 41 - 2 - GetSystemMetrics(SM_CYHSCROLL) / 2;
    EXPECT_TRUE(Box.ScrollBarsVisible());
    EXPECT_EQ(frame.At(cornerX, cornerY), clRed);

    Box.SetColor(clLime);
    EXPECT_EQ(TSnapshot::OfFrame(Box).At(cornerX, cornerY), clLime);

    // With the vertical bar alone there is no corner to paint: the bar's own arrow stands there, in none of the colour.
    Box.HorzScrollBar().SetVisible(false);
    EXPECT_FALSE(Box.ScrollBarsVisible());
    const TSize size(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    const TRect corner(TPoint(185 - 2 - size.Width, 41 - 2 - size.Height), size);
    EXPECT_EQ(TSnapshot::OfFrame(Box).Part(corner).Count(clLime), 0);
}

TEST_F(ScrollBoxTest, ATransparentBoxShowsThePanelBehindIt) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 300, 200));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    panel.FillObject().Gradient().SetStyle(TRYXGradientStyle::gstTopLeft);
    const TSnapshot background(panel);
    auto& box = Make<TRYXScrollBox>(panel, Bounds(40, 30, 100, 60));
    box.Bevel().SetMode(TRYXBevelMode::bmStandard);
    box.Bevel().SetStandardStyle(TRYXBorderStyle::lsNone);
    box.SetColor(clRed);
    EXPECT_EQ(TSnapshot(box).Count(clRed), 100 * 60);

    box.SetTransparent(true);
    EXPECT_TRUE(box.CheckOptimized());
    EXPECT_EQ(TSnapshot(box), background.Part(Bounds(40, 30, 100, 60)));

    // Inside a frame, the client area shows the piece of the background that lies behind it.
    box.Bevel().SetStandardStyle(TRYXBorderStyle::lsDoubleLowered);
    EXPECT_EQ(TSnapshot(box).Part(Bounds(2, 2, 96, 56)), background.Part(Bounds(42, 32, 96, 56)));
}

TEST_F(ScrollBoxTest, TheCornerOfATransparentBoxShowsTheBackgroundBehindIt) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 300, 200));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    panel.FillObject().Gradient().SetStyle(TRYXGradientStyle::gstTopLeft);
    const TSnapshot background(panel);
    auto& box = Make<TRYXScrollBox>(panel, Bounds(40, 30, 120, 90));
    box.Bevel().SetMode(TRYXBevelMode::bmStandard);
    box.Bevel().SetStandardStyle(TRYXBorderStyle::lsNone);
    Make<TPanel>(box, Bounds(0, 0, 400, 400));
    box.SetTransparent(true);
    ASSERT_TRUE(box.ScrollBarsVisible());
    const TSize corner(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    const TPoint at(120 - corner.Width, 90 - corner.Height);
    EXPECT_EQ(TSnapshot::OfFrame(box).Part(TRect(at, corner)), background.Part(TRect(at + TPoint(40, 30), corner)));
}

TEST_F(ScrollBoxTest, WithoutABackgroundBehindItATransparentBoxIsFilledAsAnyOther) {
    Box.SetColor(clRed);
    Box.SetTransparent(true);
    EXPECT_FALSE(Box.CheckOptimized());
    EXPECT_EQ(TSnapshot(Box).Count(clRed), Box.ClientRect().Width() * Box.ClientRect().Height());
}

TEST_F(ScrollBoxTest, ATransparentBoxPaintsInTheEraseToo_UnlessItHoldsTwoChildren) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 300, 200));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    Box.SetParent(&panel);
    Box.SetTransparent(true);
    TakePaints();
    for (const auto& [children, paints] : {std::pair(1, 2), std::pair(2, 1)}) {
        while (static_cast<int>(Box.Controls().size()) < children) Make<TPanel>(Box, Bounds(0, 0, 10, 10));
        TakePaints();
        Box.Invalidate();
        EXPECT_EQ(TakePaints(), paints) << children;
    }
}

TEST_F(ScrollBoxTest, WhileTransparentItRepaintsEveryDeltaScrollsAndWhenTheScrollEnds) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 300, 200));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    Box.SetParent(&panel);
    Box.SetHeight(100);
    AddTallChild(Box);
    Box.SetTransparent(true);
    Box.SetDelta(3);
    Box.SetDelta(0);
    EXPECT_EQ(Box.Delta(), 3);
    std::string seen;
    for (int step = 0; step < 7; ++step) seen += ScrollRepaintsAll(SB_LINEDOWN) ? "1" : "0";
    seen += ScrollRepaintsAll(SB_ENDSCROLL) ? "1" : "0";
    EXPECT_EQ(seen, "00100101");

    Box.SetInstantUpdate(false);
    seen.clear();
    for (const UINT code : {SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL})
        seen += ScrollRepaintsAll(code) ? "1" : "0";
    EXPECT_EQ(seen, "00001");

    // An opaque box only paints what comes into view.
    Box.SetTransparent(false);
    EXPECT_FALSE(ScrollRepaintsAll(SB_ENDSCROLL));
}

TEST_F(ScrollBoxTest, InADesignerTheFrameCountsAsClientArea) {
    Box.Bevel().SetMode(TRYXBevelMode::bmStandard);
    Box.Bevel().SetStandardStyle(TRYXBorderStyle::lsDoubleLowered);
    const TPoint frame = Box.ClientToScreen(TPoint(-1, 5));
    const auto hit = [&] { return SendMessageA(Box.Handle(), WM_NCHITTEST, 0, MAKELPARAM(frame.X, frame.Y)); };
    EXPECT_NE(hit(), HTCLIENT);
    Box.SetDesigning(true);
    EXPECT_EQ(hit(), HTCLIENT);
}

}  // namespace
}  // namespace ryx::test
