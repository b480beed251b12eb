/*
 * Checks how a scroll box measures its children, limits its position and answers scroll codes, the
 * wheel and streaming. The fixture puts one panel far below the visible part, and the tests read
 * the result in three places: the bar object, the panel's top and, in one test, the window's own
 * scroll bar. Most tests pump the messages before they look at the bar.
 */
#include <ryx/platform/ui/scroll_box.h>

#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/panel.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A box of 100 by 80 pixels inside its border, with a child that reaches down to 200.
class ScrollBoxTest : public TFormTest {
protected:
    ScrollBoxTest() {
        Box.SetBorderStyle(TBorderStyle::bsNone);
        Box.SetBoundsRect(Bounds(10, 10, 100, 80));
        Far.SetBoundsRect(Bounds(10, 150, 30, 50));
    }

    // The order of these members matters: Far is made inside Box and Vert belongs to it, so Box
    // must be initialised first.
    TScrollBox& Box = Make<TScrollBox>();
    TPanel& Far = Make<TPanel>(Box, {});
    TControlScrollBar& Vert = Box.VertScrollBar();
};

TEST_F(ScrollBoxTest, TheRangeFollowsTheChildrenAndTheBarShowsWhenTheyReachBeyond) {
    Pump();
    // The far child starts at 150 and is 50 high, so the range is 200.
    EXPECT_EQ(Vert.Range(), 200);
    EXPECT_TRUE(Vert.IsScrollBarVisible());
    EXPECT_FALSE(Box.HorzScrollBar().IsScrollBarVisible());
    EXPECT_EQ(Box.ClientRect().Width(), 100 - GetSystemMetrics(SM_CXVSCROLL));

    Vert.SetPosition(60);
    // Scrolling moves the child itself: 150 - 60 = 90.
    EXPECT_EQ(Far.Top(), 90);
    EXPECT_EQ(Vert.Range(), 200);  // measured where the child lies unscrolled

    // A child that moves back within reach takes the bar away, and what was scrolled comes back.
    Far.SetTop(Far.Top() - 150);
    // Position 60 and top 90 give the unscrolled top of 150; less the move of 150 and plus the
    // height of 50 that makes a range of 50, which fits in the 80 pixels of the box.
    EXPECT_EQ(Vert.Range(), 60 + 90 - 150 + 50);
    EXPECT_FALSE(Vert.IsScrollBarVisible());
    EXPECT_EQ(Vert.Position(), 0);
    EXPECT_EQ(Far.Top(), 0);
}

TEST_F(ScrollBoxTest, ThePositionStaysWithinTheRange) {
    Pump();
    // The last position still shows a full client area: 200 - 80 = 120 while no horizontal bar
    // takes height away.
    const int limit = 200 - Box.ClientRect().Height();
    struct TCase {
        int Set;
        int Expected;
    };
    for (const TCase step : {TCase{-5, 0}, {30, 30}, {500, limit}, {limit - 1, limit - 1}}) {
        Vert.SetPosition(step.Set);
        EXPECT_EQ(Vert.Position(), step.Expected) << step.Set;
        EXPECT_EQ(Far.Top(), 150 - step.Expected) << step.Set;
        EXPECT_EQ(GetScrollPos(Box.Handle(), SB_VERT), step.Expected) << step.Set;
    }
}

TEST_F(ScrollBoxTest, TheBarsScrollCodesMoveByLinePageAndThumb) {
    Pump();
    const int page = Box.ClientRect().Height();
    const int limit = 200 - page;
    struct TCase {
        WPARAM Code;
        int Expected;
    };
    // Each step starts where the one before it ended, so the order counts. With a page of 80 and a
    // limit of 120 the positions are 8, 88, 80, 120, 40, 0 and 0.
    for (const TCase step : {TCase{SB_LINEDOWN, 8},
                             {SB_PAGEDOWN, 8 + page},
                             {SB_LINEUP, page},
                             {SB_BOTTOM, limit},
                             {SB_PAGEUP, limit - page},
                             {SB_TOP, 0},
                             {SB_ENDSCROLL, 0}}) {
        Box.Perform(WM_VSCROLL, step.Code);
        EXPECT_EQ(Vert.Position(), step.Expected) << step.Code;
    }
}

