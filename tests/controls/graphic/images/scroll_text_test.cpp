/*
 * Tests of a control that scrolls lines of text through its area in a number of steps. The fixture
 * holds a red "H", so that the ink can be found by its colour and compared with the same text
 * written at a computed point on a blank bitmap. Most tests start a pass, move the clock on by one
 * step at a time and look at each frame. The parameterised suite at the end runs on real timers
 * instead and pumps messages until the control has freed itself.
 */
#include <ryx/controls/graphic/images/scroll_text.h>
#include <ryx/foundation/core/ryx_application.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXScrollDirection;
using enum TRYXScrollMode;
using enum TRYXScrollStyle;
using enum TRYXTimerMode;

// Moving the clock by this much brings the next frame, as the fixture leaves the interval at its
// default.
constexpr int kStepTime = 100;
constexpr int kLineHeight = 13;

/// One red "H", with four steps through an area of 100 by 47 pixels.
class ScrollText : public TFormTest {
protected:
    // Four steps divide the vertical way of 47 + 13 = 60 pixels into 15 each, and the horizontal
    // way of 100 + 8 into 27.
    ScrollText() {
        Text.Lines().SetText("H");
        Text.Font().SetColor(clRed);
        Text.SetSteps(4);
        Pump();
    }

    TRect Ink() { return TSnapshot(Text).BoundsOf(clRed); }

    /// Where the ink of `text` lies when it is written at that point.
    TRect InkAt(int x, int y, std::string_view text = "H") {
        // The ink of a letter starts somewhere inside its cell, so expected positions are measured
        // from a real drawing in the same font. The bitmap has the size of the client area and
        // clips the text alike.
        TBitmap paper(Text.ClientRect().Size());
        paper.Canvas().Font().Assign(Text.Font());
        paper.Canvas().TextOut(x, y, text);
        return TSnapshot(paper).BoundsOf(clRed);
    }

    int WidthOf(std::string_view text) {
        // The canvas may still hold another font, which would give another width.
        Text.Canvas().Font().Assign(Text.Font());
        return Text.Canvas().TextWidth(text);
    }

    TRYXScrollText& Text = Make<TRYXScrollText>(Bounds(5, 7, 100, 47));
};

TEST_F(ScrollText, AQuarterOfTheWayInEachDirection) {
    ASSERT_EQ(WidthOf("H"), 8);
    // Each pass starts just outside the area. Upwards the text begins at 47 and stands at 47 - 15
    // = 32 after one step; from the left it begins at -8 and stands at 19. Across the way it is
    // centred, at (100 - 8) / 2 = 46 or (47 - 13) / 2 = 17.
    const struct {
        TRYXScrollDirection Direction;
        int X, Y;
    } cases[] = {
        {sdBottomToTop, 46, 45 - kLineHeight},  // The way is 47 + 13 pixels long,
        {sdTopToBottom, 46, 15 - kLineHeight},
        {sdLeftToRight, 27 - 8, 17},  // and here 100 + 8.
        {sdRightToLeft, 81 - 8, 17},
    };
    for (const auto& row : cases) {
        Text.SetDirection(row.Direction);
        Text.Execute();
        EXPECT_TRUE(Ink().Empty());
        AdvanceTime(kStepTime);
        EXPECT_EQ(Ink(), InkAt(row.X, row.Y));
    }
}

TEST_F(ScrollText, EachStyleEndsAPassInItsOwnWay) {
    // One character per frame: a dash without ink, otherwise the third of the way down where the
    // ink begins. Steps 1 to 3 write the text at 2, 17 and 32, while step 0 and step 4 lie outside
    // the area. ssLoop therefore shows two blank frames between passes, and ssLoopReverse three
    // before the text returns from below.
    const std::pair<TRYXScrollStyle, const char*> cases[] = {
        {ssLoop, "-123--123--1"}, {ssLoopReverse, "-123---321--"}, {ssOnce, "-123--------"}};
    for (const auto& [style, expected] : cases) {
        Text.SetScrollStyle(style);
        // The direction is set anew for each style, because a reversing pass may leave another one
        // behind.
        Text.SetDirection(sdTopToBottom);
        Text.Execute();
        std::string steps;
        // The clock moves in the loop's increment, so the first character stands for the starting
        // frame.
        for (; steps.size() < 12; AdvanceTime(kStepTime)) steps += Ink().Empty() ? '-' : char('1' + Ink().Top / 15);
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(Text.Scroll(), style != ssOnce);
    }
}

