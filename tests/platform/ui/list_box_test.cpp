#include <ryx/platform/ui/list_box.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TListBoxStyle;
using enum TOwnerDrawStateFlag;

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

    void ClickWith(int key, int index) {
        PressKey(key);
        Click(List, Middle(index));
        ReleaseKey(key);
    }

    TListBox& List = Make<TListBox>(Bounds(10, 10, 120, 80));
};

TEST_F(ListBoxTest, PicksOneItemInSingleMode) {
    Click(List, Middle(2));
    EXPECT_EQ(Log.Take(), "click 2");
    EXPECT_EQ(List.SelCount(), -1);
    EXPECT_TRUE(List.Selected(2));
    EXPECT_FALSE(List.Selected(1));

    List.SetSelected(1, true);
    List.SetSelected(2, false);
    EXPECT_EQ(List.ItemIndex(), 1);
    List.SetSelected(1, false);
    EXPECT_EQ(List.ItemIndex(), -1);
    EXPECT_THROW(List.Selected(8), EListError);
    EXPECT_EQ(Log.Take(), "");

    List.SetItemIndex(0);
    TypeKey(VK_END);
    EXPECT_EQ(Log.Take(), "click 7");
    EXPECT_GT(List.TopIndex(), 0);
}

TEST_F(ListBoxTest, SelectsSeveralWithShiftAndCtrl) {
    List.SetMultiSelect(true);
    Click(List, Middle(0));
    ClickWith(VK_SHIFT, 2);
    EXPECT_EQ(List.SelCount(), 3);
    ClickWith(VK_CONTROL, 1);
    EXPECT_EQ(List.SelCount(), 2);
    EXPECT_FALSE(List.Selected(1));
    EXPECT_TRUE(List.Selected(2));
    EXPECT_EQ(List.ItemIndex(), 1) << "the focus row, though it is not selected";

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
    EXPECT_EQ(List.ItemAtPos({5, height * 3 + 1}, true), 3);
    List.SetTopIndex(2);
    EXPECT_EQ(List.ItemAtPos({5, 1}, true), 2);

    List.Items().SetLines({"a", "b"});
    EXPECT_EQ(List.ItemAtPos({5, height * 3}, true), -1);
    EXPECT_EQ(List.ItemAtPos({5, height * 3}, false), 2);
    EXPECT_EQ(List.ItemAtPos({-1, 1}, true), -1);
}

TEST_F(ListBoxTest, KeepsItemsAndSelectionWithoutAWindowAndThroughANewOne) {
    TListBox& bare = Form().Make<TListBox>();
    bare.Items().AddObject("c", 3);
    bare.Items().AddObject("a", 1);
    bare.Items().AddObject("b", 2);
    bare.SetSorted(true);
    bare.SetMultiSelect(true);
    bare.SetSelected(0, true);
    bare.SetSelected(2, true);
    bare.SetItemIndex(1);
    EXPECT_EQ(bare.SelCount(), 2);

    bare.SetParent(&Form());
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
    bare.SetBorderStyle(TBorderStyle::bsNone);
    check();
    bare.SetIntegralHeight(true);
    check();
}

TEST_F(ListBoxTest, StandardItemsTakeTheHeightOfTheFont) {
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
        EXPECT_EQ(List.ClientHeight() % List.ItemHeight() == 0, integral) << integral;
    }
}

TEST_F(ListBoxTest, ColumnsSitSideBySide) {
    List.SetColumns(2);
    const TRect first = List.ItemRect(0);
    const int perColumn = List.ClientHeight() / List.ItemHeight();
    EXPECT_EQ(List.ItemRect(perColumn).Left, first.Right);
    EXPECT_EQ(List.ItemRect(perColumn).Top, first.Top);
}

TEST_F(ListBoxTest, DrawsItsOwnItemsAtTheirHeightsWithTheColoursSet) {
    List.OnMeasureItem = [](TWinControl*, int index, int& height) { height += index; };
    List.SetStyle(lbOwnerDrawVariable);
    List.SetItemHeight(10);
    std::vector<int> drawn;
    List.OnDrawItem = [&](TWinControl* control, int index, TRect rect, TOwnerDrawState state) {
        auto& canvas = static_cast<TListBox*>(control)->Canvas();
        EXPECT_EQ(rect.Height(), 10 + index);
        EXPECT_EQ(canvas.Brush().Color(), state.Contains(odSelected) ? clHighlight : clWindow);
        if (state.Contains(odSelected)) drawn.push_back(index);
    };
    List.SetItemIndex(3);
    List.Repaint();
    EXPECT_THAT(drawn, testing::Each(3));
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(List.ItemRect(2).Top, 10 + 11);
}

}  // namespace
}  // namespace ryx::test
