#include <ryx/controls/windowed/scrolling/scroll_bar.h>

#include <ryx/foundation/core/ryx_application.h>

#include "support/caret.h"
#include "support/test_bed.h"

#include <vector>

namespace ryx::test {
namespace {

using enum TScrollCode;
using enum TRYXScrollBarKind;
using enum TRYXThumbMode;
using enum TRYXBackStyle;
using enum TRYXSpinButtonState;

/// The names of the codes, without "sc", and the position after each.
std::string Named(TScrollCode code, int position) {
    return std::string(EnumName(code)).substr(2) + " " + std::to_string(position);
}

class ScrollBarTest : public TFormTest {
protected:
    ScrollBarTest() {
        Bar.OnScroll = [this](TObject*, TScrollCode code, int& position) { Log.Add(Named(code, position)); };
        Bar.Repaint();
    }

    /// Sizes the bar so that the track between the arrows is `length` pixels long, and lays it out.
    void SetTrackLength(int length) {
        Bar.SetSize(length + 2 * 16 + 2, 16);
        Bar.Repaint();
    }

    TRect ThumbBounds() { return Bar.Thumb().BoundsRect(); }

    TRYXScrollBar& Bar = Make<TRYXScrollBar>(Bounds(10, 10, 100, 16));
};

TEST_F(ScrollBarTest, ANewBarIsHorizontalWithItsThumbBesideTheDecrementArrow) {
    auto fresh = Create<TRYXScrollBar>();
    EXPECT_EQ(fresh->BoundsRect().Size(), TSize(100, 16));
    EXPECT_EQ(fresh->Kind(), skHorizontal);
    EXPECT_EQ(fresh->Min(), 0);
    EXPECT_EQ(fresh->Max(), 100);
    EXPECT_EQ(fresh->Position(), 0);
    EXPECT_TRUE(fresh->TabStop());
    // Unpainted, the track is empty and the parts have no height.
    EXPECT_TRUE(fresh->TrackRect().Empty());
    EXPECT_EQ(fresh->Thumb().Height(), 0);
    EXPECT_EQ(fresh->DecrementButton().Height(), 0);

    // Painted: a bevel of one pixel, the arrows 16 long, and the thumb next to the decrement arrow.
    EXPECT_EQ(Bar.TrackRect(), TRect(1, 1, 99, 15));
    EXPECT_EQ(Bar.DecrementButton().BoundsRect(), TRect(1, 1, 17, 15));
    EXPECT_EQ(Bar.IncrementButton().BoundsRect(), TRect(83, 1, 99, 15));
    EXPECT_EQ(ThumbBounds(), TRect(17, 1, 33, 15));
}

TEST_F(ScrollBarTest, TheThumbStandsInProportionAlongAVerticalTrackToo) {
    Bar.SetKind(skVertical);
    Bar.SetSize(16, 134);  // 100 pixels between the arrows, so 84 for the thumb to travel.
    Bar.Repaint();
    EXPECT_EQ(Bar.DecrementButton().BoundsRect(), TRect(1, 1, 15, 17));
    EXPECT_EQ(Bar.IncrementButton().BoundsRect(), TRect(1, 117, 15, 133));
    const std::pair<int, int> cases[] = {{0, 17}, {50, 17 + 42}, {100, 17 + 84}, {25, 17 + 21}};
    for (const auto& [position, top] : cases) {
        Bar.SetPosition(position);
        EXPECT_EQ(ThumbBounds(), TRect(1, top, 15, top + 16)) << position;
    }
}

TEST_F(ScrollBarTest, TheSettersKeepThePositionInsideTheRange) {
    struct TCase {
        int Min, Max, Position;
        int ExpectedMin, ExpectedMax, ExpectedPosition;
    };
    const TCase cases[] = {
        {0, 100, 150, 0, 100, 100}, {0, 100, -5, 0, 100, 0},      {0, 40, 80, 0, 40, 40},
        {50, 100, 60, 50, 100, 60}, {150, 100, 0, 100, 100, 100}, {-10, -20, 0, -10, -10, -10},
    };
    for (const TCase& c : cases) {
        Bar.SetMax(100);
        Bar.SetMin(0);
        Bar.SetPosition(70);
        Bar.SetMin(c.Min);
        Bar.SetMax(c.Max);
        Bar.SetPosition(c.Position);
        EXPECT_EQ(std::tuple(Bar.Min(), Bar.Max(), Bar.Position()),
                  std::tuple(c.ExpectedMin, c.ExpectedMax, c.ExpectedPosition))
            << c.Min << " " << c.Max << " " << c.Position;
    }
    // In a designer, turning the bar turns its bounds too.
    Bar.SetDesigning(true);
    Bar.SetKind(skVertical);
    EXPECT_EQ(Bar.BoundsRect().Size(), TSize(16, 100));
    Bar.SetDesigning(false);
    Bar.SetKind(skHorizontal);
    EXPECT_EQ(Bar.BoundsRect().Size(), TSize(16, 100));

    // Moving Max below the position takes the position along.
    Bar.SetMin(0);
    Bar.SetMax(100);
    Bar.SetPosition(80);
    Bar.SetMax(30);
    EXPECT_EQ(Bar.Position(), 30);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(ScrollBarTest, AnAutomaticThumbTakesTheRoomThatTheRangeLeaves) {
    Bar.SetThumbMode(tmAuto);
    SetTrackLength(100);
    Bar.SetMax(10);
    EXPECT_EQ(Bar.ThumbLength(), 90);
    for (int position = 0; position <= 10; ++position) {
        Bar.SetPosition(position);
        EXPECT_EQ(ThumbBounds().Left, 1 + 16 + position);
    }
    Bar.SetMax(100);
    EXPECT_EQ(Bar.ThumbLength(), 8);
    Bar.SetThumbLength(30);
    EXPECT_EQ(Bar.ThumbLength(), 8);
}

TEST_F(ScrollBarTest, TheKeysStepAndReportTheEnds) {
    Bar.SetFocus();
    Bar.SetLargeChange(30);
    const std::pair<int, const char*> cases[] = {
        {VK_UP, "EndScroll 0, Top 0"},
        {VK_RIGHT, "EndScroll 1, LineUp 1"},
        {VK_DOWN, "EndScroll 2, LineUp 2"},
        {VK_NEXT, "PageUp 32"},
        {VK_LEFT, "EndScroll 31, LineDown 31"},
        {VK_PRIOR, "PageDown 1"},
        {VK_PRIOR, "PageDown 0, EndScroll 0, Top 0"},
        {VK_HOME, ""},
        {VK_END, ""},
    };
    for (const auto& [key, expected] : cases) {
        TypeKey(key);
        EXPECT_EQ(Log.Take(), expected) << key;
    }
    Bar.SetPosition(95);
    TypeKey(VK_NEXT);
    EXPECT_EQ(Log.Take(), "PageUp 100, EndScroll 100, Bottom 100");
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Log.Take(), "EndScroll 100, Bottom 100");

    // A key that OnKeyDown clears does nothing.
    Bar.OnKeyDown = [](TObject*, WORD& key, TShiftState) { key = 0; };
    TypeKey(VK_LEFT);
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Bar.Position(), 100);
}

TEST_F(ScrollBarTest, TheArrowsStepWithoutReportingTheEnds) {
    Click(Bar.IncrementButton());
    EXPECT_EQ(Log.Take(), "EndScroll 1, LineUp 1");
    EXPECT_TRUE(Bar.Focused());
    Click(Bar.DecrementButton());
    EXPECT_EQ(Log.Take(), "EndScroll 0, LineDown 0");
    Click(Bar.DecrementButton());
    EXPECT_EQ(Log.Take(), "");
    Bar.SetPosition(100);
    Click(Bar.IncrementButton());
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(ScrollBarTest, HoldingTheTrackPagesTowardThePointerUntilTheThumbCoversIt) {
    SetTrackLength(200);  // The thumb travels 184 pixels for the range of 100.
    Bar.SetLargeChange(20);
    // Position 60 puts the thumb at 17 + Round(60 * 1.84) = 127 .. 143.
    PressMouse(Bar, TPoint(130, 8));
    EXPECT_EQ(Log.Take(), "EndScroll 20, PageUp 20");
    AdvanceTime(100);
    EXPECT_EQ(Log.Take(), "EndScroll 40, PageUp 40");
    AdvanceTime(100);
    EXPECT_EQ(Log.Take(), "EndScroll 60, PageUp 60");
    AdvanceTime(500);
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(ThumbBounds().Left, 127);
    ReleaseMouse();

    // Toward Min, released halfway.
    PressMouse(Bar, TPoint(20, 8));
    AdvanceTime(100);
    ReleaseMouse();
    AdvanceTime(500);
    EXPECT_EQ(Log.Take(), "EndScroll 40, PageDown 40, EndScroll 20, PageDown 20");
}

TEST_F(ScrollBarTest, PagingIntoAnEndReportsIt) {
    Bar.SetLargeChange(70);
    Bar.SetPosition(40);
    Click(Bar, TPoint(80, 8));
    EXPECT_EQ(Log.Take(), "EndScroll 100, PageUp 100, EndScroll 100, Bottom 100");
    RightClick(Bar, TPoint(30, 8));
    EXPECT_EQ(Log.Take(), "EndScroll 100, Bottom 100");
}

TEST_F(ScrollBarTest, WithThePoolFullAPressPagesOnce) {
    std::vector<TRYXTimerIdent> taken;
    while (const TRYXTimerIdent ident = RYXApplication().AddTimerExt(1000, TRYXTimerItem::kNoLimit, false, {}))
        taken.push_back(ident);
    TRYXScrollBar& starved = Make<TRYXScrollBar>(Bounds(10, 40, 234, 16));
    for (const TRYXTimerIdent ident : taken) RYXApplication().RemoveTimer(ident);
    starved.OnScroll = Bar.OnScroll;
    starved.Repaint();
    PressMouse(starved, TPoint(200, 8));
    AdvanceTime(500);
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "EndScroll 10, PageUp 10");
}

TEST_F(ScrollBarTest, ADragFollowsTheWholeDistanceFromThePress) {
    SetTrackLength(200);
    Bar.SetMax(10);  // 184 pixels of travel for 10 steps: one step for every 18.4 pixels.
    PressMouse(Bar.Thumb(), TPoint(8, 7));
    for (int x = 9; x <= 8 + 40; ++x) MoveMouse(Bar.Thumb(), TPoint(x - (Bar.Thumb().Left() - 17), 7));
    EXPECT_EQ(Bar.Position(), 2);  // Round(40 / 18.4)
    EXPECT_EQ(ThumbBounds().Left, 17 + 37);
    Log.Take();
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "EndScroll 2, Position 2");

