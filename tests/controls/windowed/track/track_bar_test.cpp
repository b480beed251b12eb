/*
 * Tests a track bar: how range, position, thumb and ticks are laid out in pixels, and how keys,
 * wheel, mouse, time and form files change the position. The fixture logs the position from
 * OnChange, so the log shows the values reported and also that an unchanged position reports
 * nothing. Mouse tests press, move and release in separate steps and advance the time for repeated
 * paging, while drawing tests compare snapshots or count pixels of a marker colour. The setters
 * refuse a range end that meets or passes the other end, so the order of the two calls matters
 * when a test shifts the range.
 */
#include <ryx/controls/windowed/track/track_bar.h>

#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/components/class_registry.h>

#include "support/test_bed.h"

#include <climits>
#include <set>

namespace ryx::test {
namespace {

using enum TRYXOrientation;
using enum TRYXTickMarks;
using enum TRYXTickStyle;
using enum TRYXThumbStyle;
using enum TRYXTrackBarFocusStyle;

/// A horizontal bar of the default size, 220 by 35: its area is 218 wide from x = 1, the thumb 11 along and 20 across,
/// so the thumb travels 207 pixels. The track runs from y = 7 to 17.
class TrackBarTest : public TFormTest {
protected:
    TrackBarTest() {
        Bar.SetName("Bar");
        Bar.OnChange = [this](TObject*) { Log.Add(std::to_string(Bar.GetPosition())); };
        Pump();
    }

    TPoint ThumbCentre() const { return Bar.ThumbRect().Center(); }

    /// A point of the track, `x` pixels from the client area's left, or `y` from its top.
    TPoint OnTrack(int along) const {
        const TRect& track = Bar.TrackRect();
        // Along means y on a vertical bar and x on a horizontal one. The other coordinate is the
        // track's centre, so the point is on the track as long as the given one lies between its
        // ends.
        return Bar.Orientation() == toVertical ? TPoint(track.Center().X, along) : TPoint(along, track.Center().Y);
    }

