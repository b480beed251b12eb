/*
 * Checks what the calendar paints: its layout, the rectangles of cells and header buttons, and
 * single pixels of a snapshot. Painting brings the layout up to date, so a test changes settings,
 * calls `Paint()` and then reads the results. `ColourTheCells` gives the kinds of cell different
 * fills, which lets one pixel near a corner tell the look that won. The header tests measure the
 * title's font themselves, so their expected numbers follow the fonts of the machine.
 */
#include "calendar_fixture.h"

#include <ryx/controls/graphic/buttons/speed_button.h>

#include <algorithm>
#include <optional>

namespace ryx::test {
namespace {

using CalendarPaint = TCalendarTest;

/// Gives each kind of cell a fill of its own, so that a pixel tells which look a cell took.
void ColourTheCells(TRYXCustomCalendar& calendar) {
    const auto fill = [](TRYXCalendarCell& style, TColor color) {
        style.FillObject().SetStyle(TRYXFillStyle::sfBrush);
        style.FillObject().Brush().SetColor(color);
    };
    // Cells outside the month take none of these four styles and stay silver, by which the tests
    // recognise empty ones.
    fill(calendar.CellStyle(), clWhite);
    fill(calendar.MarkedCellStyle(), clYellow);
    fill(calendar.SelectedCellStyle(), clAqua);
    fill(calendar.DayCaptionCellStyle(), clGray);
}

/// The colour near the top left corner of a cell, where no text reaches.
TColor CellColour(TRYXCustomCalendar& calendar, int col, int row) {
    const TRect cell = calendar.CellRect(col, row);
    return TSnapshot(calendar).At(cell.Left + 1, cell.Top + 1);
}

TEST_F(CalendarPaint, LaysTheGridOutInTheWholeClientArea) {
    const TRYXCalendarLayout& layout = Calendar.Layout();
    EXPECT_EQ(layout.Cols, 7);
    EXPECT_EQ(layout.Rows, 7) << "a caption row and six weeks";
    EXPECT_EQ(layout.CellWidth, 30);
    EXPECT_EQ(layout.CellHeight, 22);
    EXPECT_EQ(layout.GridLeft, 0);
    EXPECT_EQ(layout.GridTop, 3);
    // A 1-pixel pen: each cell starts 1 pixel right of and below its lines.
    EXPECT_EQ(Calendar.CellRect(2, 1), (TRect{61, 26, 90, 47}));
    // Column 2 starts at 2 * 30 = 60 and row 1 spans 25 to 47, so the point is on the line at that
    // cell's left.
    EXPECT_EQ(TSnapshot(Calendar).At(60, 30), clBlack) << "a grid line";

    Calendar.SetBoolean(TRYXCustomCalendar::kShowGrid, false);
    Paint();
    EXPECT_EQ(Calendar.CellRect(2, 1), (TRect{60, 25, 90, 47})) << "cells touch without a grid";
}

// With fixed dimensions off, the grid has a caption row and the weeks that the month touches, 1 +
// 4. With them on it keeps six weeks, and row 5, which would be days 29 to 35, is empty.
TEST_F(CalendarPaint, AMonthThatStartsOnTheFirstWeekdayHasNoLeadingCells) {
    ColourTheCells(Calendar);
    Calendar.SetBoolean(TRYXCustomCalendar::kFixedDimens, false);
    Paint();
    EXPECT_EQ(Calendar.Layout().Rows, 5) << "February 2015 touches four weeks";
    EXPECT_EQ(Calendar.Layout().FirstDay, 1);
    EXPECT_EQ(CellColour(Calendar, 0, 0), clGray) << "the captions";
    EXPECT_EQ(CellColour(Calendar, 0, 1), clWhite) << "day 1";
    EXPECT_EQ(CellColour(Calendar, 2, 2), clAqua) << "day 10, the selected one";
    EXPECT_EQ(CellColour(Calendar, 6, 4), clWhite) << "day 28";

    Calendar.SetBoolean(TRYXCustomCalendar::kFixedDimens, true);
    Paint();
    EXPECT_EQ(Calendar.Layout().Rows, 7);
    EXPECT_EQ(CellColour(Calendar, 0, 5), clSilver) << "the two weeks after the month stay empty";
}

TEST_F(CalendarPaint, LeadingCellsStayEmpty) {
    ColourTheCells(Calendar);
    Calendar.SetStartDay(2);  // Monday first: Sunday the 1st is the seventh cell.
    Paint();
    // The number that the first cell would have as a day: with Sunday the 1st in the seventh cell,
    // the row counts from -5 to 1, and numbers below 1 are empty cells.
    EXPECT_EQ(Calendar.Layout().FirstDay, -5);
    EXPECT_EQ(CellColour(Calendar, 5, 1), clSilver);
    EXPECT_EQ(CellColour(Calendar, 6, 1), clWhite);
    Calendar.SetStartDay(8);
    EXPECT_EQ(Calendar.StartDay(), 1);
}

TEST_F(CalendarPaint, WeeksAsColumnsPutTheCaptionsOnTheLeft) {
    ColourTheCells(Calendar);
    Calendar.SetDayDirection(TRYXDayDirections::ddTopBottom);
    Calendar.SetDayCaptions(TRYXDayCaptions::dpBoth);
    Paint();
    const TRYXCalendarLayout& layout = Calendar.Layout();
    // A caption column, six weeks and a second caption column make 8, and the rows are the seven
    // weekdays. A cell's day is then (col - 1) * 7 + row + 1, so (2, 2) is day 10.
    EXPECT_EQ(layout.Cols, 8);
    EXPECT_EQ(layout.Rows, 7);
    EXPECT_EQ(CellColour(Calendar, 0, 3), clGray);
    EXPECT_EQ(CellColour(Calendar, 7, 3), clGray) << "and the trailing ones on the right";
    EXPECT_EQ(Calendar.DayAt(CellMiddle(1, 0).X, CellMiddle(1, 0).Y), 1);
    EXPECT_EQ(Calendar.DayAt(CellMiddle(2, 0).X, CellMiddle(2, 0).Y), 8) << "one column to the right";
    EXPECT_EQ(CellColour(Calendar, 2, 2), clAqua) << "day 10";
}

// The plain look gives way to the marked one, that to the special one, and that to the selected
// one. 10 February is a Tuesday, a special date and the selected day at once, so it shows the top
// of this order. The time in a special date, 0.75 here, does not affect the match.
TEST_F(CalendarPaint, SpecialMarkedAndSelectedLooksTakePrecedenceInTurn) {
    ColourTheCells(Calendar);
    TRYXSpecialDates& group = Calendar.SpecialDates().Add();
    group.Style().FillObject().SetStyle(TRYXFillStyle::sfBrush);
    group.Style().FillObject().Brush().SetColor(clRed);
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 3) + 0.75, "Tuesday");
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 10), "the selected day");
    Calendar.SetMarkedDay(3);  // Tuesdays
    Paint();
    EXPECT_EQ(CellColour(Calendar, 2, 1), clRed) << "3 February, special and a Tuesday";
    EXPECT_EQ(CellColour(Calendar, 2, 3), clYellow) << "17 February, a Tuesday";
    EXPECT_EQ(CellColour(Calendar, 2, 2), clAqua) << "10 February, special but selected";
    EXPECT_EQ(CellColour(Calendar, 3, 1), clWhite);
}