    // Back again, past the start, and out of the track: the thumb stops at Min, where the pointer left the track.
    PressMouse(Bar.Thumb(), TPoint(8, 7));
    MoveMouse(Bar, TPoint(44, 8));
    EXPECT_EQ(Bar.Position(), 1);  // 2 - Round(18 / 18.4)
    MoveMouse(Bar, TPoint(2, 8));
    EXPECT_EQ(Log.Take(), "Track 1, Track 0, EndScroll 0, Top 0");
    MoveMouse(Bar, TPoint(2, 30));
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "EndScroll 0, Position 0");
}

TEST_F(ScrollBarTest, ALostCaptureEndsTheDragAndThePaging) {
    // Range 100 over 50 pixels of travel: two steps a pixel.
    PressMouse(Bar.Thumb(), TPoint(8, 7));
    MoveMouse(Bar.Thumb(), TPoint(10, 7));
    EXPECT_EQ(Bar.Position(), 4);
    ReleaseCapture();
    MoveMouseAway();
    ReleaseMouse();
    Log.Take();
    // Pressed on the track and moved, the bar only pages: the thumb does not follow from the old press.
    PressMouse(Bar, TPoint(80, 8));
    MoveMouse(Bar, TPoint(81, 8));
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "EndScroll 14, PageUp 14");

    // Paging that loses the mouse stops.
    PressMouse(Bar, TPoint(80, 8));
    AdvanceTime(100);
    ReleaseCapture();
    AdvanceTime(500);
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "EndScroll 24, PageUp 24, EndScroll 34, PageUp 34");
}

