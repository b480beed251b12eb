#include <ryx/platform/runtime/text.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/user_locale.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace ryx {
namespace {

TEST(Text, ComparesWithoutCaseAndUnsigned) {
    EXPECT_TRUE(SameText("Button1", "BUTTON1"));
    EXPECT_FALSE(SameText("[", "{"));
    EXPECT_LT(CompareText("apple", "BANANA"), 0);
    EXPECT_LT(CompareText("ab", "ABC"), 0);
    EXPECT_GT(CompareText("\xE4", "z"), 0);
}

TEST(Text, TrimsBlanksAndControlCharactersOnly) {
    EXPECT_EQ(Trim("\t \xE4 b\r\n"), "\xE4 b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight(" a  "), " a");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Text, KnowsIdentifiers) {
    for (const char* good : {"a", "_1", "Form1"}) EXPECT_TRUE(IsValidIdent(good)) << good;
    for (const char* bad : {"", "1a", "a.b", "a b", "\xE4"}) EXPECT_FALSE(IsValidIdent(bad)) << bad;
}

TEST(Text, ReadsIntegers) {
    const std::pair<const char*, int> good[] = {{"42", 42},
                                                {"  -7", -7},
                                                {"+7", 7},
                                                {"$fF", 255},
                                                {"0x10", 16},
                                                {"-$10", -16},
                                                {"$FFFFFFFF", -1},
                                                {"007", 7},
                                                {"2147483647", INT_MAX},
                                                {"-2147483648", INT_MIN}};
    for (const auto& [text, value] : good) EXPECT_EQ(TryStrToInt(text), value) << text;
    for (const char* bad : {"", "-", "$", "1 ", "1.5", "--1", "-+1", "2147483648", "-2147483649", "$100000000"}) {
        EXPECT_EQ(StrToIntDef(bad, 99), 99) << bad;
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
    }
}

TEST(Text, WritesHexadecimal) {
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(0x1234, 2), "1234");
    EXPECT_EQ(IntToHex(0, 0), "0");
    EXPECT_EQ(IntToHex(-2, 8), "FFFFFFFE");
}

TEST(Numbers, RoundHalvesToEvenAndSaturate) {
    const struct {
        long double Value;
        int Rounded;
        int Truncated;
    } cases[] = {{0.5L, 0, 0},
                 {1.5L, 2, 1},
                 {2.5L, 2, 2},
                 {2.5L + 1e-17L, 3, 2},
                 {-1.5L, -2, -1},
                 {-2.5L, -2, -2},
                 {-0.6L, -1, 0},
                 {INT_MAX + 0.7L, INT_MAX, INT_MAX},
                 {-1e30L, INT_MIN, INT_MIN},
                 {INFINITY, INT_MAX, INT_MAX},
                 {NAN, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.Value), c.Rounded) << c.Value;
        EXPECT_EQ(Trunc(c.Value), c.Truncated) << c.Value;
    }
}

TEST(Numbers, ScaleInExactIntegers) {
    const struct {
        int Number, Numerator, Denominator, Scaled;
    } cases[] = {{49, 1, 49, 1},  // 1.0 / 49 * 49 in double is 0.99...
                 {98, 1, 49, 2},
                 {7, 2, 4, 3},    // the fraction goes
                 {-7, 2, 4, -3},  // toward zero
                 {1'000'000, 1'000'000, 1000, 1'000'000'000},
                 {INT_MAX, INT_MAX, 1, INT_MAX},  // saturates
                 {INT_MIN, 2, 1, INT_MIN},
                 {5, 5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MulDivTrunc(c.Number, c.Numerator, c.Denominator), c.Scaled) << c.Number << '*' << c.Numerator;
    }
    static_assert(Trunc(1.0 / 49 * 49) == 0, "Why MulDivTrunc exists");
}

TEST(Text, LowersAFileNameByTheUsersLanguage) {
    EXPECT_EQ(AnsiLowerCaseFileName("C:\\Temp\\\xC4RGER.TXT"), "c:\\temp\\\xE4rger.txt");
    EXPECT_EQ(AnsiLowerCaseFileName(""), "");
}

}  // namespace
}  // namespace ryx