TEST_F(CalendarPaint, DrawHandlersTakeTheirDays) {
    ColourTheCells(Calendar);
    TRYXSpecialDates& group = Calendar.SpecialDates().Add();
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 4), "");
    std::vector<int> calendarDays;
    std::vector<int> groupDays;
    // The day of a group with a handler goes to that handler instead of this one, which leaves 28
    // - 1 = 27 days here. The exact counts hold because a paint draws each day once and `Paint()`
    // is called once after the handlers are set.
    Calendar.OnDraw = [&](TObject*, TCanvas&, const TRect&, int day) { calendarDays.push_back(day); };
    group.OnDraw = [&](TObject* sender, TCanvas& canvas, const TRect& rect, int day) {
        EXPECT_EQ(sender, &Calendar);
        EXPECT_EQ(rect, Calendar.CellRect(3, 1));
        canvas.Brush().Set(clLime);
        canvas.FillRect(rect);
        groupDays.push_back(day);
    };
    Paint();
    EXPECT_EQ(groupDays, std::vector<int>{4});
    EXPECT_EQ(calendarDays.size(), 27u) << "all but the group's day; the selected one too, before its own look";
    EXPECT_EQ(CellColour(Calendar, 3, 1), clLime);
}

/// The size of one line of text in a font, as the system measures it.
TSize TextSize(const TFont& font, const std::string& text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font.Handle());
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // The font has to be out of the DC before the DC is released; its handle belongs to the
    // `TFont` and is not deleted here.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {size.cx, metrics.tmHeight};
}