TEST_F(ScrollBarTest, AThumbThatFillsTheTrackStepsOnceForEachMove) {
    Bar.SetThumbLength(100 - 32 - 2);
    PressMouse(Bar.Thumb(), TPoint(10, 7));
    MoveMouse(Bar.Thumb(), TPoint(15, 7));
    MoveMouse(Bar.Thumb(), TPoint(40, 7));
    MoveMouse(Bar.Thumb(), TPoint(39, 7));
    EXPECT_EQ(Log.Take(), "Track 1, Track 2, Track 1");
    ReleaseMouse();
}

TEST_F(ScrollBarTest, WithoutAllowMousePosTheThumbStaysButItsReleaseReports) {
    Bar.SetAllowMousePos(false);
    Drag(Bar.Thumb(), TPoint(8, 7), TPoint(60, 7));
    EXPECT_EQ(Bar.Position(), 0);
    EXPECT_EQ(Log.Take(), "EndScroll 0, Position 0");
}

TEST_F(ScrollBarTest, WhatAHandlerWritesBecomesThePosition) {
    Bar.OnScroll = [](TObject*, TScrollCode code, int& position) {
        if (code == scLineUp) position = 500;
    };
    Bar.SetFocus();
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Bar.Position(), 500);
    Bar.SetPosition(20);
    EXPECT_EQ(Bar.Position(), 20);
}

