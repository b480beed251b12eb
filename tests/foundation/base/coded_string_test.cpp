/*
 * Splits, joins and edits strings whose fields stand between one separator character, and checks
 * the text forms of fonts, rectangles and points, which are comma-separated too. Fields are
 * numbered from 0, while character positions start at 1. The tests share no state, and each
 * compares results with literals. Much of what they pin down is the answer to short, empty or
 * malformed text: a default value, an untouched target or EConvertError.
 */
#include <ryx/foundation/base/coded_string.h>

#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/value_text.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/graphics/font.h>
#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TFontStyle;
using TLines = std::vector<std::string>;

TEST(CodedString, JoinsCountsAndReadsFields) {
    EXPECT_EQ(RYXCodeString({"", "a", ""}, ';'), ";a;");
    EXPECT_EQ(RYXCodeInt({1, -20}, ','), "1,-20");
    EXPECT_EQ(RYXCodeInt({}, ','), "");
    EXPECT_EQ(RYXGetCodedCount("", ','), 0);
    // The count is the number of separators plus one, so a lone comma has two empty fields; the
    // empty string is the exception with none.
    EXPECT_EQ(RYXGetCodedCount(",", ','), 2);

    TLines fields;
    // Indexes -1 and 3 lie outside the fields 0 to 2 and give "", the same answer as for the empty
    // field 1.
    for (int i = -1; i <= 3; ++i) fields.push_back(RYXGetCodedString("a,,bc", ',', i));
    EXPECT_EQ(fields, (TLines{"", "a", "", "bc", ""}));

    EXPECT_EQ(RYXGetCodedInt("7,,x", ',', 0), 7);
    // An empty field reads as -1, so a caller cannot tell it from a stored -1; text that is no
    // number throws instead.
    EXPECT_EQ(RYXGetCodedInt("7,,x", ',', 1), -1);
    EXPECT_THROW(RYXGetCodedInt("7,,x", ',', 2), EConvertError);
}

TEST(CodedString, SettingAFieldKeepsTheOthers) {
    // An index past the end adds the empty fields in between: "a" with index 2 becomes "a,,V". A
    // negative index changes nothing.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"a", 2, "a,,V"}, {"a,b", 2, "a,b,V"}, {"a,bc,d", 1, "a,V,d"}, {"a,", 1, "a,V"}, {"", 0, "V"}, {"a", -1, "a"}};
    // The binding copies each row, so the setter can write to `text` although the table is const.
    for (auto [text, index, expected] : cases) {
        RYXSetCodedString(text, "V", ',', index);
        EXPECT_EQ(text, expected);
    }
}

TEST(CodedString, ParsesIntoLines) {
    const std::pair<const char*, TLines> cases[] = {
        {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {",", {""}}, {"", {"old"}}};
    // A trailing separator closes the last field and opens no new one, so "," gives one line here
    // but counts as two fields above. Empty text leaves the list's old lines in place.
    for (const auto& [text, expected] : cases) {
        TStringList list{"old"};
        RYXParseToStrList(text, ',', list);
        EXPECT_EQ(list.Lines(), expected) << text;
    }
}

TEST(Characters, PaddingNeverCuts) {
    EXPECT_EQ(RYXAddZeroL("7", 3), "007");
    EXPECT_EQ(RYXAddZeroR("7", 3), "700");
    EXPECT_EQ(RYXAddSpaceL("7", 2) + RYXAddSpaceR("8", 2), " 78 ");
    EXPECT_EQ(RYXAddZeroL("1234", 3), "1234");
    EXPECT_EQ(RYXAddZeroR("1", INT_MIN), "1");
    EXPECT_EQ(RYXSpace(-1), "");
}

TEST(Characters, AreFoundAndReplaced) {
    EXPECT_EQ(RYXBackPos('a', "abab"), 3);
    EXPECT_EQ(RYXBackPos('c', "abab"), 0);
    EXPECT_EQ(RYXReplaceChar("abab", 'a', '-'), "-b-b");
    EXPECT_TRUE(RYXEmpty("  "));
    // Spaces alone count as empty, a tab does not.
    EXPECT_FALSE(RYXEmpty(" \t"));
}

TEST(ValueText, KeepsAFont) {
    TFont font;
    // After name, size and colour come four flags: bold, italic, underline, strikeout. 2 counts as
    // set, while 256, whose low byte is zero, does not.
    RYXStringToFont("Arial,12,clRed,1,0,2,256", font);
    EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(RYXFontToString(font), "Arial,12,clRed,1,0,1,0");

    // Six or eight fields instead of seven are ignored as a whole, so the font keeps its old
    // values.
    RYXStringToFont("Symbol,8,clBlue,0,0,0", font);
    RYXStringToFont("Sym,bol,8,clBlue,0,0,0,0", font);
    EXPECT_EQ(RYXFontToString(font), "Arial,12,clRed,1,0,1,0");

    // An unreadable size falls back to 10, but the unreadable flag throws. What was read before it
    // stays applied, and the last flag is not reached.
    EXPECT_THROW(RYXStringToFont("Symbol,big,clBlue,0,1,x,1", font), EConvertError);
    EXPECT_EQ(RYXFontToString(font), "Symbol,10,clBlue,0,1,0,0");
}

TEST(ValueText, KeepsRectanglesAndPoints) {
    EXPECT_EQ(RYXRectToString({1, -2, 3, 4}), "1,-2,3,4");
    EXPECT_EQ(RYXStringToRect("1,-2,x,4"), TRect(1, -2, 0, 4));
    EXPECT_EQ(RYXStringToRect("1,2,3"), TRect());

    EXPECT_EQ(RYXPointToString({10, -20}), "[10,-20]");
    // Brackets and spaces are optional. A missing x reads as 0, but a missing y discards the x as
    // well.
    const std::pair<const char*, TPoint> cases[] = {
        {"[10,-20]", {10, -20}}, {" 10 , 20 ", {10, 20}}, {"[10,]", {}}, {",20", {0, 20}}, {"[", {}}, {"", {}}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(RYXStringToPoint(text), expected) << text;
}

}  // namespace
}  // namespace ryx::test