/// The header's style has no bevel, and the calendar's own bevel is empty: the band starts at the top. It is 4 pixels
/// taller than the title's bottom (a line of the title's font, and 2 pixels of margin) or than `MinHeight`.
class CalendarHeaderPaint : public TCalendarTest {
protected:
    // Has to match what the header writes for the fixture's month name and date, since the
    // expected sizes are measured from it.
    static constexpr const char* kTitle = "Month2 2015";

    // A line of 13 pixels, for example, gives max(15, 16) + 4 = 20 with a least height of 16.
    int Band() const {
        return std::max(TextSize(Calendar.Header().Style().Font(), kTitle).Height + 2, Calendar.Header().MinHeight()) +
               4;
    }

    /// The left edge of the buttons beside the title: half the room that the title leaves.
    int Margin() const { return (210 - (TextSize(Calendar.Header().Style().Font(), kTitle).Width + 2)) / 2; }

    // The seven rows share what the band leaves, and half of the remainder goes above them. A band
    // of 30 leaves 130: rows of 18, a remainder of 4, and a grid that starts at 32.
    void ExpectGridBelow(int band) {
        EXPECT_EQ(Calendar.Layout().CellHeight, (160 - band) / 7) << "the grid takes the rest";
        EXPECT_EQ(Calendar.Layout().GridTop, band + (160 - band) % 7 / 2);
    }

    static TRect Button(int left, int band) { return Bounds(left, 0, 16, band - 1); }
};

TEST_F(CalendarHeaderPaint, TheTitlesFontSetsTheBandAndTheButtonsStandAtTheEdges) {
    TRYXCalendarHeader& header = Calendar.Header();
    header.SetElements({TRYXHeaderElement::heMonthName, TRYXHeaderElement::heYear, TRYXHeaderElement::heMonthBtns,
                        TRYXHeaderElement::heYearBtns});
    header.Style().Font().SetHeight(-24);
    Paint();
    const int band = Band();
    ASSERT_GT(band, header.MinHeight() + 4) << "the title, not the least height, decides";
    ExpectGridBelow(band);
    // The year buttons stand outside the month buttons, with one pixel free at either edge: 1 to
    // 17 and 17 to 33 on the left, 177 to 193 and 193 to 209 on the right.
    EXPECT_EQ(Calendar.PrevYearButton().BoundsRect(), Button(1, band));
    EXPECT_EQ(Calendar.PrevMonthButton().BoundsRect(), Button(17, band));
    EXPECT_EQ(Calendar.NextMonthButton().BoundsRect(), Button(210 - 33, band));
    EXPECT_EQ(Calendar.NextYearButton().BoundsRect(), Button(210 - 17, band));
    EXPECT_EQ(Calendar.PrevMonthButton().RepeatingInterval(), 100) << "the header's, from the first paint on";

    header.SetElements({});
    Paint();
    EXPECT_EQ(Calendar.Layout().GridTop, 3);
    for (TControl* button : {&Calendar.PrevYearButton(), &Calendar.PrevMonthButton(), &Calendar.NextMonthButton(),
                             &Calendar.NextYearButton()}) {
        EXPECT_EQ(button->BoundsRect(), TRect{});
    }
}

