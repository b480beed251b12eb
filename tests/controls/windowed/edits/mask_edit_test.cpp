/*
 * Drives a masked edit on a test form with typed keys, mouse clicks and clipboard pastes, then
 * checks its text, caret, selection and typed values. The fixture gives the control the focus,
 * since keys and pastes are sent to whatever has it, and resets the global format settings, on
 * which the date, time, float and currency texts depend. Positions count from 1, so a caret behind
 * the last of ten characters stands at 11. Several tests log OnChange and empty the log after
 * their setup, so that what remains comes from the step under test.
 */
#include <ryx/controls/windowed/edits/mask_edit.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/ui/clipboard.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXMaskType;

/// Works under the neutral settings, which a test may change, and puts back those that were in force.
class MaskEditTest : public TFormTest {
protected:
    // The member initialisers run before this body, so saved_ already holds the former settings
    // when the reference Settings overwrites the global ones.
    MaskEditTest() {
        Settings = TFormatSettings{};
        Edit.SetFocus();
    }
    ~MaskEditTest() override { FormatSettings() = saved_; }

    /// Puts the caret at a position, with nothing selected.
    void CaretTo(int position) {
        Edit.SetSelLength(0);
        Edit.SetCursorPos(position);
        Edit.SetSelStart(position);
    }

    // The selection covers start to start + length - 1: Select(2, 3) on "12-34" takes "2-3",
    // literal included.
    void Select(int start, int length) {
        CaretTo(start);
        Edit.SetSelLength(length);
    }

    // Takes the same key path as a user's paste, so it replaces what the clipboard held and needs
    // the focus to be on Edit.
    void Paste(std::string_view text) {
        Clipboard().SetAsText(text);
        TypeKeys({VK_CONTROL, 'V'});
    }

    TFormatSettings& Settings = FormatSettings();
    TRYXMaskEdit& Edit = Make<TRYXMaskEdit>(Bounds(10, 10, 160, 24));

private:
    // A copy, unlike the reference Settings, so changes made by a test do not reach it.
    TFormatSettings saved_ = FormatSettings();
};

TEST_F(MaskEditTest, AMaskIsFilledInPlaceAndKeepsItsLiterals) {
    // The backslash makes the hyphen a literal, which leaves four inputs and one fixed position.
    // Text() holds a space for an unfilled input, while DisplayText() shows the blank character
    // there.
    Edit.SetMask("00\\-00");
    EXPECT_EQ(Edit.Text(), "  -  ");
    EXPECT_EQ(Edit.DisplayText(), "__-__");
    CaretTo(1);
    TypeText("1");
    EXPECT_EQ(Edit.Text(), "1 -  ");
    EXPECT_EQ(Edit.DisplayText(), "1_-__");
    EXPECT_FALSE(RYXApplication().EditMode().Contains(TRYXEditMode::emInsert));  // For every editor.

    TypeText("x23");  // The letter is refused, and so is the digit on the literal.
    EXPECT_EQ(Edit.Text(), "12-  ");
    // The "2" left the caret on the literal at 3, where digits are refused. One step right reaches
    // 4, so "3" and "4" land at 4 and 5, and "5" finds no position left.
    TypeKey(VK_RIGHT);
    TypeText("345");
    EXPECT_EQ(Edit.Text(), "12-34");

    CaretTo(3);
    TypeKey(VK_DELETE);  // Blanks inputs, keeps the literal.
    EXPECT_EQ(Edit.Text(), "12-34");
    CaretTo(1);
    TypeKey(VK_DELETE);
    EXPECT_EQ(Edit.Text(), " 2-34");
    // Covers "2-3" of " 2-34". Both digits turn into spaces and the hyphen between them stays, so
    // the text keeps its five characters.
    Select(2, 3);
    TypeKey(VK_DELETE);
    EXPECT_EQ(Edit.Text(), "  - 4");
    TypeKey(VK_BACK);
    EXPECT_EQ(Edit.Text(), "  - 4");

    // The blank character affects the display alone; unfilled inputs are still spaces in Text().
    Edit.SetBlankChar('*');
    EXPECT_EQ(Edit.DisplayText(), "**-*4");
}

