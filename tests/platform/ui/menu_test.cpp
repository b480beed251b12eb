/*
 * Checks menus from both sides: the tree of items that a program builds, and the Windows menu made
 * from it. Most structural checks turn the Windows menu into a line of text with Entries and
 * compare that. Choices reach their items as numbered commands, as shortcuts or as typed keys, and
 * the order of the handlers is read from the fixture's log. The fixture makes a main menu and a
 * popup menu, but each test has to attach them to a form or control itself. A popup holds up its
 * caller until it closes, so the keys that answer it are arranged beforehand.
 */
#include <ryx/platform/ui/menu.h>

#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

#include <set>

namespace ryx::test {
namespace {

using enum TShiftKey;

/// What Windows would show: "*" marks a checked entry, "~" a grey one, and brackets hold a submenu.
std::string Entries(HMENU menu) {
    std::string entries;
    // For a handle that is no menu the count is -1, so the loop does not run and the text is
    // empty.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        std::array<char, 64> text{};
        GetMenuStringA(menu, i, text.data(), text.size(), MF_BYPOSITION);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        HMENU below = GetSubMenu(menu, i);
        entries += i > 0 ? ", " : "";
        // Submenus have to be told apart first. Their state carries the number of items in its
        // high byte, and eight items would set 0x800, the bit of MF_SEPARATOR. The marks for
        // checked and grey are therefore not shown for a submenu.
        if (below) {
            entries += text.data() + ("[" + Entries(below) + "]");
        } else if (state & MF_SEPARATOR) {
            entries += "---";
        } else {
            entries += std::string(state & MF_CHECKED ? "*" : "") + (state & MF_GRAYED ? "~" : "") + text.data();
        }
    }
    return entries;
}

/// An item of a kind of its own, as a component that later finds the items it made.
class TCountedItem : public TMenuItem {
    RYX_CLASS(TCountedItem, TMenuItem)
    static void Describe(TClassBuilder<TCountedItem>&);

public:
    using TMenuItem::TMenuItem;

    void Click() override {
        // Counts before passing the click on, so it also counts a click that the base class then
        // ignores.
        ++Clicks;
        Inherited::Click();
    }

