// The editors' text model: the editing primitive, the selection, undo, the ranges, the words and the search. They are
// those of every editor; the single-line edit serves to show them.

#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/platform/ui/clipboard.h>

#include "edit_fixture.h"

namespace ryx::test {
namespace {

using RYXBaseEditTest = TEditTest;

/// Puts `text` into the edit with the selection `start`, `length` and the caret at `caret`.
void Prepare(TRYXBaseEdit& edit, const std::string& text, int caret, int start, int length) {
    // The selection is set last, because a caret move without Shift collapses the selection to the
    // caret. The caret may then lie outside the selection.
    edit.SetText(text);
    edit.SetCursorPos(caret);
    edit.SetSelStart(start);
    edit.SetSelLength(length);
}

// A change that touches either half of a CR LF pair takes both. In "ab\r\ncd" the selection 2+2
// covers b and CR, the LF goes with them, and "aXcd" is left.
TEST_F(RYXBaseEditTest, ALineBreakIsReplacedOrKeptWhole) {
    struct TCase {
        const char* Text;
        int Start;
        int Length;
        bool Typing;  ///< A character typed in overwrite mode, rather than a paste.
        const char* Inserted;
        const char* Expected;
    };
    // Positions: in "ab\r\ncd", CR is 3 and LF is 4.
    const TCase cases[] = {
        {"ab\r\ncd", 2, 2, false, "X", "aXcd"},       // a selection that ends on the CR takes its LF
        {"ab\r\ncd", 4, 2, false, "X", "abXd"},       // one that begins on the LF takes its CR
        {"ab\r\ncd", 4, 0, false, "X", "abX\r\ncd"},  // the caret on an LF stands before the CR
        {"ab\r\ncd", 3, 0, true, "X", "abXcd"},       // overwriting a line break takes both characters
        {"abc", 4, 0, true, "X", "abcX"},             // overwriting at the end appends
        {"abc", 2, 0, true, "X", "aXc"},
        {"abc", 2, 0, false, "X", "aXbc"},      // only typing overwrites; a paste inserts
        {"ab\rcd", 2, 2, false, "X", "aXcd"},   // a lone CR takes nothing after it
        {"ab\ncd", 3, 1, false, "X", "abXcd"},  // nor does a lone LF take what is before it
        {"a\nb", 2, 0, true, "X", "aXb"},       // and it is overwritten alone
        {"a\rb", 2, 0, true, "X", "aXb"},
    };
    // Overwrite mode stays on for the pastes too: "abc" at 2 gives "aXc" when X is typed, but
    // "aXbc" through SetSelText.
    SetOverwrite(true);
    for (const TCase& step : cases) {
        Prepare(Edit, step.Text, step.Start, step.Start, step.Length);
        if (step.Typing) {
            Focus(Edit);
            // Posting only queues the character, so without Pump the comparison below would still
            // see the old text.
            PostMessageA(Edit.Handle(), WM_CHAR, 'X', 0);
            Pump();
        } else {
            Edit.SetSelText(step.Inserted);
        }
        EXPECT_EQ(Edit.Text(), step.Expected) << step.Text << " at " << step.Start << "+" << step.Length;
    }
}

TEST_F(RYXBaseEditTest, EveryChangeOtherThanTypingInsertsInOverwriteMode) {
    SetOverwrite(true);
    Edit.SetText("abcd");
    Edit.Insert(2, "X");
    EXPECT_EQ(Edit.Text(), "aXbcd");
    // A zero length removes nothing and returns an empty string; overwrite mode does not widen it
    // to the character at 3.
    EXPECT_EQ(Edit.Cut(3, 0), "");
    EXPECT_EQ(Edit.Text(), "aXbcd");
    Edit.SetCursorPos(3);
    Edit.ClearSelection();
    EXPECT_EQ(Edit.Text(), "aXbcd");
    Clipboard().SetAsText("YZ");
    Edit.PasteFromClipboard();
    EXPECT_EQ(Shown(Edit), "aXYZ|bcd");
}

TEST_F(RYXBaseEditTest, TheCaretAndTheSelectionFollowTheEditingPrimitive) {
    // The caret at 1 lies outside the selection 7+5. The replacement works on the selection and
    // brings the caret to its end, 12.
    Prepare(Edit, "hello world", 1, 7, 5);
    Edit.SetSelText("there");
    EXPECT_EQ(Shown(Edit), "hello there|");
    EXPECT_TRUE(Edit.Modified());
    Edit.SetSelStart(1);
    Edit.SetSelLength(6);
    Edit.ClearSelection();
    EXPECT_EQ(Shown(Edit), "|there");
}

TEST_F(RYXBaseEditTest, TheLimitRefusesWhatDoesNotFitAndNeverSplitsALineBreak) {
    Edit.SetMaxLength(5);
    Edit.SetText("abcdefgh");
    EXPECT_EQ(Edit.Text(), "abcde");
    Edit.SetCursorPos(6);
    Edit.SetSelText("f");
    EXPECT_EQ(Edit.Text(), "abcde");

    // A paste gets only the room that is left; the replaced part goes first.
    Prepare(Edit, "abc", 4, 4, 0);
    Edit.SetSelText("XYZ");
    EXPECT_EQ(Shown(Edit), "abcXY|");
    // Taking out the b first leaves two of five characters, so three of the four new ones fit.
    Prepare(Edit, "abc", 2, 2, 1);
    Edit.SetSelText("1234");
    EXPECT_EQ(Edit.Text(), "a123c");
    Prepare(Edit, "abc", 4, 4, 0);
    // Two places are free, enough for X and the CR. A line break goes in whole or not at all, so
    // the insertion stops after X.
    Edit.SetSelText("X\r\nY");
    EXPECT_EQ(Edit.Text(), "abcX");

    // A smaller limit leaves the text as it is.
    Edit.SetMaxLength(2);
    EXPECT_EQ(Edit.Text(), "abcX");
    // Zero lifts the limit, so Add can append again. The caret is at the start afterwards, not
    // behind the added part.
    Edit.SetMaxLength(0);
    Edit.Add("yz");
    EXPECT_EQ(Shown(Edit), "|abcXyz");
}

// Undo exchanges the text with the one before the last change, which is why a second Undo brings
// back what the first took away.
TEST_F(RYXBaseEditTest, UndoGoesBackOneStepAndASecondUndoUndoesIt) {
    Edit.SetText("one");
    Edit.Undo();
    EXPECT_EQ(Edit.Text(), "one") << "a text set through Text leaves nothing to undo";
    EXPECT_FALSE(Edit.CanUndo());

    Prepare(Edit, "one", 4, 4, 0);
    Edit.SetSelText(" two");
    // Undo leaves the caret where it is now, at 2, and does not return it to 4, where the
    // insertion began.
    Edit.SetCursorPos(2);
    Edit.Undo();
    EXPECT_EQ(Shown(Edit), "o|ne");
    Edit.Undo();
    EXPECT_EQ(Edit.Text(), "one two");

    Edit.ClearUndo();
    Edit.Undo();
    EXPECT_EQ(Edit.Text(), "one two");

    // A snapshot of an empty text undoes too.
    Edit.SetText("");
    // The text before this change is empty and must still count as a step to go back to, not as
    // the absence of one.
    Edit.SetSelText("new");
    Edit.Undo();
    EXPECT_EQ(Edit.Text(), "");

    Edit.SetSelText("kept");
    Edit.SetReadOnly(true);
    Edit.Undo();
    EXPECT_EQ(Edit.Text(), "kept");
}

TEST_F(RYXBaseEditTest, UndoPutsBackTheWholeTextEvenBeyondALowerLimit) {
    Edit.SetText("abcdef");
    Edit.SelectAll();
    Edit.SetSelText("x");
    // The limit drops after the change, so the six characters to restore exceed it. Undo does not
    // cut them to "abc" as it would new input.
    Edit.SetMaxLength(3);
    Edit.Undo();
    EXPECT_EQ(Edit.Text(), "abcdef");
}

TEST_F(RYXBaseEditTest, ReadOnlyRefusesEveryChangeButCopies) {
    Edit.SetText("fixed");
    Edit.SetReadOnly(true);
    Edit.SelectAll();
    Edit.SetSelText("x");
    Edit.Insert(1, "x");
    Edit.Cut(1, 2);
    Edit.Replace(1, 1, "x");
    Edit.Upper(1, 5);
    // Selecting again gives the cut a selection whatever the refused calls did to it. The cut then
    // copies "fixed" to the clipboard and removes nothing.
    Edit.SelectAll();
    Edit.CutToClipboard();
    EXPECT_EQ(Edit.Text(), "fixed");
    EXPECT_FALSE(Edit.Modified());
    EXPECT_EQ(Clipboard().AsText(), "fixed");
}

TEST_F(RYXBaseEditTest, TheSelectionGrowsAndShrinksFromItsAnchorWhileShiftIsHeld) {
    Edit.SetText("abcdefgh");
    Edit.SetCursorPos(4);
    HoldShift(true);
    struct TStep {
        int Caret;
        const char* Expected;
    };
    const TStep steps[] = {
        {6, "abc[de]fgh"},  // from no selection
        {8, "abc[defg]h"},  // the end extended
        {5, "abc[d]efgh"},  // shrunk from the right
        {2, "a[bc]defgh"},  // across the anchor
        {1, "[abc]defgh"},  // the start extended
        {3, "ab[c]defgh"},  // shrunk from the left
        {7, "abc[def]gh"},  // across the anchor again
    };
    for (const TStep step : steps) {
        // Each step goes on from the selection the last one left, so the order of the table
        // counts. The anchor stays at 4: from 4+1 with the caret at 5, a move to 2 gives 2+2.
        Edit.SetCursorPos(step.Caret);
        EXPECT_EQ(Shown(Edit), step.Expected) << "to " << step.Caret;
    }
    HoldShift(false);
    Edit.SetCursorPos(2);
    EXPECT_EQ(Shown(Edit), "a|bcdefgh");
}

TEST_F(RYXBaseEditTest, ASelectionBeyondTheTextIsBroughtIntoIt) {
    Edit.SetText("abc");
    for (const auto& [start, length] : {std::pair{-5, 2}, {0, 99}, {2, 99}, {9, 1}, {2, -4}}) {
        // The setters store what they are given, and the range is brought into the text when it is
        // used: 2+99 in "abc" selects "bc".
        Edit.SetSelStart(start);
        Edit.SetSelLength(length);
        EXPECT_EQ(Edit.SelStart(), start) << "the stored value is kept";
        const std::string selected = Edit.SelText();
        EXPECT_LE(selected.size(), 3U);
        Edit.SetSelText("X");
        // Three characters less the selected ones plus the X: for "bc" that is 4 - 2 = 2, the text
        // "aX".
        EXPECT_EQ(Edit.GetLength(), 4 - static_cast<int>(selected.size())) << start << "+" << length;
        EXPECT_GE(Edit.CursorPos(), 1);
        EXPECT_LE(Edit.CursorPos(), Edit.GetLength() + 1);
        Edit.SetText("abc");
    }
}

TEST_F(RYXBaseEditTest, SelectTextBufferCountsItsZero) {
    Edit.SetText("abcdef");
    Edit.SelectAll();
    char buffer[4] = {'#', '#', '#', '#'};
    // The size includes the closing zero, so 4 leaves room for three characters, and the result
    // does not count the zero.
    EXPECT_EQ(Edit.GetSelTextBuf(buffer, 4), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(Edit.GetSelTextBuf(buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    buffer[0] = '#';
    EXPECT_EQ(Edit.GetSelTextBuf(buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
}

TEST_F(RYXBaseEditTest, TheRangeOperationsKeepTheSelection) {
    Prepare(Edit, "one two three", 1, 5, 3);
    Edit.Upper(9, 5);
    EXPECT_EQ(Edit.Text(), "one two THREE");
    EXPECT_EQ(Edit.SelText(), "two");
    Edit.Lower(9, 2);
    EXPECT_EQ(Edit.Text(), "one two thREE");
    EXPECT_EQ(Edit.Copy(5, 3), "two");
    // Two characters are left from 12 on, so the length is cut to 2.
    EXPECT_EQ(Edit.Copy(12, 9), "EE");
    Edit.Replace(1, 3, "1");
    EXPECT_EQ(Edit.Text(), "1 two thREE");
}

// A caret that touches a word at either end belongs to it: at 3 in "ab cd ef" it stands right
// behind the b and finds "ab". At 4 in "ab  cd" it has a space on both sides and finds nothing.
TEST_F(RYXBaseEditTest, TheWordOperationsFindTheWordAroundTheCaret) {
    struct TCase {
        const char* Text;
        int Caret;
        const char* Word;
    };
    const TCase cases[] = {
        {"ab cd ef", 4, "cd"}, {"ab cd ef", 3, "ab"}, {"ab cd ef", 9, "ef"},
        {" ab", 1, ""},        {"ab", 1, "ab"},       {"ab  cd", 4, ""},
    };
    for (const TCase& step : cases) {
        Prepare(Edit, step.Text, step.Caret, step.Caret, 0);
        EXPECT_EQ(Edit.GetCurrentWord(), step.Word) << step.Text << " at " << step.Caret;
        Edit.SelectCurrentWord();
        EXPECT_EQ(Edit.SelText(), step.Word);
        EXPECT_EQ(Edit.CursorPos(), step.Caret) << "the caret stays";
    }
}

TEST_F(RYXBaseEditTest, TheCaretStepsFromWordToWordAndFromParagraphToParagraph) {
    Edit.SetText("ab cd\r\nef gh");
    Edit.SetCursorPos(1);
    std::vector<int> forward;
    // CR is 6 and LF is 7, and neither is a delimiter here, so "cd\r\nef" is one word and 6 is no
    // stop. At the end of the text, 13, a further step leaves the caret in place.
    for (int i = 0; i < 4; ++i) {
        Edit.GotoNextWord();
        forward.push_back(Edit.CursorPos());
    }
    EXPECT_EQ(forward, (std::vector<int>{3, 10, 13, 13}));
    Edit.GotoPrevWord();
    EXPECT_EQ(Edit.CursorPos(), 10);
    Edit.GotoPrevWord();
    EXPECT_EQ(Edit.CursorPos(), 3);

    Edit.SetCursorPos(9);
    Edit.GotoParaStart();
    EXPECT_EQ(Edit.CursorPos(), 8);
    Edit.GotoParaEnd();
    EXPECT_EQ(Edit.CursorPos(), 13);
    Edit.SetCursorPos(2);
    Edit.GotoParaEnd();
    EXPECT_EQ(Edit.CursorPos(), 6);

    // A line break is no delimiter unless it is made one.
    Edit.SetCursorPos(4);
    Edit.SelectRightWord();
    EXPECT_EQ(Edit.SelText(), "cd\r\nef");
    Edit.SetText("ab cd ef");
    Edit.SetCursorPos(4);
    Edit.SelectRightWord();
    EXPECT_EQ(Edit.SelText(), "cd");
    Edit.SetCursorPos(5);
    Edit.SelectLeftWord();
    EXPECT_EQ(Edit.SelText(), "c");
}

TEST_F(RYXBaseEditTest, CountWordsCountsTheRunsBetweenDelimiters) {
    for (const auto& [text, words] :
         {std::pair{"", 0}, {"a b c", 3}, {" a", 1}, {"  ", 0}, {"one  two ", 2}, {"x", 1}}) {
        Edit.SetText(text);
        EXPECT_EQ(Edit.CountWords(), words) << "'" << text << "'";
    }
    TRYXDelimiters delimiters;
    // The new set replaces the old one, so a space is now part of a word: "a b" and "c".
    delimiters.set(',');
    Edit.SetDelimiters(delimiters);
    Edit.SetText("a b,c");
    EXPECT_EQ(Edit.CountWords(), 2);
}

TEST_F(RYXBaseEditTest, AWholeWordSearchMatchesOnlyBetweenDelimitersOrTheEnds) {
    struct TCase {
        const char* Text;
        int Found;  ///< The start of the match, 0 for none.
    };
    const TCase cases[] = {
        {"cats and cat", 10}, {"cat sat", 1}, {"a cat b", 3}, {"category", 0}, {"the cats", 0}, {"concat", 0},
    };
    for (const TCase& step : cases) {
        Edit.SetText(step.Text);
        std::optional<TModalAnswer> noWrap;
        // A search that finds nothing asks whether to wrap. The answer must be in place before the
        // call, and the optional keeps it alive until the pass ends.
        if (step.Found == 0) noWrap.emplace(IDNO);
        // The two flags after the start are for matching case and for whole words.
        const bool found = Edit.Search("cat", TRYXSearchStart::stTop, true, true, TRYXSearchDirection::sdDown);
        EXPECT_EQ(found, step.Found != 0) << step.Text;
        if (found) {
            EXPECT_EQ(Edit.SelStart(), step.Found) << step.Text;
            EXPECT_EQ(Edit.SelText(), "cat");
        }
    }
}

TEST_F(RYXBaseEditTest, ASearchAsksWhetherToWrapAndCanFindBehindTheCaret) {
    Edit.SetText("Cat and dog");
    Edit.SetCursorPos(12);
    {
        // The caret at 12 is behind the last character, so the downward search finds nothing and
        // asks; after Yes it starts again at 1.
        const TModalAnswer answer(IDYES);
        EXPECT_TRUE(Edit.Search("cat", TRYXSearchStart::stCursor, false, false, TRYXSearchDirection::sdDown));
        EXPECT_EQ(answer.Text(), "At bottom ... restart from top?");
        EXPECT_EQ(answer.Caption(), "Search");
    }
    EXPECT_EQ(Shown(Edit), "[Cat] and dog");
    EXPECT_EQ(Edit.CursorPos(), 4);

    Edit.SetCursorPos(5);
    EXPECT_TRUE(Edit.Search("cat", TRYXSearchStart::stCursor, false, false, TRYXSearchDirection::sdUp));
    EXPECT_EQ(Edit.SelText(), "Cat");
    {
        const TModalAnswer answer(IDNO);
        EXPECT_FALSE(Edit.Search("dog", TRYXSearchStart::stCursor, true, false, TRYXSearchDirection::sdUp));
        EXPECT_EQ(answer.Text(), "At top ... restart from bottom?");
    }
    const TModalAnswer answer(IDNO);
    EXPECT_FALSE(Edit.Search("cat", TRYXSearchStart::stTop, true, false, TRYXSearchDirection::sdDown));
}

TEST_F(RYXBaseEditTest, ReplaceAllReplacesTheMatchThatWasAnsweredToo) {
    Edit.SetText("a-a-a");
    {
        // The expected text needs the answers in the order Yes, No, All, the reverse of their
        // declarations: the first a becomes b, the second stays, and All also replaces the third,
        // the match it was given for. The last object turns down the wrap at the bottom.
        const TModalAnswer all(mrAll);
        const TModalAnswer no(mrNo);
        const TModalAnswer yes(mrYes);
        const TModalAnswer atBottom(IDNO);
        EXPECT_TRUE(Edit.SearchAndReplace("a", "b", TRYXSearchStart::stTop, true, false, TRYXSearchDirection::sdDown,
                                          true, false));
    }
    EXPECT_EQ(Edit.Text(), "b-a-b");

    Edit.SetText("a-a");
    {
        const TModalAnswer cancel(mrCancel);
        EXPECT_FALSE(Edit.SearchAndReplace("a", "b", TRYXSearchStart::stTop, true, false, TRYXSearchDirection::sdDown,
                                           true, false));
    }
    EXPECT_EQ(Edit.Text(), "a-a");

    // Without a question it replaces the first match, or with replace all each one.
    EXPECT_TRUE(Edit.SearchAndReplace("a", "xa", TRYXSearchStart::stTop, true, false, TRYXSearchDirection::sdDown,
                                      false, false));
    EXPECT_EQ(Edit.Text(), "xa-a");
    {
        const TModalAnswer atBottom(IDNO);
        // The search goes on behind the inserted text. In "xa-a" the a at 2 gives "xab-a", then
        // the one at 5 gives "xab-ab"; searching the replacement again would find its own a
        // without end.
        EXPECT_TRUE(Edit.SearchAndReplace("a", "ab", TRYXSearchStart::stTop, true, false, TRYXSearchDirection::sdDown,
                                          false, true));
    }
    EXPECT_EQ(Edit.Text(), "xab-ab");
}

TEST_F(RYXBaseEditTest, ReplacingUpwardWithATextThatHoldsTheMatchEnds) {
    Edit.SetText("a a");
    {
        const TModalAnswer atTop(IDNO);
        // Upward, the next search has to start before the inserted text. The a at 3 becomes "ba",
        // and a search from behind it would meet the new a at 4 again and again.
        EXPECT_TRUE(Edit.SearchAndReplace("a", "ba", TRYXSearchStart::stBottom, true, false, TRYXSearchDirection::sdUp,
                                          false, true));
    }
    EXPECT_EQ(Edit.Text(), "ba ba");
}

TEST_F(RYXBaseEditTest, TheEventsFollowEachChangeAndEachCaretMove) {
    Edit.SetText("abc");
    Edit.OnTextChangedAt = [this](TObject*, int at) { Log.Add("changed at " + std::to_string(at)); };
    Edit.OnChange = Log.Handler("change");
    Edit.OnCursorPosChanged = Log.Handler("caret");
    Edit.OnModified = Log.Handler("modified");
    Edit.SetCursorPos(3);
    EXPECT_EQ(Log.Take(), "caret");
    // Setting the selection logs nothing; the three events below come from SetSelText, with the
    // caret last.
    Edit.SetSelStart(2);
    Edit.SetSelLength(1);
    Edit.SetSelText("X");
    EXPECT_EQ(Log.Take(), "changed at 2, change, caret");
    // Setting the whole text moves the caret first, so its event comes before those of the change.
    Edit.SetText("new");
    EXPECT_EQ(Log.Take(), "caret, changed at 1, change");
    Edit.SetModified(false);
    Edit.SetModified(false);
    EXPECT_EQ(Log.Take(), "modified, modified");
}

}  // namespace
}  // namespace ryx::test
