/*
 * Sets up the calendar that the tests share: the constructor saves the global format settings
 * before it overwrites the names, the destructor puts them back, and the helpers repaint and find
 * the middle of a cell.
 */
#include "calendar_fixture.h"

namespace ryx::test {

TCalendarTest::TCalendarTest() : Calendar(Make<TRYXCalendar>(Bounds(10, 10, 210, 160))), saved_(FormatSettings()) {
    TFormatSettings& names = FormatSettings();
    names.ShortDayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    names.LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Long and short names are equal, so a title reads the same with either kind.
    for (int i = 0; i < 12; ++i) names.LongMonthNames[i] = names.ShortMonthNames[i] = "Month" + std::to_string(i + 1);
    Calendar.Bevel().SetMode(TRYXBevelMode::bmCustom);
    Calendar.Header().SetElements({});
    Calendar.SetDate(EncodeDate(2015, 2, 10));
    Paint();
}

TCalendarTest::~TCalendarTest() {
    FormatSettings() = saved_;
}

void TCalendarTest::Paint() {
    Calendar.Repaint();
    Pump();
}

TPoint TCalendarTest::CellMiddle(int col, int row) const {
    const TRect cell = Calendar.CellRect(col, row);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

}  // namespace ryx::test