    TRYXTrackBar& Bar = Make<TRYXTrackBar>(Bounds(10, 10, 220, 35));
};

TEST_F(TrackBarTest, ABarMadeInCodeHasItsThumbAndItsLayoutAtOnce) {
    auto fresh = Create<TRYXTrackBar>();
    EXPECT_EQ(fresh->BoundsRect().Size(), TSize(220, 35));
    EXPECT_TRUE(fresh->TabStop());
    EXPECT_FALSE(fresh->ControlStyle().Contains(TControlStyleFlag::csAcceptsControls));
    // An arrow of 11 by 19 pixels in a cell one row higher, twice.
    EXPECT_EQ(fresh->Thumb().Size(), TSize(22, 20));
    EXPECT_EQ(fresh->ThumbAlong(), 11);
    EXPECT_EQ(fresh->ThumbAcross(), 20);

    EXPECT_EQ(Bar.AreaRect(), TRect(1, 1, 219, 34));
    // The track ends where the thumb's centre can go: half of 11, cut to 5, from each end of the
    // area, so 1 + 5 = 6 and 219 - 5 = 214.
    EXPECT_EQ(Bar.TrackRect(), TRect(6, 7, 214, 17));
    EXPECT_EQ(Bar.ThumbRect(), TRect(1, 2, 12, 22));
    Bar.SetPosition(10);
    EXPECT_EQ(Bar.ThumbRect(), TRect(208, 2, 219, 22));
    Bar.SetPosition(5);
    EXPECT_EQ(Bar.ThumbRect().Left, 1 + 103);  // 207 * 5 div 10
    EXPECT_EQ(Log.Take(), "10, 5");
}

TEST_F(TrackBarTest, TheStandardThumbTakesItsSizeFromTheTrackWidth) {
    struct TCase {
        TRYXOrientation Orientation;
        TRYXTickMarks Marks;
        int TrackWidth;
        TSize Bitmap;
        int Along, Across;
    };
    // The bitmap holds two cells side by side, so 22 by 20 means a thumb 11 along and 20 across.
    // The horizontal arrows have an odd breadth: track widths 10 and 11 both give 11, while the
    // block for tmBoth keeps the 10. A vertical bar swaps the roles, so 38 by 12 is 19 across and
    // 12 along.
    const TCase cases[] = {
        {toHorizontal, tmBottomRight, 10, {22, 20}, 11, 20}, {toHorizontal, tmBoth, 10, {20, 18}, 10, 18},
        {toHorizontal, tmTopLeft, 11, {22, 20}, 11, 20},     {toVertical, tmBottomRight, 10, {38, 12}, 12, 19},
        {toVertical, tmBoth, 10, {36, 10}, 10, 18},          {toHorizontal, tmBottomRight, 3, {6, 12}, 3, 12},
    };
    for (const TCase& c : cases) {
        Bar.SetOrientation(c.Orientation);
        Bar.SetTickMarks(c.Marks);
        Bar.SetTrackWidth(c.TrackWidth);
        EXPECT_EQ(Bar.Thumb().Size(), c.Bitmap) << c.TrackWidth << " " << EnumName(c.Marks);
        EXPECT_EQ(std::pair(Bar.ThumbAlong(), Bar.ThumbAcross()), std::pair(c.Along, c.Across));
    }
    Bar.SetTrackWidth(2);
    EXPECT_EQ(Bar.TrackWidth(), 3);

    // Far too wide for any bitmap, whichever way the thumb points.
    for (const TRYXTickMarks marks : {tmBoth, tmBottomRight}) {
        Bar.SetTickMarks(marks);
        // The failed call must leave the old width in place, so that the bar does not end up with
        // a width that has no thumb.
        EXPECT_THROW(Bar.SetTrackWidth(INT_MAX), EOutOfResources) << EnumName(marks);
        EXPECT_EQ(Bar.TrackWidth(), 3);
    }
}

TEST_F(TrackBarTest, TheArrowPointsDownAtTheTicksAndIsSeeThroughAroundIt) {
    // Olive is the see-through colour of the thumb picture; red sets the face apart from the
    // white, grey and black edges.
    Bar.SetThumbColor(clRed);
    const TSnapshot thumb(Bar.Thumb());
    EXPECT_EQ(thumb.At(0, 0), clOlive);    // Above the outline.
    EXPECT_EQ(thumb.At(0, 2), clWhite);    // Its top left corner,
    EXPECT_EQ(thumb.At(10, 10), clBlack);  // its right edge,
    EXPECT_EQ(thumb.At(9, 10), clGray);    // the inner shadow
    EXPECT_EQ(thumb.At(5, 19), clBlack);   // and its tip.
    EXPECT_EQ(thumb.At(4, 8), clRed);
    EXPECT_EQ(thumb.At(0, 19), clOlive);
    // The second cell is checkered in the thumb's colour and white.
    EXPECT_EQ(thumb.Part(Bounds(11, 0, 11, 20)).Count(clOlive), thumb.Part(Bounds(0, 0, 11, 20)).Count(clOlive));
    const TSnapshot checkered = thumb.Part(Bounds(11 + 2, 4, 6, 8));
    EXPECT_EQ(checkered.Count(clRed), checkered.Count(clWhite));

    // On the control, the olive pixels show what lies behind.
    EXPECT_EQ(TSnapshot(Bar).At(1, 2), clSilver);
    EXPECT_EQ(TSnapshot(Bar).At(1 + 5, 2 + 19), clBlack);
}

TEST_F(TrackBarTest, TheRangeTakesOnlyAnEndBeyondTheOtherAndTakesThePositionAlong) {
    Bar.SetPosition(8);
    Log.Take();
    // An end that equals the other is refused as well: 0 against the minimum 0, and 10 against the
    // maximum 10. The four calls change nothing and log nothing.
    Bar.SetMaxValue(0);
    Bar.SetMaxValue(-3);
    Bar.SetMinValue(10);
    Bar.SetMinValue(12);
    EXPECT_EQ(std::pair(Bar.MinValue(), Bar.MaxValue()), std::pair(0, 10));
    Bar.SetMaxValue(5);
    EXPECT_EQ(Bar.GetPosition(), 5);
    Bar.SetMinValue(-5);
    Bar.SetPosition(-20);
    EXPECT_EQ(Bar.GetPosition(), -5);
    Bar.SetPosition(-5);
    Bar.SetMinValue(2);
    EXPECT_EQ(Log.Take(), "5, -5, 2");

    // A designer repaints, and hears of nothing.
    Bar.SetDesigning(true);
    Bar.SetPosition(4);
    EXPECT_EQ(Bar.GetPosition(), 4);
    EXPECT_EQ(Log.Take(), "");
    Bar.SetDesigning(false);
}

TEST_F(TrackBarTest, AFormFileMayHoldAnyRangeAndItsPositionInIt) {
    struct TCase {
        const char* Stored;
        int Min, Max, Position;
    };
    // The ends are judged together, not one by one: -10 alone would be refused against the minimum
    // 0, yet with -20 it makes a valid range. Where the minimum is not below the maximum, the bar
    // keeps 0 to 10, and the position is fitted to that range, so -1 becomes 0.
    const TCase cases[] = {
        // The maximum comes first, below the old minimum.
        {"MaxValue = -10\n MinValue = -20\n Position = -15", -20, -10, -15},
        {"MaxValue = 200\n MinValue = 100\n Position = 300", 100, 200, 200},
        {"MaxValue = 5\n MinValue = 7\n Position = 6", 0, 10, 6},
        {"MaxValue = 5\n MinValue = 5\n Position = -1", 0, 10, 0},
        {"MinValue = 10\n Position = 3", 0, 10, 3},
        // Form files take 32 bits as they stand: this maximum is -1, below the minimum.
        {"MaxValue = 4294967295\n Position = 4", 0, 10, 4},
    };
    for (const TCase& c : cases) {
        auto form = Create<TForm>();
        ReadFormText(std::string("object Form: TForm\n object Bar: TRYXTrackBar\n ") + c.Stored + "\n end\n end\n",
                     *form);
        const auto& bar = form->Component<TRYXTrackBar>("Bar");
        EXPECT_EQ(std::tuple(bar.MinValue(), bar.MaxValue(), bar.GetPosition()), std::tuple(c.Min, c.Max, c.Position))
            << c.Stored;
    }
    // A number beyond 32 bits is refused with the form file.
    for (const char* stored : {"MinValue = -2147483649", "Position = 4294967296"}) {
        auto form = Create<TForm>();
        const std::string text =
            std::string("object Form: TForm\n object Bar: TRYXTrackBar\n ") + stored + "\n end\n end\n";
        // The first number is one below INT_MIN, the second one above the largest unsigned 32-bit
        // number, which the table before still accepts.
        EXPECT_THROW(ReadFormText(text, *form), EReadError) << stored;
    }
}

TEST_F(TrackBarTest, PositionIsAlwaysWrittenAndTheRangeComesBack) {
    // The minimum goes first, because a maximum of -20 would be refused while the minimum is 0.
    Bar.SetMinValue(-30);
    Bar.SetMaxValue(-20);
    Bar.SetPosition(-25);
    auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    const auto& bar = copy->Component<TRYXTrackBar>("Bar");
    EXPECT_EQ(std::tuple(bar.MinValue(), bar.MaxValue(), bar.GetPosition()), std::tuple(-30, -20, -25));

    Bar.SetMinValue(0);
    Bar.SetMaxValue(10);
    Bar.SetPosition(0);
    EXPECT_NE(FormText(Form()).find("Position = 0"), std::string::npos);
}

TEST_F(TrackBarTest, TheKeysStepByLineAndPageAndStopAtTheEnds) {
    Bar.SetFocus();
    Bar.SetPosition(8);
    Log.Take();
    // Each key starts from the result before it. Page keys step by 2 and arrows by 1; from 8, page
    // up reaches 10 and the next two keys stay there. Home and End leave the position alone. An
    // unchanged position is not logged, so ten keys give six entries.
    const std::pair<int, int> cases[] = {
        {VK_PRIOR, 10}, {VK_PRIOR, 10}, {VK_RIGHT, 10}, {VK_LEFT, 9}, {VK_DOWN, 8},
        {VK_UP, 9},     {VK_NEXT, 7},   {VK_HOME, 7},   {VK_END, 7},  {VK_NEXT, 5},
    };
    for (const auto& [key, expected] : cases) {
        TypeKey(key);
        EXPECT_EQ(Bar.GetPosition(), expected) << key;
    }
    EXPECT_EQ(Log.Take(), "10, 9, 8, 9, 7, 5");

    // The arrows stay with the bar rather than moving the focus.
    auto& other = Make<TRYXTrackBar>(Bounds(10, 100, 220, 35));
    Bar.SetFocus();
    TypeKey(VK_DOWN);
    EXPECT_TRUE(Bar.Focused());
    EXPECT_FALSE(other.Focused());
}

TEST_F(TrackBarTest, AVerticalBarHasItsMaximumAtTheTop) {
    Bar.SetOrientation(toVertical);
    Bar.SetBounds(10, 10, 35, 220);
    Pump();
    Bar.SetFocus();
    TypeKey(VK_UP);
    EXPECT_EQ(Bar.GetPosition(), 1);
    Bar.SetPosition(10);
    // The scale runs upward: the maximum touches the area's top at 1 and the minimum its bottom at
    // 219.
    EXPECT_EQ(Bar.ThumbRect().Top, 1);
    Bar.SetPosition(0);
    EXPECT_EQ(Bar.ThumbRect().Bottom, 219);
}

TEST_F(TrackBarTest, APressOnTheTrackPagesTowardThePress) {
    struct TCase {
        TRYXOrientation Orientation;
        int Min, Max, Start;
        int Along;  ///< Where the press lies along the track.
        int Expected;
    };
    // The step is the page size of 2, toward the press. On a vertical bar a press near the top
    // raises the value: 7 becomes 9 at y = 20 and 5 at y = 200.
    const TCase cases[] = {
        {toHorizontal, 0, 10, 5, 200, 7}, {toHorizontal, 0, 10, 5, 20, 3}, {toVertical, 0, 10, 5, 20, 7},
        {toVertical, 0, 10, 5, 200, 3},   {toVertical, 5, 10, 7, 20, 9},   {toVertical, 5, 10, 7, 200, 5},
    };
    for (const TCase& c : cases) {
        Bar.SetOrientation(c.Orientation);
        c.Orientation == toVertical ? Bar.SetSize(35, 220) : Bar.SetSize(220, 35);
        // Opens the range downward first, so that the new maximum and then the new minimum are
        // accepted whatever the case before left.
        Bar.SetMinValue(-100);
        Bar.SetMaxValue(c.Max);
        Bar.SetMinValue(c.Min);
        Bar.SetPosition(c.Start);
        Pump();
        Click(Bar, OnTrack(c.Along));
        EXPECT_EQ(Bar.GetPosition(), c.Expected) << EnumName(c.Orientation) << " " << c.Min << " " << c.Along;
    }
}

TEST_F(TrackBarTest, HoldingThePressPagesEveryThreeTenthsOfASecondUntilTheThumbPassesThePointer) {
    Bar.SetPageSize(1);
    // Value 6 stands at 124 and value 7 at 144: the pointer lies between them.
    PressMouse(Bar, OnTrack(130));
    EXPECT_EQ(Log.Take(), "1");
    AdvanceTime(300);
    EXPECT_EQ(Log.Take(), "2");
    // 1200 ms hold four periods of 300, hence the four steps.
    AdvanceTime(1200);
    EXPECT_EQ(Log.Take(), "3, 4, 5, 6");
    AdvanceTime(300);
    EXPECT_EQ(Log.Take(), "7");  // Now past the pointer: this was the last.
    AdvanceTime(900);
    EXPECT_EQ(Log.Take(), "");
    ReleaseMouse();

    // Off the track the paging pauses; the release ends it.
    Bar.SetPosition(0);
    Log.Take();
    PressMouse(Bar, OnTrack(200));
    // y = 30 is below the track, which ends at 17. The button stays down, so the press is still
    // running when the pointer comes back.
    MoveMouse(Bar, TPoint(200, 30));
    AdvanceTime(900);
    EXPECT_EQ(Log.Take(), "1");
    MoveMouse(Bar, OnTrack(200));
    AdvanceTime(300);
    EXPECT_EQ(Log.Take(), "2");
    ReleaseMouse();
    AdvanceTime(900);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(TrackBarTest, TheThumbFollowsADragAndLooksCheckeredMeanwhile) {
    // A press gives the bar the focus and with it a focus mark, so the focus is set before the
    // reference picture is taken; otherwise the comparison at the end would differ.
    Bar.SetFocus();
    const TSnapshot before(Bar);
    PressMouse(Bar, ThumbCentre());
    EXPECT_TRUE(Bar.Dragging());
    // The drag look is the second cell, whose white squares replace most of the silver face.
    EXPECT_GT(TSnapshot(Bar).Part(Bar.ThumbRect()).Count(clWhite), before.Part(Bar.ThumbRect()).Count(clWhite) + 20);
    // (154 - 5) / (218 - 5) * 10 = 6.995...
    MoveMouse(Bar, TPoint(154, 12));
    EXPECT_EQ(Bar.GetPosition(), 7);
    EXPECT_EQ(Bar.ThumbRect().Left, 1 + 144);
    // A drag goes on outside the bar: points beyond either end stop at the range, and y is ignored
    // on a horizontal bar.
    MoveMouse(Bar, TPoint(400, 300));
    EXPECT_EQ(Bar.GetPosition(), 10);
    MoveMouse(Bar, TPoint(-50, 12));
    EXPECT_EQ(Bar.GetPosition(), 0);
    ReleaseMouse();
    EXPECT_FALSE(Bar.Dragging());
    EXPECT_EQ(Log.Take(), "7, 10, 0");
    // Only the thumb was drawn again, over what it had hidden.
    EXPECT_EQ(TSnapshot(Bar), before);
}

TEST_F(TrackBarTest, ALostCaptureEndsTheDragAndThePaging) {
    // Another window takes the mouse while the thumb is held, and the button comes up over there.
    Bar.SetFocus();
    const TSnapshot before(Bar);
    PressMouse(Bar, ThumbCentre());
    ASSERT_TRUE(Bar.Dragging());
    // Windows tells the bar through WM_CAPTURECHANGED that it lost the mouse. The release that
    // follows goes to the form, so the bar cannot wait for a button-up to end the drag.
    SetCapture(Form().Handle());
    ReleaseMouse();
    ReleaseCapture();
    MoveMouse(Bar, TPoint(154, 12));
    EXPECT_FALSE(Bar.Dragging());
    EXPECT_EQ(Bar.GetPosition(), 0);
    EXPECT_EQ(TSnapshot(Bar), before) << "the thumb looks as it did before the press";

    // Paging that loses the mouse stops, also with the pointer back on the track.
    PressMouse(Bar, OnTrack(200));
    EXPECT_EQ(Log.Take(), "2");
    SetCapture(Form().Handle());
    ReleaseMouse();
    ReleaseCapture();
    MoveMouse(Bar, OnTrack(200));
    AdvanceTime(900);
    EXPECT_EQ(Bar.GetPosition(), 2);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(TrackBarTest, APaintOfAPartOfTheThumbStillKeepsTheRightPixelsUnderIt) {
    // A red bar paints just before, so that the paint buffer holds red wherever the next paint draws nothing.
    auto& red = Make<TRYXTrackBar>(Bounds(10, 100, 220, 35));
    red.SetColor(clRed);
    Pump();
    red.Invalidate();
    red.Update();
    // This strip cuts through the thumb, which covers x = 1 to 12. The pixels kept for the place
    // under the thumb must be right beyond x = 6 too, where this paint is clipped, because the
    // drag then uncovers them.
    Bar.InvalidateRect(TRect(0, 0, 6, 35));
    Bar.Update();
    PressMouse(Bar, ThumbCentre());
    MoveMouse(Bar, TPoint(154, 12));
    ReleaseMouse();
    EXPECT_EQ(TSnapshot(Bar).Count(clRed), 0);
}

TEST_F(TrackBarTest, EachTurnOfTheWheelStepsByOneWhateverTheLineSize) {
    // A line size of 4 makes a wheel step that used it stand out.
    Bar.SetLineSize(4);
    Bar.SetPosition(5);
    Log.Take();
    Bar.OnMouseWheel = [this](TObject*, int, int, int delta) { Log.Add("wheel " + std::to_string(delta)); };
    TurnWheel(Bar, -WHEEL_DELTA);
    TurnWheel(Bar, -WHEEL_DELTA);
    TurnWheel(Bar, WHEEL_DELTA);
    // A negative turn raises the value. The change is reported before OnMouseWheel, which gets
    // whole notches rather than units of 120.
    EXPECT_EQ(Log.Take(), "6, wheel -1, 7, wheel -1, 6, wheel 1");
}

TEST_F(TrackBarTest, WithoutFocusAClickMovesTheValueAndTheFocusStays) {
    auto& other = Make<TRYXTrackBar>(Bounds(10, 100, 220, 35));
    other.SetFocus();
    Bar.SetFocusStyle(tbNoFocus);
    Click(Bar, OnTrack(200));
    EXPECT_EQ(Bar.GetPosition(), 2);
    EXPECT_TRUE(other.Focused());
    Bar.SetFocusStyle(tbInvisibleFocus);
    Click(Bar, OnTrack(200));
    EXPECT_TRUE(Bar.Focused());

    auto form = Create<TForm>();
    ReadFormText("object Form: TForm\n object Bar: TRYXTrackBar\n FocusStyle = tbNoFocus\n end\n end\n", *form);
    EXPECT_FALSE(form->Component<TRYXTrackBar>("Bar").TabStop());
}

TEST_F(TrackBarTest, WideRangesNeitherOverflowNorWrap) {
    // 207 * 10,000,000 is beyond 32 bits.
    Bar.SetMaxValue(10'000'000);
    Bar.SetPosition(5'000'000);
    EXPECT_EQ(Bar.ThumbRect().Left, 1 + 103);
    // The span from INT_MIN to INT_MAX is 4294967295, more than a signed 32-bit number holds, so
    // the differences behind the thumb's place need a wider type.
    Bar.SetMinValue(INT_MIN);
    Bar.SetMaxValue(INT_MAX);
    Bar.SetPosition(INT_MAX);
    EXPECT_EQ(Bar.ThumbRect().Left, 1 + 207);
    Bar.SetPosition(INT_MIN);
    EXPECT_EQ(Bar.ThumbRect().Left, 1);

    Bar.SetFocus();
    // With these steps INT_MAX - 1 plus a page would not fit an int; the position has to stop at
    // the end of the range instead.
    Bar.SetPageSize(INT_MAX);
    Bar.SetLineSize(INT_MAX);
    Bar.SetPosition(INT_MAX - 1);
    TypeKey(VK_PRIOR);
    EXPECT_EQ(Bar.GetPosition(), INT_MAX);
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Bar.GetPosition(), INT_MAX);
    TurnWheel(Bar, -WHEEL_DELTA);
    EXPECT_EQ(Bar.GetPosition(), INT_MAX);
    Bar.SetPosition(INT_MIN + 1);
    TypeKey(VK_NEXT);
    EXPECT_EQ(Bar.GetPosition(), INT_MIN);
    // A negative page size turns the direction: page down subtracts -1 and so goes up by one.
    Bar.SetPageSize(-1);
    TypeKey(VK_NEXT);
    EXPECT_EQ(Bar.GetPosition(), INT_MIN + 1);
}

TEST_F(TrackBarTest, TheTicksEndAtTheLargestIntegerAndAWideRangeDrawsOneForEachColumn) {
    Bar.SetTickStyle(tsOwnerDraw);
    Bar.SetMaxValue(INT_MAX);
    Bar.SetMinValue(INT_MAX - 5);
    Bar.SetTickGap(3);
    Bar.OnDrawTick = [this](TObject*, TCanvas&, int value, const TPoint&) { Log.Add(std::to_string(value)); };
    // Drops the event from raising the minimum, which pulled the position along.
    Log.Take();
    Bar.Invalidate();
    Pump();
    // With a gap of 3 the next tick would be at INT_MAX + 1, so the walk over the values has to
    // end without wrapping round.
    EXPECT_EQ(Log.Take(), std::to_string(INT_MAX - 5) + ", " + std::to_string(INT_MAX - 2));

    Bar.OnDrawTick = {};
    Bar.SetTickStyle(tsAuto);
    Bar.SetTickColor(clRed);
    Bar.SetTickGap(-1);
    Bar.SetMinValue(INT_MIN);
    Pump();
    // From x = 1 + 5 to 1 + 5 + 207, in the last row of the area.
    const TSnapshot row = TSnapshot(Bar).Part(TRect(0, 33, 220, 34));
    // Columns 6 to 213 are the places the thumb's centre can take, 207 + 1 in number.
    EXPECT_EQ(row.Count(clRed), 208);
    EXPECT_EQ(row.BoundsOf(clRed), TRect(6, 0, 214, 1));
}

TEST_F(TrackBarTest, OwnerDrawnTicksComeOnceForEachValueOrOnceForEachPixelWhereValuesCrowd) {
    // The thumb travels 207 pixels: ticks have 208 places.
    struct TCase {
        int Min, Max, Gap;
        int Events;
    };
    // Ticks start at the minimum: 0 to 99 by 3 gives 33 + 1 = 34. A gap of -1 counts as 1 in these
    // cases. More than 208 ticks are cut to one for each pixel, so the 301 values of 0 to 300 give
    // 208, and so do the 10,001 ticks that a gap of 1000 would make.
    const TCase cases[] = {
        {0, 100, -1, 101},           {0, 99, 3, 34},           {0, 207, -1, 208},
        {0, 300, -1, 208},           {0, 10'000'000, -1, 208}, {0, 10'000'000, 1000, 208},
        {INT_MIN, INT_MAX, -1, 208},
    };
    int events = 0;
    std::set<int> columns;
    Bar.SetTickStyle(tsOwnerDraw);
    Bar.OnDrawTick = [&](TObject*, TCanvas&, int, const TPoint& pos) {
        ++events;
        columns.insert(pos.X);
    };
    for (const TCase& c : cases) {
        Bar.SetMinValue(INT_MIN);
        Bar.SetMaxValue(c.Max);
        Bar.SetMinValue(c.Min);
        Bar.SetTickGap(c.Gap);
        Pump();
        events = 0;
        columns.clear();
        Bar.Invalidate();
        Pump();
        EXPECT_EQ(events, c.Events) << c.Min << " " << c.Max << " " << c.Gap;
        // As many different columns as events means that no pixel column got two ticks.
        EXPECT_EQ(std::ssize(columns), c.Events) << c.Min << " " << c.Max << " " << c.Gap;
    }
}

TEST_F(TrackBarTest, TicksStandWhereTheThumbsCentreStandsForTheirValue) {
    Bar.SetOrientation(toVertical);
    Bar.SetBounds(10, 10, 35, 220);
    Bar.SetTickGap(3);
    Bar.SetTickStyle(tsOwnerDraw);
    Bar.OnDrawTick = [this](TObject*, TCanvas&, int value, const TPoint& pos) {
        Log.Add(std::to_string(value) + " " + std::to_string(pos.X) + "," + std::to_string(pos.Y));
    };
    Pump();
    // The thumb is 12 along, so it travels 218 - 12 = 206; value v lies 206 * v / 10 above the bottom.
    EXPECT_EQ(Log.Take(), "0 28,213, 3 28,152, 6 28,90, 9 28,28");
    Bar.OnChange = {};
    Bar.SetPosition(6);
    EXPECT_EQ(Bar.ThumbRect().Center().Y, 90);
    Log.Take();

    // A block thumb of 10 along travels 208, and each value has a tick on both sides, the left one first.
    Bar.SetTickMarks(tmBoth);
    // Lowers the position from 6 to 3, and with a gap of 3 leaves ticks at 0 and 3. They stand at
    // y = 214 and 214 - 208 = 6.
    Bar.SetMaxValue(3);
    Log.Take();
    Bar.Invalidate();
    Pump();
    EXPECT_EQ(Log.Take(), "0 1,214, 0 28,214, 3 1,6, 3 28,6");
}

TEST_F(TrackBarTest, ACustomThumbComesFromABitmapOrAnImageListAndAnEmptyOneEndsIt) {
    // Two cells of 8 by 10: the left one is the normal look, and the right one is shown while the
    // bar is disabled, as the red count below proves.
    TBitmap custom(TSize(16, 10));
    custom.Canvas().Brush().Set(clBlue);
    custom.Canvas().FillRect(Bounds(0, 0, 8, 10));
    custom.Canvas().Brush().Set(clRed);
    custom.Canvas().FillRect(Bounds(8, 0, 8, 10));
    custom.Canvas().SetPixel(0, 9, clLime);  // The bottom left pixel is the see-through colour.
    Bar.SetThumb(custom);
    EXPECT_EQ(Bar.ThumbStyle(), tsCustom);
    EXPECT_EQ(std::pair(Bar.ThumbAlong(), Bar.ThumbAcross()), std::pair(8, 10));
    ASSERT_NE(Bar.GetThumb(), nullptr);
    Pump();
    const TRect thumb = Bar.ThumbRect();
    EXPECT_EQ(TSnapshot(Bar).Part(thumb).Count(clBlue), 8 * 10 - 1);
    Bar.SetEnabled(false);
    EXPECT_EQ(TSnapshot(Bar).Part(thumb).Count(clRed), 8 * 10);
    Bar.SetEnabled(true);
    EXPECT_NE(FormText(Form()).find("Thumb.Data"), std::string::npos);

    // An empty picture leads back to the standard thumb, and GetThumb then returns null, which
    // goes with the thumb's absence from the form text.
    Bar.SetThumb(TBitmap());
    EXPECT_EQ(Bar.ThumbStyle(), tsStandard);
    EXPECT_EQ(Bar.Thumb().Size(), TSize(22, 20));
    EXPECT_EQ(Bar.GetThumb(), nullptr);
    EXPECT_EQ(FormText(Form()).find("Thumb."), std::string::npos);

    // Choosing custom waits for a picture.
    Bar.SetThumbStyle(tsCustom);
    EXPECT_TRUE(Bar.Thumb().Empty());
    // Painting must manage without a picture until one is set.
    Pump();
    Bar.SetThumbStyle(tsStandard);
    EXPECT_EQ(Bar.Thumb().Size(), TSize(22, 20));
}

TEST_F(TrackBarTest, ACustomThumbTurnsWithTheBar) {
    Bar.SetThumb(TBitmap(TSize(16, 10)));
    Pump();
    EXPECT_EQ(Bar.ThumbRect().Size(), TSize(8, 10));
    Bar.SetOrientation(toVertical);
    Bar.SetBounds(10, 10, 35, 220);
    Pump();
    // A given picture is not turned: it keeps 8 by 10 on screen, so its height of 10 is now the
    // length along the track.
    EXPECT_EQ(Bar.ThumbRect().Size(), TSize(8, 10));
    EXPECT_EQ(std::pair(Bar.ThumbAlong(), Bar.ThumbAcross()), std::pair(10, 8));
}

TEST_F(TrackBarTest, TheTrackShowsItsColourItsFillOrWhatLiesBehind) {
    Bar.SetTrackColor(clYellow);
    Pump();
    // The frame takes two pixels on each side of the track, from 6, 7 to 214, 17.
    EXPECT_EQ(TSnapshot(Bar).Part(TRect(20, 9, 100, 15)).Count(clYellow), 80 * 6);
    Bar.TrackFillObject().SetStyle(TRYXFillStyle::sfBrush);
    Bar.TrackFillObject().Brush().SetColor(clAqua);
    Pump();
    EXPECT_EQ(TSnapshot(Bar).Part(TRect(20, 9, 100, 15)).Count(clAqua), 80 * 6);
    Bar.SetTrackBorder(2);
    Pump();
    // A border of 2 moves the fill in by two more pixels: y = 9 was fill before and now shows the
    // bar's colour, while y = 11 is still fill.
    EXPECT_EQ(TSnapshot(Bar).At(20, 9), clSilver);
    EXPECT_EQ(TSnapshot(Bar).At(20, 11), clAqua);

    // On a plain form there is nothing behind to show: the interior keeps the bar's colour.
    Bar.SetTrackBorder(0);
    Bar.SetTrackTransparent(true);
    Pump();
    EXPECT_EQ(TSnapshot(Bar).At(20, 11), clSilver);
}

TEST_F(TrackBarTest, ATransparentTrackShowsThePanelBehindIt) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 100, 300, 80));
    panel.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    panel.FillObject().Brush().SetColor(clAqua);
    auto& bar = Make<TRYXTrackBar>(panel, Bounds(10, 10, 220, 35));
    bar.SetTrackTransparent(true);
    Pump();
    // Inside the frame, and only there: the bar itself keeps its colour.
    EXPECT_EQ(TSnapshot(bar).At(20, 11), clAqua);
    EXPECT_EQ(TSnapshot(bar).At(20, 30), clSilver);
    bar.SetTrackTransparent(false);
    EXPECT_EQ(TSnapshot(bar).At(20, 11), clWhite);
}

