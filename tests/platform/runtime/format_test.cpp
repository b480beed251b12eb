/*
 * Checks the conversion of numbers, texts and pointers through format strings, and the float
 * routines for fixed, grouped, currency and exponent forms. Format takes no settings of its own
 * and reads the shared FormatSettings(), so tests that depend on separators set that first. The
 * float routines are mostly given explicit settings instead. The last test changes the shared set
 * and shows that the short overloads follow it.
 */
#include <ryx/platform/runtime/format.h>

#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/numbers.h>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace ryx {
namespace {

const TFormatSettings kNeutral;

TEST(Format, FillsPlaceholders) {
    FormatSettings() = kNeutral;
    EXPECT_EQ(Format("%s: %S%s 100%%", "a", std::string("b"), 'c'), "a: bc 100%");
    // Precision counts digits without the sign, so -7 with .3 becomes -007, and the star takes its
    // width from the arguments: 4, then the value 9.
    EXPECT_EQ(Format("%.5d|%.3d|%3d|%-3d|%*d", 42, -7, 5, 5, 4, 9), "00042|-007|  5|5  |   9");
    EXPECT_EQ(Format("%.6x %x", 0xABC, -1), "000ABC FFFFFFFF");
    EXPECT_EQ(Format("%p", reinterpret_cast<void*>(0x1F)), "0000001F");
    // An explicit index also moves the place from which later placeholders go on: after argument 0
    // the plain %s takes argument 1.
    EXPECT_EQ(Format("%1:s %0:.2s %s", "first", "second"), "second fi second");
    // Float placeholders accept an integer such as 1000, though %d refuses 1.5 in the test of
    // refusals below.
    EXPECT_EQ(Format("%f %.1n %g %.0n", 1.5, 1234567.25, 0.1, 1000), "1.50 1,234,567.3 0.1 1,000");
}

TEST(Format, WritesUnsignedExponentsAndMoney) {
    FormatSettings() = kNeutral;
    // A negative int wraps at 32 bits, while a 64-bit argument keeps its full value.
    EXPECT_EQ(Format("%u|%.3u|%u", -1, 7, std::int64_t{5'000'000'000}), "4294967295|007|5000000000");
    // For %e the precision counts all significant digits, not decimals: .3 turns -1234.5 into
    // -1.23E+003. Without one, 15 digits are written.
    EXPECT_EQ(Format("%e|%.3e|%.2e|%e", 1000.0, -1234.5, 0.375, 0),
              "1.00000000000000E+003|-1.23E+003|3.8E-001|"
              "0.00000000000000E+000");
    // The sign is decided after rounding, so -0.001 becomes plain $0.00 without the parentheses of
    // a negative amount.
    EXPECT_EQ(Format("%m|%m|%.0m|%m", 1234.5, -1234.5, 2.5, -0.001), "$1,234.50|($1,234.50)|$3|$0.00");

    // These two formats put the currency after the number with a space between, and a minus in
    // front when negative.
    const TFormatSettings euro{.DecimalSeparator = ',',
                               .ThousandSeparator = '.',
                               .CurrencyString = "EUR",
                               .CurrencyFormat = 3,
                               .NegCurrFormat = 8,
                               .CurrencyDecimals = 1};
    EXPECT_EQ(FloatToCurrency(1234.56, euro), "1.234,6 EUR");
    EXPECT_EQ(FloatToCurrency(-1234.56, euro), "-1.234,6 EUR");
    EXPECT_EQ(FloatToExponent(-0.05, 2, euro), "-5,0E-002");
}

TEST(Format, RefusesArgumentsThatDoNotFit) {
    // With the single argument 1 these fail in turn for a wrong type, too few arguments, an
    // unfinished placeholder, an unknown letter, an index past the end, and a number where a
    // pointer is needed.
    for (const char* format : {"%s", "%d %d", "%", "%q", "%5:d", "%p"}) {
        EXPECT_THROW(Format(format, 1), EConvertError) << format;
    }
    EXPECT_THROW(Format("%d", 1.5), EConvertError);
    EXPECT_THROW(Format("%x", 'c'), EConvertError);
    EXPECT_THROW(Format("%d", "12"), EConvertError);
    EXPECT_THROW(Format("%g", "1.5"), EConvertError);
    EXPECT_THROW(Format("%s %p", "a", 1), EConvertError);
}

TEST(Format, TakesTextsWithZerosAndNullPointers) {
    // The length is given because a plain literal would end at the zero; Format must likewise go
    // by the length of the string.
    const std::string zeros("a\0b", 3);
    EXPECT_EQ(Format("[%s]", zeros), "[" + zeros + "]");
    EXPECT_EQ(Format("[%.2s]", zeros), std::string("[a\0]", 4));
    const char* nothing = nullptr;
    char* none = nullptr;
    // A null text pointer counts as an empty text and is still padded to the width.
    EXPECT_EQ(Format("[%s|%5s]", nothing, none), "[|     ]");
}

TEST(FloatText, WritesEachFloatFormat) {
    using enum TFloatFormat;
    // After the format come precision, the significant digits kept, and digits, the decimals or,
    // for ffExponent, the least number of exponent digits. 123456 has more whole digits than its
    // precision of 4, so ffNumber changes to 1.235E+005. Currency at precision 2 turns 1234.567
    // into 1200 before the decimals are added.
    const std::tuple<long double, TFloatFormat, int, int, const char*> cases[] = {
        {1.5, ffNumber, 16, 2, "1.50"},
        {1234567.891, ffNumber, 16, 2, "1,234,567.89"},
        {-1234567.891, ffFixed, 16, 1, "-1234567.9"},
        {-0.004, ffNumber, 15, 2, "0.00"},
        {0.125, ffFixed, 2, 3, "0.130"},  // first to two digits, then to three decimals
        {123456, ffNumber, 4, 2, "1.235E+005"},
        {9007199254740993.0L, ffNumber, 18, 0, "9,007,199,254,740,993"},  // beyond a double
        {1234.5, ffExponent, 3, 2, "1.23E+03"},
        {1234.5, ffExponent, 5, 0, "1.2345E+3"},
        {1234.567, ffCurrency, 15, 1, "$1,234.6"},
        {1234.567, ffCurrency, 2, 2, "$1,200.00"},
        {0.1 + 0.2, ffGeneral, 15, 0, "0.3"},
        {INFINITY, ffNumber, 15, 2, "INF"},
    };
    for (const auto& [value, format, precision, digits, text] : cases) {
        EXPECT_EQ(FloatToStrF(value, format, precision, digits, kNeutral), text) << static_cast<double>(value);
    }
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 16, 2, {.DecimalSeparator = ',', .ThousandSeparator = '.'}), "1.234,50");
}

TEST(Numbers, AProductOnAHalfGoesToTheEvenNeighbour) {
    // In doubles 360 x 1.25 x 1.09 comes out as 490.5 exactly; with the 64 bits of an extended 1.09 it lies a little
    // above, so the precision in which a caller multiplies decides the pixel.
    const double scale = 1.25 * 1.09;
    EXPECT_EQ(360 * scale, 490.5);
    // The tie goes to the even 490. Rounding halves up would give 491 here too and hide the
    // difference between the two precisions.
    EXPECT_EQ(Round(360 * scale), 490);
    const long double extendedScale = 1.25L * 1.09L;
    EXPECT_GT(360 * extendedScale, 490.5L);
    EXPECT_EQ(Round(360 * extendedScale), 491);
}

TEST(FloatText, WritesTheShortestForm) {
    // Size decides the form, not the count of digits: plain notation holds from 0.0001 up to 15
    // whole digits, so 0.00012345 stays plain while 0.00001 becomes 1E-5.
    const std::pair<long double, const char*> cases[] = {{0, "0"},
                                                         {-2.5, "-2.5"},
                                                         {0.1 + 0.2, "0.3"},
                                                         {1e14, "100000000000000"},
                                                         {1e15, "1E15"},
                                                         {0.001L, "0.001"},
                                                         {1.5e-7L, "1.5E-7"},
                                                         {0.0001L, "0.0001"},
                                                         {0.00012345L, "0.00012345"},
                                                         {0.00001L, "1E-5"},
                                                         {-0.000012345L, "-1.2345E-5"},
                                                         {NAN, "NAN"},
                                                         {0.99999999999999999L, "1"},
                                                         {-INFINITY, "-INF"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value, kFloatDigits, kNeutral), text);
}

TEST(FloatText, RoundsFixedDecimals) {
    // Halves go away from zero here, unlike in Round: 0.5 gives 1, not the even 0.
    EXPECT_EQ(FloatToFixed(0.125, 2, kNeutral), "0.13");
    EXPECT_EQ(FloatToFixed(0.5, 0, kNeutral), "1");
    EXPECT_EQ(FloatToFixed(0.006, 2, kNeutral), "0.01");
    EXPECT_EQ(FloatToFixed(-0.0004, 2, kNeutral), "0.00");
    EXPECT_EQ(FloatToFixed(0, 1, kNeutral), "0.0");
    // Rounding comes before grouping, since the carry adds a digit and with it another separator.
    EXPECT_EQ(FloatToGrouped(-999999.996, 2, kNeutral), "-1,000,000.00");
}

TEST(FloatText, FollowsTheSeparators) {
    const TFormatSettings comma{.DecimalSeparator = ',', .ThousandSeparator = '.'};
    EXPECT_EQ(FloatToGrouped(1234.5, 2, comma), "1.234,50");
    EXPECT_EQ(StrToFloat(" -1,25e2 ", comma), -125);
    // The whole part may be absent, but a lone separator is refused. So is "1.5", as the thousand
    // separator is not accepted in input.
    EXPECT_EQ(StrToFloat(",1", comma), 0.1L);
    for (const char* bad : {"", ",", "1.5", "1e", "e5", "1,2,3", "nan", "1e99999999999"}) {
        EXPECT_THROW(StrToFloat(bad, comma), EConvertError) << bad;
    }
}

TEST(FormatSettings, WhatAProgramSetsIsWhatTheConversionsUse) {
    // Saves the shared settings before the changes below and puts them back when the test is left,
    // even by an exception.
    struct TRestore {
        TFormatSettings Saved = FormatSettings();
        ~TRestore() { FormatSettings() = Saved; }
    } restore;
    TFormatSettings& settings = FormatSettings();
    settings.DecimalSeparator = ',';
    settings.ThousandSeparator = '.';
    settings.DateSeparator = '.';
    settings.TimeSeparator = '-';
    settings.ShortDateFormat = "dd/mm/yyyy";
    settings.LongTimeFormat = "hh:nn:ss";
    settings.CurrencyString = "EUR";
    settings.CurrencyFormat = 3;
    settings.CurrencyDecimals = 1;

    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(StrToFloat("2,25"), 2.25L);
    EXPECT_THROW(StrToFloat("2.25"), EConvertError);
    // The slash in a pattern stands for DateSeparator, so "dd/mm/yyyy" writes dots.
    EXPECT_EQ(DateToStr(EncodeDate(2001, 3, 5)), "05.03.2001");
    EXPECT_EQ(StrToDate("5.3.2001"), EncodeDate(2001, 3, 5));
    EXPECT_EQ(TimeToStr(EncodeTime(14, 7, 9)), "14-07-09");
    EXPECT_EQ(StrToTime("14-07"), EncodeTime(14, 7, 0));
    EXPECT_EQ(FloatToCurrency(1234.56), "1.234,6 EUR");
}

}  // namespace
}  // namespace ryx
