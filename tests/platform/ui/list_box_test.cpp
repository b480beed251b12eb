/*
 * Checks selection, hit testing, sorting, item heights and owner drawing of a list box, and that
 * its state does not depend on having a window. The fixture's list sits on the form with eight
 * rows and logs its clicks. Tests that need a list without a window make a bare one with no
 * parent; giving it a parent later hands what it holds to a real window. Some checks ask that
 * window directly, to compare its rows with the control's items.
 */
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/list_box.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TListBoxStyle;
using enum TOwnerDrawStateFlag;

/// A list box whose window takes no more rows while it is `Full`, and which notes the redraw switches it gets.
class TFullListBox : public TListBox {
public:
    using TListBox::TListBox;

    bool Full = false;
    std::vector<WPARAM> Redraws;

protected:
    // A refused row never reaches the window; the answer is the one Windows gives when it has no
    // room. All other messages pass through, the redraw switches after being noted.
    void Dispatch(TMessage& message) override {
        if (message.Msg == LB_INSERTSTRING && Full) {
            message.Result = LB_ERRSPACE;
            return;
        }
        if (message.Msg == WM_SETREDRAW) Redraws.push_back(message.WParam);
        TListBox::Dispatch(message);
    }
};

class ListBoxTest : public TFormTest {
protected:
    ListBoxTest() {
        List.Items().SetLines({"zero", "one", "two", "three", "four", "five", "six", "seven"});
        List.OnClick = [this] { Log.Add("click " + std::to_string(List.ItemIndex())); };
    }

    TPoint Middle(int index) {
        const TRect rect = List.ItemRect(index);
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }

    // The key is held down for the whole click, so that the list sees it as a modifier.
    void ClickWith(int key, int index) {
        PressKey(key);
        Click(List, Middle(index));
        ReleaseKey(key);
    }

    // Made before the constructor's body runs, which fills it.
    TListBox& List = Make<TListBox>(Bounds(10, 10, 120, 80));
};

TEST_F(ListBoxTest, PicksOneItemInSingleMode) {
    Click(List, Middle(2));
    EXPECT_EQ(Log.Take(), "click 2");
    // A list for a single choice has no count, and answers -1.
    EXPECT_EQ(List.SelCount(), -1);
    EXPECT_TRUE(List.Selected(2));
    EXPECT_FALSE(List.Selected(1));

    // Selecting row 1 takes the selection from row 2, so clearing row 2 afterwards must change
    // nothing.
    List.SetSelected(1, true);
    List.SetSelected(2, false);
    EXPECT_EQ(List.ItemIndex(), 1);
    List.SetSelected(1, false);
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_THROW(List.Selected(8), EListError);
    // Changes made from code are not clicks.
    EXPECT_EQ(Log.Take(), "");

    List.SetItemIndex(0);
    TypeKey(VK_END);
    EXPECT_EQ(Log.Take(), "click 7");
    // Eight rows do not fit into the height, so End has to scroll.
    EXPECT_GT(List.TopIndex(), 0);
}

TEST_F(ListBoxTest, SelectsSeveralWithShiftAndCtrl) {
    List.SetMultiSelect(true);
    Click(List, Middle(0));
    // Shift selects from row 0, clicked before, to row 2, which makes three. Ctrl then takes row 1
    // out again.
    ClickWith(VK_SHIFT, 2);
    EXPECT_EQ(List.SelCount(), 3);
    ClickWith(VK_CONTROL, 1);
    EXPECT_EQ(List.SelCount(), 2);
    EXPECT_FALSE(List.Selected(1));
    EXPECT_TRUE(List.Selected(2));
    EXPECT_EQ(List.ItemIndex(), 1) << "the focus row, though it is not selected";

    // Without extended selection a plain click switches one row and leaves the others. Rows 0 and
    // 2 are still selected, 4 goes on and off again, and 5 stays, which makes three.
    List.SetExtendedSelect(false);
    Click(List, Middle(4));
    Click(List, Middle(5));
    Click(List, Middle(4));
    EXPECT_EQ(List.SelCount(), 3);
    EXPECT_FALSE(List.Selected(4));
}

