/*
 * Checks how TRYXSysMenu adds entries to a window's system menu and turns their WM_SYSCOMMAND
 * messages into events. In the first fixture the entries come from lines of text and have their
 * line number, from 1, as command; in the second they come from a popup menu read from a form file
 * and have the items' own commands. The tests read the menu back through the Windows menu
 * functions and send commands directly to the window. Entries go in at Init or on loading, are
 * refreshed by the update calls, and leave when the component is disabled or freed.
 */
#include <ryx/forms/extenders/system_menu_extender.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/short_cut.h>

#include "support/test_bed.h"

#include <algorithm>
#include <vector>

namespace ryx::test {
namespace {

using enum TRYXSysMenuEntry;

/// The identifiers of a menu's entries, and the texts of those that have one.
std::vector<UINT> Ids(HMENU menu) {
    // A separator gives 0 here and an entry with a submenu gives the highest UINT, so neither
    // passes for the command of a line.
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) ids.push_back(GetMenuItemID(menu, i));
    return ids;
}

std::string TextAt(HMENU menu, int position) {
    // Larger than the 255 characters that the component lets through, so that a text left too long
    // would show up and not be cut by this buffer.
    char text[300] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// GetMenuState answers -1 for an unknown command. By command it also searches submenus, so a false
// result covers the nested entries too.
bool HasCommand(HMENU menu, UINT command) {
    return GetMenuState(menu, command, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

class SysMenu : public TFormTest {
protected:
    // Gives the commands 1 and 3; the line "-" becomes a separator but still uses up its number.
    SysMenu() { Menu.Items().SetLines({"About...", "-", "Always on top"}); }

    // FALSE asks for the window's current menu; TRUE would reset it to the standard one and throw
    // the entries away.
    HMENU SystemMenu() { return GetSystemMenu(Form().Handle(), FALSE); }

    TRYXSysMenu& Menu = Make<TRYXSysMenu>();
};

TEST_F(SysMenu, PutsTheLinesInAtTheirPlaceAndReportsAChoice) {
    // Counted before Init, as the base against which added and removed entries are measured.
    const int standard = GetMenuItemCount(SystemMenu());
    Menu.SetInsertFrom(0);
    std::vector<std::pair<int, std::string>> clicks;
    Menu.OnClick = [&](TObject*, int index, const std::string& caption) { clicks.emplace_back(index, caption); };
    Menu.Init();
    HMENU menu = Menu.GetSystemMenuHandle();
    ASSERT_EQ(menu, SystemMenu());
    const std::vector<UINT> ids = Ids(menu);
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(standard) + 3);
    // Place 0 puts the lines before the standard entries. The separator reads as 0, and "Always on
    // top" is 3 because it is the third line.
    EXPECT_EQ(std::vector<UINT>(ids.begin(), ids.begin() + 3), (std::vector<UINT>{1, 0, 3}));
    EXPECT_EQ(TextAt(menu, 2), "Always on top");

    // Command 3 is line index 2, so the event carries 2 and that line's text.
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, 3, 0);
    EXPECT_EQ(clicks.size(), 1U);
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, 4, 0);  // no such line
    EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{2, "Always on top"}}));
    EXPECT_EQ(Menu.MenuString(0), "About...");
    EXPECT_EQ(Menu.MenuString(3), "");

    // Disabling takes the three entries out again, and the same command then reports nothing.
    Menu.SetEnabled(false);
    EXPECT_EQ(GetMenuItemCount(SystemMenu()), standard);
    EXPECT_EQ(Menu.GetSystemMenuHandle(), nullptr);
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, 3, 0);
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(SysMenu, APlaceFromSixteenUpAppendsAfterClose) {
    // Places from 16 up and negative ones are stored as -1, which stands for the end of the menu;
    // 15 is the highest place that is kept.
    for (const int place : {20, 16, -5}) {
        Menu.SetInsertFrom(place);
        EXPECT_EQ(Menu.InsertFrom(), -1);
    }
    Menu.SetInsertFrom(15);
    EXPECT_EQ(Menu.InsertFrom(), 15);
    Menu.SetInsertFrom(20);
    Menu.Init();
    const std::vector<UINT> ids = Ids(Menu.GetSystemMenuHandle());
    const auto close = std::ranges::find(ids, static_cast<UINT>(SC_CLOSE));
    ASSERT_NE(close, ids.end());
    EXPECT_EQ(std::vector<UINT>(ids.end() - 3, ids.end()), (std::vector<UINT>{1, 0, 3}));
    // The last three entries are the added ones, and Close stands somewhere before them.
    EXPECT_LT(close - ids.begin(), static_cast<long>(ids.size()) - 3);
}