// Beside the title, the month buttons are the inner pair and the year buttons the outer one; a
// pair that is alone takes the inner place.
TEST_F(CalendarHeaderPaint, ButtonsToTextStandBesideTheTitle) {
    using enum TRYXHeaderElement;
    const struct {
        const char* Name;
        TRYXHeaderElements Buttons;
        // The left edges, from the margin m, of "<<", ">>", "<" and ">"; none where a button is hidden.
        std::optional<int> PrevYear, NextYear, PrevMonth, NextMonth;
    } cases[] = {
        {"both pairs", {heYearBtns, heMonthBtns}, -32, 16, -16, 0},
        {"the year buttons", {heYearBtns}, -16, 0, {}, {}},
        {"the month buttons", {heMonthBtns}, {}, {}, -16, 0},
    };
    Calendar.Header().SetBoolean(TRYXCalendarHeader::kButtonsToText, true);
    for (const auto& each : cases) {
        TRYXHeaderElements elements = each.Buttons;
        elements.Include(heMonthName);
        elements.Include(heYear);
        Calendar.Header().SetElements(elements);
        Paint();
        const int band = Band();
        // With a title 60 pixels wide, m is (210 - 62) / 2 = 74: for both pairs, the left edges
        // are 42 and 58 before the title, and 136 and 152 after it.
        const int m = Margin();
        // The previous buttons count from the margin, the next ones back from the right edge.
        const auto expected = [&](std::optional<int> offset, bool next) {
            return offset ? Button(next ? 210 - m + *offset : m + *offset, band) : TRect{};
        };
        EXPECT_EQ(Calendar.PrevYearButton().BoundsRect(), expected(each.PrevYear, false)) << each.Name;
        EXPECT_EQ(Calendar.NextYearButton().BoundsRect(), expected(each.NextYear, true)) << each.Name;
        EXPECT_EQ(Calendar.PrevMonthButton().BoundsRect(), expected(each.PrevMonth, false)) << each.Name;
        EXPECT_EQ(Calendar.NextMonthButton().BoundsRect(), expected(each.NextMonth, true)) << each.Name;
    }
}

TEST_F(CalendarHeaderPaint, WithoutATitleTheLeastHeightSetsTheBand) {
    TRYXCalendarHeader& header = Calendar.Header();
    header.SetElements({TRYXHeaderElement::heMonthBtns});
    // The bands of 20 and 34 pixels leave 140 and 126, so the rows are 20 and 18 high without a
    // remainder.
    for (const int least : {16, 30}) {
        header.SetMinHeight(least);
        Paint();
        ExpectGridBelow(least + 4);
        EXPECT_EQ(Calendar.PrevMonthButton().BoundsRect(), Button(1, least + 4)) << least;
        EXPECT_EQ(Calendar.NextMonthButton().BoundsRect(), Button(210 - 17, least + 4)) << least;
    }
}

TEST_F(CalendarPaint, SwitchesThatChangeNoLookAreStoredWithoutARepaint) {
    int painted = 0;
    Calendar.OnDraw = [&](TObject*, TCanvas&, const TRect&, int) { ++painted; };
    Paint();
    for (const int index : {TRYXCustomCalendar::kShowDayHint, TRYXCustomCalendar::kShowSpecialDayHint,
                            TRYXCustomCalendar::kReadOnly, TRYXCustomCalendar::kPicked}) {
        const bool flipped = !Calendar.GetBoolean(index);
        painted = 0;
        Calendar.SetBoolean(index, flipped);
        // `Pump()` and not `Paint()`, because the latter repaints in any case and would raise the
        // count itself.
        Pump();
        EXPECT_EQ(Calendar.GetBoolean(index), flipped) << index;
        EXPECT_EQ(painted, 0) << index;
    }
    Calendar.SetBoolean(TRYXCustomCalendar::kShowGrid, false);
    Pump();
    EXPECT_GT(painted, 0) << "the grid does change the look";
}

TEST_F(CalendarPaint, AYearThatNoDateHoldsMakesPaintingRaise) {
    // The setter takes the year 0 without an error, which appears when painting. The next paint
    // has to work again, so the failed one may not leave the calendar marked as being painted.
    Calendar.SetWord(TRYXCustomCalendar::kYear, 0);
    EXPECT_NE(ReportedErrors([this] { Paint(); }), "");
    Calendar.SetWord(TRYXCustomCalendar::kYear, 2015);
    EXPECT_EQ(ReportedErrors([this] { Paint(); }), "") << "the painting guard was released";
    EXPECT_EQ(Calendar.Layout().Rows, 7);
}

}  // namespace
}  // namespace ryx::test