    int Clicks = 0;
};

void TCountedItem::Describe(TClassBuilder<TCountedItem>&) {}

class MenuTest : public TFormTest {
protected:
    TMainMenu& Bar = Make<TMainMenu>();
    TPopupMenu& Popup = Make<TPopupMenu>();
};

TEST(ShortCuts, HaveANumberAndAText) {
    // The key is in the low byte and the modifiers are in the high one: 'S' is 0x53 and Ctrl adds
    // 0x4000, which gives 0x4053. No key at all is 0, with an empty text.
    const std::tuple<WORD, TShiftState, int, const char*> cases[] = {
        {'S', {ssCtrl}, 0x4053, "Ctrl+S"},
        {VK_F12, {ssAlt, ssCtrl, ssShift}, 0xE07B, "Shift+Ctrl+Alt+F12"},
        {VK_DELETE, {}, 0x002E, "Del"},
        {0, {}, 0, ""},
    };
    for (const auto& [key, shift, number, text] : cases) {
        const TShortCut shortCut = ShortCut(key, shift);
        EXPECT_EQ(static_cast<int>(shortCut), number);
        EXPECT_EQ(ShortCutToText(shortCut), text);
        EXPECT_EQ(ShortCutToKey(shortCut).Key, key);
        EXPECT_EQ(ShortCutToKey(shortCut).Shift, shift);
    }
}

TEST_F(MenuTest, CommandsAreUniqueBelowTheSystemMenusAndFindTheirItem) {
    std::vector<TMenuItem*> items;
    for (int i = 0; i < 20; ++i) {
        TMenuItem& head = Popup.AddItem("head");
        items.push_back(&head);
        // Takes the item from the third level, so that finding it means going down through the
        // tree.
        items.push_back(&head.AddItem("inner").AddItem("innermost"));
    }
    std::set<WORD> commands;
    for (const TMenuItem* item : items) {
        EXPECT_GT(item->Command(), 0);
        // Windows uses the numbers from 0xF000 upwards for the commands of the system menu.
        EXPECT_LT(item->Command(), 0xF000);
        commands.insert(item->Command());
        EXPECT_EQ(Popup.FindItem(item->Command()), item);
    }
    // The set drops repeated numbers, so equal sizes mean that no two items share one.
    EXPECT_EQ(commands.size(), items.size());
    // A menu must find only its own items.
    EXPECT_EQ(Bar.FindItem(items[0]->Command()), nullptr);

    // A number that was given back is not handed out at once, so a command still in the queue reaches no newcomer.
    const WORD freed = items.back()->Command();
    items.back()->Free();
    EXPECT_EQ(Popup.FindItem(freed), nullptr);
    EXPECT_NE(Popup.AddItem("new").Command(), freed);
}

TEST_F(MenuTest, ItemsOfADerivedClassAreMadeReadAndClickedAsThemselves) {
    RegisterClasses<TCountedItem>();
    Form().SetMenu(&Bar);
    TMenuItem& head = Bar.AddItem("Head");
    // Made from the class object, as a reader of form files would do it, and not from a type known
    // at compile time. The next check confirms that the cast is right.
    auto& made = static_cast<TCountedItem&>(Form().Make(TCountedItem::Class()));
    EXPECT_EQ(made.ClassType(), TCountedItem::Class());
    made.SetCaption("Made");
    made.OnClick = Log.Handler("made");
    head.AddItem("Plain");
    head.Insert(0, made);
    EXPECT_EQ(Entries(GetMenu(Form().Handle())), "Head[Made, Plain]");

    // A choice from a menu arrives like this, with the command in the low word and no control.
    SendMessageA(Form().Handle(), WM_COMMAND, made.Command(), 0);
    made.SetEnabled(false);
    SendMessageA(Form().Handle(), WM_COMMAND, made.Command(), 0);
    // The disabled item still gets its second click, but the inherited Click does not run its
    // handler, so the log has one entry.
    EXPECT_EQ(made.Clicks, 2);
    EXPECT_EQ(Log.Take(), "made");

    const auto form = Create<TForm>();
    ReadFormText(R"(object Main: TForm
  Menu = Bar
  object Bar: TMainMenu
    object Extra: TCountedItem
      Caption = 'Extra'
      HelpContext = 12
    end
  end
end)",
                 *form);
    // The form text names the class, so the item must come back as that class and not as a plain
    // menu item.
    auto* extra = dynamic_cast<TCountedItem*>(form->FindComponent("Extra"));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->HelpContext(), 12);
    form->Show();
    SendMessageA(form->Handle(), WM_COMMAND, extra->Command(), 0);
    EXPECT_EQ(extra->Clicks, 1);
}

TEST_F(MenuTest, F1ShowsTheHelpOfTheHighlightedItemOrItsHead) {
    std::vector<int> topics;
    Application().OnHelp = [&](UINT, ULONG_PTR context, bool& callHelp) {
        topics.push_back(static_cast<int>(context));
        // Keeps the request from going on to the Windows help.
        callHelp = false;
    };
    TMenuItem& head = Popup.AddItem("Head");
    head.SetHelpContext(20);
    head.AddItem("Own").SetHelpContext(21);
    // Has no topic of its own, so the help shown is the head's, 20.
    head.AddItem("Inherits");
    Popup.AddItem("None");
    // Each row ends by closing what it opened.
    const std::vector<WORD> rows[] = {
        {VK_DOWN, VK_RIGHT, VK_F1, VK_ESCAPE, VK_ESCAPE},
        {VK_DOWN, VK_RIGHT, VK_DOWN, VK_F1, VK_ESCAPE, VK_ESCAPE},
        {VK_DOWN, VK_F1, VK_ESCAPE},
        {VK_DOWN, VK_DOWN, VK_F1, VK_ESCAPE},
    };
    for (const std::vector<WORD>& keys : rows) {
        // Set up before the popup opens, because the call to open it does not return until the
        // menu has closed.
        const TModalAnswer answer([&](HWND) {
            for (const WORD key : keys) TypeKey(key);
        });
        Popup.Popup(200, 200);
    }
    // Four rows but three topics: the item in the last row has neither a topic nor a head to take
    // one from.
    EXPECT_EQ(topics, (std::vector<int>{21, 20, 20}));
}

