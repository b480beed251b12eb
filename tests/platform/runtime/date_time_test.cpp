/*
 * Checks day-number dates, their conversion to and from text, and the locale values that steer it.
 * The encoders are tried first, because later expectations are built with them. Nearly all the
 * text tests pass their settings explicitly, either the neutral set or one read from a Windows
 * locale. The last test sends one moment through writing and reading in four locales, which ties
 * the two directions together.
 */
#include <ryx/platform/runtime/date_time.h>

#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/runtime/win32.h>

#include <gtest/gtest.h>

#include <cmath>

namespace ryx {
namespace {

constexpr std::uint32_t kAmerican = 0x0409;
constexpr std::uint32_t kGerman = 0x0407;
constexpr std::uint32_t kHungarian = 0x040E;
constexpr std::uint32_t kSwedish = 0x041D;

// Passed explicitly, so that the expected texts do not follow the regional settings of the
// machine.
const TFormatSettings kNeutral;

/// A Monday.
TDateTime Afternoon() {
    return EncodeDate(2001, 3, 5) + EncodeTime(14, 7, 9, 40);
}

// Day 0 is 30 December 1899, which makes 1 January 1900 day 2, and the fraction is the part of the
// day gone by. Weekdays run from 1 for Sunday to 7 for Saturday.
TEST(DateTime, CountsDaysFromTheEndOf1899) {
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(1970, 1, 1), 25569);
    EXPECT_EQ(EncodeTime(18, 0, 0), 0.75);
    EXPECT_EQ(DecodeDate(Afternoon()), (TDateParts{2001, 3, 5}));
    EXPECT_EQ(DecodeTime(Afternoon()), (TTimeParts{14, 7, 9, 40}));
    EXPECT_EQ(DayOfWeek(Afternoon()), 2);
    EXPECT_EQ(DayOfWeek(EncodeDate(2001, 3, 4)), 1);
    EXPECT_EQ(DayOfWeek(EncodeDate(2001, 3, 10)), 7);

    // Before day 0 the fraction still counts forward in the day but is written away from zero: day
    // -1 at 6:00 is -1.25, while plain addition would give -0.75.
    EXPECT_EQ(CombineDateTime(-1, 0.25), -1.25);
    EXPECT_EQ(DecodeDate(-1.25), (TDateParts{1899, 12, 29}));
    EXPECT_EQ(DecodeTime(-1.25).Hour, 6);
}

TEST(DateTime, KnowsTheLengthOfEachMonth) {
    const struct {
        int Year, Month, Days;
    } cases[] = {{2001, 1, 31}, {2001, 2, 28},  {2004, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                 {2001, 4, 30}, {2001, 12, 31}, {2001, 0, 0},  {2001, 13, 0}};
    for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.Year, c.Month), c.Days) << c.Year << '-' << c.Month;
    EXPECT_TRUE(IsLeapYear(1600));
    EXPECT_FALSE(IsLeapYear(1700));
    EXPECT_FALSE(IsLeapYear(1999));
}

TEST(DateTime, DecodesAnyNumber) {
    // This lies about 9 microseconds before midnight, so rounding to the millisecond has to carry
    // into the date: day 2 becomes day 3, with a time of zero.
    const TDateTime almostMidnight = 2.9999999999;
    EXPECT_EQ(DecodeDate(almostMidnight), (TDateParts{1900, 1, 2}));
    EXPECT_EQ(DecodeTime(almostMidnight), TTimeParts());
    // Numbers outside years 1 to 9999 stop at the nearest end instead of raising.
    EXPECT_EQ(DecodeDate(1e300), (TDateParts{9999, 12, 31}));
    EXPECT_EQ(DecodeDate(-INFINITY), (TDateParts{1, 1, 1}));
    EXPECT_EQ(DecodeTime(NAN), TTimeParts());
}

TEST(DateTime, RefusesWhatDoesNotExist) {
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29));
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    // 257 would pass as month 1 if it were cut to a byte before the check.
    EXPECT_THROW(EncodeDate(2000, 257, 1), EConvertError);
    EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
    EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
}

// The letter m means minutes after an hour and month elsewhere, so "hh:mm" gives 14:07 but "hh
// dd/mm" gives 14 05/03. Quoted text is copied, even when its closing quote is absent, and an
// empty pattern writes the date and the time.
TEST(DateText, FollowsThePattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"hh:mm:ss", "14:07:09"},
        {"hh:mm:ss a/p", "02:07:09 p"},
        {"H:N AM/PM zzz", "2:7 PM 040"},
        {"d dd ddd dddd m mm mmm mmmm yy yyyy", "5 05 Mon Monday 3 03 Mar March 01 2001"},
        {"hh dd/mm", "14 05/03"},
        {"'day' d \"am/pm\" h 'open", "day 5 am/pm 14 open"},
        {"dddddd, t", "5 March 2001, 14:07"},
        {"aaa aaaa aa, A/P", "Mon Monday aa, P"},
        {"gg yyyy, g", "A.D. 2001, A.D."},
        {"", "03/05/2001 14:07:09"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatDateTime(pattern, Afternoon(), kNeutral), text);
    EXPECT_EQ(FormatDateTime("h:nn am/pm", 0, kNeutral), "12:00 am");
    EXPECT_EQ(DateTimeToStr(2, kNeutral), "01/01/1900");
    // Midnight alone drops the time, but half a second is enough to bring it back, although it
    // prints as zeros.
    EXPECT_EQ(DateTimeToStr(2 + EncodeTime(0, 0, 0, 500), kNeutral), "01/01/1900 00:00:00");
    // Here ddddd stands for the very format that contains it; the inner one writes nothing, so the
    // expansion ends.
    EXPECT_EQ(DateToStr(2, {.ShortDateFormat = "yyyy ddddd"}), "1900 ");
}