TEST_F(ScrollText, ReverseTurnsItRoundOnTheSpot) {
    Text.ExecuteEnh(1);
    const TRect first = Ink();
    AdvanceTime(kStepTime);
    Text.Reverse();
    // The text went from 32 to 17 and now comes back to 32, without starting a new pass.
    AdvanceTime(kStepTime);
    EXPECT_EQ(Text.Direction(), sdTopToBottom);
    EXPECT_EQ(Ink(), first);
    EXPECT_EQ(first, InkAt(46, 32));
}

TEST_F(ScrollText, AStartOutsideThePassIsItsBeginning) {
    // With four steps a pass may start at 0 to 3. Both values here lie just outside and act like
    // 0, so one step leads to 47 - 15 = 32.
    for (const int step : {-1, 4}) {
        Text.ExecuteEnh(step);
        AdvanceTime(kStepTime);
        EXPECT_EQ(Ink(), InkAt(46, 32));
    }
}

TEST_F(ScrollText, IsMeasuredAgainWhenItBecomesATicker) {
    Text.Lines().SetText("HH\nHHH");
    Text.SetDirection(sdLeftToRight);
    Text.SetAlignment(TAlignment::taLeftJustify);
    Text.ExecuteEnh(2);
    // Two lines are 26 pixels high and start at (47 - 26) / 2, rounded down to 10. The longer line
    // is 24 wide, so half of the way of 124 takes it from -24 to 38. The first line gives the top
    // edge, the second the right and lower one.
    EXPECT_EQ(Ink().Top, InkAt(38, 10).Top);
    EXPECT_EQ(Ink().BottomRight(), InkAt(38, 10 + kLineHeight, "HHH").BottomRight());

    Text.SetScrollMode(smTicker);
    Text.ExecuteEnh(2);
    // A ticker joins the lines into one, with a space after each. Halfway its left edge is at -w +
    // (100 + w) / 2 = (100 - w) / 2, where the width w includes the last space.
    EXPECT_EQ(Ink(), InkAt((100 - WidthOf("HH HHH ")) / 2, 17, "HH HHH"));
}

TEST_F(ScrollText, AlignmentShowsWithTheNextFrame) {
    Text.ExecuteEnh(1);
    Text.SetAlignment(TAlignment::taRightJustify);
    // The frame on show stays as it was, and the scrolling goes on. Only the next step uses the
    // new alignment, with the text at 100 - 8 = 92.
    EXPECT_EQ(Ink(), InkAt(46, 32));
    AdvanceTime(kStepTime);
    EXPECT_EQ(Ink(), InkAt(92, 17));
}

TEST_F(ScrollText, StaysInsideItsBevelOnItsColourOrItsParent) {
    // The block of about 240 by 260 pixels is larger than the area on all sides, so text that is
    // not clipped would cover the border.
    Text.Lines().SetLines(std::vector<std::string>(20, std::string(30, 'H')));
    Text.SetColor(clBlue);
    Text.Bevel().SetBorderInnerWidth(10);
    Text.Bevel().SetBorderColor(clLime);
    for (const bool transparent : {false, true}) {
        Text.SetTransparent(transparent);
        // In the second round this shows that changing the transparency stopped the pass started
        // in the first.
        EXPECT_FALSE(Text.Scroll());
        Text.ExecuteEnh(2);
        const TSnapshot shown(Text);
        EXPECT_EQ(shown.Count(clLime), 100 * 47 - 80 * 27);
        EXPECT_GT(shown.Count(clRed), 0);
        // Inside the border of 10 pixels remain 80 by 27. Text and background must account for all
        // of them, with no colour in between.
        EXPECT_EQ(shown.Count(clRed) + shown.Count(transparent ? clSilver : clBlue), 80 * 27);
    }
}