TEST_F(MenuTest, WindowsMenuFollowsTheItems) {
    Form().SetMenu(&Bar);
    TMenuItem& file = Bar.AddItem("File");
    TMenuItem& open = file.AddItem("Open");
    file.AddItem("-");
    TMenuItem& recent = file.AddItem("Recent");
    TMenuItem& first = recent.AddItem("1");
    open.SetShortCut(ShortCut('O', {ssCtrl}));
    first.SetChecked(true);
    // The shortcut follows the caption after a tab, which Windows uses to align it at the right.
    EXPECT_EQ(Entries(GetMenu(Form().Handle())), "File[Open\tCtrl+O, ---, Recent[*1]]");

    open.SetVisible(false);
    // With its last item gone, "Recent" has to turn from a submenu into a plain entry, and so its
    // grey mark shows below.
    first.Free();
    recent.SetEnabled(false);
    // The new window must get the menu as it is now.
    Form().RecreateWnd();
    EXPECT_EQ(Entries(GetMenu(Form().Handle())), "File[---, ~Recent]");

    const TWeakPtr<TMenuItem> inner = &recent;
    // Freeing the menu has to detach it from the form and take its items along.
    Bar.Free();
    EXPECT_EQ(GetMenu(Form().Handle()), nullptr);
    EXPECT_FALSE(inner);
}

TEST_F(MenuTest, RadioItemsExcludeEachOtherWithinAGroup) {
    for (const char* caption : {"a", "b", "other"}) Popup.AddItem(caption).SetRadioItem(true);
    Popup.Items()[2]->SetGroupIndex(1);
    // Checked in turn: "b" takes the mark from "a", while "other" is in group 1 and disturbs
    // neither.
    for (TMenuItem* item : Popup.Items()) item->SetChecked(true);
    EXPECT_EQ(Entries(Popup.Handle()), "a, *b, *other");
}

TEST_F(MenuTest, RefusesAnItemTwiceOrInsideItself) {
    TMenuItem& outer = Popup.AddItem("outer");
    TMenuItem& inner = outer.AddItem("inner");
    // The item already has a place in another menu, and must be removed from there first.
    EXPECT_THROW(Bar.Root().Append(inner), EInvalidOperation);
    // Taken out first, so that the next refusal can only be about putting an item inside its own
    // child.
    Popup.Root().Remove(outer);
    EXPECT_THROW(inner.Append(outer), EInvalidOperation);
    // The bar is empty, so 0 is the only index at which it can take an item.
    EXPECT_THROW(Bar.Root().Insert(1, outer), EListError);
}

TEST_F(MenuTest, TheUserChoosesFromTheBar) {
    Form().SetMenu(&Bar);
    TMenuItem& file = Bar.AddItem("&File", Log.Handler("opening"));
    // The part after the bar is the long hint, which the application shows while the item is
    // highlighted.
    file.AddItem("&Quit", Log.Handler("quit")).SetHint("short|Leaves");
    Application().OnHint = [this] { Log.Add("'" + Application().Hint() + "'"); };
    {
        // An open menu runs a message loop until it closes, so Return has to be typed before the
        // pumping starts.
        const TPumpPause pause;
        TypeKeys({VK_MENU, 'F'});
        TypeKey(VK_RETURN);
    }
    Pump();
    // The handler refers to this test, and the application outlives it.
    Application().OnHint = nullptr;
    // The hint is cleared as the menu closes, and the command comes after that.
    EXPECT_EQ(Log.Take(), "opening, 'Leaves', '', quit");
}

TEST_F(MenuTest, APopupsCommandArrivesAfterItHasClosedAndMayFreeIt) {
    const TWeakPtr<TPopupMenu> menu = &Popup;
    // Reaches the menu through the weak pointer, and frees it from within one of its own commands.
    Popup.AddItem("&Remove", [&] { menu->Free(); });
    Popup.OnPopup = Log.Handler("popup");
    const TModalAnswer answer([](HWND) { TypeKey('R'); });
    Popup.Popup(200, 200);
    // The command is still in the queue when the popup returns, so the menu is alive until the
    // next pump.
    EXPECT_EQ(Log.Take(), "popup");
    EXPECT_TRUE(menu);
    Pump();
    EXPECT_FALSE(menu);
}

