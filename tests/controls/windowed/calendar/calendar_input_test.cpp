/*
 * Drives the calendar through its setters, keys, mouse, header buttons, hints and form text, and
 * checks the date it ends on along with the events it raised. The handlers write to a log, which
 * `Log.Take()` returns as one text, joined by commas, and empties, so a comparison covers what
 * happened since the last take. The order in that text is the order of the events. Typed keys need
 * `Focus()` first.
 */
#include "calendar_fixture.h"

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/platform/ui/hint_window.h>

#include "controls/graphic/displays/wall_clock.h"

#include <climits>

namespace ryx::test {
namespace {

/// Logs every change of the date, with its value.
class CalendarInput : public TCalendarTest {
protected:
    CalendarInput() {
        Calendar.OnDayChange = [this](TObject*, int day) { Log.Add("day " + std::to_string(day)); };
        Calendar.OnMonthChange = [this](TObject*, int month) { Log.Add("month " + std::to_string(month)); };
        Calendar.OnYearChange = [this](TObject*, int year) { Log.Add("year " + std::to_string(year)); };
        Calendar.OnDateSel = [this](TObject*, TDateTime date) { Log.Add("sel " + DateToStr(date)); };
        Calendar.OnKeyDown = Log.Handler("key");
        Calendar.OnMouseDown = Log.Handler("down");
    }

    void Focus() {
        Calendar.SetFocus();
        Pump();
    }

    // Reads the three parts one by one and not through `GetDate()`, because the calendar can hold
    // a year that no date has, such as 0. Numbers are not padded: 9 February 2015 reads
    // "2015-2-9".
    std::string Shown() const {
        return std::to_string(Calendar.Year()) + "-" + std::to_string(Calendar.Month()) + "-" +
               std::to_string(Calendar.Day());
    }

