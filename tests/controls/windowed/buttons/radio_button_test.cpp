/*
 * Checks the radio button: which buttons exclude each other, how the focus checks a button, and
 * what it draws. Checking follows from receiving the focus, so the tests move the focus to and
 * from an edit control to tell a click that brings the focus from one that does not.
 */
#include <ryx/controls/windowed/buttons/radio_button.h>

#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class RadioButton : public TFormTest {
protected:
    RadioButton() {
        First.SetCaption("&First");
        Second.SetCaption("&Second");
        First.OnClick = Log.Handler("click first");
        Second.OnClick = Log.Handler("click second");
    }

    TRYXRadioButton& First = Make<TRYXRadioButton>(Bounds(10, 10, 100, 17));
    TRYXRadioButton& Second = Make<TRYXRadioButton>(Bounds(10, 30, 100, 17));
    TEdit& Edit = Make<TEdit>(Bounds(10, 60, 80, 20));
};

TEST_F(RadioButton, StartsUncheckedAndIsATabStopOnlyWhileChecked) {
    EXPECT_FALSE(First.Checked());
    EXPECT_FALSE(First.TabStop());
    EXPECT_TRUE(First.GlyphTransparent());
    EXPECT_TRUE(First.ControlStyle().Contains(TControlStyleFlag::csDoubleClicks));
    First.SetChecked(true);
    EXPECT_TRUE(First.TabStop());
    Second.SetChecked(true);
    EXPECT_FALSE(First.Checked());
    EXPECT_FALSE(First.TabStop());
    // Checking and unchecking in code fires no click.
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(RadioButton, CheckingOneUnchecksOnlyTheKitsButtonsOfTheSameParent) {
    auto& panel = Make<TRYXSimplePanel>(Bounds(150, 10, 150, 60));
    // Its parent is the panel, not the form, so it belongs to a set of its own.
    auto& elsewhere = Make<TRYXRadioButton>(panel, Bounds(5, 5, 100, 17));
    elsewhere.SetChecked(true);
    First.SetChecked(true);
    Second.SetChecked(true);
    EXPECT_FALSE(First.Checked());
    EXPECT_TRUE(Second.Checked());
    EXPECT_TRUE(elsewhere.Checked());
}

TEST_F(RadioButton, TheFocusChecksItByMouseKeyOrAccelerator) {
    Edit.SetFocus();
    Click(First);
    EXPECT_TRUE(First.Checked());
    EXPECT_EQ(Log.Take(), "click first");

    TypeKeys({VK_MENU, 'S'});
    EXPECT_TRUE(Second.Focused());
    EXPECT_TRUE(Second.Checked());
    EXPECT_FALSE(First.Checked());
    // The accelerator checks the button by giving it the focus, without a click event.
    EXPECT_EQ(Log.Take(), "");

    // Tab enters the set at its checked button.
    Edit.SetFocus();
    // First is unchecked and therefore no tab stop, so Tab passes it and lands on Second.
    TypeKey(VK_TAB);
    EXPECT_TRUE(Second.Focused());
}

TEST_F(RadioButton, AFocusedButtonUncheckedInCodeStaysUncheckedWhenClicked) {
    Click(First);
    First.SetChecked(false);
    // The button already has the focus, so this click brings no focus change and nothing checks
    // it.
    Click(First);
    EXPECT_FALSE(First.Checked());
    // Moving the focus away lets the following click bring it back, which checks the button.
    Click(Edit);
    Click(First);
    EXPECT_TRUE(First.Checked());
}

TEST_F(RadioButton, ReadOnlyOrDisabledTheFocusChecksNothing) {
    First.SetReadOnly(true);
    Click(First);
    EXPECT_TRUE(First.Focused());
    EXPECT_FALSE(First.Checked());
    // Read-only stops the check but neither the focus nor the click event.
    EXPECT_EQ(Log.Take(), "click first");

    Second.SetEnabled(false);
    Edit.SetFocus();
    Click(Second);
    // A disabled button takes neither the mouse nor its accelerator, so the focus stays in the
    // edit control.
    TypeKeys({VK_MENU, 'S'});
    EXPECT_FALSE(Second.Checked());
    EXPECT_TRUE(Edit.Focused());
}

TEST_F(RadioButton, ItDrawsTheCheckedCellAndItsCornersShowTheBackground) {
    First.SetColor(clYellow);
    const TSnapshot unchecked(First);
    EXPECT_EQ(unchecked.At(1, 2), clYellow);  // a corner of the circle's square
    // Olive would show if the glyph's transparent colour were painted instead of the yellow
    // background.
    EXPECT_EQ(unchecked.Count(clOlive), 0);
    First.SetChecked(true);
    const TSnapshot checked(First);
    EXPECT_NE(checked, unchecked);
    // The compared part ends at column 14, before the caption, so the additional black pixels come
    // from the mark in the circle.
    EXPECT_GT(checked.Part({1, 0, 14, 17}).Count(clBlack), unchecked.Part({1, 0, 14, 17}).Count(clBlack));
}

}  // namespace
}  // namespace ryx::test
