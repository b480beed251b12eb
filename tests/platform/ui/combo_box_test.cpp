/*
 * Exercises combo boxes with and without a window, by real mouse and keyboard input as well as by
 * program calls. The fixture's Combo logs its text at each click and change, so the tests can
 * check both the order of the events and that the text is already new when they arrive. Boxes made
 * without a parent have no window and must keep items, choice and height themselves until
 * SetParent gives them one. Other tests free a box in the middle of its own events.
 */
#include <ryx/platform/ui/combo_box.h>
#include <ryx/platform/ui/menu.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TComboBoxStyle;
using enum TOwnerDrawStateFlag;

/// Tells where it would open, and returns at once.
class TNoteMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // Recording the point instead of opening keeps the test out of the menu's own message loop,
    // which would wait for the user.
    void Popup(int x, int y) override { Opened = TPoint(x, y); }

    TPoint Opened{-1, -1};
};

class ComboBoxTest : public TFormTest {
protected:
    // Combo is declared further down, but as a member it is made before this body runs.
    ComboBoxTest() {
        Combo.Items().SetLines({"one", "two", "three"});
        Combo.OnClick = [this] { Log.Add("click " + Combo.Text()); };
        Combo.OnChange = [this] { Log.Add("change " + Combo.Text()); };
    }

    int WindowCount() { return static_cast<int>(SendMessageA(Combo.Handle(), CB_GETCOUNT, 0, 0)); }

    /// The middle of an item of the open list, on the screen.
    TPoint ItemOnScreen(int index) {
        RECT list{};
        GetWindowRect(Combo.ListHandle(), &list);
        const int height = static_cast<int>(SendMessageA(Combo.ListHandle(), LB_GETITEMHEIGHT, 0, 0));
        // The 2 steps over the border of the list, and the half height reaches the middle: with
        // items 16 high, item 1 is hit at top + 2 + 16 + 8 = top + 26.
        return {list.left + 20, list.top + 2 + height * index + height / 2};
    }

    TComboBox& Combo = Make<TComboBox>(Bounds(10, 10, 120, 21));
};

TEST_F(ComboBoxTest, AChoiceSetsTheTextThenClicksThenChanges) {
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(static_cast<int>(style));
        Combo.SetStyle(style);
        // The second round would otherwise begin with the choice left by the first.
        Combo.SetItemIndex(-1);
        // Eight pixels from the right edge is the drop-down arrow; in the csDropDown style a click
        // further left would only reach the edit field.
        Click(Combo, TPoint(Combo.Width() - 8, Combo.Height() / 2));
        ASSERT_TRUE(Combo.DroppedDown());
        MoveMouse(ItemOnScreen(1));
        PressMouse();
        ReleaseMouse();
        Pump();
        EXPECT_EQ(Log.Take(), "click two, change two");
        EXPECT_FALSE(Combo.DroppedDown());

        // With the list closed, the arrow key moves the choice on by one, from item 1 to item 2,
        // and counts as a click as well.
        TypeKey(VK_DOWN);
        EXPECT_EQ(Log.Take(), "click three, change three");
        EXPECT_EQ(Combo.ItemIndex(), 2);
    }
}