    // Setting the date announces year, month and day, so the log is emptied last and a test starts
    // with its own events.
    void SetDate(int year, int month, int day) {
        Calendar.SetDate(EncodeDate(year, month, day));
        Paint();
        Log.Take();
    }
};

// Days and months out of range move to the nearest valid value: day 31 in April becomes 30, month
// 13 becomes 12. A new month or year also cuts the day to the month's length, but announces just
// the part that was set: 31 January 2001 with month 2 becomes the 28th and logs "month 2" alone.
// An equal value logs nothing. Year 0 counts as a leap year, so the 29th stays.
TEST_F(CalendarInput, TheSettersKeepADayOfTheMonth) {
    const struct {
        int Year, Month, Day;
        int Index, Value;
        const char* Shown;
        const char* Events;
    } cases[] = {
        {2015, 4, 30, TRYXCustomCalendar::kDay, 31, "2015-4-30", "day 30"},
        {2015, 4, 12, TRYXCustomCalendar::kDay, 0, "2015-4-1", "day 1"},
        {2015, 4, 12, TRYXCustomCalendar::kDay, 12, "2015-4-12", ""},
        {2015, 12, 5, TRYXCustomCalendar::kMonth, 13, "2015-12-5", "month 12"},
        {2001, 1, 31, TRYXCustomCalendar::kMonth, 2, "2001-2-28", "month 2"},
        {2000, 2, 29, TRYXCustomCalendar::kYear, 2001, "2001-2-28", "year 2001"},
        {2000, 2, 29, TRYXCustomCalendar::kYear, 0, "0-2-29", "year 0"},
    };
    for (const auto& each : cases) {
        SetDate(each.Year, each.Month, each.Day);
        Calendar.SetWord(each.Index, each.Value);
        EXPECT_EQ(Shown(), each.Shown) << each.Shown;
        EXPECT_EQ(Log.Take(), each.Events) << each.Shown;
    }
}

TEST_F(CalendarInput, SettingTheDateAnnouncesEachPartEvenUnchanged) {
    Calendar.SetDate(Calendar.GetDate());
    EXPECT_EQ(Log.Take(), "year 2015, month 2, day 10");
}

// Left and Right stay within the month: at its ends they announce the unchanged day, but no
// selection. Up and Down go a week and stop at the ends, so 5 February goes to 1 and 28 January to
// 31. Page keys step a month, or a year with Shift, and cut the day where needed. Across a year's
// end, month comes before year going forward, and year before month going back.
TEST_F(CalendarInput, KeysMoveTheDate) {
    Focus();
    const struct {
        int Year, Month, Day;
        std::initializer_list<int> Keys;
        const char* Shown;
        const char* Events;
    } cases[] = {
        {2015, 2, 10, {VK_LEFT}, "2015-2-9", "key, day 9, sel 2/9/2015"},
        {2015, 2, 1, {VK_LEFT}, "2015-2-1", "key, day 1"},
        {2015, 2, 28, {VK_RIGHT}, "2015-2-28", "key, day 28"},
        {2015, 2, 5, {VK_UP}, "2015-2-1", "key, day 1, sel 2/1/2015"},
        {2015, 2, 1, {VK_UP}, "2015-2-1", "key"},
        {2015, 1, 28, {VK_DOWN}, "2015-1-31", "key, day 31, sel 1/31/2015"},
        {2015, 12, 31, {VK_NEXT}, "2016-1-31", "key, month 1, year 2016, sel 1/31/2016"},
        {2015, 1, 31, {VK_PRIOR}, "2014-12-31", "key, year 2014, month 12, sel 12/31/2014"},
        {2015, 3, 31, {VK_PRIOR}, "2015-2-28", "key, month 2, sel 2/28/2015"},
        {2016, 2, 29, {VK_SHIFT, VK_NEXT}, "2017-2-28", "key, key, year 2017, sel 2/28/2017"},
        {2016, 2, 29, {VK_SHIFT, VK_PRIOR}, "2015-2-28", "key, key, year 2015, sel 2/28/2015"},
        {2015, 2, 10, {VK_HOME}, "2015-2-10", "key"},
    };
    for (const auto& each : cases) {
        SetDate(each.Year, each.Month, each.Day);
        // The Shift press reaches `OnKeyDown` as well, which is why those cases expect "key"
        // twice.
        TypeKeys(each.Keys);
        Pump();
        EXPECT_EQ(Shown(), each.Shown) << each.Shown;
        EXPECT_EQ(Log.Take(), each.Events) << each.Shown;
    }
}

TEST_F(CalendarInput, StepsStopAtTheFirstAndTheLastYear) {
    Focus();
    const struct {
        int Year, Month, Day;
        std::initializer_list<int> Keys;
    } cases[] = {
        {9999, 12, 31, {VK_NEXT}},
        {9999, 6, 1, {VK_SHIFT, VK_NEXT}},
        {1, 1, 1, {VK_PRIOR}},
        {1, 6, 1, {VK_SHIFT, VK_PRIOR}},
    };
    for (const auto& each : cases) {
        SetDate(each.Year, each.Month, each.Day);
        TypeKeys(each.Keys);
        Pump();
        EXPECT_EQ(Calendar.Year(), each.Year);
        EXPECT_EQ(Calendar.Month(), each.Month);
        // A year that no date holds makes the painting raise, so a paint without errors shows that
        // the step left a real date.
        EXPECT_EQ(ReportedErrors([this] { Paint(); }), "") << each.Year;
    }
    Log.Take();
}

TEST_F(CalendarInput, AClickPicksADayUnlessReadOnly) {
    // With the captions in row 0 and no leading cells, a cell holds day (row - 1) * 7 + col + 1,
    // here 7 + 3 + 1 = 11. The pick is announced by the selection event alone, without a "day"
    // entry.
    Click(Calendar, CellMiddle(3, 2));  // Wednesday 11 February
    EXPECT_EQ(Shown(), "2015-2-11");
    EXPECT_EQ(Log.Take(), "down, sel 2/11/2015");
    EXPECT_TRUE(Calendar.Focused());
    EXPECT_TRUE(Calendar.Picked());

    Click(Calendar, CellMiddle(3, 0));
    // Row 6 is the sixth week, days 36 to 42, which February lacks. The two "down" entries show
    // that both clicks did arrive.
    Click(Calendar, TPoint{Calendar.Width() - 1, CellMiddle(0, 6).Y});
    EXPECT_EQ(Shown(), "2015-2-11") << "a caption and an empty cell pick nothing";
    EXPECT_EQ(Log.Take(), "down, down");

    Calendar.SetBoolean(TRYXCustomCalendar::kReadOnly, true);
    Click(Calendar, CellMiddle(0, 1));
    EXPECT_EQ(Shown(), "2015-2-11");
    Focus();
    TypeKey(VK_RIGHT);
    Pump();
    EXPECT_EQ(Shown(), "2015-2-12") << "keys still move it";
    Log.Take();
}

TEST_F(CalendarInput, APickRepaintsTheOldAndTheNewDay) {
    Calendar.SelectedCellStyle().FillObject().SetStyle(TRYXFillStyle::sfBrush);
    Calendar.SelectedCellStyle().FillObject().Brush().SetColor(clAqua);
    Paint();
    // Each call takes a new snapshot, so a cell can be compared before and after the click.
    const auto colour = [this](int col, int row) {
        const TRect cell = Calendar.CellRect(col, row);
        return TSnapshot(Calendar).At(cell.Left + 1, cell.Top + 1);
    };
    EXPECT_EQ(colour(2, 2), clAqua);
    Click(Calendar, CellMiddle(4, 3));  // 19 February
    EXPECT_EQ(colour(4, 3), clAqua);
    EXPECT_EQ(colour(2, 2), clSilver);
    Log.Take();
}

TEST_F(CalendarInput, DayOneIsPickedWithWeeksAsColumns) {
    Calendar.SetDayDirection(TRYXDayDirections::ddTopBottom);
    Paint();
    // February 2015 has no leading cell: day 1 is in the first row of the first week's column.
    Click(Calendar, CellMiddle(1, 0));
    EXPECT_EQ(Shown(), "2015-2-1");
    // Column 0 holds the captions, so column 2 is the second week: 7 + 3 + 1 = 11.
    Click(Calendar, CellMiddle(2, 3));
    EXPECT_EQ(Shown(), "2015-2-11");
    Log.Take();
}

TEST_F(CalendarInput, PointsFarPastTheGridLieOnNoDay) {
    // Cells of one pixel: the weeks up to a far point are more than an int counts days in.
    Calendar.SetBounds(10, 10, 7, 7);
    for (const TRYXDayDirections direction : {TRYXDayDirections::ddLeftRight, TRYXDayDirections::ddTopBottom}) {
        Calendar.SetDayDirection(direction);
        Paint();
        ASSERT_EQ(Calendar.Layout().CellWidth, 1);
        ASSERT_EQ(Calendar.Layout().CellHeight, 1);
        // At one pixel a cell, INT_MAX is itself a row or column index, and seven times it
        // overflows an int. Which coordinate counts the weeks depends on the direction, so both
        // are tried in both.
        EXPECT_EQ(Calendar.DayAt(3, INT_MAX), 0);
        EXPECT_EQ(Calendar.DayAt(INT_MAX, 3), 0);
        EXPECT_EQ(Calendar.DayAt(INT_MAX, INT_MAX), 0);
        EXPECT_EQ(Calendar.DayAt(7, 3), 0) << "the grid's right edge";
        EXPECT_EQ(Calendar.DayAt(3, 7), 0) << "its bottom edge";
        EXPECT_NE(Calendar.DayAt(3, 3), 0);
    }
}

TEST_F(CalendarInput, TheHeaderButtonsStepMonthsAndYears) {
    Calendar.Header().SetElements(
        {TRYXHeaderElement::heMonthName, TRYXHeaderElement::heMonthBtns, TRYXHeaderElement::heYearBtns});
    Calendar.Header().SetBoolean(TRYXCalendarHeader::kRepeatedBtnClick, false);
    // Read-only stays on for the whole test: the buttons move the date all the same, as the keys
    // do.
    Calendar.SetBoolean(TRYXCustomCalendar::kReadOnly, true);
    SetDate(2015, 1, 31);
    Click(Calendar.PrevMonthButton());
    EXPECT_EQ(Shown(), "2014-12-31");
    EXPECT_EQ(Log.Take(), "month 12") << "the year moves without an event";
    Click(Calendar.NextMonthButton());
    EXPECT_EQ(Shown(), "2015-1-31");
    EXPECT_EQ(Log.Take(), "month 1");
    Click(Calendar.NextYearButton());
    Click(Calendar.PrevYearButton());
    Click(Calendar.PrevYearButton());
    EXPECT_EQ(Shown(), "2014-1-31");
    EXPECT_EQ(Log.Take(), "year 2016, year 2015, year 2014");

    SetDate(9999, 12, 1);
    Click(Calendar.NextMonthButton());
    Click(Calendar.NextYearButton());
    SetDate(1, 1, 1);
    Click(Calendar.PrevMonthButton());
    Click(Calendar.PrevYearButton());
    EXPECT_EQ(Log.Take(), "") << "no step out of the years 1 to 9999";
    EXPECT_EQ(Shown(), "1-1-1");
}

TEST_F(CalendarInput, AHeldButtonRepeats) {
    Calendar.Header().SetElements({TRYXHeaderElement::heMonthBtns});
    Calendar.Header().SetRepeatingInterval(100);
    Paint();
    Log.Take();
    PressMouse(Calendar.NextMonthButton());
    EXPECT_EQ(Calendar.Month(), 3) << "the first step comes at the press";
    AdvanceTime(500);
    ReleaseMouse();
    // How many repeats fit into the time is left open. The year check bounds them: from March, a
    // tenth further step would pass December.
    EXPECT_GT(Calendar.Month(), 3);
    EXPECT_EQ(Calendar.Year(), 2015);
    Log.Take();
}

TEST_F(CalendarInput, AHintNamesTheDayNextToThePointer) {
    Calendar.SetBoolean(TRYXCustomCalendar::kShowDayHint, true);
    MoveMouse(Calendar, CellMiddle(4, 1));  // Thursday 5 February
    Pump();
    THintWindow& hint = Calendar.HintWindow();
    ASSERT_TRUE(hint.Showing());
    EXPECT_EQ(hint.Caption(), "Th, 5.2.");
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(hint.BoundsRect().TopLeft(), (TPoint{cursor.x + 20, cursor.y + 20}));
    EXPECT_EQ(hint.Height(), 15);

    MoveMouse(Calendar, CellMiddle(4, 0));
    Pump();
    EXPECT_FALSE(hint.Showing()) << "over a caption";
    // Passing over a caption hides the hint but does not clear the remembered day, so coming back
    // to the 5th shows nothing. A different day, the 6th below, brings a hint again.
    MoveMouse(Calendar, CellMiddle(4, 1));
    Pump();
    EXPECT_FALSE(hint.Showing()) << "the last hinted day again";
    MoveMouse(Calendar, CellMiddle(5, 1));
    Pump();
    EXPECT_EQ(hint.Caption(), "Fr, 6.2.");
    MoveMouseAway();
    Pump();
    EXPECT_FALSE(hint.Showing());
    Log.Take();
}

// Entries match by day alone: the times 0.5 and 0.75 do not keep them from 5 February. A group's
// part is its caption with a colon, if it has one, and a line break, then a line break and the
// text for each entry.
TEST_F(CalendarInput, ASpecialDayHintListsTheGroupsEntries) {
    TRYXSpecialDates& group = Calendar.SpecialDates().Add();
    group.SetCaption("C");
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 5) + 0.5, "A");
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 5), "B");
    TRYXSpecialDates& times = Calendar.SpecialDates().Add();
    times.SetAddTimeToHintText(true);
    Calendar.AddSpecialDate(1, EncodeDate(2015, 2, 5) + 0.75, "D");
    // The group without a caption still opens its part with a line break, before that of its first entry.
    const std::string text = "C:\r\n\r\nA\r\nB\r\n\r\nD(" + TimeToStr(0.75) + ")";
    EXPECT_EQ(Calendar.GetDayStrings(2015, 2, 5), text);
    EXPECT_EQ(Calendar.GetDayStrings(2015, 2, 6), "");

    MoveMouse(Calendar, CellMiddle(4, 1));
    Pump();
    ASSERT_TRUE(Calendar.HintWindow().Showing());
    EXPECT_EQ(Calendar.HintWindow().Caption(), text);
    Log.Take();
}