TEST_F(ScrollBarTest, ADisabledBarHidesItsThumbAndDisablesItsArrows) {
    Bar.SetEnabled(false);
    EXPECT_FALSE(Bar.Thumb().Visible());
    EXPECT_EQ(Bar.DecrementButton().State(), sbDisabled);
    EXPECT_EQ(Bar.IncrementButton().State(), sbDisabled);
    Bar.SetEnabled(true);
    EXPECT_TRUE(Bar.Thumb().Visible());
    EXPECT_EQ(Bar.IncrementButton().State(), sbUpper);
}

TEST_F(ScrollBarTest, TheFocusShowsACheckerCaretInsideTheThumb) {
    SetTrackLength(200);
    EXPECT_FALSE(ReadCaret());
    Click(Bar.Thumb());
    ASSERT_TRUE(Bar.Focused());
    std::optional<TCaretReading> caret = ReadCaret();
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->Window, Bar.Thumb().Handle());
    EXPECT_EQ(caret->Rect, TRect(1, 1, 1 + 13, 1 + 11));

    // It follows the thumb, whose window it lives in, and goes with the focus.
    Bar.SetThumbLength(40);
    EXPECT_EQ(ReadCaret()->Rect, TRect(1, 1, 1 + 37, 1 + 11));
    auto& other = Make<TRYXScrollBar>(Bounds(10, 40, 100, 16));
    other.SetCanBeFocused(false);
    other.SetFocus();
    EXPECT_FALSE(ReadCaret());
}

TEST_F(ScrollBarTest, OnlyABarThatTakesTheFocusTellsOfItsArrival) {
    Bar.OnAfterEnter = Log.Handler("bar");
    Bar.Thumb().OnAfterEnter = Log.Handler("thumb");
    Bar.SetCanBeFocused(false);
    Bar.SetFocus();
    Pump();
    EXPECT_TRUE(Bar.Focused());
    EXPECT_EQ(Form().ActiveControl(), &Bar);
    EXPECT_FALSE(ReadCaret());
    EXPECT_EQ(Log.Take(), "");

    // The thumb hands the focus on, and only the bar tells of it.
    Bar.SetCanBeFocused(true);
    Bar.Thumb().SetFocus();
    Pump();
    EXPECT_TRUE(Bar.Focused());
    EXPECT_EQ(Log.Take(), "bar");
}

TEST_F(ScrollBarTest, ABarThatCannotBeFocusedStaysWithoutTheFocus) {
    Bar.SetCanBeFocused(false);
    EXPECT_FALSE(Bar.TabStop());
    EXPECT_FALSE(Bar.Thumb().TabStop());
    for (TControl* part : std::vector<TControl*>{&Bar, &Bar.Thumb(), &Bar.IncrementButton()}) Click(*part);
    EXPECT_FALSE(Bar.Focused());
    EXPECT_FALSE(ReadCaret());
    EXPECT_EQ(Bar.Position(), 11);  // A page from the track, none from the thumb, a step from the arrow.
}