TEST_F(TrackBarTest, ATransparentTrackShowsWhatLiesBehindItsNewPlaceAfterAMove) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 100, 300, 80));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    panel.FillObject().Gradient().SetStyle(TRYXGradientStyle::gstHorizontal);
    const TSnapshot background(panel);
    // The two places must differ in the gradient, or a bar that kept its old background after the
    // move would pass as well.
    ASSERT_NE(background.At(10 + 20, 10 + 11), background.At(40 + 20, 10 + 11));
    auto& bar = Make<TRYXTrackBar>(panel, Bounds(10, 10, 220, 35));
    bar.SetTrackTransparent(true);
    EXPECT_EQ(TSnapshot(bar).At(20, 11), background.At(10 + 20, 10 + 11));
    bar.SetLeft(40);
    EXPECT_EQ(TSnapshot(bar).At(20, 11), background.At(40 + 20, 10 + 11));
}

TEST_F(TrackBarTest, AnItemOfTheImageListIsACustomThumbUntilTheListGoes) {
    auto& list = Make<TRYXImageList>();
    TRYXImageListItem& item = list.Items(list.Add());
    item.SetWidth(12);
    item.SetHeight(6);
    // Each word is one row of 12 pixels, six of B and six of R, so the picture has two cells of 6
    // by 6.
    item.Add(BitmapOf("BBBBBBRRRRRR BBBBBBRRRRRR BBBBBBRRRRRR BBBBBBRRRRRR BBBBBBRRRRRR BBBBBBRRRRRR"));
    Bar.SetImageList(&list);
    EXPECT_EQ(Bar.ThumbStyle(), tsCustom);
    EXPECT_EQ(std::pair(Bar.ThumbAlong(), Bar.ThumbAcross()), std::pair(6, 6));
    EXPECT_EQ(Bar.GetThumb(), nullptr);  // The list stores it.
    Bar.SetImageList(nullptr);
    EXPECT_EQ(Bar.ThumbStyle(), tsStandard);
    EXPECT_EQ(Bar.Thumb().Size(), TSize(22, 20));
}