// An index past the end, of a group or of an entry, is ignored in adding and removing, while a
// negative group index raises `EListError`. The description of 50 characters is cut to 40.
TEST_F(CalendarInput, SpecialDatesAreAddedAndRemovedByIndex) {
    Calendar.SpecialDates().Add();
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 5), std::string(50, 'x'));
    Calendar.AddSpecialDate(1, EncodeDate(2015, 2, 6), "no such group");
    const TRYXDateList& dates = Calendar.SpecialDates()[0].Dates();
    ASSERT_EQ(dates.Count(), 1);
    EXPECT_EQ(dates.Records()[0], (TRYXDateListRecord{EncodeDate(2015, 2, 5), std::string(40, 'x'), true, false}));
    EXPECT_THROW(Calendar.AddSpecialDate(-1, 0, ""), EListError);
    Calendar.RemoveSpecialDate(0, 1);
    Calendar.RemoveSpecialDate(1, 0);
    EXPECT_EQ(dates.Count(), 1);
    Calendar.RemoveSpecialDate(0, 0);
    EXPECT_EQ(dates.Count(), 0);
}

TEST_F(CalendarInput, TodayIsTakenWhenAskedFor) {
    // Has to exist before the switch is set, because the date is taken at that moment, and has to
    // last until the form has been read.
    const TWallClock clock;  // Friday 15 March 2024
    Calendar.SetBoolean(TRYXCustomCalendar::kStartWithActualDate, true);
    EXPECT_EQ(Shown(), "2024-3-15");
    EXPECT_EQ(Log.Take(), "") << "without events";

    const auto form = Create<TForm>();
    // The text holds both a date and the switch; the switch wins, and today replaces the date that
    // was read.
    ReadFormText(
        "object Main: TForm\n object Calendar: TRYXCalendar\n  Date = 41000\n  StartWithActualDate = True\n "
        "end\nend",
        *form);
    EXPECT_EQ(dynamic_cast<TRYXCalendar&>(*form->FindComponent("Calendar")).GetDate(), EncodeDate(2024, 3, 15));
}

