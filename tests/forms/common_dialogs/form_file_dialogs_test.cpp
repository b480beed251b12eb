// The open and save dialogs that hold a form of the program's own, and through them the frame that hosts the form.

#include <ryx/forms/common_dialogs/dialog_template.h>
#include <ryx/forms/common_dialogs/form_file_dialogs.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/button.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <cstring>

#include <dlgs.h>

namespace ryx::test {
namespace {

// The form most tests here run the dialog from. It declares nothing of its own but finds its two
// components by name, so the names must match those it is created with. The tests also count on
// its sizeable border, its client area of 660 by 330 and its place at -2000, -2000, which have to
// be back after a run.
class TPickForm : public TForm {
    RYX_CLASS(TPickForm, TForm)
    static void Describe(TClassBuilder<TPickForm>&) {}

public:
    using TForm::TForm;

    TRYXFormOpenDialog& Dialog() { return Component<TRYXFormOpenDialog>("Dialog"); }
    TButton& Note() { return Component<TButton>("Note"); }
};

using FormFileDialogTest = TFormTest;

std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // Low byte first, as Windows stores a template: the bytes 2C 01 read as 300. The calls of at()
    // throw if the template is shorter than expected, instead of reading past its end.
    return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

std::uint32_t DoubleWordAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // The low word comes first here too. The high word is widened before the shift, so its top bit
    // cannot run into a sign.
    return WordAt(bytes, offset) | static_cast<std::uint32_t>(WordAt(bytes, offset + 2)) << 16;
}

TEST(FileDialogTemplate, HoldsOneHiddenStaticWhereThePlaceholderStands) {
    // With base units of 8 by 16 a dialog unit is half a pixel both ways; halves go to the even neighbour.
    const TRYXFileDialogLayout layout{.BaseUnitX = 8,
                                      .BaseUnitY = 16,
                                      .Width = 601,
                                      .Height = 403,
                                      .ItemLeft = 3,
                                      .ItemTop = 10,
                                      .ItemWidth = 410,
                                      .ItemHeight = 281};
    // The bytes follow the DLGTEMPLATE layout: 18 bytes of header, then three words for menu,
    // class and title. The single item therefore starts at 24, a multiple of four as the format
    // demands.
    const std::vector<std::uint8_t> bytes = RYXFileDialogTemplate(layout);
    ASSERT_EQ(bytes.size(), kRYXFileDialogTemplateSize);
    EXPECT_EQ(DoubleWordAt(bytes, 0), 0x44000000U);
    EXPECT_EQ(DoubleWordAt(bytes, 4), 0U);
    // The item count; a wrong one would make the system read past the template or miss the
    // placeholder.
    EXPECT_EQ(WordAt(bytes, 8), 1);
    EXPECT_EQ(WordAt(bytes, 14), 300);  // 300.5
    EXPECT_EQ(WordAt(bytes, 16), 202);  // 201.5
    // The style has no WS_VISIBLE bit, so the static only marks a place and is not seen itself.
    EXPECT_EQ(DoubleWordAt(bytes, 24), 0x40020000U);
    EXPECT_EQ(WordAt(bytes, 32), 2);  // 1.5
    EXPECT_EQ(WordAt(bytes, 34), 5);
    EXPECT_EQ(WordAt(bytes, 36), 205);
    EXPECT_EQ(WordAt(bytes, 38), 140);  // 140.5
    // This is stc32 from dlgs.h, the id by which the system's file dialog finds where its own
    // controls should go. With another id it would not take the static as their place.
    EXPECT_EQ(WordAt(bytes, 40), 1119);
    // 0xFFFF announces a predefined window class by number, and 0x0082 is the static control.
    EXPECT_EQ(DoubleWordAt(bytes, 42), 0x0082FFFFU);
    for (const std::size_t offset : {18U, 20U, 22U, 46U, 48U, 50U}) EXPECT_EQ(WordAt(bytes, offset), 0) << offset;
}

TEST(FileDialogTemplate, KeepsUnitsWithinSixteenBitsAndSurvivesNoBaseUnits) {
    // 100000 * 4 / 8 is 50000, too much for the template's signed 16-bit field, so the result
    // stops at the limit instead of wrapping round.
    EXPECT_EQ(RYXPixelsToDialogUnits(100000, 4, 8), 32767);
    EXPECT_EQ(RYXPixelsToDialogUnits(-100000, 4, 8), -32768);
    // A base unit of zero counts as one, giving 10 * 4 / 1 = 40 and no division by zero.
    EXPECT_EQ(RYXPixelsToDialogUnits(10, 4, 0), 40);
    EXPECT_EQ(RYXPixelsToDialogUnits(-3, 4, 8), -2);  // -1.5
}

TEST(FileDialogChoice, SplitsTheFolderFromItsNames) {
    // The length is given because the text holds zeroes: 7 + 6 + 9 characters with their
    // separators, and 6 for the last name. Without it the string would end after the folder.
    const std::string buffer("C:\\Dir\0a.txt\0D:\\b.txt\0\\c.txt", 28);
    // The first part is the folder and is put before a bare name only. A name with a drive or a
    // leading backslash is already placed and stays as it is.
    EXPECT_EQ(RYXSplitFileChoice(buffer, '\0'), (std::vector<std::string>{"C:\\Dir\\a.txt", "D:\\b.txt", "\\c.txt"}));
    // A single part is a whole path, not a folder without names.
    EXPECT_EQ(RYXSplitFileChoice("C:\\Dir\\one.txt", '\0'), std::vector<std::string>{"C:\\Dir\\one.txt"});
    // With a space as separator the same rule holds. The folder already ends in a backslash, so no
    // second one is put in.
    EXPECT_EQ(RYXSplitFileChoice("C:\\ x.txt", ' '), std::vector<std::string>{"C:\\x.txt"});
    EXPECT_TRUE(RYXSplitFileChoice("", '\0').empty());
}

TEST(FileDialogChoice, TakesTypedNamesOfMoreThanOneCharacter) {
    const struct {
        const char* Typed;
        std::vector<std::string> Names;
    } cases[] = {
        {"notes.txt", {"notes.txt"}}, {"a", {}}, {R"("one.txt" "b" "two.txt")", {"one.txt", "two.txt"}},
        {R"("open.txt)", {}},         {"", {}},
    };
    // One character alone is not taken as a name, quoted or not, so "b" is dropped from between
    // its neighbours. A quote that is never closed yields nothing.
    for (const auto& row : cases) EXPECT_EQ(RYXSplitTypedNames(row.Typed), row.Names) << row.Typed;
}

TEST(FileDialogChoice, TrimsTheStartFolderButNotADrivesRoot) {
    EXPECT_EQ(RYXTrimInitialDir("C:\\Data\\"), "C:\\Data");
    // The backslash stays here, since C: alone means the drive's current folder and not its root.
    EXPECT_EQ(RYXTrimInitialDir("C:\\"), "C:\\");
    EXPECT_EQ(RYXTrimInitialDir("\\"), "\\");
    EXPECT_EQ(RYXTrimInitialDir("C:\\Data"), "C:\\Data");
}

TEST(FileDialogChoice, ClicksTheMiddleOfAToolBarButton) {
    // Buttons count from 1 and share the width in four equal parts, so the middle of button 2 is
    // 1.5 * 25 = 37.5, rounded to the even 38.
    EXPECT_EQ(RYXToolBarButtonX(2, 0, 100), 38);  // 37.5
    // The left edge is added after rounding: 12.5 becomes 12, then 17. Rounding the sum of 17.5
    // would give 18.
    EXPECT_EQ(RYXToolBarButtonX(1, 5, 100), 17);  // 12.5 + 5
    // The width of a button is a whole number, 103 / 4 = 25; with 25.75 the result would be 90.
    EXPECT_EQ(RYXToolBarButtonX(4, 0, 103), 88);  // 3.5 * 25 = 87.5
}

/// Whether `window` lies inside `dialog`.
bool Inside(HWND window, HWND dialog) {
    // The check for null comes first, as two null handles would otherwise count as equal. IsChild
    // looks at every depth, so it does not matter how many windows lie between.
    return window && (window == dialog || IsChild(dialog, window));
}

TEST_F(FormFileDialogTest, HostsTheFormAndReturnsTheChosenFile) {
    const TTempFolder folder;
    const std::string path = folder.Write("notes.txt", "x");
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(dialog.OkButtonCaption(), "&Open");
    // The added backslash gives the run a start folder of the kind that RYXTrimInitialDir
    // shortens.
    dialog.SetInitialDir(folder.Path() + "\\");
    std::string log;
    // InDialog() is read inside the handler, so the log tells both the order of the events and
    // whether the form was already hosted when OnShow came.
    dialog.OnShow = [&](TObject*) { log += dialog.InDialog() ? "show;" : "show outside;"; };
    dialog.OnClose = [&](TObject*) { log += "close;"; };
    bool hosted = false;
    std::string caption;
    std::string okText;
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        hosted = Inside(pick->Note().Handle(), window) && IsWindowVisible(pick->Note().Handle());
        caption = system.Caption();
        okText = system.Text(IDOK);
        // Comes last, since it accepts the file and closes the dialog; the texts above must be
        // read while the window exists.
        AnswerFileName(path)(window);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(hosted);
    EXPECT_EQ(caption, "Pick a file");
    EXPECT_EQ(okText, "&Open");
    EXPECT_TRUE(SameText(dialog.FileName(), path)) << dialog.FileName();
    ASSERT_EQ(dialog.Files().Count(), 1);
    // A single choice is listed as well, and as the same text as FileName.
    EXPECT_EQ(dialog.Files()[0], dialog.FileName());
    EXPECT_EQ(log, "show;close;");
    EXPECT_EQ(dialog.Handle(), nullptr);
    // Back in its own frame, hidden and away.
    EXPECT_EQ(pick->BorderStyle(), TFormBorderStyle::bsSizeable);
    EXPECT_FALSE(pick->Visible());
    EXPECT_EQ(pick->Left(), -2000);
    EXPECT_EQ(pick->Top(), -2000);
    EXPECT_EQ(pick->ClientWidth(), 660);
    EXPECT_EQ(pick->ClientHeight(), 330);
    // Hosting moves the form as a whole: the button has kept its parent throughout.
    EXPECT_EQ(pick->Note().Parent(), pick.get());
}

TEST_F(FormFileDialogTest, ACancelledRunKeepsTheNameAndListsNoFile) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    dialog.SetFileName("kept.txt");
    dialog.SetFilterIndex(2);
    const TModalAnswer answer(IDCANCEL);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "kept.txt");
    EXPECT_EQ(dialog.FilterIndex(), 2);
    // The list holds what was chosen, so the kept name must not turn up in it.
    EXPECT_EQ(dialog.Files().Count(), 0);
    EXPECT_EQ(pick->BorderStyle(), TFormBorderStyle::bsSizeable);
}