TEST_F(ListBoxTest, FindsTheItemAtAPoint) {
    const int height = List.ItemHeight();
    EXPECT_EQ(List.ItemAtPos({5, height / 2}, true), 0);
    // Row 3 starts at three heights, so this point is one pixel inside it.
    EXPECT_EQ(List.ItemAtPos({5, height * 3 + 1}, true), 3);
    List.SetTopIndex(2);
    EXPECT_EQ(List.ItemAtPos({5, 1}, true), 2);

    List.Items().SetLines({"a", "b"});
    EXPECT_EQ(List.ItemAtPos({5, height * 3}, true), -1);
    // Below the last row the flag decides: true gives -1, and false gives the count, here 2.
    EXPECT_EQ(List.ItemAtPos({5, height * 3}, false), 2);
    EXPECT_EQ(List.ItemAtPos({-1, 1}, true), -1);
}

TEST_F(ListBoxTest, KeepsItemsAndSelectionWithoutAWindowAndThroughANewOne) {
    TListBox& bare = Form().Make<TListBox>();
    // The numbers travel with the texts, so they show whether sorting moves whole items. After it,
    // "c" with its 3 is at index 2.
    bare.Items().AddObject("c", 3);
    bare.Items().AddObject("a", 1);
    bare.Items().AddObject("b", 2);
    bare.SetSorted(true);
    bare.SetMultiSelect(true);
    bare.SetSelected(0, true);
    bare.SetSelected(2, true);
    bare.SetItemIndex(1);
    EXPECT_EQ(bare.SelCount(), 2);

    // The parent gives the list a window, which must take over the order, the selection and the
    // focus row.
    bare.SetParent(&Form());
    // Too low for all three rows, so that row 1 can be scrolled to the top.
    bare.SetBounds(150, 10, 100, 30);
    EXPECT_EQ(SendMessageA(bare.Handle(), LB_GETCOUNT, 0, 0), 3);
    bare.SetTopIndex(1);
    const auto check = [&] {
        EXPECT_EQ(bare.Items().Lines(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(bare.Items().Objects(2).Number(), 3);
        EXPECT_EQ(bare.SelCount(), 2);
        EXPECT_TRUE(bare.Selected(2));
        EXPECT_EQ(bare.ItemIndex(), 1);
        EXPECT_EQ(bare.TopIndex(), 1);
    };
    check();
    // This and the next change affect the window's style; everything, the scroll position
    // included, has to come through.
    bare.SetBorderStyle(TBorderStyle::bsNone);
    check();
    bare.SetIntegralHeight(true);
    check();
}

TEST_F(ListBoxTest, ASortedListShowsTheSameTextTwice) {
    List.SetSorted(true);
    // Equal texts are kept, and all three forms of "a" come before "b", which puts it at index 3.
    List.Items().SetLines({"b", "a", "A", "a"});
    EXPECT_EQ(List.Items().Count(), 4);
    EXPECT_EQ(List.Items().Get(3), "b");
    EXPECT_EQ(SendMessageA(List.Handle(), LB_GETCOUNT, 0, 0), 4);
}

TEST_F(ListBoxTest, TheSelectionWithoutAWindowFollowsTheItems) {
    for (const bool multiSelect : {false, true}) {
        SCOPED_TRACE(multiSelect);
        TListBox& bare = Form().Make<TListBox>();
        bare.SetMultiSelect(multiSelect);
        bare.Items().SetLines({"a", "b", "c"});
        bare.SetSelected(1, true);
        bare.SetItemIndex(1);
        // A row inserted ahead moves the choice from 1 to 2, and deleting it moves it back.
        // Deleting the chosen row itself leaves none.
        bare.Items().Insert(0, "x");
        EXPECT_EQ(bare.ItemIndex(), 2);
        EXPECT_TRUE(bare.Selected(2));
        EXPECT_FALSE(bare.Selected(1));
        bare.Items().Delete(0);
        EXPECT_EQ(bare.ItemIndex(), 1);
        EXPECT_TRUE(bare.Selected(1));
        bare.Items().Delete(1);
        EXPECT_EQ(bare.ItemIndex(), -1);
        EXPECT_FALSE(bare.Selected(1));
        EXPECT_EQ(bare.SelCount(), multiSelect ? 0 : -1);
        // Two rows are left, so index 1 is valid. Clearing must forget it, or the new lines would
        // start with "b" chosen.
        bare.SetItemIndex(1);
        bare.Items().Clear();
        bare.Items().SetLines({"a", "b"});
        EXPECT_EQ(bare.ItemIndex(), -1);
    }
}

TEST_F(ListBoxTest, AnIndexThatNamesNoItemChoosesNoneWithoutAWindow) {
    TListBox& bare = Form().Make<TListBox>();
    bare.Items().SetLines({"a", "b", "c"});
    for (const int index : {-5, 3, 8}) {
        bare.SetItemIndex(index);
        EXPECT_EQ(bare.ItemIndex(), -1) << index;
    }
    // Index 8 names a row now. It was refused when there were three, so it must not come to life
    // here.
    bare.Items().SetLines({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_EQ(bare.ItemIndex(), -1);
}

TEST_F(ListBoxTest, AWindowThatRefusesARowKeepsItsRowsAndDrawsAgain) {
    auto& full = Make<TFullListBox>(Bounds(150, 10, 100, 60));
    full.Items().SetLines({"b", "a"});
    // The window has to exist before it is full, so that its first two rows get in.
    full.HandleNeeded();
    full.Full = true;
    // The refusal comes as an exception, and must cost neither the items nor the window the old
    // row.
    EXPECT_THROW(full.Items().Put(0, "c"), EOutOfResources);
    EXPECT_EQ(full.Items().Lines(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(SendMessageA(full.Handle(), LB_GETCOUNT, 0, 0), 2);

    // Only the switches that sorting causes should count. If the last one were not TRUE, the list
    // would stay frozen on the screen.
    full.Redraws.clear();
    EXPECT_THROW(full.SetSorted(true), EOutOfResources);
    ASSERT_FALSE(full.Redraws.empty());
    EXPECT_EQ(full.Redraws.back(), WPARAM{TRUE});
}

TEST_F(ListBoxTest, StandardItemsTakeTheHeightOfTheFontWithoutAWindowToo) {
    TListBox& bare = Form().Make<TListBox>();
    bare.Font().SetName("Arial");
    bare.Font().SetHeight(30);
    const int without = bare.ItemHeight();
    bare.SetParent(&Form());
    // The height worked out without a window has to be the one that the real window uses.
    EXPECT_EQ(without, SendMessageA(bare.Handle(), LB_GETITEMHEIGHT, 0, 0));
}

TEST_F(ListBoxTest, StandardItemsTakeTheHeightOfTheFont) {
    // In the standard style the font decides, so the 40 set here must have no effect.
    List.SetItemHeight(40);
    List.Font().SetName("Arial");
    List.Font().SetHeight(30);
    EXPECT_GE(List.ItemHeight(), 30);
    EXPECT_LT(List.ItemHeight(), 40);
    EXPECT_EQ(List.ItemRect(1).Height(), List.ItemHeight());
}

TEST_F(ListBoxTest, IntegralHeightShowsWholeItems) {
    for (const bool integral : {false, true}) {
        List.SetIntegralHeight(integral);
        List.SetHeight(13 + 4 * List.ItemHeight());
        // Works both ways: with integral height the rows must fill the client area exactly, and
        // without it they must not.
        EXPECT_EQ(List.ClientHeight() % List.ItemHeight() == 0, integral) << integral;
    }
}

TEST_F(ListBoxTest, ColumnsSitSideBySide) {
    List.SetColumns(2);
    const TRect first = List.ItemRect(0);
    const int perColumn = List.ClientHeight() / List.ItemHeight();
    // Rows run down a column first, so the row numbered `perColumn` is the top of the second
    // column.
    EXPECT_EQ(List.ItemRect(perColumn).Left, first.Right);
    EXPECT_EQ(List.ItemRect(perColumn).Top, first.Top);
}

TEST_F(ListBoxTest, DrawsItsOwnItemsAtTheirHeightsWithTheColoursSet) {
    // Adds the index to the height that was set, so row 0 is 10 high and row 3 is 13. Windows asks
    // for the height of a row in a variable list as the row goes in, so the handler is set before
    // the style.
    List.OnMeasureItem = [](TWinControl*, int index, int& height) { height += index; };
    List.SetStyle(lbOwnerDrawVariable);
    List.SetItemHeight(10);
    std::vector<int> drawn;
    List.OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        auto& canvas = static_cast<TListBox*>(control)->Canvas();
        EXPECT_EQ(rect.Height(), 10 + index);
        // The brush must have its colour before the handler runs; the handler only looks at it.
        EXPECT_EQ(canvas.Brush().Color(), state.Contains(odSelected) ? clHighlight : clWindow);
        if (state.Contains(odSelected)) drawn.push_back(index);
    };
    List.SetItemIndex(3);
    List.Repaint();
    EXPECT_THAT(drawn, testing::Each(3));
    // The check above passes for an empty list too, so this one proves that the selected row was
    // drawn.
    EXPECT_FALSE(drawn.empty());
    // Row 0 is 10 high and row 1 is 11, so row 2 starts at 21.
    EXPECT_EQ(List.ItemRect(2).Top, 10 + 11);
}

}  // namespace
}  // namespace ryx::test