TEST(DateText, WritesASystemTimeToTheMillisecond) {
    const SYSTEMTIME afternoon{2001, 3, 1, 5, 14, 7, 9, 999};  // year, month, day of the week, day, and the time
    EXPECT_EQ(FormatDateTime("c zzz aaaa", afternoon, kNeutral), "03/05/2001 14:07:09 999 Monday");
    EXPECT_EQ(SystemTimeToDateTime(afternoon), EncodeDate(2001, 3, 5) + EncodeTime(14, 7, 9, 999));

    // A date before 1899 has a negative day number, yet its 06:00 must not come out mirrored as
    // 18:00.
    const SYSTEMTIME early{1601, 1, 1, 1, 6, 0, 0, 0};
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", early, kNeutral), "1601-01-01 06:00");
    const SYSTEMTIME late{10000, 1, 6, 1, 0, 0, 0, 0};
    EXPECT_THROW(FormatDateTime("c", late, kNeutral), EConvertError);
}

TEST(DateText, ReadsWhatPeopleType) {
    const int year = DecodeDate(Date()).Year;
    EXPECT_EQ(StrToDate(" 3 / 5 ", kNeutral), EncodeDate(year, 3, 5));
    // A two-digit year is read within a window of 100 years around today. In 2001 that would be
    // 1951 to 2050, so "51" means 1951 and "50" means 2050.
    for (const int nearby : {year - 50, year, year + 49}) {
        const TDateTime date = EncodeDate(nearby, 3, 5);
        EXPECT_EQ(StrToDate(FormatDateTime("m/d/yy", date, kNeutral), kNeutral), date);
    }
    EXPECT_EQ(StrToDate("5/mar/2001", {.ShortDateFormat = "dd/mmm/yy"}), EncodeDate(2001, 3, 5));
    TFormatSettings alike;
    // One month name begins the other, so the reader must take the longer match: stopping at
    // "Cerven" would give June and leave "ec" over.
    alike.LongMonthNames[5] = "Cerven";
    alike.LongMonthNames[6] = "Cervenec";
    EXPECT_EQ(StrToDate("cervenec/5/2001", alike), EncodeDate(2001, 7, 5));
    EXPECT_EQ(StrToTime("12:00 am", kNeutral), 0);
    EXPECT_EQ(StrToTime("6PM", kNeutral), 0.75);
    EXPECT_EQ(StrToDateTime("18:00", kNeutral), 0.75);
    EXPECT_EQ(StrToDateTime("12/29/1899 6:00", kNeutral), -1.25);

    for (const char* bad : {"", "3", "3/", "2/30/2001", "3/5/2001x", "3/5/99999999999", "1/2/3/4", "5/Mar/2001"}) {
        EXPECT_THROW(StrToDate(bad, kNeutral), EConvertError) << bad;
    }
    for (const char* bad : {"", "24:00", "1:60", "13:00 PM", "1:", "1:2:3:4"}) {
        EXPECT_THROW(StrToTime(bad, kNeutral), EConvertError) << bad;
    }
}

TEST(UserLocale, ReadsOneValueOrTheFallback) {
    EXPECT_EQ(GetLocaleStr(kAmerican, LOCALE_SENGLANGUAGE, "none"), "English");
    EXPECT_EQ(GetLocaleStr(kGerman, LOCALE_SNATIVELANGNAME, "none"), "Deutsch");
    // An empty value that the locale really has is returned as it is; the fallback is for a value
    // that cannot be read.
    EXPECT_EQ(GetLocaleStr(kAmerican, LOCALE_SPOSITIVESIGN, "none"), "");
    EXPECT_EQ(GetLocaleStr(kAmerican, 0xFFFF, "none"), "none");
}

TEST(DateText, ComesBackInEveryLocale) {
    EXPECT_EQ(FormatDateTime("c|t", Afternoon(), LocaleFormatSettings(kAmerican)), "3/5/2001 2:07:09 PM|2:07 PM");
    EXPECT_EQ(FormatDateTime("dddd dd/mm tt", Afternoon(), LocaleFormatSettings(kGerman)), "Montag 05.03 14:07:09");
    EXPECT_EQ(FormatDateTime("t", Afternoon(), LocaleFormatSettings(kGerman)), "14:07");
    for (const std::uint32_t locale : {kAmerican, kGerman, kHungarian, kSwedish}) {
        const TFormatSettings settings = LocaleFormatSettings(locale);
        const TDateTime value = StrToDateTime(DateTimeToStr(Afternoon(), settings), settings);
        EXPECT_EQ(DecodeDate(value), (TDateParts{2001, 3, 5})) << locale;
        // The 40 milliseconds of Afternoon() are not in the written text, so they come back as 0.
        EXPECT_EQ(DecodeTime(value), (TTimeParts{14, 7, 9, 0})) << locale;
    }
}

}  // namespace
}  // namespace ryx
