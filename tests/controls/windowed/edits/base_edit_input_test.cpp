// The editors' keys, mouse, focus, menu and messages, through real input where the user would give it.

#include <ryx/platform/ui/clipboard.h>
#include <ryx/platform/ui/screen.h>

#include "edit_fixture.h"

namespace ryx::test {
namespace {

using RYXBaseEditInputTest = TEditTest;

class RYXEditKeysTest : public TEditTest {
protected:
    RYXEditKeysTest() { Focus(Edit); }

    /// A point on the character at `position`, in its left or its right half.
    TPoint OnCharacter(int position, bool rightHalf = false) const {
        return {XOf(position) + (rightHalf ? kCharWidth - 2 : 1), Edit.ClientHeight() / 2};
    }
};

TEST_F(RYXEditKeysTest, TypingInsertsAtTheCaretAndTheCaseFollowsCharCase) {
    TypeText("held");
    EXPECT_EQ(Shown(Edit), "held|");
    Edit.SetCursorPos(1);
    Edit.SetCharCase(TEditCharCase::ecUpperCase);
    TypeText("up ");
    EXPECT_EQ(Edit.Text(), "UP held");
    Edit.SetCharCase(TEditCharCase::ecLowerCase);
    TypeKeys({VK_SHIFT, 'Q'});
    EXPECT_EQ(Shown(Edit), "UP q|held") << "a held Shift makes no selection while typing";
}

TEST_F(RYXEditKeysTest, TheArrowsStepOverALineBreakAndShiftSelects) {
    Edit.SetText("ab\r\ncd");
    Edit.SetCursorPos(5);
    TypeKey(VK_LEFT);
    EXPECT_EQ(Edit.CursorPos(), 3);
    TypeKey(VK_RIGHT);
    EXPECT_EQ(Edit.CursorPos(), 5);
    TypeKeys({VK_SHIFT, VK_LEFT});
    TypeKeys({VK_SHIFT, VK_LEFT});
    EXPECT_EQ(Edit.SelText(), "b\r\n");
    TypeKey(VK_HOME);
    EXPECT_EQ(Shown(Edit), "|ab\r\ncd");
    TypeKeys({VK_SHIFT, VK_END});
    EXPECT_EQ(Edit.SelText(), "ab");
    TypeKeys({VK_CONTROL, VK_RIGHT});
    EXPECT_EQ(Edit.CursorPos(), 7);
    TypeKeys({VK_CONTROL, VK_HOME});
    EXPECT_EQ(Edit.CursorPos(), 1);
}

TEST_F(RYXEditKeysTest, BackspaceAndDeleteRemoveALineBreakWholeAndNothingAtTheEnds) {
    Edit.SetText("ab\r\ncd");
    Edit.SetCursorPos(1);
    TypeKey(VK_BACK);
    EXPECT_EQ(Edit.Text(), "ab\r\ncd");
    Edit.SetCursorPos(5);
    TypeKey(VK_BACK);
    EXPECT_EQ(Shown(Edit), "ab|cd");
    Edit.SetText("ab\r\ncd");
    Edit.SetCursorPos(3);
    TypeKey(VK_DELETE);
    EXPECT_EQ(Shown(Edit), "ab|cd");
    Edit.SetCursorPos(5);
    TypeKey(VK_DELETE);
    EXPECT_EQ(Edit.Text(), "abcd");
    TypeKeys({VK_SHIFT, VK_HOME});
    TypeKey(VK_BACK);
    EXPECT_EQ(Shown(Edit), "|");
}

TEST_F(RYXEditKeysTest, InsertSwitchesEveryEditorToOverwriteButAltInsertDoesNot) {
    auto& other = Make<TRYXEdit>(Bounds(10, 50, 100, 21));
    other.SetText("xyz");
    Edit.SetText("abc");
    Edit.SetCursorPos(1);
    TypeKey(VK_INSERT);
    EXPECT_FALSE(RYXApplication().EditMode().Contains(TRYXEditMode::emInsert));
    TypeText("A");
    EXPECT_EQ(Edit.Text(), "Abc");
    TypeKeys({VK_MENU, VK_INSERT});
    TypeKey(VK_ESCAPE);  // in case the lone Alt opened the window's menu
    EXPECT_FALSE(RYXApplication().EditMode().Contains(TRYXEditMode::emInsert));
    Focus(other);
    other.SetCursorPos(2);
    TypeText("Y");
    EXPECT_EQ(other.Text(), "xYz");
    TypeKey(VK_INSERT);
    TypeText("!");
    EXPECT_EQ(other.Text(), "xY!z");
}

TEST_F(RYXEditKeysTest, EscapeDropsTheSelectionAndTypingGoesToTheCaret) {
    Edit.SetText("abcdef");
    Edit.SetCursorPos(2);
    TypeKeys({VK_SHIFT, VK_RIGHT});
    TypeKeys({VK_SHIFT, VK_RIGHT});
    TypeKey(VK_ESCAPE);
    TypeText("X");
    EXPECT_EQ(Shown(Edit), "abcX|def");
}

TEST_F(RYXEditKeysTest, TheClipboardKeysUseTheRealClipboard) {
    Edit.SetText("copy me");
    TypeKeys({VK_CONTROL, 'A'});
    EXPECT_EQ(Edit.SelText(), "copy me");
    TypeKeys({VK_CONTROL, 'C'});
    EXPECT_EQ(Clipboard().AsText(), "copy me");
    TypeKey(VK_END);
    TypeKeys({VK_CONTROL, 'V'});
    EXPECT_EQ(Edit.Text(), "copy mecopy me");
    TypeKeys({VK_SHIFT, VK_HOME});
    TypeKeys({VK_CONTROL, 'X'});
    EXPECT_EQ(Edit.Text(), "");
    TypeKeys({VK_SHIFT, VK_INSERT});
    EXPECT_EQ(Edit.Text(), "copy mecopy me");
    Clipboard().SetAsText("");
    TypeKeys({VK_SHIFT, VK_HOME});
    TypeKeys({VK_CONTROL, VK_INSERT});
    EXPECT_EQ(Clipboard().AsText(), "copy mecopy me");
    TypeKeys({VK_SHIFT, VK_DELETE});
    EXPECT_EQ(Edit.Text(), "");
}

TEST_F(RYXEditKeysTest, TheEditorKeysAreIgnoredWhileDisabled) {
    Edit.SetText("abc");
    Edit.SetCursorPos(2);
    Edit.Perform(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(Edit.Text(), "ac");
    Edit.SetEnabled(false);
    Edit.Perform(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(Edit.Text(), "ac");
}

TEST_F(RYXEditKeysTest, AClickPutsTheCaretBeforeTheCharacterUnderThePointer) {
    Edit.SetText("abcdef");
    Click(Edit, OnCharacter(3));
    EXPECT_EQ(Shown(Edit), "ab|cdef");
    Click(Edit, OnCharacter(4, true));
    EXPECT_EQ(Shown(Edit), "abc|def");
    Click(Edit, TPoint(Edit.ClientWidth() - 4, 5));
    EXPECT_EQ(Edit.CursorPos(), 7);
    PressKey(VK_SHIFT);
    Click(Edit, OnCharacter(2));
    ReleaseKey(VK_SHIFT);
    EXPECT_EQ(Shown(Edit), "a[bcdef]");
}

TEST_F(RYXEditKeysTest, DraggingSelectsAndADoubleClickSelectsAWord) {
    Edit.SetText("one two three");
    Drag(Edit, OnCharacter(5), OnCharacter(9));
    EXPECT_EQ(Shown(Edit), "one [two ]three");
    DoubleClick(Edit, OnCharacter(11));
    EXPECT_EQ(Edit.SelText(), "three");
}

TEST_F(RYXEditKeysTest, DraggingTheSelectionMovesItAndDroppingItOnItselfOnlyDeselects) {
    Edit.SetText("ab cd ef");
    Edit.SetSelStart(4);
    Edit.SetSelLength(2);
    Drag(Edit, OnCharacter(5), OnCharacter(7));
    EXPECT_EQ(Edit.Text(), "ab  cdef");
    EXPECT_EQ(Edit.CursorPos(), 5) << "before the moved text";
    EXPECT_EQ(Screen().Cursor(), crDefault);

    Edit.SetSelStart(5);
    Edit.SetSelLength(2);
    Drag(Edit, OnCharacter(6), OnCharacter(6, true));
    EXPECT_EQ(Edit.Text(), "ab  cdef");
    EXPECT_EQ(Shown(Edit), "ab  c|def");
}

TEST_F(RYXEditKeysTest, HoldingTheButtonOutsideTheTextScrollsIt) {
    Edit.SetText(std::string(60, 'x'));
    Edit.SetCursorPos(1);
    PressMouse(Edit, OnCharacter(2));
    MoveMouse(Edit, TPoint(Edit.ClientWidth() + 30, 5));
    const int reached = Edit.CursorPos();
    AdvanceTime(1000);
    ReleaseMouse();
    EXPECT_GT(Edit.CursorPos(), reached);
    EXPECT_EQ(Edit.SelStart(), 2);
}

TEST_F(RYXBaseEditInputTest, WithoutATimerToSpareTheMouseStillSelects) {
    std::vector<TRYXTimerIdent> taken;
    while (const TRYXTimerIdent ident = RYXApplication().AddTimerExt(200, TRYXTimerItem::kNoLimit, false, {}))
        taken.push_back(ident);
    auto& edit = Make<TRYXEdit>(Bounds(10, 50, 200, 21));
    edit.Font().Assign(Edit.Font());
    edit.SetText("no timer here");
    Pump();
    PressMouse(edit, TPoint(XOf(4) + 1, 5));
    MoveMouse(edit, TPoint(edit.ClientWidth() + 20, 5));
    AdvanceTime(1000);
    ReleaseMouse();
    for (const TRYXTimerIdent ident : taken) RYXApplication().RemoveTimer(ident);
    EXPECT_EQ(edit.SelText(), "timer here");
}

TEST_F(RYXBaseEditInputTest, TheFocusBuildsTheCaretAndHidesTheSelectionWhenItGoes) {
    Edit.SetText("abcdef");
    Focus(Edit);
    const std::optional<TCaretReading> caret = ReadCaret();
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->Window, Edit.Handle());
    EXPECT_EQ(caret->Rect.Width(), 1);
    EXPECT_EQ(caret->Rect.Height(), Edit.Canvas().TextHeight("Qp"));

    Edit.SetSelStart(2);
    Edit.SetSelLength(3);
    auto& other = Make<TRYXEdit>(Bounds(10, 50, 100, 21));
    const auto highlighted = [this] { return TSnapshot(Edit).Count(clHighlight) > 0; };
    EXPECT_TRUE(highlighted());
    Focus(other);
    EXPECT_FALSE(ReadCaret() && ReadCaret()->Window == Edit.Handle());
    EXPECT_FALSE(highlighted());
    Edit.SetHideSelection(false);
    Focus(Edit);
    Focus(other);
    EXPECT_TRUE(highlighted());
}

TEST_F(RYXBaseEditInputTest, AutoSelectSelectsTheWholeTextOnTheFocus) {
    Edit.SetText("all of it");
    Edit.SetAutoSelect(true);
    Focus(Edit);
    EXPECT_EQ(Edit.SelText(), "all of it");
}

TEST_F(RYXBaseEditInputTest, TheCaretOfAnotherStyleIsBuiltAtTheNextFocus) {
    Edit.Caret().SetStyle(TRYXCaretStyles::csBlock);
    Edit.Caret().SetWidth(5);
    Edit.Caret().SetHeight(7);
    Focus(Edit);
    ASSERT_TRUE(ReadCaret());
    EXPECT_EQ(ReadCaret()->Rect.Size(), TSize(5, 7));
    Edit.Caret().SetStyle(TRYXCaretStyles::csUnder);
    EXPECT_EQ(ReadCaret()->Rect.Size(), TSize(5, 7));
}

TEST_F(RYXBaseEditInputTest, FocusOnMouseAboveTakesTheFocusUnderThePointer) {
    auto& other = Make<TRYXEdit>(Bounds(10, 50, 100, 21));
    Focus(other);
    Edit.SetFocusOnMouseAbove(true);
    MoveMouse(Edit);
    Pump();
    EXPECT_TRUE(Edit.Focused());
}

/// The items of the menu that is open, as "caption" or "(caption)" for a disabled one; then it is closed.
std::string ReadMenu(HWND window) {
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
    std::string items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char caption[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), caption, sizeof caption, MF_BYPOSITION);
        const bool disabled = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
        const std::string shown = *caption ? caption : "-";
        items += (items.empty() ? "" : " ") + (disabled ? "(" + shown + ")" : shown);
    }
    return items;
}

TEST_F(RYXBaseEditInputTest, TheBuiltInMenuOffersWhatCanBeDone) {
    Focus(Edit);
    std::string items;
    Edit.SetReadOnly(true);
    {
        const TModalAnswer answer([&items](HWND menu) {
            items = ReadMenu(menu);
            TypeKey(VK_ESCAPE);
        });
        RightClick(Edit);
    }
    EXPECT_EQ(items, "(&Undo) - (&Cut) (&Copy) (&Insert) (&Delete) - (Select all)");

    Edit.SetReadOnly(false);
    Clipboard().SetAsText("pasted");
    Edit.SetText("abc");
    Edit.SelectAll();
    {
        const TModalAnswer answer([&items](HWND menu) {
            items = ReadMenu(menu);
            TypeKey('D');
        });
        RightClick(Edit, TPoint(5, 5));
    }
    EXPECT_EQ(items, "(&Undo) - &Cut &Copy &Insert &Delete - Select all");
    EXPECT_EQ(Edit.Text(), "") << "the chosen command has run";
    EXPECT_TRUE(Edit.Components().empty()) << "and the menu is gone";
}

TEST_F(RYXBaseEditInputTest, TheEditAnswersTheSelectionMessagesWithAStartAndALength) {
    DWORD start = 0;
    DWORD length = 9;
    LRESULT answer = SendMessageA(Edit.Handle(), EM_GETSEL, ToParam(&start), ToParam(&length));
    EXPECT_EQ(start, 1U);
    EXPECT_EQ(length, 0U);
    EXPECT_EQ(answer, MAKELONG(1, 0));

    Edit.SetText("hello world");
    SendMessageA(Edit.Handle(), EM_SETSEL, 7, 5);
    EXPECT_EQ(Edit.SelText(), "world");
    answer = SendMessageA(Edit.Handle(), EM_GETSEL, 0, 0);
    EXPECT_EQ(answer, MAKELONG(7, 5));
    SendMessageA(Edit.Handle(), EM_REPLACESEL, 1, ToParam("there"));
    EXPECT_EQ(Edit.Text(), "hello there");
    EXPECT_TRUE(SendMessageA(Edit.Handle(), EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageA(Edit.Handle(), EM_UNDO, 0, 0));
    EXPECT_EQ(Edit.Text(), "hello world");
    SendMessageA(Edit.Handle(), EM_REPLACESEL, 0, ToParam("!"));
    EXPECT_FALSE(SendMessageA(Edit.Handle(), EM_CANUNDO, 0, 0)) << "wParam 0: not to be undone";
    EXPECT_FALSE(SendMessageA(Edit.Handle(), EM_UNDO, 0, 0));

    // After the undo buffer is emptied, the next change can be undone again.
    SendMessageA(Edit.Handle(), EM_REPLACESEL, 1, ToParam("?"));
    SendMessageA(Edit.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessageA(Edit.Handle(), EM_CANUNDO, 0, 0));
    SendMessageA(Edit.Handle(), EM_REPLACESEL, 1, ToParam("."));
    EXPECT_TRUE(SendMessageA(Edit.Handle(), EM_CANUNDO, 0, 0));
}

TEST_F(RYXBaseEditInputTest, TheEditAnswersTheLineAndStateMessages) {
    const HWND window = Edit.Handle();
    Edit.SetText("abcdef");
    EXPECT_EQ(SendMessageA(window, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(window, EM_LINELENGTH, 99, 0), 6);
    char line[8] = {};
    const WORD size = 4;
    std::memcpy(line, &size, sizeof size);
    EXPECT_EQ(SendMessageA(window, EM_GETLINE, 0, ToParam(line)), 4);
    EXPECT_EQ(std::string(line, 5), std::string("abcd\0", 5));

    SendMessageA(window, EM_LIMITTEXT, 8, 0);
    EXPECT_EQ(SendMessageA(window, EM_GETLIMITTEXT, 0, 0), 8);
    EXPECT_EQ(Edit.MaxLength(), 8);
    EXPECT_EQ(SendMessageA(window, EM_SETREADONLY, 1, 0), 1);
    EXPECT_TRUE(Edit.ReadOnly());
    SendMessageA(window, EM_SETMODIFY, 1, 0);
    EXPECT_TRUE(SendMessageA(window, EM_GETMODIFY, 0, 0));
    EXPECT_TRUE(Edit.Modified());

    RECT rect{};
    SendMessageA(window, EM_GETRECT, 0, ToParam(&rect));
    EXPECT_EQ(TRect(rect), Edit.TextRect());
    EXPECT_FALSE(Edit.TextRect().Empty());
    POINT point{};
    SendMessageA(window, EM_POSFROMCHAR, ToParam(&point), 2);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(point.x, XOf(3) + 2) << "the kit's measure adds a pixel on each side";
    EXPECT_EQ(LOWORD(SendMessageA(window, EM_CHARFROMPOS, 0, MAKELPARAM(XOf(3) + 1, 5))), 3);
}

TEST_F(RYXBaseEditInputTest, TheClipboardMessagesWorkOnTheSelection) {
    const HWND window = Edit.Handle();
    Edit.SetText("one two");
    SendMessageA(window, EM_SETSEL, 1, 3);
    SendMessageA(window, WM_COPY, 0, 0);
    EXPECT_EQ(Clipboard().AsText(), "one");
    SendMessageA(window, WM_CUT, 0, 0);
    EXPECT_EQ(Edit.Text(), " two");
    SendMessageA(window, EM_SETSEL, 2, 3);
    SendMessageA(window, WM_PASTE, 0, 0);
    EXPECT_EQ(Edit.Text(), " one");
    SendMessageA(window, EM_SETSEL, 1, 1);
    SendMessageA(window, WM_CLEAR, 0, 0);
    EXPECT_EQ(Edit.Text(), "one");

    // The window's own text is not the edit's.
    SetWindowTextA(window, "caption");
    EXPECT_EQ(Edit.Text(), "one");
}

}  // namespace
}  // namespace ryx::test
