/*
 * Checks the progress meter: the arithmetic of its range, the plain and the segmented bar, its
 * sizing, captions, owner drawing and storage in a form. Setters change the range, the user value
 * or the position, and Values shows all of them in one string, so side effects on the others are
 * seen too. Drawing is compared through Inside, which leaves out the bevel. The expected numbers
 * rest on rounding halves to the even neighbour, for percentages as well as for pixels and
 * segments.
 */
#include <ryx/controls/graphic/meters/progress.h>

#include <ryx/platform/runtime/format.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXMeterDirection;
using enum TRYXMeterTextOptions;
using enum TRYXProgressStyle;

class Progress : public TFormTest {
protected:
    /// Leaves the bar an area of this size.
    void SetInside(int width, int height) { Meter.SetSize(width + 2, height + 2); }

    // BeveledRect leaves out the bevel of one pixel on each side, so coordinates in the tests
    // start at the bar's own area.
    TSnapshot Inside() { return TSnapshot(Meter).Part(Meter.BeveledRect()); }

    void SetSegments(int count, int hSpace, int vSpace) {
        Meter.SmallBar().SetBarCount(count);
        Meter.SmallBar().SetHSpace(hSpace);
        Meter.SmallBar().SetVSpace(vSpace);
    }

    /// Minimum, user value, maximum and position.
    static std::string Values(const TRYXBaseMeter& meter) {
        return Format("%d %d %d %d%%", meter.MinValue(), meter.UserValue(), meter.MaxValue(), meter.Position());
    }

    // Tests that set no segments use the defaults, 10 segments with gaps of 3, in a range from 0
    // to 100.
    TRYXProgress& Meter = Make<TRYXProgress>();
};

TEST_F(Progress, TheRangeStaysOrderedAndHoldsTheUserValue) {
    Meter.SetUserValue(50);
    Meter.SetMaxValue(10);
    EXPECT_EQ(Values(Meter), "0 10 10 100%");
    // A limit equal to the other one is ignored, and so is a user value outside the range: were -1
    // clamped, the value would now be 0 instead of 10.
    Meter.SetMinValue(10);
    Meter.SetMaxValue(0);
    Meter.SetUserValue(11);
    Meter.SetUserValue(-1);
    EXPECT_EQ(Values(Meter), "0 10 10 100%");
    // A maximum below the minimum swaps roles with it: -5 becomes the minimum, the old minimum 0
    // the maximum, and the user value 10 is pulled down to 0. A minimum above the maximum works
    // the same way round below.
    Meter.SetMaxValue(-5);
    EXPECT_EQ(Values(Meter), "-5 0 0 100%");
    Meter.SetUserValue(-4);
    Meter.SetMinValue(8);
    EXPECT_EQ(Values(Meter), "0 0 8 0%");
}

TEST_F(Progress, PositionAndUserValueFollowEachOtherWithHalvesToEven) {
    Meter.SetMaxValue(3);
    Meter.SetUserValue(1);
    EXPECT_EQ(Meter.Position(), 33);
    // Half of 3 is 1.5, which rounds to 2.
    Meter.SetPosition(50);
    EXPECT_EQ(Meter.UserValue(), 2);
    Meter.SetPosition(150);
    EXPECT_EQ(Values(Meter), "0 3 3 100%");

    Meter.SetMaxValue(200);
    // In a range of 200 the value 1 is 0.5% and rounds to 0, while 3 is 1.5% and rounds to 2.
    // Values outside the range end at 0 or 100.
    EXPECT_THAT((std::array{Meter.GetPercentValue(1), Meter.GetPercentValue(3), Meter.GetPercentValue(-7),
                            Meter.GetPercentValue(INT_MAX)}),
                testing::ElementsAre(0, 2, 0, 100));

    // This range spans 4294967295, more than an int holds, so the calculation needs a wider type.
    // The user value 3 lies almost exactly in its middle.
    Meter.SetMinValue(INT_MIN);
    Meter.SetMaxValue(INT_MAX);
    EXPECT_EQ(Meter.Position(), 50);
    Meter.SetPosition(100);
    EXPECT_EQ(Meter.UserValue(), INT_MAX);
}