TEST_F(TrackBarTest, TheFocusMarkIsTheSystemsOrADottedFrameInItsColour) {
    // Row 0 lies outside the bar's area, which starts at y = 1, so the focus mark can be told
    // there from the rest of the drawing.
    const TRect top(0, 0, 220, 1);
    const TSnapshot unfocused = TSnapshot(Bar).Part(top);
    Bar.SetFocus();
    EXPECT_NE(TSnapshot(Bar).Part(top), unfocused);
    Bar.SetUseFocusColor(true);
    Bar.SetFocusColor(clRed);
    const int red = TSnapshot(Bar).Part(top).Count(clRed);
    EXPECT_GT(red, 50);
    EXPECT_LT(red, 200);  // Dotted.
    Bar.SetFocusStyle(tbInvisibleFocus);
    Bar.Invalidate();
    // The bar still has the focus here; the style alone hides the mark.
    EXPECT_EQ(TSnapshot(Bar).Part(top), unfocused);
}

TEST_F(TrackBarTest, CannotBeMadeWithoutATimer) {
    while (RYXApplication().AddTimerExt(50, TRYXTimerItem::kNoLimit, false, nullptr) != 0) continue;
    // The loop above has used up the application's timers, and the bar needs one while it is being
    // constructed.
    try {
        Make<TRYXTrackBar>();
        FAIL();
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), std::string(SNoTimers));
    }
    // Freeing the fixture's bar returns its timer, which the next bar can take. Bar must not be
    // used after this.
    Bar.Free();
    EXPECT_NO_THROW(Make<TRYXTrackBar>());
}

}  // namespace
}  // namespace ryx::test