TEST_F(ComboBoxTest, TypingGoesThroughTheKeyEventsAndChangesOnly) {
    // A handler may replace a key or drop it by making it zero: "axc" arrives as "bc".
    Combo.OnKeyPress = [](TObject*, char& key) { key = key == 'a' ? 'b' : key == 'x' ? '\0' : key; };
    Combo.OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
        // Zero swallows the key. The caret therefore stays at the end and the next letter gives
        // "bcd"; a working Home would give "dbc".
        if (key == VK_HOME) key = 0;
    };
    Combo.SetFocus();
    TypeText("axc");
    TypeKey(VK_HOME);
    TypeText("d");
    EXPECT_EQ(Combo.Text(), "bcd");
    EXPECT_EQ(Log.Take(), "change b, change bc, change bcd");

    // Changes made by the program fire neither event, unlike those made by typing or choosing.
    Combo.SetText("two");
    Combo.SetItemIndex(0);
    EXPECT_EQ(Combo.Text(), "one");
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(ComboBoxTest, KeepsItsItemsObjectsAndChoiceWithoutAWindowAndThroughANewOne) {
    TComboBox& bare = Form().Make<TComboBox>();
    bare.SetStyle(csDropDownList);
    bare.Items().AddObject("b", 2);
    bare.Items().AddObject("a", 1);
    bare.SetSorted(true);
    // In a list style, setting the text chooses the matching item, whatever its case: "B" finds
    // "b", which sorting has moved to index 1.
    bare.SetText("B");
    EXPECT_EQ(bare.Items().Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bare.Items().IndexOf("A"), 0);

    bare.SetParent(&Form());
    EXPECT_EQ(bare.ItemIndex(), 1);
    EXPECT_EQ(bare.Text(), "b");
    EXPECT_EQ(SendMessageA(bare.Handle(), CB_GETCOUNT, 0, 0), 2);

    // "0" sorts before the letters and pushes the chosen "b" from 1 to 2. Its object, the number
    // 2, has to move with it and survive the new style.
    bare.Items().Add("0");
    bare.SetStyle(csOwnerDrawFixed);
    EXPECT_EQ(SendMessageA(bare.Handle(), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(bare.ItemIndex(), 2);
    EXPECT_EQ(bare.Items().Objects(2).Number(), 2);
    EXPECT_EQ(bare.Text(), "b");
    // This style has no edit field to hold free text, so text without a matching item clears the
    // choice.
    bare.SetText("nothing like it");
    EXPECT_EQ(bare.ItemIndex(), -1);
    EXPECT_EQ(bare.Text(), "");
}

TEST_F(ComboBoxTest, WithoutAWindowTheTextStylesTakeTheHeightOfTheFont) {
    for (const TComboBoxStyle style : {csDropDown, csSimple, csDropDownList}) {
        SCOPED_TRACE(static_cast<int>(style));
        TComboBox& bare = Form().Make<TComboBox>();
        bare.SetStyle(style);
        const int without = bare.ItemHeight();
        bare.SetParent(&Form());
        // The height worked out without a window has to equal the one Windows reports for the real
        // control.
        EXPECT_EQ(without, SendMessageA(bare.Handle(), CB_GETITEMHEIGHT, 0, 0));
    }
}

TEST_F(ComboBoxTest, AnIndexThatNamesNoItemChoosesNoneWithoutAWindow) {
    TComboBox& bare = Form().Make<TComboBox>();
    bare.Items().SetLines({"a", "b", "c"});
    // The valid range is 0 to 2, so these are a negative index, the first one past the end and one
    // far beyond it.
    for (const int index : {-5, 3, 8}) {
        bare.SetItemIndex(index);
        EXPECT_EQ(bare.ItemIndex(), -1) << index;
    }
    // Index 8 would name an item now. The rejected value must not have been kept to come alive
    // later.
    bare.Items().SetLines({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_EQ(bare.ItemIndex(), -1);
}

TEST_F(ComboBoxTest, WithoutAWindowTheChosenItemFollowsTheItems) {
    TComboBox& bare = Form().Make<TComboBox>();
    bare.Items().SetLines({"a", "b", "c"});
    // The choice is "b" throughout: inserting in front moves it from 1 to 2, deleting "c" behind
    // it leaves it, deleting "first" moves it back to 1, and deleting "b" itself leaves no choice.
    bare.SetItemIndex(1);
    bare.Items().Insert(0, "first");
    EXPECT_EQ(bare.ItemIndex(), 2);
    bare.Items().Delete(3);
    EXPECT_EQ(bare.ItemIndex(), 2);
    bare.Items().Delete(0);
    EXPECT_EQ(bare.ItemIndex(), 1);
    bare.Items().Delete(1);
    EXPECT_EQ(bare.ItemIndex(), -1);

    bare.SetItemIndex(0);
    bare.SetParent(&Form());
    EXPECT_EQ(bare.Text(), "a");
}

/// Each handler frees the combo box while Windows is still at work in it for the user.
TEST_F(ComboBoxTest, MayBeFreedFromItsEventsWhileTheUserWorksIt) {
    enum class TFatal { Change, KeyDown, ListClick };
    for (const TFatal fatal : {TFatal::Change, TFatal::KeyDown, TFatal::ListClick}) {
        SCOPED_TRACE(static_cast<int>(fatal));
        // The weak pointer is what the handlers free through and what shows at the end that the
        // box is gone.
        const TWeakPtr<TComboBox> combo = &Make<TComboBox>(Bounds(10, 40, 120, 21));
        combo->Items().SetLines({"one", "two", "three"});
        const auto free = [&combo] { combo->Free(); };
        switch (fatal) {
            case TFatal::Change: combo->OnChange = free; break;
            case TFatal::KeyDown: combo->OnKeyDown = [free](TObject*, WORD&, TShiftState) { free(); }; break;
            case TFatal::ListClick: combo->OnClick = free; break;
        }
        if (fatal == TFatal::ListClick) {
            Click(*combo, TPoint(combo->Width() - 8, combo->Height() / 2));
            ASSERT_TRUE(combo->DroppedDown());
            RECT list{};
            GetWindowRect(combo->ListHandle(), &list);
            const auto height = static_cast<int>(SendMessageA(combo->ListHandle(), LB_GETITEMHEIGHT, 0, 0));
            // This is the middle of item 1, reckoned as in ItemOnScreen, which works on the
            // fixture's Combo only.
            MoveMouse({list.left + 20, list.top + 2 + height + height / 2});
            PressMouse();
            ReleaseMouse();
            Pump();
        } else {
            combo->SetFocus();
            // The first letter already fires the handler, so the second is typed after the box has
            // gone.
            TypeText("ab");
        }
        EXPECT_EQ(combo, nullptr);
    }
}

TEST_F(ComboBoxTest, SelectsInTheEditField) {
    Combo.SetText("hello");
    Combo.SetSelStart(1);
    Combo.SetSelLength(3);
    EXPECT_EQ(Combo.SelText(), "ell");
    Combo.SetMaxLength(6);
    Combo.SetFocus();
    // The selected text gives way to what is typed; six characters fit and the seventh is refused.
    Combo.SelectAll();
    TypeText("1234567");
    EXPECT_EQ(Combo.Text(), "123456");
}

TEST_F(ComboBoxTest, TheEditFieldsMouseIsTheComboBoxs) {
    auto& menu = Make<TNoteMenu>();
    Combo.SetPopupMenu(&menu);
    Combo.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        Log.Add(std::to_string(x) + "," + std::to_string(y));
    };
    // The click lands in the edit field, a child window with its own origin, yet the handler must
    // get the point as the combo box counts it.
    const TPoint inField(12, Combo.Height() / 2);
    Click(Combo, inField);
    EXPECT_EQ(Log.Take(), "12," + std::to_string(inField.Y));
    RightClick(Combo, inField);
    EXPECT_EQ(menu.Opened, Combo.ClientToScreen(inField)) << "in place of the menu of the edit field";
    // The right press may have been logged too; emptying the log keeps it out of the next check.
    Log.Take();

    // A simple combo box shows its list all the time, and the greater height makes room for it, so
    // items can be double-clicked.
    Combo.SetStyle(csSimple);
    Combo.SetHeight(80);
    Combo.OnDblClick = Log.Handler("double");
    DoubleClick(Combo, Combo.ScreenToClient(ItemOnScreen(1)));
    // The first of the two clicks makes the choice; the second adds only the double click.
    EXPECT_EQ(Log.Take(), "click two, change two, double");
}

TEST_F(ComboBoxTest, DrawsItsOwnItemsWithTheColoursSet) {
    Combo.SetStyle(csOwnerDrawVariable);
    Combo.SetItemIndex(1);
    // An index below zero stands for the edit field and adds nothing. From the set height of 12
    // the items grow to 12, 22 and 32.
    Combo.OnMeasureItem = [](TWinControl*, int index, int& height) { height += index >= 0 ? index * 10 : 0; };
    std::vector<std::string> drawn;
    Combo.OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        auto& canvas = static_cast<TComboBox*>(control)->Canvas();
        const bool selected = state.Contains(odSelected);
        EXPECT_EQ(canvas.Brush().Color(), selected ? clHighlight : clWindow);
        EXPECT_EQ(canvas.Font().Color(), selected ? clHighlightText : Combo.Font().Color());
        // The edit field shows the chosen item too, but at its own height, which would add a stray
        // entry.
        if (index >= 0 && !state.Contains(odComboBoxEdit)) {
            drawn.push_back(std::to_string(index) + ":" + std::to_string(rect.Height()));
        }
    };
    Combo.SetItemHeight(12);
    Combo.SetDroppedDown(true);
    Pump();
    Combo.SetDroppedDown(false);
    // Windows decides how often and in what order items are painted, so only the set of distinct
    // entries can be compared.
    std::ranges::sort(drawn);
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"0:12", "1:22", "2:32"}));
}

/// The open lists of the thread's combo boxes.
int OpenLists() {
    int count = 0;
    // Only a lambda without captures converts to a callback pointer, so the counter travels
    // through the LPARAM. Returning TRUE keeps the enumeration going.
    const WNDENUMPROC each = [](HWND window, LPARAM lists) -> BOOL {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        // ComboLBox is the system's class for the drop-down list, which is no child of its combo
        // box and so has to be found by name.
        if (IsWindowVisible(window) && std::string_view(name) == "ComboLBox") ++*reinterpret_cast<int*>(lists);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), each, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(ComboBoxTest, ABoxFreedAsItsListDropsTakesTheListAlong) {
    auto& box = Make<TComboBox>(Bounds(10, 10, 150, 24));
    box.SetStyle(csDropDownList);
    box.Items().Add("one");
    // This event comes before the list is on the screen, so Windows is still about to open it when
    // its box goes.
    box.OnDropDown = [&box](TObject*) { box.Free(); };
    Pump();
    PressMouse(box);
    ReleaseMouse();
    Pump();
    EXPECT_EQ(OpenLists(), 0);
}

}  // namespace
}  // namespace ryx::test