TEST_F(SysMenu, LeavesOutStandardEntriesUntilTheEntriesGo) {
    // Maximize and Size are missing from this set, so Init takes them out of the menu.
    Menu.SetShowEntries({smRestore, smMove, smMinimize, smClose, smSwitch});
    Menu.Init();
    HMENU menu = SystemMenu();
    EXPECT_FALSE(HasCommand(menu, SC_MAXIMIZE));
    EXPECT_FALSE(HasCommand(menu, SC_SIZE));
    EXPECT_TRUE(HasCommand(menu, SC_MOVE));
    EXPECT_TRUE(HasCommand(menu, SC_CLOSE));
    Menu.DeActivateMenu(true);
    // Read again, because putting the standard menu back can replace the handle.
    menu = SystemMenu();
    EXPECT_TRUE(HasCommand(menu, SC_MAXIMIZE));
    EXPECT_TRUE(HasCommand(menu, SC_SIZE));
    // Command 1 was "About...", so the added lines have gone together with the changes to the
    // standard entries.
    EXPECT_FALSE(HasCommand(menu, 1));
}

TEST_F(SysMenu, AChangeOfTheLinesIsToldAndShowsAtTheNextUpdate) {
    const int standard = GetMenuItemCount(SystemMenu());
    Menu.OnChange = Log.Handler("change");
    // The fourth line. Before Init a change of the lines raises no event.
    Menu.Items().Add("Ignored before");
    EXPECT_EQ(Log.Take(), "");
    Menu.Init();
    Menu.Items().Add("Later");
    EXPECT_EQ(Log.Take(), "change");
    // The fifth line is reported but not in the menu yet; its command would be 5.
    EXPECT_FALSE(HasCommand(SystemMenu(), 5));
    Menu.UpdateMenu();
    EXPECT_TRUE(HasCommand(Menu.GetSystemMenuHandle(), 5));
    // Init had put in four entries and the update brings five. If the old ones were not removed
    // first, there would be nine more than the standard count.
    EXPECT_EQ(GetMenuItemCount(SystemMenu()), standard + 5) << "no line twice";
}