TEST_F(MenuTest, ARightClickOpensTheMenuOfTheNearestHolder) {
    auto& panel = Make<TPanel>(Bounds(10, 10, 200, 100));
    panel.SetName("Holder");
    auto& label = Make<TLabel>(panel, Bounds(10, 10, 50, 20));
    panel.SetPopupMenu(&Popup);
    Popup.AddItem("&Copy", Log.Handler("copy"));
    Popup.AddItem("-");
    Popup.AddItem("&Delete", Log.Handler("delete"));
    // The component reported is the one that holds the menu, here the panel, and not the label
    // that was clicked.
    Popup.OnPopup = [this] { Log.Add("popup for " + Popup.PopupComponent()->Name()); };
    EXPECT_EQ(Entries(Popup.Handle()), "&Copy, ---, &Delete");
    {
        const TModalAnswer answer([](HWND) { TypeKey('D'); });
        RightClick(label);
    }
    Pump();
    EXPECT_EQ(Log.Take(), "popup for Holder, delete");

    // With this off the click must open nothing, so no answer is prepared for it.
    Popup.SetAutoPopup(false);
    RightClick(label);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(MenuTest, ShortCutsGoToTheNearestEnabledItem) {
    auto& edit = Make<TEdit>(Bounds(10, 10, 80, 21));
    edit.SetPopupMenu(&Popup);
    edit.OnKeyDown = Log.Handler("key");
    edit.SetFocus();
    Form().SetMenu(&Bar);
    TMenuItem& nearest = Popup.AddItem("", Log.Handler("popup"));
    TMenuItem& head = Bar.AddItem("Edit");
    TMenuItem& inBar = head.AddItem("", Log.Handler("bar"));
    // The same key for both, so that only the distance from the edit and the enabled state decide.
    for (TMenuItem* item : {&nearest, &inBar}) item->SetShortCut(ShortCut(VK_F5));

    TypeKey(VK_F5);
    nearest.SetEnabled(false);
    TypeKey(VK_F5);
    // The head's handler runs before its item is looked at. It disables the item, so nobody takes
    // the third key and the edit gets it.
    head.OnClick = [&] { inBar.SetEnabled(false); };
    TypeKey(VK_F5);
    EXPECT_EQ(Log.Take(), "popup, bar, key");
}

TEST_F(MenuTest, AShortCutOpensTheWayToEachItemWithItInTurn) {
    TMenuItem& first = Bar.AddItem("A", Log.Handler("A"));
    first.AddItem("x", Log.Handler("x")).SetEnabled(false);
    TMenuItem& second = Bar.AddItem("B", Log.Handler("B"));
    second.AddItem("y", Log.Handler("y"));
    TMenuItem& third = Bar.AddItem("C", Log.Handler("C"));
    third.AddItem("z", Log.Handler("z"));
    for (TMenuItem* head : {&first, &second, &third}) head->Items()[0]->SetShortCut(ShortCut(VK_F5));
    EXPECT_TRUE(Bar.DispatchShortCut(ShortCut(VK_F5)));
    // "A" is opened but its item is disabled, so the search goes on to "B" and stops at "y". "C"
    // is never opened.
    EXPECT_EQ(Log.Take(), "A, B, y");

    // A head's handler may take the item away, or enable it.
    second.OnClick = [&] { second.Items()[0]->Free(); };
    first.OnClick = [&] { first.Items()[0]->SetEnabled(true); };
    EXPECT_TRUE(Bar.DispatchShortCut(ShortCut(VK_F5)));
    // This time "A" enables "x" as it opens, so the first way already succeeds. Its new handler
    // logs nothing.
    EXPECT_EQ(Log.Take(), "x");
    first.OnClick = nullptr;
    first.Items()[0]->SetEnabled(false);
    // "x" is disabled again and "B" frees "y" while it is being opened. The search has to survive
    // that and go on to "C".
    EXPECT_TRUE(Bar.DispatchShortCut(ShortCut(VK_F5)));
    EXPECT_EQ(Log.Take(), "C, z");
}

TEST_F(MenuTest, AHiddenItemKeepsItsShortCutButADisabledHeadTakesItAway) {
    struct TCase {
        bool ItemVisible, HeadVisible, HeadEnabled;
        const char* Logged;
    };
    const TCase cases[] = {
        {false, true, true, "head, item"},
        {true, false, true, "head, item"},
        {false, false, true, "head, item"},
        {true, true, false, ""},
    };
    for (const TCase& row : cases) {
        TMenuItem& head = Popup.AddItem("head", Log.Handler("head"));
        TMenuItem& item = head.AddItem("item", Log.Handler("item"));
        item.SetShortCut(ShortCut('K', {ssCtrl}));
        item.SetVisible(row.ItemVisible);
        head.SetVisible(row.HeadVisible);
        head.SetEnabled(row.HeadEnabled);
        // An entry in the log means that the shortcut was taken. A disabled head refuses it
        // without running even its own handler.
        EXPECT_EQ(Popup.DispatchShortCut(ShortCut('K', {ssCtrl})), *row.Logged != 0);
        EXPECT_EQ(Log.Take(), row.Logged);
        // Removed so that the next row does not find two items with the same shortcut.
        head.Free();
    }
}

TEST_F(MenuTest, ASubmenuKeepsOneDefaultItemWhenOneComesIn) {
    TMenuItem& head = Popup.AddItem("head");
    TMenuItem& old = head.AddItem("old");
    old.SetDefault(true);
    auto& coming = Make<TMenuItem>();
    // Set while the item is still outside the menu, so the conflict comes up only as it goes in.
    // The newcomer wins.
    coming.SetDefault(true);
    head.Insert(0, coming);
    EXPECT_TRUE(coming.Default());
    EXPECT_FALSE(old.Default());
    // Asked by position, so 0 is the first entry and not a command number.
    EXPECT_EQ(GetMenuDefaultItem(head.Handle(), TRUE, 0), 0U);

    // One that is not the default leaves the old one alone.
    head.Append(Make<TMenuItem>());
    EXPECT_TRUE(coming.Default());
}

TEST_F(MenuTest, HelpWithoutItsDetailsIsLeftToWindows) {
    Popup.AddItem("item");
    // The message has a null pointer where the details of the request would be, so it must be left
    // alone and reported as not handled.
    EXPECT_FALSE(Popup.HandleMessage(TMessage{.Msg = WM_HELP}));
}

TEST_F(MenuTest, TheMainFormsShortCutsWorkFromTheOtherForms) {
    Application().SetMainForm(&Form());
    Form().SetMenu(&Bar);
    TMenuItem& head = Bar.AddItem("File", Log.Handler("head"));
    TMenuItem& item = head.AddItem("New", Log.Handler("new"));
    item.SetShortCut(ShortCut('N', {ssCtrl}));
    const auto other = Create<TForm>();
    auto& edit = other->Make<TEdit>();
    edit.SetParent(other.get());
    edit.OnKeyDown = Log.Handler("key");
    other->Show();
    edit.SetFocus();
    TypeKeys({VK_CONTROL, 'N'});
    // The "key" is Ctrl itself, which is no shortcut. The N that follows goes to the main form's
    // menu and never reaches the edit.
    EXPECT_EQ(Log.Take(), "key, head, new");

    // Its own form has asked the menu once already, and a disabled main form has no say.
    Form().SetFocus();
    item.SetEnabled(false);
    TypeKeys({VK_CONTROL, 'N'});
    item.SetEnabled(true);
    // Just one "head": the main form must not be asked a second time as a fallback for itself.
    EXPECT_EQ(Log.Take(), "head");
    edit.SetFocus();
    EnableWindow(Form().Handle(), FALSE);
    TypeKeys({VK_CONTROL, 'N'});
    EnableWindow(Form().Handle(), TRUE);
    // Both keys reach the edit, as the disabled main form takes no shortcut.
    EXPECT_EQ(Log.Take(), "key, key");
}

TEST_F(MenuTest, ItemsSurviveAFormFileAndTheBarLeavesTheClientSizeAlone) {
    const auto form = Create<TForm>();
    // The shortcut 16467 is 0x4053, which is Ctrl+S. The client size is given along with a menu
    // bar, which takes its room outside that area.
    ReadFormText(R"(object Main: TForm
  ClientHeight = 100
  ClientWidth = 200
  Menu = Bar
  object Bar: TMainMenu
    object FileItem: TMenuItem
      Caption = 'File'
      object Save: TMenuItem
        Caption = 'Save'
        Checked = True
        ShortCut = 16467
      end
    end
  end
end)",
                 *form);
    // An item that another component made and owns stays out of the file.
    auto& fileItem = form->Component<TMenuItem>("FileItem");
    // The head owns this item, not the form, so the copy must show "Save" alone.
    fileItem.Append(fileItem.Make<TMenuItem>());
    const auto copy = RoundTrip(*form);
    copy->Show();
    EXPECT_EQ(Entries(GetMenu(copy->Handle())), "File[*Save\tCtrl+S]");
    EXPECT_EQ(copy->ClientRect(), TRect(0, 0, 200, 100));
}

}  // namespace
}  // namespace ryx::test
