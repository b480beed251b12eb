/*
 * Checks the conversions between colours, their identifiers and their texts. The string functions
 * also accept and produce numbers and throw on text they cannot read, while the identifier
 * functions know names only and report a miss in their result.
 */
#include <ryx/platform/graphics/color.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(Color, HandsOverTheStandardColoursFirstAndNamesNone) {
    std::vector<std::string> names;
    GetColorValues([&](const std::string& name) { names.push_back(name); });
    // This has to stop the test when it fails, because the slice of sixteen names and names[16]
    // below would otherwise read past the end.
    ASSERT_GT(names.size(), 16u);
    const std::vector<std::string> standard = {"clBlack", "clMaroon",  "clGreen",  "clOlive", "clNavy", "clPurple",
                                               "clTeal",  "clGray",    "clSilver", "clRed",   "clLime", "clYellow",
                                               "clBlue",  "clFuchsia", "clAqua",   "clWhite"};
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 16), standard);
    EXPECT_EQ(names[16], "clScrollBar");
    EXPECT_EQ(std::ranges::count(names, "clNone"), 1);
    EXPECT_EQ(std::ranges::count(names, "clBtnFace"), 1);
    // Each name must come back unchanged, so two listed names may not stand for one colour: the
    // way back could return only one of them.
    for (const std::string& name : names) EXPECT_EQ(ColorToString(StringToColor(name)), name);
}

TEST(Color, GoesToTextAndBack) {
    const std::pair<TColor, std::string> cases[] = {
        {clRed, "clRed"},
        {clBtnFace, "clBtnFace"},
        {clNone, "clNone"},
        {TColor{0x123456}, "$00123456"},
        {TColor{0x02FF00FF}, "$02FF00FF"},
        {SystemColor(COLOR_HOTLIGHT), "$8000001A"},
    };
    for (const auto& [color, text] : cases) {
        EXPECT_EQ(ColorToString(color), text);
        EXPECT_EQ(StringToColor(text), color) << text;
    }
    // Identifiers are matched without regard to case. A plain decimal number works too: 255 fills
    // the lowest byte, which holds red.
    EXPECT_EQ(StringToColor("CLRED"), clRed);
    EXPECT_EQ(StringToColor("255"), clRed);
    EXPECT_THROW(StringToColor("Red"), EConvertError);
    EXPECT_THROW(StringToColor(""), EConvertError);
}

TEST(Color, KnowsOnlyItsOwnIdentifiers) {
    EXPECT_EQ(IdentToColor("clTeal"), clTeal);
    EXPECT_EQ(IdentToColor("clinfobk"), clInfoBk);
    // The prefix is part of the identifier, and a miss gives nullopt instead of an exception.
    EXPECT_EQ(IdentToColor("Teal"), std::nullopt);
    EXPECT_EQ(IdentToColor("$00FF00"), std::nullopt);
    EXPECT_EQ(ColorToIdent(clLime), "clLime");
    EXPECT_EQ(ColorToIdent(TColor{0x010203}), "");
}

}  // namespace
}  // namespace ryx::test