TEST_F(SysMenu, ChecksAndGraysTheEntriesThatAreIn) {
    Menu.Init();
    // Index 2 is command 3. With one argument SetEnabled switches the component; with two, as
    // below, it switches a single entry.
    Menu.SetChecked(2, true);
    Menu.SetEnabled(0, false);
    EXPECT_TRUE(Menu.GetChecked(2));
    EXPECT_FALSE(Menu.GetChecked(0));
    EXPECT_FALSE(Menu.GetChecked(1)) << "a line has no state";
    EXPECT_FALSE(Menu.GetEnabled(0));
    EXPECT_EQ(GetMenuState(SystemMenu(), 1, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED),
              static_cast<UINT>(MF_GRAYED | MF_DISABLED));
    EXPECT_TRUE(Menu.GetEnabled(2));
    // An index past the lines or below 0 answers false to both questions.
    EXPECT_FALSE(Menu.GetChecked(5));
    EXPECT_FALSE(Menu.GetEnabled(5));
    EXPECT_FALSE(Menu.GetEnabled(-1));
    EXPECT_EQ(GetMenuState(SystemMenu(), 3, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    Menu.SetChecked(7, true);  // nothing to check
}

TEST_F(SysMenu, CutsTheTextsOfTheEntriesAt255Characters) {
    const std::string longest(255, 'x');
    // 257 characters, two more than fit.
    Menu.Items().SetLines({longest + "yz"});
    Menu.SetInsertFrom(0);
    Menu.Init();
    EXPECT_EQ(TextAt(Menu.GetSystemMenuHandle(), 0), longest);
}

TEST_F(SysMenu, WithHandleAppTheApplicationsWindowTakesTheEntriesToo) {
    // Two lines give the commands 1 and 2, in the form's system menu as well as the application's.
    ReadFormText(
        "object Form: TForm\n object Both: TRYXSysMenu\n HandleApp = True\n"
        " Items.Strings = (\n 'Tray'\n 'Quit')\n end\nend",
        Form());
    TRYXSysMenu& loaded = Form().Component<TRYXSysMenu>("Both");
    std::vector<int> clicks;
    loaded.OnClick = [&](TObject*, int index, const std::string&) { clicks.push_back(index); };
    HWND application = Application().Handle();
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(HasCommand(GetSystemMenu(application, FALSE), 2));
    SendMessageA(application, WM_SYSCOMMAND, 2, 0);
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, 1, 0);
    // The click on the application's window came first with command 2, index 1; the one on the
    // form followed with command 1, index 0.
    EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
    loaded.Free();
    // The application's window lives on after the form, so the entries must be taken out of its
    // menu when the component is freed.
    EXPECT_FALSE(HasCommand(GetSystemMenu(application, FALSE), 2));
}

/// A system menu of items of a popup menu, read from a form file.
class SysMenuOfAPopup : public TFormTest {
protected:
    SysMenuOfAPopup() {
        // The mode has to come from the form file, as setting it later has no effect. The items
        // cover a check mark, a hidden entry, a separator, and a disabled item inside a submenu.
        ReadFormText(
            "object Form: TForm\n"
            " object Popup: TPopupMenu\n"
            "  object One: TMenuItem\n Caption = 'One'\n Checked = True\n end\n"
            "  object Hidden: TMenuItem\n Caption = 'Hidden'\n Visible = False\n end\n"
            "  object Line: TMenuItem\n Caption = '-'\n end\n"
            "  object More: TMenuItem\n Caption = 'More'\n"
            "   object Two: TMenuItem\n Caption = 'Two'\n Enabled = False\n end\n"
            "  end\n"
            " end\n"
            " object SysMenu: TRYXSysMenu\n Menu = Popup\n Mode = mmMenu\n end\n"
            "end",
            Form());
    }

    TRYXSysMenu& Menu() { return Form().Component<TRYXSysMenu>("SysMenu"); }
    TPopupMenu& Popup() { return Form().Component<TPopupMenu>("Popup"); }
    TMenuItem& Item(std::string_view name) { return Form().Component<TMenuItem>(name); }
};

TEST_F(SysMenuOfAPopup, AppendsTheVisibleItemsWithTheirStatesAndRunsTheirClicks) {
    HMENU menu = Menu().GetSystemMenuHandle();
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 3);
    // Three of the four items at the top are visible, so they fill the last three places. The tab
    // parts the caption from the place of a short cut, which these items do not have.
    EXPECT_EQ(TextAt(menu, count - 3), "One\t");
    EXPECT_EQ(GetMenuItemID(menu, count - 2), 0U);
    EXPECT_EQ(TextAt(menu, count - 1), "More\t");
    HMENU more = GetSubMenu(menu, count - 1);
    ASSERT_NE(more, nullptr);
    // Here the entries use the items' own commands and not the numbers of lines.
    EXPECT_EQ(GetMenuItemID(more, 0), Item("Two").Command());
    EXPECT_FALSE(HasCommand(menu, Item("Hidden").Command()));
    EXPECT_NE(GetMenuState(menu, Item("One").Command(), MF_BYCOMMAND) & MF_CHECKED, 0U);
    EXPECT_NE(GetMenuState(more, Item("Two").Command(), MF_BYCOMMAND) & MF_GRAYED, 0U);
    // While enabled, the component also makes the popup the form's own popup menu, with its
    // automatic opening off.
    EXPECT_FALSE(Popup().AutoPopup());
    EXPECT_EQ(Form().PopupMenu(), &Popup());

    Item("One").OnClick = Log.Handler("one");
    Item("Two").OnClick = Log.Handler("two");
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, Item("One").Command(), 0);
    SendMessageA(Form().Handle(), WM_SYSCOMMAND, Item("Two").Command(), 0);  // disabled: the item refuses
    EXPECT_EQ(Log.Take(), "one");

    Item("One").SetChecked(false);
    // Brings the changed check mark into the menu that is already there: the handle from the start
    // of the test still serves.
    Menu().UpdatePopUpMenu();
    EXPECT_EQ(GetMenuState(menu, Item("One").Command(), MF_BYCOMMAND) & MF_CHECKED, 0U);

    Item("Hidden").SetVisible(true);
    // An item that becomes visible needs the entries built again, and the handle is read afresh
    // after it.
    Menu().ForceUpdate();
    EXPECT_TRUE(HasCommand(Menu().GetSystemMenuHandle(), Item("Hidden").Command()));
    EXPECT_EQ(Form().PopupMenu(), &Popup());

    Menu().SetEnabled(false);
    // The form had no popup menu of its own, so disabling leaves it with none.
    EXPECT_EQ(Form().PopupMenu(), nullptr);
    EXPECT_FALSE(HasCommand(GetSystemMenu(Form().Handle(), FALSE), Item("One").Command()));
}

