/*
 * Tests the edits that carry a browse button: colour, calendar, file and folder. Most tests share
 * one path: set the edit's text, click its button, let a TModalAnswer or a faked system call play
 * the user, then compare the text, which must take an accepted choice and survive a cancel. Others
 * look at painting, through snapshots of pixels and the text's rectangle, or at class data and
 * form text. The answer must be in place before the click, since the click opens the dialog and
 * does not return until it is closed.
 */
#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/forms/edits/calendar_edit.h>
#include <ryx/forms/edits/color_edit.h>
#include <ryx/forms/edits/file_edits.h>
#include <ryx/forms/edits/folder_edit.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/color_dialog.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXColorEditPaint;

/// The button of an edit, as the user clicks it.
TControl& ButtonOf(TRYXCustomEdit& edit) {
    // The browse button is the edit's first custom button; an edit without one cannot be used
    // here.
    return *edit.CustomButtons().Item(0).Btn();
}

using ColorEdit = TFormTest;

TEST_F(ColorEdit, AnEmptyTextOrOneThatIsNoColourBecomesRedAsItPaints) {
    // Five styles with two texts each make ten rounds, each with a new edit, so that no round
    // starts from a text that an earlier one corrected.
    for (const TRYXColorEditPaint style : {ceText, ceColoredText, ceTextColor, ceColorText, ceColor}) {
        for (const char* text : {"", "purplish"}) {
            auto& edit = Make<TRYXColorEdit>(Bounds(10, 10, 160, 22));
            edit.SetPaintStyle(style);
            edit.SetText(text);
            // The text is corrected during painting, so it has to be painted before Text is read.
            edit.Repaint();
            EXPECT_EQ(edit.Text(), "clRed") << Ord(style) << " " << text;
            // Freed at once, as the next edit takes the same place on the form.
            edit.Free();
        }
    }
}

TEST_F(ColorEdit, TheBarTakesItsSideAndItsHeight) {
    auto& edit = Make<TRYXColorEdit>(Bounds(10, 10, 200, 24));
    edit.SetText("clBlue");
    const int middle = edit.Height() / 2;
    // A point 12 pixels left of the browse button, where a bar on the right side must lie. Its
    // counterpart on the left is x = 12.
    const int nearButton = edit.Width() - kBrowseButtonWidth - 12;
    // The low probe tells the bar's height. In an edit 24 high the middle is 12 and the probe
    // reads row 16: a bar of height -1 reaches it, while one of 6 covers row 5 but ends above row
    // 16.
    const struct {
        TRYXColorEditPaint Style;
        int Height;
        bool BlueLeft;
        bool BlueRight;
        bool BlueLow;
    } cases[] = {
        {ceText, -1, false, false, false}, {ceTextColor, -1, false, true, true}, {ceColorText, -1, true, false, true},
        {ceColor, -1, true, true, true},   {ceColorText, 6, true, false, false},
    };
    for (const auto& c : cases) {
        edit.SetPaintStyle(c.Style);
        edit.SetInteger(TRYXColorEdit::kColorBarHeight, c.Height);
        edit.Repaint();
        // The snapshot follows the repaint, so it holds the style and height just set.
        const TSnapshot shot(edit);
        SCOPED_TRACE(Ord(c.Style));
        EXPECT_EQ(shot.At(12, 5) == clBlue, c.BlueLeft);
        EXPECT_EQ(shot.At(nearButton, 5) == clBlue, c.BlueRight);
        // The low probe is read on the side where the bar is expected. For ceText there is no bar,
        // and the point near the button must not be blue.
        EXPECT_EQ(shot.At(c.BlueLeft ? 12 : nearButton, middle + 4) == clBlue, c.BlueLow);
    }
    EXPECT_TRUE(edit.ReadOnly());
}