TEST_F(CalendarInput, SpecialDatesComeBackFromAFormFile) {
    TRYXSpecialDates& group = Calendar.SpecialDates().Add();
    group.SetCaption("Holidays");
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 14) + 0.5, "Valentine");
    Calendar.AddSpecialDate(0, EncodeDate(2015, 2, 1), "");
    // Day numbers before 30 December 1899 are negative, and a time's fraction then counts away
    // from zero. Adding 0.5, as above, would give noon of the next day, so a function combines the
    // two parts.
    const TDateTime firstNoon = CombineDateTime(EncodeDate(1, 1, 1), EncodeTime(12, 0, 0));
    Calendar.AddSpecialDate(0, firstNoon, "noon of the first day");
    const auto copy = RoundTrip(Form());
    const auto& calendar = dynamic_cast<TRYXCalendar&>(*copy->Components().at(0));
    ASSERT_EQ(calendar.SpecialDates().Count(), 1);
    const TRYXDateList& dates = calendar.SpecialDates()[0].Dates();
    ASSERT_EQ(dates.Count(), 3);
    EXPECT_EQ(dates.Records()[2].DateTime, firstNoon);
    EXPECT_EQ(dates.Records()[0].DateTime, EncodeDate(2015, 2, 14) + 0.5);
    EXPECT_EQ(dates.Records()[0].Description, "Valentine");
    EXPECT_EQ(dates.Records()[1].Description, "");
    EXPECT_EQ(calendar.GetDate(), EncodeDate(2015, 2, 10));
}

