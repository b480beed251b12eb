/*
 * Tests two groups that create one button for each line of their items: the radio group, whose
 * value is the index of the checked button, and the check group, whose value is a set of bits.
 * Values set by the program move the buttons silently, while clicks and keys on a button go
 * through the group and raise OnClick and then OnChange. The fixtures log both events, so a test
 * can check their order and number as well as the value. Further tests cover layout, settings
 * passed on to the buttons, and saving and loading.
 */
#include <ryx/controls/windowed/groups/check_group.h>
#include <ryx/controls/windowed/groups/radio_group.h>

#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/platform/ui/edit.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A check group that shows another value in its copies, as one bound to a field does.
class TFieldGroup : public TRYXCustomCheckGroup {
    RYX_CLASS(TFieldGroup, TRYXCustomCheckGroup)
    static void Describe(TClassBuilder<TFieldGroup>&);

public:
    using TRYXCustomCheckGroup::TRYXCustomCheckGroup;

protected:
    // The value 2 has bit 1 set, so a copy shows the second button checked, whatever value the
    // group itself was given.
    int GetFieldValue() const override { return 2; }
};

void TFieldGroup::Describe(TClassBuilder<TFieldGroup>&) {}

class RadioGroup : public TFormTest {
protected:
    // Each line of the text becomes an item and thereby a button. The handlers are attached after
    // that, so building the buttons cannot reach the log.
    RadioGroup() {
        Group.SetCaption("Size");
        Group.Items().SetText("Small\r\nMedium\r\nLarge");
        Group.OnClick = Log.Handler("click");
        Group.OnChange = [this](TObject*, int index) { Log.Add("change " + std::to_string(index)); };
    }

    // The cast is not checked at run time; it holds because the buttons of a radio group are radio
    // buttons. The reference should not be kept across a change of the items, which may rebuild
    // them.
    TRYXRadioButton& Radio(int index) { return static_cast<TRYXRadioButton&>(Group.Button(index)); }

    TRYXRadioGroup& Group = Make<TRYXRadioGroup>(Bounds(10, 10, 200, 100));
};

TEST_F(RadioGroup, StartsWithNothingCheckedAndTheGroupsDefaults) {
    auto& fresh = Make<TRYXRadioGroup>();
    EXPECT_EQ(fresh.ItemIndex(), -1);
    EXPECT_EQ(fresh.Columns(), 1);
    // A height of -1 lets the buttons share the room evenly. Zero is a height of its own, as a
    // later test shows.
    EXPECT_EQ(fresh.ItemHeight(), -1);
    EXPECT_EQ(fresh.ItemOffset(), 4);
    EXPECT_EQ(fresh.GlyphSize(), 13);
    EXPECT_TRUE(fresh.GlyphTransparent());
    EXPECT_EQ(fresh.ButtonCount(), 0);
    EXPECT_EQ(fresh.ControlStyle(), (TControlStyle{TControlStyleFlag::csSetCaption, TControlStyleFlag::csOpaque,
                                                   TControlStyleFlag::csDoubleClicks}));
    EXPECT_EQ(Group.ButtonCount(), 3);
    EXPECT_EQ(Radio(1).Caption(), "Medium");
    EXPECT_EQ(Radio(1).Alignment().Alignment(), TRYXAlignment::agCenterLeft);
    EXPECT_TRUE(Radio(1).Visible());
    EXPECT_EQ(Radio(1).Parent(), &Group);
}

TEST_F(RadioGroup, ButtonsFillAColumnBeforeTheNext) {
    Group.Items().SetText("A\r\nB\r\nC\r\nD\r\nE");
    Group.SetColumns(2);
    const int e = Group.BevelExt();
    const int room = 200 - 2 * e - 2;
    // The item offset of 4 is taken off once, before the room is split into two columns. With a
    // bevel of 2, the room is 194 and a column is 95 wide.
    const int width = (room - 4) / 2;
    // Five items in two columns need three rows, the second column being one short. The caption or
    // the bevel, whichever is taller, limits the room at the top.
    const int height = (100 - std::max(e, Group.GetCaptionHeight()) - e - 2 - 2) / 3;
    // The last term adds 1 if the height leaves a remainder of 2 when divided by 3, and otherwise
    // nothing.
    const int top = std::max(e, Group.GetCaptionHeight()) + 1 + 1 + height % 3 / 2;
    for (int i = 0; i < 5; ++i) {
        // Dividing the index by the three rows gives the column, and the remainder gives the row:
        // button 4 stands in column 1, row 1.
        EXPECT_EQ(Radio(i).BoundsRect(), Bounds(e + 1 + 4 + i / 3 * width, top + i % 3 * height, width, height)) << i;
    }
}