TEST_F(Progress, SteppingStopsAtTheEndsAndLeavesTheUserValue) {
    Meter.SetPosition(20);
    // Sub, Add and the steps move the position alone: 20 - 30 stops at 0, two steps of 45 give 90,
    // adding 30 stops at 100, and a step back gives 55. The user value stays at 20 throughout.
    Meter.Sub(30);
    EXPECT_EQ(Values(Meter), "0 20 100 0%");
    Meter.SetStep(45);
    Meter.StepAdd();
    Meter.StepAdd();
    EXPECT_EQ(Meter.Position(), 90);
    Meter.Add(30);
    Meter.StepSub();
    EXPECT_EQ(Values(Meter), "0 20 100 55%");
}

TEST_F(Progress, ThePlainBarGrowsInItsDirection) {
    // At 29% the bar is 29 of 100 pixels wide, or 14.5 of 50 high, which rounds to the even 14.
    // The reverse directions measure from the far edge, so 50 - 14 = 36 is the top.
    const std::pair<TRYXMeterDirection, TRect> cases[] = {{mdHorizontal, {0, 0, 29, 50}},
                                                          {mdVertical, {0, 0, 100, 14}},
                                                          {mdHorizontalReverse, {71, 0, 100, 50}},
                                                          {mdVerticalReverse, {0, 36, 100, 50}}};
    Meter.SetStyle(pgBar);
    SetInside(100, 50);
    Meter.SetPosition(29);
    for (const auto& [direction, bar] : cases) {
        Meter.SetDirection(direction);
        EXPECT_EQ(Inside().BoundsOf(clNavy), bar) << EnumName(direction);
    }
}