TEST_F(ScrollText, StartsOnlyWithSomethingToShow) {
    Text.Hide();
    Text.OnStart = Log.Handler("start");
    Text.OnScroll = Log.Handler("step");
    Text.OnStop = Log.Handler("stop");
    // Two separate obstacles follow: first a hidden control that may not show itself, then one
    // that may but has no lines. Neither reports a start.
    Text.SetMakeVisible(false);
    Text.Execute();
    Text.SetMakeVisible(true);
    Text.Lines().Clear();
    Text.Execute();
    EXPECT_EQ(Log.Take(), "");

    Text.Lines().Add("H");
    Text.SetScroll(true);
    Text.Execute();
    EXPECT_TRUE(Text.Visible());
    // The starting frame counts as a step of its own, and executing a running text stops it before
    // it starts again.
    EXPECT_EQ(Log.Take(), "start, step, stop, start, step");
}

TEST_F(ScrollText, ChangesStopIt) {
    const std::function<void()> changes[] = {
        [this] { Text.SetScroll(false); },         [this] { Text.SetDirection(sdLeftToRight); },
        [this] { Text.SetInterval(50); },          [this] { Text.SetSteps(INT_MAX); },
        [this] { Text.SetScrollStyle(ssOnce); },   [this] { Text.SetScrollMode(smTicker); },
        [this] { Text.SetTimerMode(tmThreaded); },
    };
    for (const auto& change : changes) {
        Text.Execute();
        // A step count of zero is ignored, so the pass must still be running before the change
        // under test is made.
        Text.SetSteps(0);
        ASSERT_TRUE(Text.Scroll());
        change();
        // The changes add up from round to round; the number printed on failure is the index of
        // the one at fault.
        EXPECT_FALSE(Text.Scroll()) << &change - changes;
    }
}

TEST_F(ScrollText, AHandlerMayChangeTheTextOfEachFrame) {
    Text.OnScroll = [this] { Text.Lines().Add("H"); };
    Text.Execute();
    AdvanceTime(2 * kStepTime);
    // The starting frame and two steps add three lines to the first one.
    EXPECT_EQ(Text.Lines().Count(), 4);
}

TEST_F(ScrollText, EmptyLinesStayEmptyInAFormFile) {
    auto& fresh = Make<TRYXScrollText>();
    // A new control begins with its class name as text. Cleared lines have to be stored as empty,
    // or reading would bring that text back.
    EXPECT_EQ(fresh.Lines().Text(), "TRYXScrollText\r\n");
    fresh.Lines().Clear();
    EXPECT_TRUE(RoundTrip(fresh)->Lines().Empty());
}

class ScrollTextTimer : public ScrollText, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Each, ScrollTextTimer, testing::Values("tmGlobalTimer", "tmHiTimer", "tmThreaded"));

TEST_P(ScrollTextTimer, RunsAPassFromAFormFileAndMayBeFreedAtItsEnd) {
    // The fixture's control goes first, so that the timer pool counts only the one read below. Its
    // reference, and the helpers that use it, are dead from here on.
    Text.Free();
    ReadFormText(std::string(R"(
        object Form: TForm
          object News: TRYXScrollText
            Interval = 50
            Lines.Strings = ('H')
            ScrollStyle = ssOnce
            Steps = 2
            TimerMode = )") +
                     GetParam() + " end end",
                 Form());
    Pump();
    const TWeakPtr<TRYXScrollText> news(&Form().Component<TRYXScrollText>("News"));
    // Only the global timer mode takes an entry in the shared pool, and it does so before the text
    // is executed.
    EXPECT_EQ(RYXApplication().TimerPool().Count(), news->TimerMode() == tmGlobalTimer ? 1 : 0);
    news->OnScroll = [&] {
        // The pixels come from the window itself, since the question is what is on screen when the
        // handler runs.
        const TClientDC window(Form().Handle());
        Log.Add(TSnapshot(window, news->BoundsRect()).Count(clBlack) > 0 ? "in" : "out");
    };
    // The control is freed from inside its own handler, so nothing may touch it after that call.
    // The weak pointer turns null and ends the waiting.
    news->OnStop = [&] { news->Free(); };
    news->Execute();
    EXPECT_TRUE(PumpUntil([&] { return !news; }));
    // Two steps give a frame before, in the middle of and after the area; a last call follows
    // before the stop.
    EXPECT_EQ(Log.Take(), "out, in, out, out");
    EXPECT_EQ(RYXApplication().TimerPool().Count(), 0);
}

}  // namespace
}  // namespace ryx::test