TEST_F(RadioGroup, ColumnsAndItemHeightTakeTheirLimits) {
    // The number of columns is held between 1 and 12, so 0 becomes 1 and 20 becomes 12.
    for (const auto& [given, taken] : {std::pair{0, 1}, {20, 12}, {5, 5}}) {
        Group.SetColumns(given);
        EXPECT_EQ(Group.Columns(), taken);
    }
    Group.SetColumns(1);
    Group.SetItemHeight(0);
    EXPECT_EQ(Radio(2).Height(), 0);
    Group.SetItemHeight(20);
    EXPECT_EQ(Radio(2).Top() - Radio(1).Top(), 20);
}

TEST_F(RadioGroup, ItemIndexIsKeptWithinTheButtonsWithoutAnEvent) {
    // The last button has index 2, so 7 is cut to 2. Below, -5 is raised to -1, which means that
    // nothing is checked.
    Group.SetItemIndex(7);
    EXPECT_EQ(Group.ItemIndex(), 2);
    EXPECT_TRUE(Radio(2).Checked());
    Group.SetItemIndex(-5);
    EXPECT_EQ(Group.ItemIndex(), -1);
    EXPECT_FALSE(Radio(2).Checked());

    Group.SetItemIndex(2);
    // Removes the item that the index points at. The index drops to the new last button, which has
    // to be checked as well.
    Group.Items().Delete(2);
    EXPECT_EQ(Group.ItemIndex(), 1);
    EXPECT_TRUE(Radio(1).Checked());
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(RadioGroup, AClickOnAButtonChangesTheValueAndSaysSoOnce) {
    Click(Radio(1));
    EXPECT_EQ(Group.ItemIndex(), 1);
    EXPECT_EQ(Log.Take(), "click, change 1");
    // The button is checked already, so the value does not change and neither event is raised.
    Click(Radio(1));
    EXPECT_EQ(Log.Take(), "");
    Click(Radio(2));
    EXPECT_EQ(Group.ItemIndex(), 2);
    EXPECT_FALSE(Radio(1).Checked());
    EXPECT_EQ(Log.Take(), "click, change 2");
}

TEST_F(RadioGroup, AButtonThatTheKeyboardFocusesGivesTheGroupItsIndex) {
    Group.Items().SetText("&Small\r\n&Medium\r\n&Large");
    // Gives the first button the focus and the check, so that the shortcut has something to move
    // away from; its events are then dropped.
    Click(Radio(0));
    Log.Take();
    // Alt+M matches the "&M" of the second caption. Getting the focus this way counts as a choice
    // and raises the same events as a click.
    TypeKeys({VK_MENU, 'M'});
    EXPECT_TRUE(Radio(1).Focused());
    EXPECT_EQ(Group.ItemIndex(), 1);
    EXPECT_EQ(Log.Take(), "click, change 1");
}

TEST_F(RadioGroup, ReadOnlyKeepsTheValue) {
    Group.SetReadOnly(true);
    Click(Radio(1));
    EXPECT_EQ(Group.ItemIndex(), -1);
    EXPECT_FALSE(Radio(1).Checked());
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(RadioGroup, ItsButtonsHandItTheirMouseAndKeys) {
    Group.OnMouseDown = [this](TObject* sender, TMouseButton, TShiftState, int x, int y) {
        Log.Add((sender == &Group ? "group " : "other ") + std::to_string(x) + "," + std::to_string(y));
    };
    Group.OnKeyDown = Log.Handler("key");
    // The coordinates reach the handler as they were within the button, not converted to the
    // group, but the sender is the group. The click also leaves the focus on the button, so the
    // key typed next arrives through it.
    Click(Radio(1), TPoint(5, 3));
    TypeKey('X');
    EXPECT_EQ(Log.Take(), "group 5,3, click, change 1, key");
}

TEST_F(RadioGroup, TheGroupsSettingsReachEveryButton) {
    Group.SetHelpContext(100);
    Group.SetHelpContextBtn(TRYXChildHelpContextID::ciAutoNumbered);
    Group.SetFocusColor(clRed);
    Group.SetGlyphSize(16);
    Group.Font3D().SetTracing(2);
    Group.SetEnabled(false);
    for (int i = 0; i < 3; ++i) {
        // Automatic numbering starts one above the group's own 100, giving 101, 102 and 103.
        EXPECT_EQ(Radio(i).HelpContext(), 101 + i);
        EXPECT_EQ(Radio(i).FocusColor(), clRed);
        EXPECT_EQ(Radio(i).GlyphSize(), 16);
        EXPECT_EQ(Radio(i).Font3D().Tracing(), 2);
        EXPECT_FALSE(Radio(i).Enabled());
    }
    Group.SetHelpContextBtn(TRYXChildHelpContextID::ciSameAsParent);
    EXPECT_EQ(Radio(2).HelpContext(), 100);
}

TEST_F(RadioGroup, AGlyphListThatIsFreedGivesWayToTheBuiltInGlyphs) {
    auto& list = Make<TRYXImageList>();
    // The glyph strip is eight pixels wide and two high, one colour letter for each pixel.
    TRYXImageListItem& item = list.Items(list.Add());
    item.SetWidth(8);
    item.SetHeight(2);
    item.Add(BitmapOf("RRGGBBYY RRGGBBYY"));
    Group.SetGlyphImageList(&list);
    EXPECT_EQ(Radio(0).ImageList(), &list);
    EXPECT_FALSE(Group.IMLGlyphEmpty());
    // Destroys the list while the group and its buttons still refer to it, so they must drop their
    // pointers at this point. The references list and item are dead from here on.
    list.Free();
    EXPECT_EQ(Group.GlyphImageList(), nullptr);
    EXPECT_EQ(Radio(0).ImageList(), nullptr);
    EXPECT_TRUE(Radio(0).IMLEmpty());
}

TEST_F(RadioGroup, ItsButtonsAreNotStoredAndAGlobalGlyphListIsStoredByName) {
    Group.SetName("Group");
    Group.SetItemIndex(1);
    // This list belongs to the global container and not to the form, so it is saved through
    // GlyphInternal and found again on loading, instead of being saved as a component reference.
    Group.SetGlyphImageList(&RYXContainer().ImageList());
    const std::string text = FormText(Form());
    EXPECT_THAT(text, AllOf(HasSubstr("GlyphInternal = "), Not(HasSubstr("GlyphImageList = ")),
                            Not(HasSubstr("TRYXRadioGroupButton"))));

    const auto copy = RoundTrip(Form());
    auto& loaded = copy->Component<TRYXRadioGroup>("Group");
    EXPECT_EQ(loaded.GlyphImageList(), &RYXContainer().ImageList());
    // The buttons are missing from the file and are built again from the items, after which the
    // loaded index still has to check the right one.
    EXPECT_EQ(loaded.ButtonCount(), 3);
    EXPECT_EQ(loaded.ItemIndex(), 1);
    EXPECT_TRUE(static_cast<TRYXRadioButton&>(loaded.Button(1)).Checked());
}

TEST_F(RadioGroup, AStoredIndexBeyondItsItemsFailsToLoad) {
    Group.SetName("Group");
    Group.SetItemIndex(2);
    std::string text = FormText(Form());
    // Found first, because replacing at npos would throw and hide the real cause. The text
    // replaced is 13 characters long.
    const std::size_t at = text.find("ItemIndex = 2");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "ItemIndex = 5");
    auto copy = Create<TForm>();
    // SetItemIndex() cuts a value that is too large, but a stored one is taken as it is and fails
    // when its button is looked up.
    EXPECT_THROW(ReadFormText(text, *copy), EListError);
}

class CheckGroup : public TFormTest {
protected:
    CheckGroup() {
        Group.Items().SetText("Red\r\nGreen\r\nBlue");
        Group.OnClick = Log.Handler("click");
        Group.OnChange = [this](TObject*, int index) { Log.Add("change " + std::to_string(index)); };
    }

    // As with the radio buttons, the cast relies on the kind of button that this group creates.
    TRYXCheckBox& Box(int index) { return static_cast<TRYXCheckBox&>(Group.Button(index)); }

    // Gives one character for each button, "x" if checked: a value of 5 with three buttons reads
    // "x.x".
    std::string Checks() {
        std::string checks;
        for (int i = 0; i < Group.ButtonCount(); ++i) checks += Group.GetItemCheck(i) ? 'x' : '.';
        return checks;
    }

    TRYXCheckGroup& Group = Make<TRYXCheckGroup>(Bounds(10, 10, 200, 100));
};

TEST_F(CheckGroup, ItsValueHoldsABitForEachButton) {
    // Here -1 stands for no value, not for all bits set, so no box is checked.
    EXPECT_EQ(Group.Value(), -1);
    EXPECT_EQ(Checks(), "...");
    EXPECT_FALSE(Group.GlyphTransparent());
    EXPECT_EQ(Group.GlyphNumber(), 3);
    // 5 is 1 + 4, the bits of buttons 0 and 2.
    Group.SetValue(5);
    EXPECT_EQ(Checks(), "x.x");
    Group.SetValue(-1);
    EXPECT_EQ(Checks(), "...");
    Group.SetValue(8 + 2);
    EXPECT_EQ(Checks(), ".x.");
    EXPECT_EQ(Group.Value(), 10);  // the bit beyond the buttons stays

    Group.SetItemCheck(0, true);
    // Setting a check builds the value anew from the buttons: 1 + 2 = 3. The 8, which had no
    // button, is lost at this point.
    EXPECT_EQ(Group.Value(), 3);
    // There is no button 7, so this does nothing, and asking for its check gives false.
    Group.SetItemCheck(7, true);
    EXPECT_FALSE(Group.GetItemCheck(7));
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(CheckGroup, AClickOnAButtonChangesTheValue) {
    Click(Box(2));
    EXPECT_EQ(Group.Value(), 4);
    EXPECT_EQ(Log.Take(), "click, change 2");
    // The click left the focus on the box, so the space bar clears it again. The value becomes 0
    // and not the initial -1.
    TypeKey(VK_SPACE);
    EXPECT_EQ(Group.Value(), 0);
    EXPECT_EQ(Log.Take(), "click, change 2");
}

TEST_F(CheckGroup, ReadOnlyKeepsTheValueFromMouseAndKeys) {
    Group.SetValue(1);
    Group.SetReadOnly(true);
    std::string pressed;
    Group.OnKeyPress = [&](TObject*, char& key) { pressed += key; };
    Click(Box(0));
    TypeKey(VK_SPACE);
    EXPECT_EQ(Group.Value(), 1);
    EXPECT_EQ(Checks(), "x..");
    // The key still reaches the group's handler; read-only stops the change of the box, not the
    // event.
    EXPECT_EQ(pressed, " ");
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(CheckGroup, Button31HasTheTopBitAndLaterButtonsNone) {
    std::string items;
    for (int i = 0; i < 34; ++i) items += "Item " + std::to_string(i) + "\r\n";
    Group.Items().SetText(items);
    Group.SetItemCheck(31, true);
    // Bit 31 is the sign bit of a 32-bit int, so this bit alone gives INT_MIN. Button 33 has no
    // bit and can be checked without the value showing it.
    EXPECT_EQ(Group.Value(), INT_MIN);
    Group.SetItemCheck(33, true);
    EXPECT_EQ(Group.Value(), INT_MIN);

    // A rebuild keeps them, and a value that is not -1 leaves the later buttons alone.
    Group.Items().Add("Item 34");
    EXPECT_TRUE(Group.GetItemCheck(31));
    EXPECT_TRUE(Group.GetItemCheck(33));
    // -2 has all bits set except the lowest, so it clears button 0 and checks 1 to 31. Button 33
    // keeps its check because the value says nothing about it.
    Group.SetValue(-2);
    EXPECT_FALSE(Group.GetItemCheck(0));
    EXPECT_TRUE(Group.GetItemCheck(1));
    EXPECT_TRUE(Group.GetItemCheck(31));
    EXPECT_TRUE(Group.GetItemCheck(33));
}

TEST_F(CheckGroup, TheValueAfterConstructionIsStored) {
    Group.SetName("Group");
    EXPECT_THAT(FormText(Form()), HasSubstr("Value = -1"));
    // 6 is 2 + 4, so the second and third boxes have to come back checked after loading.
    Group.SetValue(6);
    const auto copy = RoundTrip(Form());
    auto& loaded = copy->Component<TRYXCheckGroup>("Group");
    EXPECT_EQ(loaded.Value(), 6);
    EXPECT_TRUE(loaded.GetItemCheck(1));
    EXPECT_TRUE(loaded.GetItemCheck(2));
}

TEST_F(CheckGroup, ACopyOfItShowsTheValueThatItsDescendantGives) {
    auto& field = Make<TFieldGroup>(Bounds(10, 120, 200, 100));
    field.Items().SetText("A\r\nB\r\nC");
    field.SetControlState(TControlStateFlag::csPaintCopy, true);
    field.SetValue(5);
    // In the paint-copy state the 2 from GetFieldValue() decides instead of the 5 just set, so
    // button 1 is checked and button 0 is not.
    EXPECT_FALSE(field.GetItemCheck(0));
    EXPECT_TRUE(field.GetItemCheck(1));
    field.SetControlState(TControlStateFlag::csPaintCopy, false);
    // Set again once the state has gone, so that the group's own value reaches the buttons: 5
    // checks button 0.
    field.SetValue(5);
    EXPECT_TRUE(field.GetItemCheck(0));
    EXPECT_EQ(field.Value(), 5);
}

TEST_F(CheckGroup, ItsButtonsHandItKeysButNotTheMouse) {
    Group.OnMouseDown = Log.Handler("mouse");
    Group.OnKeyDown = Log.Handler("key");
    Click(Box(0));
    TypeKey('X');
    // The log has no "mouse" entry: unlike the radio group, this one does not pass on its buttons'
    // mouse presses, though the click still changes the value.
    EXPECT_EQ(Log.Take(), "click, change 0, key");
}

}  // namespace
}  // namespace ryx::test