TEST_F(ColorEdit, TheTextMakesRoomForTheBarOnItsSide) {
    auto& edit = Make<TRYXColorEdit>(Bounds(10, 10, 200, 24));
    edit.SetText("clBlue");
    edit.SetInteger(TRYXColorEdit::kColorBarWidth, 40);
    // The text's rectangle is compared after a repaint each time. This first one, in the edit's
    // initial style, is the measure for all the shifts below.
    edit.Repaint();
    const TRect plain = edit.TextRect();
    // A bar of 40 on the right pulls the text's right edge in by 40, and one on the left pushes
    // the left edge out by 40. ceColor paints its colour without moving either edge.
    const struct {
        TRYXColorEditPaint Style;
        int LeftShift;
        int RightShift;
    } cases[] = {{ceColoredText, 0, 0}, {ceTextColor, 0, -40}, {ceColorText, 40, 0}, {ceColor, 0, 0}};
    for (const auto& c : cases) {
        edit.SetPaintStyle(c.Style);
        edit.Repaint();
        EXPECT_EQ(edit.TextRect().Left, plain.Left + c.LeftShift) << Ord(c.Style);
        EXPECT_EQ(edit.TextRect().Right, plain.Right + c.RightShift) << Ord(c.Style);
    }
}

TEST_F(ColorEdit, ItsOptionsAndCustomColoursReachTheDialog) {
    auto& edit = Make<TRYXColorEdit>(Bounds(10, 10, 160, 22));
    edit.SetText("clGreen");
    edit.SetOptions({TColorDialogOption::cdFullOpen, TColorDialogOption::cdSolidColor});
    // The letter names the place: ColorA is the first and ColorC the third. ColorB is left out on
    // purpose to show that ColorC does not move up, and so the second place is not checked.
    edit.SetCustomColors(TStringList{"ColorA=FF0000", "ColorC=00FF80"});
    DWORD flags = 0;
    std::vector<COLORREF> places;
    {
        // The fake stands in for the system's dialog. It copies the colours because the request is
        // valid just during the call, and FALSE reports a cancel, so the text must stay as it was.
        const TFakeCall<decltype(ChooseColorA)> choose("ChooseColorA", [&](CHOOSECOLORA* request) {
            flags = request->Flags;
            places.assign(request->lpCustColors, request->lpCustColors + 3);
            return FALSE;
        });
        Click(ButtonOf(edit));
    }
    // The mask keeps four flags. Two must be set, and the other two, which were not asked for,
    // must be clear.
    EXPECT_EQ(flags & (CC_FULLOPEN | CC_SOLIDCOLOR | CC_PREVENTFULLOPEN | CC_ANYCOLOR),
              DWORD{CC_FULLOPEN | CC_SOLIDCOLOR});
    ASSERT_EQ(places.size(), 3U);
    EXPECT_EQ(places[0], COLORREF{0xFF0000});
    EXPECT_EQ(places[2], COLORREF{0x00FF80});
    EXPECT_EQ(edit.Text(), "clGreen");
}

TEST_F(ColorEdit, TheChosenColourBecomesTheTextAndCancelKeepsIt) {
    auto& edit = Make<TRYXColorEdit>(Bounds(10, 10, 160, 22));
    edit.SetText("clGreen");
    {
        // Each answer lives in a block of its own, so the first is gone before the second click.
        const TModalAnswer answer(AnswerColor(RgbColor(0, 128, 255)));
        Click(ButtonOf(edit));
    }
    EXPECT_EQ(edit.Text(), ColorToString(RgbColor(0, 128, 255)));
    {
        const TModalAnswer answer(IDCANCEL);
        Click(ButtonOf(edit));
    }
    EXPECT_EQ(edit.Text(), ColorToString(RgbColor(0, 128, 255)));
}

using CalendarEdit = TFormTest;