TEST_F(MaskEditTest, ADateMaskTakesTheMouseAndTheKeys) {
    Edit.SetMask("00\\/00\\/0000");
    Click(Edit, TPoint(Edit.ClientWidth() - 4, Edit.ClientHeight() / 2));
    EXPECT_EQ(Edit.CursorPos(), 11);  // After the last position.
    Click(Edit, TPoint(3, Edit.ClientHeight() / 2));
    EXPECT_EQ(Edit.CursorPos(), 1);
    TypeText("12");
    // Typing stops on the slash at 3, so the caret has to be moved over it before the next part
    // can be typed.
    TypeKey(VK_RIGHT);
    TypeText("31");
    TypeKey(VK_RIGHT);
    // "1999" fills positions 7 to 10, and the fifth digit is dropped because position 11 lies
    // behind the mask.
    TypeText("19999");
    EXPECT_EQ(Edit.Text(), "12/31/1999");
    EXPECT_EQ(Edit.DisplayText(), "12/31/1999");
    TypeKeys({VK_SHIFT, VK_HOME});
    EXPECT_EQ(Edit.SelLength(), 10);
    // Typing in a mask overwrites one position and does not delete the selection, so the other
    // nine characters survive.
    TypeText("0");  // Over the first character of the selection.
    EXPECT_EQ(Edit.Text(), "02/31/1999");
}

TEST_F(MaskEditTest, ARefusedChangeLeavesTheTextWhole) {
    Edit.SetMask("00\\-00");
    Edit.SetText("12-34");
    // The selected "2-3" must not be removed before the pasted text has been judged, or a refusal
    // would leave "1" and "4" behind.
    Select(2, 3);
    Paste("x");
    EXPECT_EQ(Edit.Text(), "12-34");

    Edit.SetMaskType(meDate);
    Edit.SetText("01/02/2000");
    // Selects the day "02". Pasting "xx" would make "01/xx/2000", which is no date, while "13"
    // below makes one under the month-first neutral format.
    Select(4, 2);
    Paste("xx");
    EXPECT_EQ(Edit.Text(), "01/02/2000");
    Select(4, 2);
    Paste("13");
    EXPECT_EQ(Edit.Text(), "01/13/2000");
}

TEST_F(MaskEditTest, ARefusedChangeTellsOfNoChange) {
    Edit.OnChange = [this] { Log.Add(Edit.Text()); };
    // Type, starting text, start of a two-character selection, and a paste that cannot fit there.
    // In the time row it would turn the minutes "30" into "99".
    const std::tuple<TRYXMaskType, std::string, int, std::string> cases[] = {
        {meMask, "12-34", 2, "x"},
        {meDate, "01/02/2000", 4, "xx"},
        {meTime, "10:30:00", 4, "99"},
    };
    Edit.SetMask("00\\-00");
    for (const auto& [type, text, at, pasted] : cases) {
        Edit.SetMaskType(type);
        Edit.SetText(text);
        Log.Take();
        // Both states are tried because a refused paste must neither set the modified flag nor
        // clear it.
        for (const bool modified : {false, true}) {
            Edit.SetModified(modified);
            Select(at, 2);
            Paste(pasted);
            EXPECT_EQ(Edit.Text(), text) << pasted;
            EXPECT_EQ(Edit.Modified(), modified) << pasted;
            EXPECT_EQ(Log.Take(), "") << pasted;
        }
    }
}

TEST_F(MaskEditTest, ASetTextThatDoesNotFitBringsBackTheLastThatDid) {
    Edit.OnChange = [this] { Log.Add(Edit.Text()); };
    Edit.SetMask("00\\-00");
    const std::pair<TRYXMaskType, std::string> cases[] = {
        {meDate, "03/04/2001"},
        {meTime, "10:30:00"},
        {meMask, "12-34"},
    };
    for (const auto& [type, text] : cases) {
        Edit.SetMaskType(type);
        Edit.SetText(text);
        Log.Take();
        // Fits none of the three types, so the control goes back to the text set just before, and
        // does so without an OnChange.
        Edit.SetText("garbage");
        EXPECT_EQ(Edit.Text(), text) << EnumName(type);
        EXPECT_EQ(Log.Take(), "") << EnumName(type);
    }
    // A new type's own text is the one to come back to.
    Edit.SetMaskType(meDate);
    // Changing the type put today's date in place, so this is what a misfit must fall back to, not
    // the "12-34" of the mask before it.
    const std::string today = Edit.Text();
    Edit.SetText("garbage");
    EXPECT_EQ(Edit.Text(), today);
    Edit.SetMaskType(meMask);
    Edit.SetText("garbage");
    EXPECT_EQ(Edit.Text(), "  -  ");
}

