/*
 * Checks the screen object from outside: its font list, the order of its forms, its cursor and the
 * resolution it reports. The form and cursor tests run on the fixture's form, which is itself one
 * of the screen's forms and so turns up in the expected lists.
 */
#include <ryx/platform/ui/screen.h>

#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(ScreenTest, ListsItsFontsOnceEachInOrder) {
    const std::vector<std::string> fonts = Screen().Fonts();
    // The test bed installs these two, one of them a raster font.
    EXPECT_THAT(fonts, testing::Contains("MS Sans Serif"));
    EXPECT_THAT(fonts, testing::Contains("Tahoma"));
    // A strict less-than between neighbours rules out a repeated name as well as a wrong order.
    for (std::size_t i = 1; i < fonts.size(); ++i) {
        EXPECT_LT(CompareText(fonts[i - 1], fonts[i]), 0) << fonts[i - 1] << " before " << fonts[i];
    }
}

using ScreenWithForm = TFormTest;

TEST_F(ScreenWithForm, ItsFormsStandFromTheFrontToTheBack) {
    TForm& first = Form().Make<TForm>();
    TForm& second = Form().Make<TForm>();
    TForm& unseen = Form().Make<TForm>();
    first.Show();
    second.Show();
    // The form shown last stands in front, and the one that was not shown comes at the end.
    EXPECT_THAT(Screen().Forms(), testing::ElementsAre(&second, &first, &Form(), &unseen));
    EXPECT_EQ(Screen().ActiveForm(), &second);

    Form().Show();
    EXPECT_THAT(Screen().Forms(), testing::ElementsAre(&Form(), &second, &first, &unseen));
    EXPECT_EQ(Screen().ActiveForm(), &Form());

    second.Free();
    EXPECT_THAT(Screen().Forms(), testing::ElementsAre(&Form(), &first, &unseen));
}

TEST_F(ScreenWithForm, ItsCursorShowsInPlaceOfTheControlsOwn) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 50, 50));
    panel.SetCursor(crCross);
    MoveMouse(panel, TPoint{5, 5});
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crCross));
    Screen().SetCursor(crHourGlass);
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crHourGlass));
    MoveMouse(panel, TPoint{20, 20});
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crHourGlass));
    // With crDefault the panel's own cursor is back at once, without another move of the mouse.
    Screen().SetCursor(crDefault);
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crCross));
}

TEST(ScreenTest, KnowsTheResolutionOfTheDisplay) {
    // The test bed's display has 96 dots per inch.
    EXPECT_EQ(Screen().PixelsPerInch(), 96);
}

}  // namespace
}  // namespace ryx::test