// The block is a list of number and text in turn. A description that is too long is merely cut to
// 40 characters, but a text in the number's place, a number without its text or a number outside
// the range of dates makes the reading fail.
TEST_F(CalendarInput, ADamagedDateBlockRefusesTheFormFile) {
    const std::string head =
        "object Main: TForm\n object Calendar: TRYXCalendar\n  SpecialDates = <\n   item\n    FDates = (";
    const std::string tail = "\n   end>\n end\nend";
    const auto form = Create<TForm>();
    ReadFormText(head + "\n     42000.5\n     '" + std::string(45, 'x') + "')" + tail, *form);
    const auto& calendar = dynamic_cast<TRYXCalendar&>(*form->FindComponent("Calendar"));
    ASSERT_EQ(calendar.SpecialDates()[0].Dates().Count(), 1);
    EXPECT_EQ(calendar.SpecialDates()[0].Dates().Records()[0].Description, std::string(40, 'x'));

    for (const char* bad : {"\n     'text'\n     'x')", "\n     42000.5)", "\n     3000000.0\n     'x')",
                            "\n     -700000.0\n     'x')"}) {
        const auto other = Create<TForm>();
        EXPECT_ANY_THROW(ReadFormText(head + bad + tail, *other)) << bad;
    }
}

}  // namespace
}  // namespace ryx::test