TEST_F(FormFileDialogTest, TheFormsCaptionAndTheButtonTextsReachTheOpenDialog) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    std::string caption;
    std::string okText;
    std::string cleared = "?";
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        // A null text is an empty one.
        SendMessageA(pick->Handle(), WM_SETTEXT, 0, 0);
        // Joins the dialog's title and the caption of the system's window, so both must be empty
        // to give a lone bar. The starting value of a question mark shows whether this line ran at
        // all.
        cleared = dialog.Title() + "|" + system.Caption();
        // Set on the form, yet expected on the system's window and in Title(): while the dialog is
        // open the form's caption is passed on at once.
        pick->SetCaption("Choose the notes");
        dialog.SetOkButtonCaption("&Take");
        caption = system.Caption();
        okText = system.Text(IDOK);
        system.Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(cleared, "|");
    EXPECT_EQ(caption, "Choose the notes");
    EXPECT_EQ(dialog.Title(), "Choose the notes");
    EXPECT_EQ(okText, "&Take");
}

TEST_F(FormFileDialogTest, HidingTheFormClosesTheDialogAsACancel) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    bool stillShown = false;
    const TModalAnswer answer([&](HWND) {
        // There is no press of Cancel in this callback: hiding the form is itself what must end
        // the dialog.
        pick->Hide();
        // Hiding only asks the dialog to close, so the form still counts as visible here and is
        // hidden once Execute has returned.
        stillShown = pick->Visible();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(pick->Visible());
}

TEST_F(FormFileDialogTest, MovingTheFormMovesTheDialog) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    RECT moved{};
    TPoint formAt;
    const TModalAnswer answer([&](HWND window) {
        // The form is hosted, but its position is taken as one on the screen: the whole dialog
        // moves there, so its window and not the form's offset inside it becomes 37.
        pick->SetLeft(37);
        GetWindowRect(window, &moved);
        RECT inner{};
        GetWindowRect(pick->Handle(), &inner);
        POINT origin{0, 0};
        ClientToScreen(dialog.Handle(), &origin);
        // The form's corner measured from the dialog's client corner. It must stay 0, 0, or the
        // form would have moved inside the dialog as well.
        formAt = {inner.left - origin.x, inner.top - origin.y};
        TSystemDialog(window).Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(moved.left, 37);
    EXPECT_EQ(formAt, TPoint(0, 0));
}

TEST_F(FormFileDialogTest, ResizingTheFormWhenItIsShownResizesTheDialog) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    // The change comes while the dialog is still being set up, so it must survive the sizing that
    // belongs to the opening.
    dialog.OnShow = [&](TObject*) { pick->SetWidth(800); };
    RECT outer{};
    RECT client{};
    RECT form{};
    const TModalAnswer answer([&](HWND window) {
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        GetWindowRect(pick->Handle(), &form);
        TSystemDialog(window).Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    // The dialog takes the new outer width and keeps the form's client height.
    EXPECT_EQ(outer.right - outer.left, 800);
    EXPECT_EQ(client.bottom, 330);
    // The form fills the client area, so it ends up narrower than 800 by the dialog's borders.
    EXPECT_EQ(form.right - form.left, client.right);
    EXPECT_EQ(form.bottom - form.top, 330);
}

TEST_F(FormFileDialogTest, ARefusedFileKeepsTheDialogOpen) {
    const TTempFolder folder;
    const std::string path = folder.Write("notes.txt", "x");
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    int asked = 0;
    // Refuses the first time, when asked becomes 1, and agrees the second time.
    dialog.OnFileOK = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    const TModalAnswer answer([&](HWND window) {
        AnswerFileName(path)(window);
        // The first OK, sent by AnswerFileName, is refused, and the name is still in its field for
        // this second one. Had the refusal closed the dialog, asked would have stayed at 1.
        TSystemDialog(window).Press(IDOK);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(asked, 2);
}

TEST_F(FormFileDialogTest, HidesTheControlsLeftOutOfVisibleControls) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    using enum TRYXVisibleControls;
    dialog.SetVisibleControls(dialog.VisibleControls().Without(ccFileTypeComboBox).Without(ccFileTypeLabel));
    bool typeShown = true;
    bool nameShown = false;
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        typeShown = system.IsShown(cmb1);
        // The name field is looked at too, so that hiding every control would not pass.
        nameShown = system.IsShown(edt1);
        system.Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_FALSE(typeShown);
    EXPECT_TRUE(nameShown);
}

TEST_F(FormFileDialogTest, WhileOpenItTellsItsFolderToolBarAndTypedNames) {
    const TTempFolder folder;
    folder.Write("a.txt", "a");
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    dialog.SetOptions(dialog.Options().With(TRYXFormOpenOption::ofAllowMultiSelect));
    dialog.SetInitialDir(folder.Path());
    std::string shownFolder;
    bool hasToolBar = false;
    TRect placeholder;
    std::vector<std::string> typed;
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        // The folder, the tool bar and the placeholder's place are asked from the open window, so
        // they have to be read in here. After the run GetDirectory() gives an empty text.
        shownFolder = dialog.GetDirectory();
        hasToolBar = dialog.GetToolBarHandle() != nullptr;
        placeholder = dialog.GetStaticRect();
        SetWindowTextA(system.Item(edt1), R"("a.txt" "b" "c.txt")");
        // While the dialog is open, Files() reads the names from the field as typed. The single
        // letter is left out, and c.txt is listed although no such file was written: nothing
        // checks here that it exists.
        for (const std::string& file : dialog.Files()) typed.push_back(file);
        system.Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(SameText(shownFolder, folder.Path())) << shownFolder;
    EXPECT_TRUE(hasToolBar);
    EXPECT_FALSE(placeholder.Empty());
    ASSERT_EQ(typed.size(), 2U);
    EXPECT_TRUE(SameText(typed[0], folder.Path("a.txt"))) << typed[0];
    EXPECT_TRUE(SameText(typed[1], folder.Path("c.txt"))) << typed[1];
    EXPECT_EQ(dialog.GetDirectory(), "");
}

TEST_F(FormFileDialogTest, AnExceptionFromTheDialogStillGivesTheFormBack) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    HWND active = GetActiveWindow();
    bool enabledDuring = true;
    // Throws where the system's dialog would run, after the form has been prepared for hosting, so
    // all that was prepared must be undone on the way out.
    const TFakeCall<decltype(GetOpenFileNameA)> failing("GetOpenFileNameA", [&](LPOPENFILENAMEA) -> BOOL {
        // Looks at the test's main form: it must be disabled during the run, as for any modal
        // dialog, and enabled again afterwards.
        enabledDuring = IsWindowEnabled(Form().Handle()) != FALSE;
        throw EInvalidOperation("the dialog failed");
    });
    EXPECT_THROW(dialog.Execute(), EInvalidOperation);
    // The second run shows that the first left no state behind that would block another.
    EXPECT_THROW(dialog.Execute(), EInvalidOperation);
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
    EXPECT_EQ(GetActiveWindow(), active);
    EXPECT_EQ(pick->BorderStyle(), TFormBorderStyle::bsSizeable);
    EXPECT_EQ(pick->ClientWidth(), 660);
    EXPECT_EQ(pick->ClientHeight(), 330);
    EXPECT_FALSE(pick->Visible());
    EXPECT_EQ(pick->Left(), -2000);
}

TEST_F(FormFileDialogTest, AnExceptionFromOnShowOrOnCloseIsReportedAndTheDialogGoesOn) {
    const TTempFolder folder;
    const std::string path = folder.Write("notes.txt", "x");
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    // Both handlers are called while the system's dialog is running, and an exception must not
    // pass through its code. It is caught and reported instead, unlike the one in the test above,
    // which comes out of Execute.
    dialog.OnShow = [](TObject*) { throw EInvalidOperation("not shown"); };
    dialog.OnClose = [](TObject*) { throw EInvalidOperation("not closed"); };
    RECT placed{};
    const TModalAnswer answer([&](HWND window) {
        GetWindowRect(window, &placed);
        AnswerFileName(path)(window);
    });
    bool chosen = false;
    // ReportedErrors returns the texts of the errors, so the result of Execute is carried out
    // through chosen.
    const std::string errors = ReportedErrors([&] { chosen = dialog.Execute(); });
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(SameText(dialog.FileName(), path)) << dialog.FileName();
    EXPECT_NE(errors.find("not shown"), std::string::npos) << errors;
    EXPECT_NE(errors.find("not closed"), std::string::npos) << errors;
    // The system still centres the dialog once it is ready: a third of the free height above it.
    EXPECT_EQ(placed.left, (GetSystemMetrics(SM_CXSCREEN) - (placed.right - placed.left)) / 2);
    // With 768 pixels of screen and a dialog 468 high, 300 are free and the top is at 100. The
    // failed OnShow must not keep the dialog from being placed this way.
    EXPECT_EQ(placed.top, (GetSystemMetrics(SM_CYSCREEN) - (placed.bottom - placed.top)) / 3);
    EXPECT_EQ(pick->ClientWidth(), 660);
    EXPECT_EQ(pick->BorderStyle(), TFormBorderStyle::bsSizeable);
}

TEST_F(FormFileDialogTest, GivesTheFilterAsPairsOfZeroEndedTextsAndAnEmptyOne) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    std::string filter;
    const TFakeCall<decltype(GetOpenFileNameA)> fake("GetOpenFileNameA", [&](LPOPENFILENAMEA request) -> BOOL {
        // The filter is a run of zero-ended texts closed by an empty one. The loop steps over each
        // text and its zero and stops at the empty one.
        const char* end = request->lpstrFilter;
        while (*end) end += std::strlen(end) + 1;
        // One past end takes in the closing zero too, which makes 6 + 6 + 10 + 4 + 1 = 27
        // characters. The text is copied because the request is only there during the call.
        filter.assign(request->lpstrFilter, end + 1);
        return FALSE;
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(filter, std::string("Texts\0*.txt\0All files\0*.*\0\0", 27));
}

TEST_F(FormFileDialogTest, AMaximizedFormIsHostedAsANormalOneAndTheCloseBoxCancels) {
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    pick->SetWindowState(TWindowState::wsMaximized);
    // Starts as maximized so that the check below fails unless the callback ran and saw a normal
    // window.
    TWindowState hostedAs = TWindowState::wsMaximized;
    RECT client{};
    RECT form{};
    const TModalAnswer answer([&](HWND window) {
        hostedAs = pick->WindowState();
        GetClientRect(window, &client);
        GetWindowRect(pick->Handle(), &form);
        // The same message that a click on the close box leads to. It must end the run as a cancel
        // and give the form back, without any button being pressed.
        SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(hostedAs, TWindowState::wsNormal);
    EXPECT_EQ(form.right - form.left, client.right);
    EXPECT_EQ(form.bottom - form.top, client.bottom);
    EXPECT_EQ(dialog.Handle(), nullptr);
    EXPECT_FALSE(pick->Visible());
    EXPECT_EQ(pick->BorderStyle(), TFormBorderStyle::bsSizeable);
}

TEST_F(FormFileDialogTest, TellsOfItsFolderAndOfAnotherType) {
    const TTempFolder folder;
    const std::string path = folder.Write("notes.txt", "x");
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    dialog.SetInitialDir(folder.Path());
    std::vector<std::string> folders;
    std::vector<int> types;
    dialog.OnFolderChange = [&](TObject*) { folders.push_back(dialog.GetDirectory()); };
    // The index is read inside the handler, so it must already be the new one when the change is
    // told.
    dialog.OnTypeChange = [&](TObject*) { types.push_back(dialog.FilterIndex()); };
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        system.Choose(cmb1, "All files");
        AnswerFileName(path)(window);
    });
    ASSERT_TRUE(dialog.Execute());
    ASSERT_FALSE(folders.empty());
    // Only the first folder is checked, which has to be the one the dialog started in; accepting
    // the file may bring further notices.
    EXPECT_TRUE(SameText(folders.front(), folder.Path())) << folders.front();
    // All files is the second pair of the filter, and the index counts from 1. The single entry
    // also shows that the type shown at the start is not told as a change.
    EXPECT_EQ(types, std::vector<int>{2});
    EXPECT_EQ(dialog.FilterIndex(), 2);
}

TEST_F(FormFileDialogTest, ChoosingSeveralFilesListsEachWithItsFolder) {
    const TTempFolder folder;
    folder.Write("a.txt", "a");
    folder.Write("c.txt", "c");
    const auto pick = Create<TPickForm>();
    TRYXFormOpenDialog& dialog = pick->Dialog();
    dialog.SetOptions(dialog.Options().With(TRYXFormOpenOption::ofAllowMultiSelect));
    dialog.SetInitialDir(folder.Path());
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        // The names are typed without a folder, and the closed dialog must list each of them with
        // it, in the order typed.
        system.SetText(edt1, R"("a.txt" "c.txt")");
        system.Press(IDOK);
    });
    ASSERT_TRUE(dialog.Execute());
    ASSERT_EQ(dialog.Files().Count(), 2);
    EXPECT_TRUE(SameText(dialog.Files()[0], folder.Path("a.txt"))) << dialog.Files()[0];
    EXPECT_TRUE(SameText(dialog.Files()[1], folder.Path("c.txt"))) << dialog.Files()[1];
}

TEST_F(FormFileDialogTest, ASaveDialogTakesATypedName) {
    const TTempFolder folder;
    auto form = Create<TForm>();
    form->SetClientSize({640, 320});
    // A border other than that of the form used above, so that giving back a fixed bsSizeable
    // would be noticed.
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    auto& dialog = form->Make<TRYXFormSaveDialog>();
    dialog.SetParent(form.get());
    dialog.SetDefaultExt("txt");
    // The typed name has no extension and its file does not exist, which a save dialog must
    // accept. The default extension is given without a dot and added with one: letter becomes
    // letter.txt.
    const TModalAnswer answer(AnswerFileName(folder.Path("letter")));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(SameText(dialog.FileName(), folder.Path("letter.txt"))) << dialog.FileName();
    EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsDialog);
}

}  // namespace
}  // namespace ryx::test
