/*
 * Checks how a mask text is parsed into positions and how those positions judge, blank and display
 * a text. Parsing gives each position a rule or a literal character; Allows() and Fits() then test
 * characters against them, and Template(), Blanks() and Display() build texts from them. Positions
 * count from 1, and those outside the mask have no rule and accept nothing.
 */
#include <ryx/controls/windowed/edits/mask_char_tests.h>
#include <ryx/controls/windowed/edits/mask_rules.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXMaskRule;

// Passes no user rule, so this helper suits masks without an "r" item: such a position would
// refuse everything.
bool Allowed(const TRYXMask& mask, int pos, char c) {
    return mask.Allows(pos, c, SystemCharTests(), nullptr);
}

TEST(MaskRules, EachItemIsOnePositionWithItsRule) {
    // The closing "x" names no rule of its own and takes that of the item before it, which is why
    // DigitOrSpace is expected twice.
    const TRYXMask mask("aAb09crv18x");
    const std::vector<TRYXMaskRule> expected{Lower, Upper, Letter, Digit,        NonZero,     LetterOrDigit,
                                             User,  Sign,  Bit,    DigitOrSpace, DigitOrSpace};
    ASSERT_EQ(mask.Length(), 11);
    // Positions start at 1 and the vector at 0, hence the shift.
    for (int pos = 1; pos <= 11; ++pos) EXPECT_EQ(mask.RuleAt(pos), expected[pos - 1]) << pos;
    EXPECT_EQ(mask.RuleAt(0), None);
    EXPECT_EQ(mask.RuleAt(12), None);
    EXPECT_EQ(mask.Template(), std::string(11, ' '));
}

TEST(MaskRules, LiteralsStandInTheTemplate) {
    // Mask, expected template and expected length. An escaping backslash takes up no position, so
    // "00\\-00", six characters long, has five.
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"00\\-00", "  -  ", 5},
        {"\\(000\\) 000", "(   )    ", 9},  // The blank after the bracket takes digits, as the item before it does.
        {"\\-x0", "-x ", 3},                // A character after a literal is a literal too.
        {"x0", "  ", 2},                    // Nothing can be typed at the first.
        {"0\\", "  ", 2},                   // A backslash at the end escapes nothing.
        {"\\\\a", "\\ ", 2},
        {"", "", 0},
    };
    for (const auto& [text, blank, length] : cases) {
        const TRYXMask mask(text);
        EXPECT_EQ(mask.Template(), blank) << text;
        EXPECT_EQ(mask.Length(), length) << text;
    }
    // The same "x" ends up in two ways. At 1 nothing comes before it, so it has no rule and
    // accepts nothing; at 4 it follows the literal hyphen and becomes a literal itself.
    const TRYXMask mask("x0\\-x");
    EXPECT_EQ(mask.RuleAt(1), None);
    EXPECT_EQ(mask.CharAt(1), 'x');
    EXPECT_EQ(mask.CharAt(3), '-');
    EXPECT_EQ(mask.CharAt(4), 'x');
    EXPECT_TRUE(mask.IsLiteralAt(4));
    EXPECT_EQ(mask.CharAt(0), ' ');
    EXPECT_EQ(mask.CharAt(5), ' ');
}

TEST(MaskRules, EachRuleTakesItsCharacters) {
    const TRYXMask mask("aAb09cv18\\-x");
    // Position, characters taken, characters refused. A literal takes its own character and no
    // other. The bytes above 127 are accented letters, whose case is decided by the system's
    // character tests. Positions 12 and 0 lie outside the mask.
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {1, "qz\xE9", "Q1 -"}, {2, "QZ\xC9", "q1 "}, {3, "qQ\xE9", "1 -"}, {4, "0459", "a -"}, {5, "19", "0a"},
        {6, "a5Z", "- _"},     {7, "+-", "0a "},     {8, "01", "2a"},      {9, " 07", "a-"},   {10, "-", "+ x"},
        {11, "x", "-0"},       {12, "", "a0 -"},     {0, "", "a0 "},
    };
    for (const auto& [pos, taken, refused] : cases) {
        for (const char c : taken) EXPECT_TRUE(Allowed(mask, pos, c)) << pos << " " << c;
        for (const char c : refused) EXPECT_FALSE(Allowed(mask, pos, c)) << pos << " " << c;
    }
}

TEST(MaskRules, TheUserRuleDecidesForEachPositionItIsAskedAbout) {
    const TRYXMask mask("rr0");
    std::vector<std::pair<char, int>> asked;
    const TRYXUserRule rule = [&](char c, int at) {
        asked.emplace_back(c, at);
        return c == 'k';
    };
    EXPECT_FALSE(mask.Allows(1, 'k', SystemCharTests(), nullptr));  // Without a rule, nothing.
    EXPECT_TRUE(mask.Fits("kk1", SystemCharTests(), rule));
    EXPECT_FALSE(mask.Fits("kj1", SystemCharTests(), rule));
    // The rule is asked about the two "r" positions but not about the digit at 3. In the second
    // text "j" is refused at 2, and that makes the whole text unfit.
    EXPECT_EQ(asked, (std::vector<std::pair<char, int>>{{'k', 1}, {'k', 2}, {'k', 1}, {'j', 2}}));
}

TEST(MaskRules, ATextFitsWhenEachCharacterIsAllowedOrAnUnfilledInput) {
    const TRYXMask mask("00\\-00");
    // A text may be shorter than the mask but not longer. A space counts as unfilled at an input,
    // yet not at a literal, so "12 34" fails at position 3.
    const std::pair<std::string_view, bool> cases[] = {
        {"  -  ", true},  {"1 -  ", true},  {"12-34", true},   {"12-3", true},   {"", true},
        {"1x-  ", false}, {"12 34", false}, {"12-345", false}, {"12+34", false},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(mask.Fits(text, SystemCharTests(), nullptr), fits) << text;
}

TEST(MaskRules, DeleteBlanksInputsAndKeepsLiterals) {
    const TRYXMask mask("00\\-00");
    EXPECT_EQ(mask.Blanks(3, 1), "-");
    EXPECT_EQ(mask.Blanks(2, 3), " - ");
    // Nine positions are asked for, but just 4 and 5 exist, so the result is cut to two spaces.
    // From 6 on nothing is left.
    EXPECT_EQ(mask.Blanks(4, 9), "  ");
    EXPECT_EQ(mask.Blanks(6, 1), "");
}

TEST(MaskRules, UnfilledPositionsShowTheBlankCharacter) {
    const TRYXMask mask("00\\-00");
    EXPECT_EQ(mask.Display("  -  ", '_'), "__-__");
    EXPECT_EQ(mask.Display("1 -  ", '_'), "1_-__");
    // Positions behind the end of the text show the blank character even where the mask has a
    // literal, so the hyphen at 3 appears as "*".
    EXPECT_EQ(mask.Display("12", '*'), "12***");
    const TRYXMask spaced("0\\ 0");  // A literal blank stays a blank.
    EXPECT_EQ(spaced.Display("1 ", '_'), "1 _");
}

}  // namespace
}  // namespace ryx::test
