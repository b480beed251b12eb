/*
 * Checks which entries the popup menu offers for a button bar, when they are enabled, and what
 * choosing them does. The tests name a popup component, open the menu, let an Escape close it and
 * then compare the entry list, written as one string. The last test instead right-clicks an item
 * and picks an entry by its accelerator, so the whole path from the mouse to the bar's operation
 * runs.
 */
#include "button_bar_fixture.h"

#include <ryx/controls/windowed/button_bar/button_bar_popup_menu.h>

namespace ryx::test {
namespace {

using enum TRYXButtonBarPopupMenuItem;

class PopupMenu : public TButtonBarTest {
protected:
    PopupMenu() { Bar.SetPopupMenu(&Menu); }

    /// Opens the menu for `component` and closes it unanswered. A menu without entries does not open.
    void Open(TComponent* component, bool opens = true) {
        Menu.SetPopupComponent(component);
        if (!opens) return Menu.Popup(100, 100);
        // Popup does not return while the menu is open, so the key that closes it has to be
        // arranged beforehand.
        const TModalAnswer answer([](HWND) { TypeKey(VK_ESCAPE); });
        Menu.Popup(100, 100);
    }

    /// The entries as "caption", with "~" before a disabled and "*" before a checked one, joined by ", ".
    std::string Entries() {
        std::string entries;
        for (const TMenuItem* entry : Menu.Items()) {
            entries += entries.empty() ? "" : ", ";
            // The check mark comes first, so an entry that is both checked and disabled would read
            // "*~caption".
            entries += std::string(entry->Checked() ? "*" : "") + (entry->Enabled() ? "" : "~") + entry->Caption();
        }
        return entries;
    }

    TRYXButtonBarPopupMenu& Menu = Make<TRYXButtonBarPopupMenu>();
};

TEST_F(PopupMenu, TheBarsEntriesFollowTheDesignedOnesOnceAtEachPopup) {
    Menu.AddItem("One");
    Menu.AddItem("Two");
    // The second popup would list the bar's entries twice if they were appended again instead of
    // replaced.
    for (int i = 0; i < 2; ++i) {
        Open(&Bar);
        EXPECT_EQ(Entries(),
                  "One, Two, -, &Small icons, *&Large icons, -, Add Sect&ion, D&elete Section, Re&name Section, -, "
                  "&Add Item, ~&Delete Item, ~&Rename Item");
    }
}

TEST_F(PopupMenu, TheVisibleItemsChooseTheGroupsAndTheirSeparators) {
    struct TCase {
        TRYXButtonBarPopupMenuItems Visible;
        const char* Entries;
    };
    // A separator stands only between groups that show something: bmAddItem with bmIconSize leaves
    // out the section group and gets one separator, not two. The entries keep the menu's order.
    const TCase cases[] = {
        {{bmAddSection}, "Add Sect&ion"},
        {{bmAddItem, bmIconSize}, "&Small icons, *&Large icons, -, &Add Item"},
        {{bmDelSection, bmRenItem}, "D&elete Section, -, ~&Rename Item"},
        {{}, ""},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Entries);
        Menu.SetVisibleItems(each.Visible);
        // With the empty set there is no entry and no menu, so Open must not arrange an Escape
        // that nothing would take.
        Open(&Bar, !each.Visible.Empty());
        EXPECT_EQ(Entries(), each.Entries);
    }
}

TEST_F(PopupMenu, ItemEntriesWaitForAnItemUnderThePointerInASectionThatMayChange) {
    MoveMouse(Bar, ItemPoint(1));
    Menu.SetVisibleItems(TRYXButtonBarPopupMenuItems{bmAddItem, bmDelItem, bmRenItem});
    Open(&Bar);
    EXPECT_EQ(Entries(), "&Add Item, &Delete Item, &Rename Item");
    // A read-only section disables adding as well, although adding needs no item under the
    // pointer.
    Section(0).SetReadOnly(true);
    Open(&Bar);
    EXPECT_EQ(Entries(), "~&Add Item, ~&Delete Item, ~&Rename Item");
}

TEST_F(PopupMenu, WithoutSectionsOnlyAddingASectionIsPossible) {
    Bar.Sections().Clear();
    Open(&Bar);
    EXPECT_EQ(Entries(),
              "~&Small icons, ~&Large icons, -, Add Sect&ion, ~D&elete Section, ~Re&name Section, -, ~&Add Item, "
              "~&Delete Item, ~&Rename Item");
}

TEST_F(PopupMenu, OpenedForAnythingButABarItShowsOnlyItsOwnEntries) {
    Menu.AddItem("Own");
    auto& other = Make<TRYXButtonBarSpinButton>(Bounds(250, 10, 20, 20));
    // The spin button stands for a component of another kind, and the null pointer for no
    // component.
    for (TComponent* component : std::initializer_list<TComponent*>{&other, nullptr}) {
        Open(component);
        EXPECT_EQ(Entries(), "Own");
    }
}

TEST_F(PopupMenu, TheEntriesCallTheBarsOperations) {
    // Each key is the letter after "&" in a caption: 'D' picks "&Delete Item", while "D&elete
    // Section" answers to 'E'.
    const auto choose = [this](int key, int item = 1) {
        SCOPED_TRACE(static_cast<char>(key));
        const TModalAnswer answer([key](HWND) { TypeKey(key); });
        RightClick(Bar, ItemPoint(item));
        Pump();
    };
    choose('S');
    EXPECT_TRUE(Section(0).UseSmallImages());
    PaintNow();
    choose('D', 2);
    EXPECT_EQ(Captions(0), "A0 A1");
    choose('A');
    ASSERT_TRUE(Bar.isEditing());
    TypeText("New");
    TypeKey(VK_RETURN);
    EXPECT_EQ(Captions(0), "A0 A1 New");
    choose('I');
    ASSERT_TRUE(Bar.isEditing());
    // Escape ends the naming of the new section but does not take the section back, so the three
    // sections have become four.
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(Bar.Sections().Count(), 4);
}

}  // namespace
}  // namespace ryx::test
