/*
 * Checks what the single-line edit adds to the text model: its size, its buttons, the password
 * display, scrolling and drawing. Expected places are computed from TextRect and the fixed
 * character width, then compared with the edit's own numbers, the system's caret or a picture of
 * the window. Changes that take effect through messages need a Pump before they are read; the
 * others are checked at once.
 */
#include <ryx/controls/windowed/edits/custom_edit.h>

#include "edit_fixture.h"

namespace ryx::test {
namespace {

using enum TRYXBevelMode;

using RYXEditTest = TEditTest;

TEST_F(RYXEditTest, AutoSizeTakesFiveQuartersOfTheRowAndTheFrame) {
    // Courier New of 13 pixels has rows of 15: 15 * 5 div 4 = 18.
    ASSERT_EQ(Edit.Canvas().TextHeight("Qp"), 15);
    Edit.SetAutoSize(true);
    EXPECT_EQ(Edit.Height(), 18 + 5);
    Edit.Bevel().SetMode(bmStandard);
    Edit.SetBevel(Edit.Bevel());
    EXPECT_EQ(Edit.Height(), 18 + 2 * Edit.BevelExt());
    // No other call follows the font change, yet the height is already that of the new row.
    Edit.Font().SetHeight(-20);
    EXPECT_EQ(Edit.Height(), Edit.Canvas().TextHeight("Qp") * 5 / 4 + 2 * Edit.BevelExt());

    // Room for the buttons and thirty pixels more, however narrow it was.
    Edit.SetWidth(20);
    Edit.CustomButtons().Add();
    Edit.CustomButtons().Add();
    // Two buttons of 16 pixels and 30 more make 62, which replaces the width of 20.
    Edit.CorrectBounds();
    EXPECT_EQ(Edit.Width(), 62);
}

TEST_F(RYXEditTest, TheButtonsStandAtTheRightAndTheTextStopsBeforeThem) {
    Edit.CustomButtons().Add();
    Edit.CustomButtons().Add();
    Edit.Invalidate();
    Pump();
    const TRect text = Edit.TextRect();
    // The text gives up 32 pixels for two buttons of 16. The first begins one pixel behind it, and
    // the second follows without a gap.
    EXPECT_EQ(text.Right, Edit.ClientWidth() - 1 - 32);
    TRYXSpeedButton* first = Edit.CustomButtons().Item(0).Btn();
    TRYXSpeedButton* second = Edit.CustomButtons().Item(1).Btn();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->BoundsRect(), TRect(text.Right + 1, 0, text.Right + 17, text.Height() + 2));
    EXPECT_EQ(second->Left(), text.Right + 17);
    EXPECT_EQ(first->Style(), TRYXUserButtonStyle::ubsIntegrated);

    // Inside a bevel of the kit, they reach one pixel above and below the text.
    Edit.Bevel().SetMode(bmStandard);
    Edit.SetBevel(Edit.Bevel());
    Edit.SetCustomButtonWidth(20);
    Pump();
    EXPECT_EQ(first->Top(), Edit.TextRect().Top - 1);
    EXPECT_EQ(first->Height(), Edit.TextRect().Height() + 2);
    EXPECT_EQ(second->Left() - first->Left(), 20);
}

TEST_F(RYXEditTest, APasswordShowsAsItsCharacterAtOnce) {
    Edit.SetText("secret");
    Pump();
    EXPECT_EQ(Edit.DisplayText(), "secret");
    Edit.SetPasswordChar('*');
    EXPECT_EQ(Edit.DisplayText(), "******") << "also for the text that was already there";
    EXPECT_EQ(SendMessageA(Edit.Handle(), EM_GETPASSWORDCHAR, 0, 0), '*');
    SendMessageA(Edit.Handle(), EM_SETPASSWORDCHAR, '#', 0);
    EXPECT_EQ(Edit.DisplayText(), "######");
    // The character goes in at the start, where the caret still is. Text keeps the real characters
    // while DisplayText grows by one more '#'.
    Edit.SetSelText("!");
    EXPECT_EQ(Edit.DisplayText(), "#######");
    EXPECT_EQ(Edit.Text(), "!secret");
}

TEST_F(RYXEditTest, TheCaretStandsWhereTheTextSaysAndTheLineScrollsToKeepItInView) {
    Focus(Edit);
    TypeText("abc");
    ASSERT_TRUE(ReadCaret());
    EXPECT_EQ(ReadCaret()->Rect.Left, XOf(4));
    EXPECT_EQ(ReadCaret()->Rect.Top, Edit.TextRect().Top);

    // Eighty characters of 8 pixels take 640, far more than the edit shows, so the line has to
    // scroll.
    Edit.SetText(std::string(80, 'x'));
    Edit.SetCursorPos(81);
    const auto caretX = [] { return ReadCaret()->Rect.Left; };
    EXPECT_LE(caretX(), Edit.TextRect().Right);
    EXPECT_GE(caretX(), Edit.TextRect().Left);
    TypeText("y");
    EXPECT_LE(caretX(), Edit.TextRect().Right);
    TypeKey(VK_HOME);
    EXPECT_EQ(caretX(), XOf(1)) << "back to the start of the line";
    // A point one pixel into the second character gives 2, so this message counts from 1, as
    // CursorPos does.
    EXPECT_EQ(LOWORD(SendMessageA(Edit.Handle(), EM_CHARFROMPOS, 0, MAKELPARAM(XOf(2) + 1, 5))), 2)
        << "and its characters where they were";
}

TEST_F(RYXEditTest, TheSelectionIsDrawnInTheHighlightColours) {
    Edit.SetText("abcdef");
    Edit.SetHighlightBack(clRed);
    Edit.SetHighlightText(clYellow);
    // The edit is not given the focus here, so a hidden selection would leave nothing to measure.
    Edit.SetHideSelection(false);
    Edit.SetSelStart(2);
    Edit.SetSelLength(2);
    Pump();
    // The picture holds the window's sunken edge too.
    const int edge = (Edit.Width() - Edit.ClientWidth()) / 2;
    const TSnapshot shot(Edit);
    // Moving the bar by the edge turns picture coordinates into the client coordinates of XOf. The
    // selection 2+2 reaches from XOf(2) to XOf(4), 16 pixels.
    const TRect bar = shot.BoundsOf(clRed).Moved({-edge, -edge});
    EXPECT_EQ(bar.Left, XOf(2));
    EXPECT_EQ(bar.Right, XOf(4));
    EXPECT_EQ(bar.Top, Edit.TextRect().Top);
    EXPECT_GT(shot.Part(bar.Moved({edge, edge})).Count(clYellow), 0);
    EXPECT_GT(shot.Part(TRect(XOf(1), bar.Top, XOf(2), bar.Bottom).Moved({edge, edge})).Count(clBlack), 0)
        << "the first character is drawn plainly";
}

TEST_F(RYXEditTest, SettingTheTextTellsOfAChangeAtOne) {
    Edit.OnTextChangedAt = [this](TObject*, int at) { Log.Add("at " + std::to_string(at)); };
    Edit.SetText("new");
    EXPECT_EQ(Log.Take(), "at 1");
    EXPECT_EQ(Edit.DisplayText(), "new");
}

}  // namespace
}  // namespace ryx::test
