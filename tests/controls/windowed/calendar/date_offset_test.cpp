/*
 * Checks how a date and time moves by an offset given in separate units from years down to
 * sub-seconds. A table of cases covers carrying and borrowing between units, and a second test
 * covers the moves that raise EConvertError. Both go through Moved, which spreads a TOffset over
 * the arguments of the tested function, and At, which builds the moments.
 */
#include <ryx/controls/windowed/calendar/date_offset.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/exception.h>

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

// Zero defaults let a case name just the units it moves.
struct TOffset {
    int Years = 0;
    int Months = 0;
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int SubSeconds = 0;
};

TDateTime Moved(TDateTime from, const TOffset& by) {
    return RYXOffsetDateTime(from, by.Years, by.Months, by.Days, by.Hours, by.Minutes, by.Seconds, by.SubSeconds);
}

TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return CombineDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, ms));
}

TEST(OffsetDateTime, CarriesAndBorrowsIntoTheNextUnit) {
    // The order of the units shows in "the days before the year": 27 February 2023 23:00 plus an
    // hour and a day is 1 March 2023, and the year then gives 1 March 2024. Taking the year first
    // would end on 29 February 2024.
    const struct {
        const char* Name;
        TDateTime From;
        TOffset By;
        TDateTime To;
    } cases[] = {
        {"90 minutes", At(2024, 3, 1, 10), {.Minutes = 90}, At(2024, 3, 1, 11, 30)},
        {"150 sub-seconds", At(2024, 3, 1, 10), {.SubSeconds = 150}, At(2024, 3, 1, 10, 0, 1, 50)},
        {"-150 sub-seconds", At(2024, 3, 1, 10), {.SubSeconds = -150}, At(2024, 3, 1, 9, 59, 58, 950)},
        {"10:45 and 30 minutes", At(2024, 3, 1, 10, 45), {.Minutes = 30}, At(2024, 3, 1, 11, 15)},
        {"10:30 less 45 minutes", At(2024, 3, 1, 10, 30), {.Minutes = -45}, At(2024, 3, 1, 9, 45)},
        {"23:59:59.990 and 20", At(2024, 12, 31, 23, 59, 59, 990), {.SubSeconds = 20}, At(2025, 1, 1, 0, 0, 0, 10)},
        {"0:10 less 20 minutes", At(2024, 3, 1, 0, 10), {.Minutes = -20}, At(2024, 2, 29, 23, 50)},
        {"December and a month", At(2024, 12, 15), {.Months = 1}, At(2025, 1, 15)},
        {"January less a month", At(2024, 1, 15, 8), {.Months = -1}, At(2023, 12, 15, 8)},
        {"25 months", At(2024, 3, 15), {.Months = 25}, At(2026, 4, 15)},
        {"the days before the year", At(2023, 2, 27, 23), {.Years = 1, .Days = 1, .Hours = 1}, At(2024, 3, 1)},
        {"29 February, 4 years on and back", At(2024, 2, 29), {.Years = -4, .Months = 48}, At(2024, 2, 29)},
        {"a date before 1900", At(1899, 12, 29, 6), {.Hours = 20}, At(1899, 12, 30, 2)},
    };
    for (const auto& each : cases) {
        // The texts are compared, since doubles can differ in their last bits after fractions of a
        // day are added.
        EXPECT_EQ(DateTimeToStr(Moved(each.From, each.By)), DateTimeToStr(each.To)) << each.Name;
    }
}

TEST(OffsetDateTime, RaisesForADayThatTheMonthLacksOrAYearOutsideTheRange) {
    // The day isn't cut to the length of the month: 31 January plus a month would be 31 February.
    EXPECT_THROW(Moved(At(2024, 1, 31), {.Months = 1}), EConvertError);
    EXPECT_THROW(Moved(At(2023, 3, 29), {.Months = -1}), EConvertError);
    EXPECT_THROW(Moved(At(9999, 12, 31, 23), {.Hours = 1}), EConvertError);
    EXPECT_THROW(Moved(At(1, 1, 1), {.Months = -1}), EConvertError);
    // The months land on 29 February 2025 before the years take it back to 2024.
    EXPECT_THROW(Moved(At(2024, 2, 29), {.Years = -1, .Months = 12}), EConvertError);
    // The month is added first and reaches January 10000, so the year taken off afterwards comes
    // too late.
    EXPECT_THROW(Moved(At(9999, 12, 15), {.Years = -1, .Months = 1}), EConvertError);
    // The sum with 2024 still fits a 32-bit int, so the range of years refuses it and not an
    // overflow.
    EXPECT_THROW(Moved(At(2024, 3, 1), {.Years = 2'000'000'000}), EConvertError);
}

}  // namespace
}  // namespace ryx::test