TEST_F(MaskEditTest, TheUserRuleIsAskedForEachPosition) {
    std::vector<int> asked;
    Edit.OnUserRule = [&](TObject* sender, bool& ok, char c, int at) {
        EXPECT_EQ(sender, &Edit);
        // The answer arrives as false, so a handler that leaves it alone refuses the character.
        EXPECT_FALSE(ok);
        asked.push_back(at);
        ok = c == 'k';
    };
    Edit.SetMask("rr");
    CaretTo(1);
    // Drops whatever was asked while the mask was being set, so that the count starts with the
    // typing.
    asked.clear();
    TypeText("kj");
    EXPECT_EQ(Edit.Text(), "k ");
    EXPECT_TRUE(Edit.CheckText());
    // The typed "k", the text that it makes, the typed "j", and the whole text.
    EXPECT_EQ(asked, (std::vector{1, 1, 2, 2, 1, 2}));
}

TEST_F(MaskEditTest, NumbersTakeTheDigitsOfTheirBase) {
    Edit.SetMaskType(meInteger);
    Edit.SetNumberBase(16);
    // With everything selected, the first digit replaces the "0" that the integer type starts
    // with. The lower-case "f" is refused, so "1F" remains, which is 16 + 15 = 31.
    Edit.SelectAll();
    TypeText("1fF");
    EXPECT_EQ(Edit.Text(), "1F");
    EXPECT_EQ(Edit.AsInteger(), 31);
    CaretTo(1);
    TypeText("-");
    EXPECT_EQ(Edit.Text(), "-1F");
    EXPECT_EQ(Edit.AsInteger(), -31);
    CaretTo(1);
    TypeText("5");  // Not before the sign.
    EXPECT_EQ(Edit.Text(), "-1F");
    CaretTo(1);
    Paste("5");
    EXPECT_EQ(Edit.Text(), "-1F");
    Edit.SetText("12");
    CaretTo(2);
    // Would make "1-32", with the sign inside the number.
    Paste("-3");  // A sign only at the front.
    EXPECT_EQ(Edit.Text(), "12");
    EXPECT_THROW(Edit.AsDate(), ERYXWrongDataType);

    Edit.SetMaskType(meFloat);
    Edit.SetNumberBase(10);
    Edit.SetText("-12");
    CaretTo(1);
    Paste("-3");
    EXPECT_EQ(Edit.Text(), "-12");
    // With the old sign selected, "-3" takes its place and "12" follows, giving "-312". Without
    // the selection, the paste above would have made "-3-12".
    Select(1, 1);
    Paste("-3");
    EXPECT_EQ(Edit.Text(), "-312");
    CaretTo(5);
    // The second point is refused, since a number has one separator at most.
    TypeText(".5.");
    EXPECT_EQ(Edit.Text(), "-312.5");
    EXPECT_EQ(Edit.AsFloat(), -312.5L);
    // Leaves a trailing separator, so a float may be incomplete while it is being edited.
    TypeKey(VK_BACK);
    EXPECT_EQ(Edit.Text(), "-312.");
}

TEST_F(MaskEditTest, AnAmountTakesItsDecimalsBeforeTheCurrency) {
    Edit.SetMaskType(meCurrency);
    EXPECT_EQ(Edit.Text(), "0$");
    Edit.SelectAll();
    // The "$" survives although it was selected too. Two decimals are the limit here, so the final
    // "9" is refused.
    TypeText("12.509");
    EXPECT_EQ(Edit.Text(), "12.50$");
    EXPECT_EQ(Edit.AsCurrency(), 12.5);
    TypeKey(VK_BACK);
    EXPECT_EQ(Edit.Text(), "12.5$");
    // End puts the caret behind the "$", where the digit is refused and Backspace deletes nothing.
    TypeKey(VK_END);
    TypeText("7");
    TypeKey(VK_BACK);  // Not into the currency.
    EXPECT_EQ(Edit.Text(), "12.5$");
}

