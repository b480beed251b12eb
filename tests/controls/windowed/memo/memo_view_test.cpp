/*
 * Drives a memo with keys, clicks, scroll bar events and edit messages, then compares its text,
 * caret, top row and row starts with values counted by hand. A typical test puts a text in with
 * Show, focuses the memo, acts, and calls Pump before it reads the system's caret through CaretAt.
 * Text positions count from 1, the caret stands before the character at its position, and a CR LF
 * pair takes two positions. The expected numbers depend on a view of ten columns and four rows, so
 * a change to those sizes shifts them.
 */
#include <ryx/controls/windowed/memo/custom_memo.h>

#include "memo_fixture.h"
#include "support/caret.h"

#include <climits>
#include <cstring>

namespace ryx::test {
namespace {

using enum memo::TRYXScrollBarKind;
using Rows = std::vector<int>;

using RYXMemoViewTest = TMemoTest;

// At ten columns the rows start at 1, 11, 21, 27 and 33: the first line wraps twice, after a blank
// each time. The text is 34 long, so the place after "xy" is 35.
constexpr std::string_view kWrapped = "aaaa bbbb cccc dddd eeee\r\nffff\r\nxy";
/// Twelve lines of one character; a line's start is 3 * line + 1.
constexpr std::string_view kTwelve = "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\na\r\nb";

/// The top left of the caret, as the system has it.
TPoint CaretAt() {
    // With no caret to read, the fallback point makes the comparison fail with readable numbers
    // instead of dereferencing an empty optional.
    const std::optional<TCaretReading> reading = ReadCaret();
    return reading ? reading->Rect.TopLeft() : TPoint(-1, -1);
}

TEST_F(RYXMemoViewTest, CtrlEndShowsTheLastRowAtTheBottomWithTheCaretAfterIt) {
    Show(std::string(kWrapped));
    Focus();
    TypeKeys({VK_CONTROL, VK_END});
    Pump();
    EXPECT_EQ(Memo.CursorPos(), 35);
    EXPECT_EQ(Memo.TopRow(), 2);
    // Five rows do not fit into four, so the row at 11 comes to the top. The list runs on past the
    // text: the last row starts at 33, two characters and two for a break give 37, and an empty
    // row beyond adds two more, 39.
    EXPECT_EQ(ViewRows(), (Rows{11, 21, 27, 33, 37, 39}));
    const TRect& text = Memo.TextRect();
    EXPECT_EQ(CaretAt(), TPoint(text.Left + 2 * kCharWidth, text.Top + 3 * kRowHeight));

    TypeKeys({VK_CONTROL, VK_HOME});
    Pump();
    EXPECT_EQ(Memo.CursorPos(), 1);
    EXPECT_EQ(Memo.TopRow(), 1);
    EXPECT_EQ(Memo.FirstVisiblePos(), 1);
}

// Position 3 lies between "b" and "c". Overwriting must not let the break replace the "c", so both
// modes give the same text, with the caret before "c" at 5.
TEST_F(RYXMemoViewTest, EnterBreaksTheLineAtTheCaretInEitherMode) {
    for (const bool overwrite : {false, true}) {
        SetOverwrite(overwrite);
        Show("abc");
        Focus();
        Memo.SetCursorPos(3);
        TypeKey(VK_RETURN);
        Pump();
        EXPECT_EQ(Memo.Text(), "ab\r\nc") << (overwrite ? "overwriting" : "inserting");
        EXPECT_EQ(Memo.CursorPos(), 5);
    }
}

TEST_F(RYXMemoViewTest, EnterAtTheEndOfTheLastRowThatFitsScrollsByARow) {
    Show("a\r\nb\r\nc\r\nd");
    Focus();
    // Position 11 is behind "d" in the fourth row. The break makes the text 12 long and puts the
    // caret at 13, in a fifth row, so the view has to start with "b" at 4.
    Memo.SetCursorPos(11);
    TypeKey(VK_RETURN);
    Pump();
    EXPECT_EQ(Memo.Text(), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(Memo.TopRow(), 2);
    EXPECT_EQ(Memo.FirstVisiblePos(), 4);
    // The caret stands in the empty row after the final break, the fourth in view.
    EXPECT_EQ(CaretAt(), TPoint(Memo.TextRect().Left, Memo.TextRect().Top + 3 * kRowHeight));
}

TEST_F(RYXMemoViewTest, UpAndDownKeepTheColumnAsFarAsTheRowReaches) {
    Show("abcdefgh\r\nab\r\nxyz");
    Focus();
    Memo.SetCursorPos(7);
    // The column is taken anew from where the caret stands, not remembered. From column 6 the
    // caret is cut back to the end of "ab" at 13, which is column 2, and the next step keeps that
    // 2: 15 + 2 = 17.
    const int expected[] = {13, 17};
    for (const int position : expected) {
        TypeKey(VK_DOWN);
        EXPECT_EQ(Memo.CursorPos(), position) << "down";
    }
    // Going up, the caret reaches 3 and not the 7 it set out from, because column 2 is all that is
    // left. The second 3 shows that the key does nothing in the first row.
    for (const int position : {13, 3, 3}) {
        TypeKey(VK_UP);
        EXPECT_EQ(Memo.CursorPos(), position) << "up";
    }
}

// The empty row starts at 9, behind the second break, and its column is 0. The steps up therefore
// land on the row starts 5 and 1.
TEST_F(RYXMemoViewTest, UpFromTheEmptyRowAfterAFinalBreakGoesToTheStartOfTheLineAbove) {
    Show("ab\r\ncd\r\n");
    Focus();
    Memo.SetCursorPos(9);
    TypeKey(VK_UP);
    EXPECT_EQ(Memo.CursorPos(), 5);
    TypeKey(VK_UP);
    EXPECT_EQ(Memo.CursorPos(), 1);
}

// The column of position 3 is 2, but "Z" at 6 is one character long. Adding 6 + 2 would give 8,
// between the CR and the LF, so the caret has to stop at 7.
TEST_F(RYXMemoViewTest, DownOntoALastLineWithItsOwnBreakStopsAtThatBreak) {
    Show("ab9\r\nZ\r\n");
    Focus();
    Memo.SetCursorPos(3);
    TypeKey(VK_DOWN);
    EXPECT_EQ(Memo.CursorPos(), 7) << "after \"Z\", before its break";
    TypeKey(VK_DOWN);
    EXPECT_EQ(Memo.CursorPos(), 9) << "on to the empty row after the break";
}

TEST_F(RYXMemoViewTest, TheCaretAfterAFinalBreakStandsInTheRowThatFollowsIt) {
    Focus();
    struct {
        std::string Text;
        int Row;
        int Column;
    } const cases[] = {
        {"ab\r\ncd\r\n", 2, 0},
        {"ab\rcd\r", 2, 0},
        // A lone LF breaks no row: the caret stays behind "cd".
        {"ab\r\ncd\n", 1, 2},
    };
    // The caret is compared in pixels because the position alone does not tell the row. In the
    // last case it is 8, three behind the row's start at 5, yet the column is 2, as the LF takes
    // no width.
    for (const auto& [text, row, column] : cases) {
        Show(text);
        Memo.SetCursorPos(Memo.GetLength() + 1);
        Pump();
        const TRect& rect = Memo.TextRect();
        EXPECT_EQ(CaretAt(), TPoint(rect.Left + column * kCharWidth, rect.Top + row * kRowHeight))
            << testing::PrintToString(text);
    }
}

TEST_F(RYXMemoViewTest, ACaretAfterAFinalBreakBelowAFullViewScrollsItByARow) {
    // Four rows fill the view; the empty fifth one after the final break does not fit.
    Show("a\r\nb\r\nc\r\nd\r\n");
    Focus();
    // Here the caret is placed by SetCursorPos and not by a key, and the view must still follow
    // it. The twelve characters put the place after the final break at 13.
    Memo.SetCursorPos(13);
    Pump();
    EXPECT_EQ(Memo.TopRow(), 2);
    EXPECT_EQ(Memo.FirstVisiblePos(), 4);
    EXPECT_EQ(CaretAt(), TPoint(Memo.TextRect().Left, Memo.TextRect().Top + 3 * kRowHeight));
    EXPECT_TRUE(Memo.Caret().Caret().Visible());
}

TEST_F(RYXMemoViewTest, PageKeysMoveTheViewAndTheCaretTogether) {
    Show(std::string(kTwelve));
    Focus();
    // A page is three rows, one less than the view holds, so the row that was last becomes the
    // first: 1 + 3 = 4, which starts at 3 * 3 + 1 = 10.
    TypeKey(VK_NEXT);
    EXPECT_EQ(Memo.TopRow(), 4);
    EXPECT_EQ(Memo.FirstVisiblePos(), 10);
    EXPECT_EQ(Memo.CursorPos(), 10);
    TypeKey(VK_PRIOR);
    EXPECT_EQ(Memo.TopRow(), 1);
    EXPECT_EQ(Memo.FirstVisiblePos(), 1);
    EXPECT_EQ(Memo.CursorPos(), 1);
}

// PointAt takes the row first and then the column, both from 0. Row 1, column 1 is the "d" at 6,
// and row 3 lies below the text, which gives its end, 7.
TEST_F(RYXMemoViewTest, AClickPutsTheCaretBeforeTheCharacterUnderItAndBelowTheLastRowAfterTheText) {
    Show("ab\r\ncd");
    Focus();
    Click(Memo, PointAt(1, 1));
    EXPECT_EQ(Memo.CursorPos(), 6);
    Click(Memo, PointAt(3, 0));
    EXPECT_EQ(Memo.CursorPos(), 7);
    Click(Memo, PointAt(0, 5));
    EXPECT_EQ(Memo.CursorPos(), 3) << "right of a line, before its break";
}

TEST_F(RYXMemoViewTest, TypingPastTheRightEdgeScrollsSidewaysAndHomeScrollsBack) {
    Memo.SetWordWrap(false);
    Show("");
    Focus();
    // Unscrolled, the caret would stand 160 pixels right of the text's left edge, beyond its right one.
    TypeText("0123456789abcdefghij");
    Pump();
    EXPECT_EQ(Memo.CursorPos(), 21);
    // The caret may stand on the right edge itself, so the bound is inclusive. Its exact place is
    // left open, since only its being in view matters here.
    EXPECT_LE(CaretAt().X, Memo.TextRect().Right);
    EXPECT_GE(CaretAt().X, Memo.TextRect().Left);
    TypeKey(VK_HOME);
    Pump();
    EXPECT_EQ(CaretAt().X, Memo.TextRect().Left);
}

TEST_F(RYXMemoViewTest, TheVerticalBarShowsTheRowItIsDraggedToAndHidesACaretLeftBehind) {
    Memo.SetScrollBars(skVertical);
    Show(std::string(kTwelve));
    Focus();
    TRYXScrollBar* bar = Memo.VerticalBar();
    ASSERT_TRUE(bar);
    // The thumb counts the top row from 0: twelve rows, four of which fit, give it 0 .. 8.
    EXPECT_EQ(bar->Max(), 8);
    // The handler is called directly, as the bar would call it. Thumb position 4 counts from 0 and
    // TopRow from 1, so the top row is 5 and starts at 3 * 4 + 1 = 13.
    int position = 4;
    bar->OnScroll(bar, TScrollCode::scPosition, position);
    EXPECT_EQ(Memo.TopRow(), 5);
    EXPECT_EQ(Memo.FirstVisiblePos(), 13);
    EXPECT_EQ(bar->Position(), 4);
    EXPECT_FALSE(Memo.Caret().Caret().Visible()) << "the caret at 1 is out of view";
    // In this handler scLineUp raises the number of the top row, from 5 to 6, and each scLineDown
    // lowers it by one.
    bar->OnScroll(bar, TScrollCode::scLineUp, position);
    EXPECT_EQ(Memo.TopRow(), 6);
    bar->OnScroll(bar, TScrollCode::scLineDown, position);
    bar->OnScroll(bar, TScrollCode::scLineDown, position);
    EXPECT_EQ(Memo.TopRow(), 4);
    EXPECT_EQ(Memo.FirstVisiblePos(), 10);
    // At the end of its travel the thumb shows the last four rows.
    position = bar->Max();
    bar->OnScroll(bar, TScrollCode::scPosition, position);
    EXPECT_EQ(Memo.TopRow(), 9);
    EXPECT_EQ(Memo.FirstVisiblePos(), 25);
    // The view holds the rows at 25, 28, 31 and 34. The last two numbers lie beyond the text: 34 +
    // 1 + 2 = 37, and two more for an empty row.
    EXPECT_EQ(ViewRows(), (Rows{25, 28, 31, 34, 37, 39}));
}

TEST_F(RYXMemoViewTest, TheCaretFollowsTheRowsOfAResizedWrappedMemo) {
    Show(std::string(kWrapped));
    Focus();
    // Position 13 is the third character of the row that starts at 11, hence column 2. After the
    // widening that row is part of the first one, and the same position becomes column 12.
    Memo.SetCursorPos(13);
    Pump();
    const TRect& text = Memo.TextRect();
    // "cccc" begins the second row of ten columns.
    EXPECT_EQ(CaretAt(), TPoint(text.Left + 2 * kCharWidth, text.Top + kRowHeight));
    // Fifteen columns hold "aaaa bbbb cccc " in the first row.
    Memo.SetWidth(Memo.Width() + 5 * kCharWidth);
    Pump();
    // RowStart counts rows from 0, unlike TopRow, so this is the second row. Fifteen characters
    // precede it.
    EXPECT_EQ(Memo.RowStart(1), 16);
    EXPECT_EQ(CaretAt(), TPoint(Memo.TextRect().Left + 12 * kCharWidth, Memo.TextRect().Top));
}

TEST_F(RYXMemoViewTest, ARepaintKeepsACaretHiddenThatABarLeftOutOfView) {
    Memo.SetScrollBars(skVertical);
    Show(std::string(kTwelve));
    Focus();
    TRYXScrollBar* bar = Memo.VerticalBar();
    ASSERT_TRUE(bar);
    int position = 4;
    bar->OnScroll(bar, TScrollCode::scPosition, position);
    ASSERT_FALSE(Memo.Caret().Caret().Visible());
    // A repaint sets the caret's place again, and that must neither show the caret nor scroll back
    // to it.
    Memo.Invalidate();
    Pump();
    EXPECT_FALSE(Memo.Caret().Caret().Visible()) << "the caret at 1 is still out of view";

    // Sideways, the bar moves the view away from the caret without bringing it back.
    Memo.SetScrollBars(skHorizontal);
    Memo.SetWordWrap(false);
    // A line that ends in a break gives the bar its range.
    Show("0123456789abcdefghij\r\nz");
    Focus();
    Memo.SetCursorPos(2);
    Pump();
    ASSERT_TRUE(Memo.Caret().Caret().Visible());
    TRYXScrollBar* across = Memo.HorizontalBar();
    ASSERT_TRUE(across);
    // The bar moves by pixels. At ten characters to the right, the caret in column 1 is left of
    // the view. The position is set first and then reported through OnScroll, so the bar and the
    // view agree.
    across->SetPosition(10 * kCharWidth);
    position = across->Position();
    across->OnScroll(across, TScrollCode::scPosition, position);
    ASSERT_FALSE(Memo.Caret().Caret().Visible());
    Memo.Invalidate();
    Pump();
    EXPECT_FALSE(Memo.Caret().Caret().Visible());
    EXPECT_EQ(across->Position(), 10 * kCharWidth) << "the view stays where the bar put it";
}

// SendMessageA returns once the window has handled the message, so the answer and the new top row
// can be checked without a Pump.
LRESULT Send(TWinControl& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(control.Handle(), message, wParam, lParam);
}

TEST_F(RYXMemoViewTest, CountsAndScrollsRowsForTheEditMessages) {
    Show("");
    // Both answers are one below the rows that are shown: 0 for the single empty row, and 1 for
    // "a" and "b".
    EXPECT_EQ(Send(Memo, EM_GETLINECOUNT), 0);
    Show("a\r\nb");
    EXPECT_EQ(Send(Memo, EM_GETLINECOUNT), 1);

    Show(std::string(kTwelve));
    // wParam holds the characters sideways and lParam the rows, so 3 moves the top row from 1 to
    // 4.
    EXPECT_EQ(Send(Memo, EM_LINESCROLL, 1, 3), 1);
    EXPECT_EQ(Memo.TopRow(), 4);
    EXPECT_EQ(Memo.CursorPos(), 1) << "one character sideways moves no caret";
    EXPECT_EQ(Send(Memo, EM_GETFIRSTVISIBLELINE), 4);
    Send(Memo, EM_SCROLL, SB_LINEDOWN);
    EXPECT_EQ(Memo.TopRow(), 5);
    Send(Memo, EM_LINESCROLL, 0, static_cast<LPARAM>(-2));
    EXPECT_EQ(Memo.TopRow(), 3);
    EXPECT_EQ(Memo.FirstVisiblePos(), 7);

    // Positions and rows both count from 1 in this message, and 0 stands for a position beyond the
    // text. The row of 34 is (34 - 1) / 3 + 1 = 12.
    EXPECT_EQ(Send(Memo, EM_LINEFROMCHAR, 1), 1);
    EXPECT_EQ(Send(Memo, EM_LINEFROMCHAR, 4), 2);
    EXPECT_EQ(Send(Memo, EM_LINEFROMCHAR, 34), 12);
    EXPECT_EQ(Send(Memo, EM_LINEFROMCHAR, 99), 0);
}

// Unlike the bar, which stops with row 9 on top, this message can bring the last row, 12, to the
// top. The cases run on one memo, each from where the one before left it. INT_MAX thus starts from
// row 1, where a plain sum would overflow, and INT_MIN from row 12.
TEST_F(RYXMemoViewTest, ScrollingByMoreRowsThanTheTextHoldsStopsAtItsEnds) {
    Show(std::string(kTwelve));
    const int rect = Memo.TextRect().Left;
    struct {
        WPARAM Columns;
        LPARAM Rows;
        int TopRow;
        int FirstVisiblePos;
    } const cases[] = {
        {0, 1000, 12, 34},
        {0, -1000, 1, 1},
        {0, INT_MAX, 12, 34},
        {0, static_cast<LPARAM>(INT_MIN), 1, 1},
        {static_cast<WPARAM>(INT_MIN), 0, 1, 1},
        {static_cast<WPARAM>(INT_MAX), 0, 1, 1},
    };
    for (const auto& scroll : cases) {
        EXPECT_EQ(Send(Memo, EM_LINESCROLL, scroll.Columns, scroll.Rows), 1);
        EXPECT_EQ(Memo.TopRow(), scroll.TopRow) << scroll.Rows;
        EXPECT_EQ(Memo.FirstVisiblePos(), scroll.FirstVisiblePos) << scroll.Rows;
        EXPECT_EQ(ViewRows().front(), scroll.FirstVisiblePos) << "the view shows the row it starts with";
    }
    // A position beyond the text is measured as its end: "b" is one character wide.
    Send(Memo, EM_LINESCROLL, 0, 1000);
    POINT point{};
    // The point to fill goes in wParam and the position in lParam.
    Send(Memo, EM_POSFROMCHAR, ToParam(&point), 0x7FFFFFFF);
    EXPECT_EQ(point.x, rect + kCharWidth);

    // Too narrow for a character, the rows do not advance, and the scroll ends at once.
    Memo.SetWidth(Memo.Width() - Memo.TextRect().Width());
    Pump();
    ASSERT_LT(Memo.TextRect().Width(), 1);
    EXPECT_EQ(Send(Memo, EM_LINESCROLL, 0, INT_MAX), 1);
    EXPECT_EQ(Send(Memo, EM_LINESCROLL, 0, static_cast<LPARAM>(INT_MIN)), 1);
}

TEST_F(RYXMemoViewTest, GetLineCopiesTheCaretsRowButNothingBeyondTheText) {
    Show("ab\r\ncd");
    Focus();
    char buffer[16] = {};
    // EM_GETLINE reads the buffer's size from its first word, so the size is written again before
    // each call. Clearing first keeps the "\r\n" of the first answer from passing for part of the
    // second.
    const auto getLine = [&] {
        std::memset(buffer, 0, sizeof buffer);
        const WORD size = sizeof buffer;
        std::memcpy(buffer, &size, sizeof size);
        return Send(Memo, EM_GETLINE, 0, ToParam(buffer));
    };
    EXPECT_EQ(getLine(), 4);
    EXPECT_EQ(std::string(buffer, 4), "ab\r\n");
    Memo.SetCursorPos(7);
    // wParam is 0 in both calls, so the row comes from the caret, which now stands behind "cd".
    // The third byte must still be 0: no break is made up for the last row.
    EXPECT_EQ(getLine(), 2);
    EXPECT_EQ(std::string(buffer, 3), std::string("cd\0", 3));
    EXPECT_EQ(Send(Memo, EM_LINELENGTH), 4) << "the last row counts two for its missing break";
}

TEST_F(RYXMemoViewTest, TabIsTypedOnlyWhenTheMemoWantsIt) {
    // The second memo gives the Tab key somewhere to go. Without another control to take the
    // focus, the first half could not tell a passed-on Tab from an ignored one.
    auto& other = Make<TRYXMemo>(Bounds(10, 150, 100, 40));
    Show("");
    Focus();
    TypeKey(VK_TAB);
    Pump();
    EXPECT_EQ(Memo.Text(), "");
    EXPECT_TRUE(other.Focused()) << "the focus moved on";

    Memo.SetWantTabs(true);
    Focus();
    TypeKey(VK_TAB);
    Pump();
    EXPECT_EQ(Memo.Text(), "\t");
    EXPECT_TRUE(Memo.Focused());
}

}  // namespace
}  // namespace ryx::test

namespace ryx::test {
namespace {

// This memo has never been given a text, so its rows come from its initial state and not from a
// text that was set to empty. No key or click may move the caret off 1.
TEST_F(RYXMemoViewTest, AMemoThatWasAlwaysEmptyTakesKeysClicksAndMessages) {
    auto& memo = Make<TRYXMemo>(Bounds(10, 150, 120, 60));
    memo.SetFocus();
    Pump();
    for (const int key : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_LEFT, VK_RIGHT, VK_BACK, VK_DELETE}) TypeKey(key);
    Click(memo, TPoint(60, 50));
    EXPECT_EQ(memo.CursorPos(), 1);
    // The first two bytes are the size word of EM_GETLINE, 8 with the low byte first. The row has
    // no characters to copy, yet its length is 2, for the missing break.
    char buffer[8] = {8, 0};
    EXPECT_EQ(SendMessageA(memo.Handle(), EM_GETLINE, 0, ToParam(buffer)), 0);
    EXPECT_EQ(SendMessageA(memo.Handle(), EM_LINELENGTH, 0, 0), 2);
    TypeText("x");
    EXPECT_EQ(memo.Text(), "x");
}

TEST_F(RYXMemoViewTest, AMemoTallerThanAHundredRowsShowsThemAll) {
    auto& tall = Make<TRYXMemo>(Bounds(300, 0, 120, 1900));
    tall.Font().SetName("Courier New");
    tall.Font().SetHeight(-13);
    std::string text;
    // The remainder keeps each line at one character, so that with its break it takes three
    // positions and row n, from 0, starts at 3 * n + 1.
    for (int line = 0; line < 150; ++line) text += std::to_string(line % 10) + "\r\n";
    tall.SetText(text);
    Pump();
    // Whole rows that fit, with one pixel of the height left out. VisibleRows is expected to be
    // one more than this.
    const int shown = (tall.TextRect().Height() - 1) / kRowHeight;
    ASSERT_GT(shown, 100);
    EXPECT_EQ(tall.RowStart(shown - 1), 3 * (shown - 1) + 1) << "the last row in view";
    EXPECT_EQ(tall.VisibleRows(), shown + 1);
    // The row under a point, counted as EM_GETFIRSTVISIBLELINE counts, in the high word.
    const int y = tall.TextRect().Top + (shown - 1) * kRowHeight + 5;
    const LRESULT answer = SendMessageA(tall.Handle(), EM_CHARFROMPOS, 0, MAKELPARAM(tall.TextRect().Left + 2, y));
    EXPECT_EQ(HIWORD(answer), shown);
}

TEST_F(RYXMemoViewTest, ALoneLineFeedOrCarriageReturnIsDeletedAlone) {
    Show("a\nb");
    Focus();
    Memo.SetCursorPos(3);
    TypeKey(VK_BACK);
    EXPECT_EQ(Memo.Text(), "ab");
    Show("a\rb");
    Memo.SetCursorPos(2);
    TypeKey(VK_DELETE);
    EXPECT_EQ(Memo.Text(), "ab");
    // Position 3 lies between the two CRs. Only the one before the caret may go; the second
    // belongs to the LF after it, and the pair has to stay whole.
    Show("a\r\r\nb");
    Memo.SetCursorPos(3);
    TypeKey(VK_BACK);
    EXPECT_EQ(Memo.Text(), "a\r\nb") << "the lone CR before the pair";
}

}  // namespace
}  // namespace ryx::test