TEST_F(SysMenuOfAPopup, AFormsOwnPopupMenuStaysAndAFreedMenuTakesTheEntries) {
    // Switched off first, so that the form's popup menu is free for the test to set before the
    // component looks at it again.
    Menu().SetEnabled(false);
    auto& own = Make<TPopupMenu>();
    Form().SetPopupMenu(&own);
    Menu().SetEnabled(true);
    EXPECT_EQ(Form().PopupMenu(), &own);
    EXPECT_NE(Menu().GetSystemMenuHandle(), nullptr);
    // Freeing the source clears the reference and takes the entries out, but leaves the form's own
    // popup menu in place.
    Popup().Free();
    EXPECT_EQ(Menu().Menu(), nullptr);
    EXPECT_EQ(Menu().GetSystemMenuHandle(), nullptr);
    EXPECT_EQ(Form().PopupMenu(), &own);
}

TEST_F(SysMenuOfAPopup, CutsTheTextsOfTheItemsAt255Characters) {
    const std::string longest(255, 'x');
    Item("One").SetCaption(longest + "yz");
    Menu().ForceUpdate();
    HMENU menu = Menu().GetSystemMenuHandle();
    // The tab that follows a caption is cut off as well: 257 characters and a tab come down to the
    // first 255.
    EXPECT_EQ(TextAt(menu, GetMenuItemCount(menu) - 3), longest);
}

TEST_F(SysMenuOfAPopup, TheModeIsChosenOnlyByTheFormFile) {
    Menu().SetMode(TRYXSysMenuMode::mmItems);
    EXPECT_EQ(Menu().Mode(), TRYXSysMenuMode::mmMenu);
}

TEST(SysMenuInDesigner, IsTheOnlyOneOnItsForm) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    form->Make<TRYXSysMenu>();
    // The limit holds in the designer; at run time the test with HandleApp has a second one on its
    // form.
    EXPECT_THROW(form->Make<TRYXSysMenu>(), RYXEOneInstError);
}

}  // namespace
}  // namespace ryx::test