TEST_F(MaskEditTest, ADateTakesDigitsAndOpensAPartAtTheSeparator) {
    Edit.SetMaskType(meDate);
    EXPECT_EQ(Edit.Text(), DateToStr(Date()));
    Edit.SetText("01/02/2000");
    // The "5" replaces the "1" of the month, and the caret, which would then stand on the
    // separator at 3, moves on to 4.
    Select(2, 1);
    TypeText("5");
    EXPECT_EQ(Edit.Text(), "05/02/2000");
    EXPECT_EQ(Edit.CursorPos(), 4);  // Over the separator.
    // The character before the caret is the separator, which Backspace leaves in place.
    TypeKey(VK_BACK);
    EXPECT_EQ(Edit.Text(), "05/02/2000");
    Edit.SetText("1/2");
    TypeKey(VK_END);
    // A separator at the end opens the missing part with "00". The year "00" is read as 2000
    // below.
    TypeText("/");
    EXPECT_EQ(Edit.Text(), "1/2/00");
    EXPECT_EQ(Edit.AsDate(), EncodeDate(2000, 1, 2));

    Edit.SetMaskType(meTime);
    // Checks just that the text is a time, because the clock may move on between two readings.
    EXPECT_TRUE(TryStrToTime(Edit.Text()));  // The time of the moment.
    Edit.SetText("10:30");
    TypeKey(VK_END);
    TypeText(":");
    EXPECT_EQ(Edit.Text(), "10:30:00");

    // Such a character is negative where char is signed, so it would fail to match if just one
    // side of a comparison were widened as unsigned.
    Settings.DateSeparator = '\xB7';  // Above 127.
    Edit.SetMaskType(meDate);
    // The literal is split because a hex escape takes in all the hex digits that follow it:
    // "\xB702" would be read as one character.
    Edit.SetText(
        "01\xB7"
        "02\xB7"
        "2000");
    Select(2, 1);
    TypeText("5");
    EXPECT_EQ(Edit.Text(),
              "05\xB7"
              "02\xB7"
              "2000");
    EXPECT_EQ(Edit.CursorPos(), 4);
}

TEST_F(MaskEditTest, ANewTypePutsAFreshTextInPlace) {
    Edit.SetMask("\\#00");
    EXPECT_EQ(Edit.Text(), "#  ");
    // The rows run in order, so each type also has to replace the text that the row before it
    // left, such as the "0$" of the currency ahead of meWord.
    const std::pair<TRYXMaskType, std::string> cases[] = {
        {meInteger, "0"}, {meCurrency, "0$"}, {meWord, "0"}, {meFloat, "0"}, {meMask, "#  "},
    };
    for (const auto& [type, text] : cases) {
        Edit.SetMaskType(type);
        EXPECT_EQ(Edit.Text(), text) << EnumName(type);
    }
    Edit.SetMaskType(meFloat);  // Which takes any text that the program sets.
    Edit.SetText("01/02/2000");
    Edit.SetMaskType(meDate);  // A date already, so it stays.
    EXPECT_EQ(Edit.Text(), "01/02/2000");
}

TEST_F(MaskEditTest, AFormFileKeepsTheValueApartFromTheSettings) {
    Edit.SetName("Edit");
    Edit.SetMaskType(meFloat);
    Edit.SetText("1.5");
    const std::string saved = FormText(Form());
    EXPECT_NE(saved.find("DateTime = 1.5"), std::string::npos) << saved;
    // The type has to come first in the file: changing it can put a fresh text in place, which
    // would overwrite a text read earlier.
    EXPECT_LT(saved.find(" MaskType = "), saved.find(" Text = "));

    Settings.DecimalSeparator = ',';
    // The file holds "1.5" as text, but its number wins on loading, so the text is rebuilt with
    // the comma now in force.
    const auto form = Create<TForm>();
    ReadFormText(saved, *form);
    EXPECT_EQ(dynamic_cast<TRYXMaskEdit&>(*form->FindComponent("Edit")).Text(), "1,5");
}

TEST_F(MaskEditTest, AFloatReadWithoutItsValueTakesTheSeparatorInForce) {
    // With no stored number, the comma in the text is turned into the point in force if digits
    // follow it. "15," has none behind it and stays as it is.
    const std::pair<const char*, const char*> cases[] = {{"1,5", "1.5"}, {"-1,5", "-1.5"}, {"15,", "15,"}};
    for (const auto& [stored, loaded] : cases) {
        const auto form = Create<TForm>();
        ReadFormText(std::string("object Main: TForm\n object Edit: TRYXMaskEdit\n MaskType = meFloat\n Text = '") +
                         stored + "'\n end\nend",
                     *form);
        EXPECT_EQ(dynamic_cast<TRYXMaskEdit&>(*form->FindComponent("Edit")).Text(), loaded) << stored;
    }
}

TEST_F(MaskEditTest, AMaskTextComesBackFromAFormFile) {
    Edit.SetMask("00\\-00");
    // The blank at position 4 is an unfilled input in the middle of the text and has to survive
    // saving and loading.
    Edit.SetText("12- 4");
    const auto copy = RoundTrip(Form());
    EXPECT_EQ(dynamic_cast<TRYXMaskEdit&>(*copy->Components().at(0)).Text(), "12- 4");
}

}  // namespace
}  // namespace ryx::test