TEST_F(Progress, ThePlainBarHasAFrameOnceItHasStarted) {
    Meter.SetStyle(pgBar);
    SetInside(6, 3);
    Meter.SetBarColor(clRed);
    Meter.SetBar3D(TRYXBorderStyle::lsSingleRaised);
    EXPECT_EQ(Inside().Count(clSilver), 18);
    // 70% of 6 is 4.2, so the bar is 4 wide. Its frame takes the outer pixels and leaves 2 in red.
    Meter.SetPosition(70);
    EXPECT_TRUE(LooksLike(Meter, R"(
        sssssss?
        s???s..W
        s?RRs..W
        s?sss..W
        ?WWWWWWW)"));
}

TEST_F(Progress, SegmentsLightInTheirDirectionAndTakeTheirColoursFromTheEvent) {
    // Across 10 pixels, 3 segments with gaps of 1 are (10 - 3) / 3 = 2 long, and across 7 they are
    // 1 long. At 67%, 2.01 segments round to 2 lit ones. Segment 0 is the one where the bar
    // starts, so it moves to the far end in the reverse directions.
    const std::tuple<TRYXMeterDirection, TSize, const char*> cases[] = {
        {mdHorizontal, {10, 3}, ".......... .RR.NN.... .........."},
        {mdHorizontalReverse, {10, 3}, ".......... ....NN.RR. .........."},
        {mdVertical, {3, 7}, "... .R. ... .N. ... ... ..."},
        {mdVerticalReverse, {3, 7}, "... ... ... .N. ... .R. ..."},
    };
    SetSegments(3, 1, 1);
    Meter.SetPosition(67);
    Meter.OnGetColor = [](TObject*, int segment, TColor& color) { color = segment == 0 ? clRed : color; };
    // The handler is already set, but only pgSmallBarColor asks it for colours.
    EXPECT_EQ(Inside().Count(clRed), 0);
    Meter.SetStyle(pgSmallBarColor);
    for (const auto& [direction, size, picture] : cases) {
        Meter.SetDirection(direction);
        SetInside(size.Width, size.Height);
        EXPECT_TRUE(LooksLike(Inside(), picture)) << EnumName(direction);
    }
}

TEST_F(Progress, HalfASegmentRoundsToEven) {
    // A segment is (43 - 30) / 10 = 1 pixel long and 7 - 2 * 3 = 1 high, so counting navy pixels
    // counts lit segments. 15% is 1.5 segments and lights 2, but 45% is 4.5 and lights 4.
    SetInside(43, 7);
    for (const auto& [position, lit] : {std::pair{15, 2}, {45, 4}, {55, 6}, {100, 10}}) {
        Meter.SetPosition(position);
        EXPECT_EQ(Inside().Count(clNavy), lit) << position;
    }
}

TEST_F(Progress, AFullMeterEndsItsSegmentsAtTheirLastShare) {
    // A segment is (width - count * gap) / count long, and each has its gap before it. So a meter of any other width
    // ends its last segment at the edge, and one that sizes itself keeps a gap after it too.
    const auto segments = [](int count, int length, bool lastGap) {
        std::string row;
        for (int segment = 0; segment < count; ++segment) row += std::string(3, '.') + std::string(length, '#');
        return row + (lastGap ? "..." : "");
    };
    const struct {
        int Count;
        bool Autosize;
        std::string Row;
    } cases[] = {
        {10, false, segments(10, 21, false)},
        {20, false, segments(20, 9, false)},
        {10, true, segments(10, 21, true)},
        {20, true, segments(20, 9, true)},
    };
    for (const auto& [count, autosize, row] : cases) {
        SetSegments(count, 3, 3);
        Meter.SmallBar().SetAutosize(autosize);
        // With autosize the inside grows from 240 to 243: 10 * (21 + 3) + 3, or 20 * (9 + 3) + 3.
        // The size is therefore set again for each case.
        SetInside(240, 24);
        Meter.SetPosition(100);
        const TSnapshot inside = Inside();
        std::string shown;
        for (int x = 0; x < inside.Width(); ++x) shown += inside.At(x, 12) == clNavy ? '#' : '.';
        EXPECT_EQ(shown, row) << count << (autosize ? " sized" : "");
        EXPECT_EQ(inside.BoundsOf(clNavy).Top, 3);
        EXPECT_EQ(inside.BoundsOf(clNavy).Bottom, 21);
    }
}

TEST_F(Progress, SegmentsWithoutRoomMergeAndNoneAreNotDrawn) {
    Meter.SmallBar().SetAutosize(false);
    Meter.SetDirection(mdHorizontalReverse);
    // Ten gaps of 3 leave 4 pixels of 34 for ten segments, and fewer than none of 20, so the lit
    // half is drawn as one bar. In this direction it lies on the right: from 20 to 31, or from 13
    // to 17.
    for (const int width : {34, 20}) {
        SetInside(width, 10);
        Meter.SetPosition(0);
        EXPECT_EQ(Inside().Count(clNavy), 0);
        Meter.SetPosition(50);
        EXPECT_EQ(Inside().BoundsOf(clNavy), TRect(width / 2 + 3, 3, width - 3, 7));
    }
    // The segment length is a division by the count, so 0 needs its own path: nothing is drawn and
    // the width stays at 20 + 2.
    Meter.SmallBar().SetBarCount(0);
    Meter.SmallBar().SetAutosize(true);
    EXPECT_EQ(Inside().Count(clNavy), 0);
    EXPECT_EQ(Meter.Width(), 22);
}

TEST_F(Progress, SizesItselfToItsSegmentsUnlessAligned) {
    Pump();
    EXPECT_EQ(Meter.Width(), 7 * 10 + 3 + 2);
    Meter.SetHeight(100);
    Meter.SetDirection(mdVertical);
    Pump();
    // Inside the 100 pixels 98 remain, and (98 - 30) / 10 gives segments of 6. With their gaps,
    // the last gap and the bevel that makes 95.
    EXPECT_EQ(Meter.Height(), 9 * 10 + 3 + 2);
    Meter.SetAlign(TAlign::alLeft);
    EXPECT_FALSE(Meter.CorrectBounds());
}

TEST_F(Progress, FewSegmentsWithWideGapsDoNotMakeItGrow) {
    Meter.SmallBar().SetBarCount(3);
    Meter.SetWidth(80);
    Meter.SetPosition(100);
    // The inside of 78 already fits as 3 * (22 + 3) + 3 and must be kept. Dividing (78 - 9) / 3
    // would give 23 and ask for 81, which in turn would give 24 and ask for 84, so the meter would
    // grow at each correction.
    ASSERT_FALSE(Meter.CorrectBounds());
    EXPECT_EQ(Inside().BoundsOf(clNavy), TRect(3, 3, 75, 15));
    Meter.SetWidth(81);
    EXPECT_TRUE(Meter.CorrectBounds());
    EXPECT_FALSE(Meter.CorrectBounds());
    EXPECT_EQ(Meter.Width(), 83);
}

TEST_F(Progress, RedrawsAtOnceButOnlyForHalfASegmentOrANewFigure) {
    Meter.SetStyle(pgSmallBarColor);
    Meter.SetPosition(10);
    Pump();
    Meter.OnGetColor = [&] { Log.Add(std::to_string(Meter.Position())); };
    // Positions 9 to 6 and 14 all round to one lit segment, so nothing is redrawn. At 15 there are
    // two, and the handler runs once for each, inside SetPosition and without Pump.
    for (int position = 9; position >= 6; --position) Meter.SetPosition(position);
    Meter.SetPosition(14);
    EXPECT_EQ(Log.Take(), "");
    Meter.SetPosition(15);
    EXPECT_EQ(Log.Take(), "15, 15");
    // With the percentage shown, a new figure is reason enough to redraw. Log is emptied first of
    // what the change of option may have drawn.
    Meter.SetOptionsText(toPercent);
    Log.Take();
    Meter.SetPosition(14);
    EXPECT_EQ(Log.Take(), "14");
}

TEST_F(Progress, ANewPositionLeavesTheBevelAndTheControlsAboveAlone) {
    auto& above = Make<TRYXProgress>(Bounds(10, 5, 10, 10));
    above.SetStyle(pgBar);
    above.SetColor(clRed);
    Meter.SetStyle(pgBar);
    Pump();
    // The lime pixel lies on the bevel and would vanish if the bevel were painted again.
    Meter.Canvas().SetPixel(0, 5, clLime);
    Meter.SetPosition(100);
    EXPECT_EQ(Meter.Canvas().Pixel(0, 5), clLime);
    EXPECT_EQ(Meter.Canvas().Pixel(5, 10), clNavy);
    EXPECT_EQ(Meter.Canvas().Pixel(15, 10), clRed);
}

TEST_F(Progress, TheCaptionChangesColourAtTheEndOfTheBar) {
    Meter.SetStyle(pgBar);
    Meter.SetColor(clYellow);
    Meter.Font().SetColor(clRed);
    SetInside(100, 20);
    Meter.SetPosition(50);
    Meter.SetOptionsText(toPercent);
    const TSnapshot percent = Inside();
    // Over the bar the caption takes the background colour, and beyond it the colour of the bar.
    // The red of the font isn't used until SetUseFontColor.
    EXPECT_GT(percent.Part({0, 0, 50, 20}).Count(clYellow), 0);
    EXPECT_GT(percent.Part({50, 0, 100, 20}).Count(clNavy), 0);
    EXPECT_EQ(percent.Count(clRed), 0);

    Meter.SetOptionsText(toCaption);
    // The caption is still empty, so only the bar shows: 50 * 20 = 1000 pixels.
    EXPECT_EQ(Inside().Count(clNavy), 1000);
    Meter.SetCaption("50%");
    EXPECT_EQ(Inside(), percent);

    Meter.SetUseFontColor(true);
    Meter.SetAlignment(TAlignment::taLeftJustify);
    EXPECT_GT(Inside().Part({0, 0, 30, 20}).Count(clRed), 0);
}

TEST_F(Progress, TheCaptionShowsBeforeTheFirstSegment) {
    // 2% is 0.2 of a segment, so none is lit and navy pixels can only come from the caption.
    Meter.SetPosition(2);
    Meter.SetCaption("Copying");
    Meter.SetOptionsText(toCaption);
    EXPECT_GT(Inside().Count(clNavy), 0);
}

TEST_F(Progress, TheOwnerDrawsFromTheOriginAndStaysInsideTheBevel) {
    Meter.SetStyle(pgOwnerDraw);
    Meter.SetOptionsText(toPercent);
    SetInside(4, 1);
    Meter.SetPosition(25);
    Meter.OnPaint = [](TObject*, TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole) {
        EXPECT_EQ(whole, TRect(0, 0, 4, 1));
        canvas.Brush().Set(clRed);
        // The rectangle is inflated well past the bevel to show that drawing is clipped. What
        // spills over the rest is covered by the blue fill that follows.
        canvas.FillRect(filled.Inflated(9, 9));
        canvas.Brush().Set(clBlue);
        canvas.FillRect(rest);
    };
    Meter.Invalidate();
    EXPECT_TRUE(LooksLike(Meter, "sssss? sRBBBW ?WWWWW"));
}

TEST_F(Progress, AnyRangeAndAMissingBevelSurviveAFormFile) {
    Meter.SetName("Meter");
    Meter.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    for (const auto& [low, high] : {std::pair{-1000, 1000}, {-10, 0}, {-10, -5}, {200, 1200}}) {
        // The maximum goes up first, so the new minimum is below it and the setter doesn't swap
        // the two.
        Meter.SetMaxValue(INT_MAX);
        Meter.SetMinValue(low);
        Meter.SetMaxValue(high);
        Meter.SetUserValue(low + 3);
        const auto copy = RoundTrip(Form());
        auto& read = dynamic_cast<TRYXProgress&>(*copy->FindComponent("Meter"));
        EXPECT_EQ(Values(read), Values(Meter));
        EXPECT_EQ(read.BevelExt(), 0);
    }
}

}  // namespace
}  // namespace ryx::test