TEST_F(ScrollBoxTest, TheWheelScrollsTheBoxFromAGraphicChildThatDoesNotTakeIt) {
    auto& dot = Make<TGraphicProbe>(Box, Bounds(5, 5, 20, 20));
    Pump();
    UINT lines = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // A notch moves by the system's number of wheel lines at 8 pixels each, so 3 lines make 24
    // pixels.
    const int notch = static_cast<int>(lines) * 8;
    Box.SetFocus();

    TurnWheel(dot, -WHEEL_DELTA);
    EXPECT_EQ(Vert.Position(), notch);
    // A fine wheel scrolls once its turns make a notch.
    TurnWheel(Box, -WHEEL_DELTA / 2);
    EXPECT_EQ(Vert.Position(), notch);
    TurnWheel(Box, -WHEEL_DELTA / 2);
    EXPECT_EQ(Vert.Position(), 2 * notch);
    // Two notches up undo the one turned over the dot and the one made of two halves.
    TurnWheel(Box, 2 * WHEEL_DELTA);
    EXPECT_EQ(Vert.Position(), 0);
}

TEST_F(ScrollBoxTest, ASystemControlThatCannotScrollPassesTheWheelOn) {
    auto& edit = Make<TEdit>(Box, Bounds(5, 5, 60, 20));
    Pump();
    edit.SetFocus();
    TurnWheel(edit, -WHEEL_DELTA);
    EXPECT_GT(Vert.Position(), 0);
}

TEST_F(ScrollBoxTest, AControlThatTakesTheWheelKeepsItFromTheBox) {
    struct TTaker : TWindowProbe {
        using TWindowProbe::TWindowProbe;
        int Turned = 0;
        // Returning true claims the turn, so the box does not scroll. Notches are signed: two
        // turns down arrive as -2.
        bool MouseWheel(TShiftState, int notches, TPoint) override {
            Turned += notches;
            return true;
        }
    };
    auto& taker = Make<TTaker>(Box, Bounds(5, 5, 40, 40));
    Pump();
    taker.SetFocus();
    TurnWheel(taker, -2 * WHEEL_DELTA);
    EXPECT_EQ(taker.Turned, -2);
    EXPECT_EQ(Vert.Position(), 0);
}

TEST_F(ScrollBoxTest, AMeasuredRangeIsNotStoredAndAGivenOneIs) {
    Pump();
    const std::unique_ptr<TForm> measured = RoundTrip(Form());
    // The box is the form's only direct child, so it is the first control of the copy.
    const auto& box = dynamic_cast<TScrollBox&>(*measured->Controls().front());
    EXPECT_TRUE(box.AutoScroll());
    EXPECT_EQ(FormText(Form()).find("Range"), std::string::npos);
}

TEST_F(ScrollBoxTest, AGivenRangeTurnsAutoScrollOffAndTheBarsStream) {
    // Setting a range by hand ends the measuring. 400 is wider than the box's 100 pixels, so the
    // horizontal bar shows although no child reaches that far.
    Box.HorzScrollBar().SetRange(400);
    EXPECT_FALSE(Box.AutoScroll());
    Pump();
    EXPECT_TRUE(Box.HorzScrollBar().IsScrollBarVisible());
    Box.HorzScrollBar().SetPosition(50);
    Vert.SetVisible(false);

    const std::unique_ptr<TForm> copy = RoundTrip(Form());
    const auto& box = dynamic_cast<TScrollBox&>(*copy->Controls().front());
    EXPECT_FALSE(box.AutoScroll());
    EXPECT_EQ(box.HorzScrollBar().Range(), 400);
    EXPECT_EQ(box.HorzScrollBar().Position(), 50);
    EXPECT_FALSE(box.VertScrollBar().Visible());
}

}  // namespace
}  // namespace ryx::test