TEST_F(CalendarEdit, ItTakesTheDateMaskOnlyAsItIsLoadedAndKeepsItsDateInAFormFile) {
    auto& made = Make<TRYXCalendarEdit>(Bounds(10, 10, 120, 22));
    // An edit made in code keeps the plain mask, while the loaded one below has the date mask
    // although its form text does not mention a mask.
    EXPECT_EQ(made.MaskType(), TRYXMaskType::meMask);
    auto form = Create<TForm>();
    ReadFormText(R"(
object Form: TForm
  object Birthday: TRYXCalendarEdit
    AddActualDateButton = True
  end
end
)",
                 *form);
    auto& loaded = form->Component<TRYXCalendarEdit>("Birthday");
    EXPECT_EQ(loaded.MaskType(), TRYXMaskType::meDate);

    loaded.SetText(DateToStr(EncodeDate(2001, 2, 3)));
    auto copy = Create<TForm>();
    // Writes the loaded form out as text and reads it into a new form, so the date has to pass
    // through the form file to be found in the copy.
    ReadFormText(FormText(*form), *copy);
    EXPECT_EQ(copy->Component<TRYXCalendarEdit>("Birthday").Text(), DateToStr(EncodeDate(2001, 2, 3)));
}

TEST_F(CalendarEdit, TheDialogOpensAtTheTextAndItsDateBecomesTheText) {
    auto& edit = Make<TRYXCalendarEdit>(Bounds(10, 10, 120, 22));
    edit.SetMaskType(TRYXMaskType::meDate);
    edit.SetAddActualDateButton(true);
    edit.SetText(DateToStr(EncodeDate(2001, 2, 3)));
    TDateTime opened = 0;
    bool hasTodayButton = false;
    {
        const TModalAnswer answer([&](HWND window) {
            // A cast to a reference throws if the window is not a form's, so a wrong dialog fails
            // here at once.
            auto& box = dynamic_cast<TForm&>(*FindControl(window));
            TButton* ok = nullptr;
            for (TComponent* each : box.Components()) {
                if (auto* calendar = dynamic_cast<TRYXCalendar*>(each)) {
                    opened = calendar->GetDate();
                    // The calendar needs the focus, or the arrow key typed below would go to
                    // another control.
                    calendar->SetFocus();
                }
                if (auto* button = dynamic_cast<TButton*>(each)) {
                    hasTodayButton |= button->Caption() == "Current date";
                    if (button->Caption() == "OK") ok = button;
                }
            }
            TypeKey(VK_RIGHT);
            // The key must be handled before OK is clicked. Right moves on by one day, from 3 to 4
            // February 2001.
            Pump();
            Click(*ok);
        });
        Click(ButtonOf(edit));
    }
    EXPECT_EQ(opened, EncodeDate(2001, 2, 3));
    EXPECT_TRUE(hasTodayButton);
    EXPECT_EQ(edit.Text(), DateToStr(EncodeDate(2001, 2, 4)));
    {
        const TModalAnswer answer(mrCancel);
        Click(ButtonOf(edit));
    }
    EXPECT_EQ(edit.Text(), DateToStr(EncodeDate(2001, 2, 4)));
}

using FileEdit = TFormTest;