TEST_F(ScrollBarTest, UserFillsTheTrackWithBackAndTheDefaultWithTheChecker) {
    SetTrackLength(100);
    Bar.SetPosition(100);
    const TColor face = TColor(ColorToRGB(clBtnFace));
    const TSnapshot checker(Bar);
    EXPECT_EQ(checker.At(20, 4), clWhite);  // x + y even
    EXPECT_EQ(checker.At(21, 4), face);

    Bar.SetBackStyle(bsUser);
    Bar.Back().SetStyle(TRYXFillStyle::sfBrush);
    Bar.Back().Brush().Set(clRed);
    Bar.Repaint();
    const TSnapshot user(Bar);
    EXPECT_EQ(user.At(20, 4), clRed);
    EXPECT_EQ(user.At(21, 4), clRed);

    Bar.Back().SetStyle(TRYXFillStyle::sfNone);
    Bar.Repaint();
    EXPECT_EQ(TSnapshot(Bar).At(20, 4), face);

    // The checker takes nothing away from Back: a bitmap given to it stays for bsUser.
    Bar.Back().SetBitmap(TBitmap(TSize{4, 4}));
    Bar.Back().SetStyle(TRYXFillStyle::sfBrush);
    Bar.SetBackStyle(bsDefault);
    Bar.Repaint();
    EXPECT_EQ(Bar.Back().Bitmap().Size(), TSize(4, 4));
    EXPECT_EQ(Bar.Back().Style(), TRYXFillStyle::sfBrush);
}

TEST(ScrollBarObject, AssignCopiesAllButTheCursorAndSoDoesItsTransfer) {
    TRYXScrollBarObject source;
    EXPECT_EQ(source.Back().Style(), TRYXFillStyle::sfBrush);
    EXPECT_EQ(source.Back().Brush().Color(), TColor(0xFF0000));
    EXPECT_EQ(source.Bevel().Mode(), TRYXBevelMode::bmStandard);
    int changes = 0;
    TRYXScrollBarObject target;
    target.OnChange = [&changes](TObject*) { ++changes; };
    source.Back().Brush().SetColor(clLime);
    source.Bevel().SetStandardStyle(TRYXBorderStyle::lsRaised);
    source.SetAllowMousePos(false);
    source.SetTransparent(true);
    source.SetCtl3D(false);
    source.SetParentCtl3D(false);
    source.SetButtonWidth(20);
    source.SetLargeChange(5);
    source.SetSmallChange(2);
    source.SetCursor(crCross);
    source.SetBackStyle(bsUser);
    target.Assign(source);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(target.Back().Brush().Color(), clLime);
    EXPECT_EQ(target.Bevel().StandardStyle(), TRYXBorderStyle::lsRaised);
    EXPECT_EQ(std::tuple(target.AllowMousePos(), target.Transparent(), target.Ctl3D(), target.ParentCtl3D()),
              std::tuple(false, true, false, false));
    EXPECT_EQ(std::tuple(target.ButtonWidth(), target.LargeChange(), target.SmallChange()), std::tuple(20, 5, 2));
    EXPECT_EQ(target.BackStyle(), bsUser);
    EXPECT_EQ(target.Cursor(), crDefault);

    // A change inside the owned parts is the object's own.
    changes = 0;
    target.Bevel().SetStandardStyle(TRYXBorderStyle::lsLowered);
    target.Back().SetStyle(TRYXFillStyle::sfNone);
    EXPECT_EQ(changes, 2);
}

TEST_F(ScrollBarTest, ASettingsObjectGivesTheBarItsLook) {
    TRYXScrollBarObject settings;
    settings.SetButtonWidth(24);
    settings.SetSmallChange(3);
    settings.SetLargeChange(7);
    settings.SetAllowMousePos(false);
    settings.SetCursor(crCross);
    settings.SetBackStyle(bsUser);
    settings.Bevel().SetStandardStyle(TRYXBorderStyle::lsNone);
    settings.AssignToScrollBar(Bar);
    Bar.Repaint();
    EXPECT_EQ(Bar.DecrementButton().BoundsRect(), TRect(0, 0, 24, 16));
    EXPECT_EQ(std::tuple(Bar.SmallChange(), Bar.LargeChange(), Bar.AllowMousePos()), std::tuple(3, 7, false));
    EXPECT_EQ(Bar.BackStyle(), bsUser);
    EXPECT_EQ(Bar.Back().Brush().Color(), TColor(0xFF0000));
    EXPECT_EQ(Bar.Cursor(), crDefault);
    EXPECT_EQ(TSnapshot(Bar).At(50, 8), TColor(0xFF0000));
}

}  // namespace
}  // namespace ryx::test