TEST_F(FileEdit, EachShowsItsHalfOfTheGlyphs) {
    TBitmap both;
    both.LoadFromResourceID(LibraryModule(), kFileEditGlyphs);
    const int half = both.Width() / 2;
    auto& open = Make<TRYXFileOpenEdit>(Bounds(10, 10, 160, 22));
    auto& save = Make<TRYXFileSaveEdit>(Bounds(10, 40, 160, 22));
    // One bitmap holds both glyphs side by side: the open edit's starts at 0, the save edit's at
    // half the width.
    for (const auto& [edit, left] : {std::pair<TRYXCustomEdit*, int>{&open, 0}, {&save, half}}) {
        const TSnapshot glyph(edit->CustomButtons().Item(0).Glyph());
        const TSnapshot expected(both);
        // The width is asserted before the pixels, and each pixel with ASSERT too, so a wrong
        // glyph ends the test at its first difference and does not report each pixel.
        ASSERT_EQ(edit->CustomButtons().Item(0).Glyph().Width(), half);
        for (int y = 0; y < both.Height(); ++y) {
            for (int x = 0; x < half; ++x) ASSERT_EQ(glyph.At(x, y), expected.At(left + x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(open.CustomButtonWidth(), kBrowseButtonWidth);
}

TEST_F(FileEdit, BothStandRightBelowTheBrowseEditAndPublishTheDialogsSettingsInOrder) {
    for (const TClass* edit : {&TRYXFileOpenEdit::Class(), &TRYXFileSaveEdit::Class()}) {
        EXPECT_EQ(edit->Parent(), &TRYXCustomBrowseEdit::Class()) << edit->Name();
        std::vector<std::string> settings;
        // The outer loop follows the class's own order of properties and the inner one just
        // filters by name, so settings shows the published order, and a property listed twice
        // would appear twice.
        for (const TPropertyInfo& property : edit->Properties()) {
            for (const char* name : {"Options", "Title", "InitialDir", "Filter", "DefaultExt", "ReadOnly"}) {
                if (property.Name == name) settings.push_back(name);
            }
        }
        EXPECT_THAT(settings,
                    testing::ElementsAre("Options", "Title", "InitialDir", "Filter", "DefaultExt", "ReadOnly"))
            << edit->Name();
    }
}

TEST_F(FileEdit, TheChosenFileBecomesTheTextAndCancelKeepsIt) {
    TTempFolder folder;
    // The open edit demands an existing file, so there has to be one on disk before its dialog is
    // answered.
    const std::string existing = folder.Write("notes.txt", "x");
    auto& open = Make<TRYXFileOpenEdit>(Bounds(10, 10, 160, 22));
    auto& save = Make<TRYXFileSaveEdit>(Bounds(10, 40, 160, 22));
    open.SetTitle("Open the notes");
    open.SetOptions({TOpenOption::ofFileMustExist, TOpenOption::ofHideReadOnly});
    save.SetDefaultExt("txt");
    save.SetInitialDir(folder.Path());
    {
        const TModalAnswer answer(AnswerFileName(existing));
        Click(ButtonOf(open));
        EXPECT_EQ(answer.Caption(), "Open the notes");
    }
    EXPECT_EQ(open.Text(), existing);
    {
        // A bare name is typed: the initial folder and the default extension must complete it to
        // draft.txt in the temporary folder.
        const TModalAnswer answer(AnswerFileName("draft"));
        Click(ButtonOf(save));
    }
    EXPECT_EQ(save.Text(), folder.Path("draft.txt"));
    // The two edits have different types, so the list names their common base explicitly.
    for (TRYXCustomEdit* edit : std::initializer_list<TRYXCustomEdit*>{&open, &save}) {
        const std::string before = edit->Text();
        const TModalAnswer answer(IDCANCEL);
        Click(ButtonOf(*edit));
        EXPECT_EQ(edit->Text(), before);
    }
}

using FolderEdit = TFormTest;

TEST_F(FolderEdit, TheBrowserOpensAtTheTextOnlyWithStartWithLastAndCancelKeepsIt) {
    TTempFolder folder;
    const std::string notes = folder.Path("notes");
    // Writing a file into it is what brings the notes folder into being for the browser to open
    // at.
    folder.Write(R"(notes\file.txt)", "");
    ReadFoldersOnTheWay(notes);
    auto& edit = Make<TRYXBrowseEdit>(Bounds(10, 10, 200, 22));
    // OK without a choice returns the folder at which the browser opened. With StartWithLast that
    // is the edit's own text, so it stays; without it another folder replaces the text. Cancel
    // keeps the text in both settings.
    const struct {
        bool StartWithLast;
        int Button;
        bool Kept;
    } cases[] = {{true, IDOK, true}, {true, IDCANCEL, true}, {false, IDCANCEL, true}, {false, IDOK, false}};
    for (const auto& c : cases) {
        edit.SetStartWithLast(c.StartWithLast);
        // Set anew in each round, so that every case starts from the same folder whatever the one
        // before left behind.
        edit.SetText(notes);
        const TModalAnswer answer([&](HWND window) { TSystemDialog(window).Press(c.Button); });
        Click(ButtonOf(edit));
        EXPECT_EQ(edit.Text() == notes, c.Kept) << c.StartWithLast << " " << c.Button << " " << edit.Text();
    }
}

}  // namespace
}  // namespace ryx::test
