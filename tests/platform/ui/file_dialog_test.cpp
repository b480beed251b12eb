/*
 * Runs the system's own open and save dialogs and answers them from code. Execute does not return
 * until its dialog closes, so a test first sets up a TModalAnswer, whose function receives the
 * dialog's window and types into edt1, picks from cmb1 or presses buttons. Handlers log what they
 * see while the dialog is open, and the test reads the outcome from the component afterwards. The
 * fixture's folder holds a.txt and b.txt and both dialogs start there, which is why short names
 * come back as full paths.
 */
#include <ryx/platform/ui/file_dialog.h>

#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/color_dialog.h>

#include "support/test_bed.h"

#include <commctrl.h>
#include <dlgs.h>

namespace ryx::test {
namespace {

using enum TOpenOption;

/// The explorer's list of files in an open or save dialog.
HWND FileList(HWND window) {
    // Stays null when no list view is found. EnumChildWindows also walks the windows nested
    // deeper, so the list need not be a direct child of the dialog.
    HWND found = nullptr;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM result) {
            char name[32]{};
            GetClassNameA(child, name, sizeof name);
            if (_stricmp(name, WC_LISTVIEWA) != 0) return TRUE;
            *reinterpret_cast<HWND*>(result) = child;
            // Ends the walk, so the first list view found is the one returned.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

/// Selects the file of that name in the explorer's list, as a click on it would.
void SelectFile(HWND window, const char* name) {
    HWND list = FileList(window);
    // A failed ASSERT leaves only this function; the caller's answer goes on and still gets to
    // close the dialog.
    ASSERT_NE(list, nullptr);
    LVFINDINFOA find{};
    // Matches any item that begins with the given text, so "b" finds b.txt whether or not the list
    // shows extensions.
    find.flags = LVFI_PARTIAL;
    find.psz = name;
    const auto item =
        static_cast<int>(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    ASSERT_GE(item, 0) << name;
    LVITEMA state{};
    // Only the bits named in the mask change; the item's other states stay as they are.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state));
}

class FileDialogTest : public TFormTest {
protected:
    FileDialogTest() {
        Folder.Write("a.txt", "a");
        Folder.Write("b.txt", "b");
        Open.SetInitialDir(Folder.Path());
        Save.SetInitialDir(Folder.Path());
    }

    TTempFolder Folder;
    TOpenDialog& Open = Make<TOpenDialog>();
    TSaveDialog& Save = Make<TSaveDialog>();
};

TEST_F(FileDialogTest, OpensTheChosenFileAndTellsOfItsLife) {
    Open.SetFilter("Texts (*.txt)|*.txt|All files|*.*");
    Open.SetTitle("Load a text");
    Open.OnShow = [&](TObject*) {
        // The handle is good only while the dialog is open; after Execute it is null again, as
        // checked below.
        const TSystemDialog dialog(Open.Handle());
        Log.Add("show " + dialog.Caption() + ": " + dialog.Items(cmb1).at(0) + ", " + dialog.Items(cmb1).at(1));
    };
    Open.OnClose = Log.Handler("close");
    const TModalAnswer answer(AnswerFileName("a.txt"));
    EXPECT_TRUE(Open.Execute());
    EXPECT_EQ(Log.Take(), "show Load a text: Texts (*.txt), All files, close");
    EXPECT_EQ(Open.FileName(), Folder.Path("a.txt"));
    EXPECT_EQ(Open.Files().Text(), Folder.Path("a.txt") + "\r\n");
    // The index counts from 1, and each pair of description and pattern in the filter is one
    // entry.
    EXPECT_EQ(Open.FilterIndex(), 1);
    EXPECT_EQ(Open.Handle(), nullptr);
    // The owner is disabled while a modal dialog runs and must be usable again afterwards.
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
}

TEST_F(FileDialogTest, TheOldStyleDialogOpensAFileToo) {
    Open.SetOptions({ofOldStyleDialog, ofFileMustExist});
    // The list box lst1 belongs to the old template, so finding it proves which style was opened.
    Open.OnShow = [&](TObject*) { Log.Add(TSystemDialog(Open.Handle()).Has(lst1) ? "show with its list" : "show"); };
    Open.OnClose = Log.Handler("close");
    const TModalAnswer answer(AnswerFileName("b.txt"));
    EXPECT_TRUE(Open.Execute());
    EXPECT_EQ(Log.Take(), "show with its list, close");
    EXPECT_TRUE(SameText(Open.FileName(), Folder.Path("b.txt"))) << Open.FileName();
}

TEST_F(FileDialogTest, ListsSeveralFilesWithTheirFolder) {
    Open.SetOptions({ofAllowMultiSelect, ofFileMustExist});
    // Several names are typed in quotes with blanks between them. Their order is kept, and
    // FileName is the first of them.
    const TModalAnswer answer(AnswerFileName("\"b.txt\" \"a.txt\""));
    EXPECT_TRUE(Open.Execute());
    EXPECT_EQ(Open.Files().Text(), Folder.Path("b.txt") + "\r\n" + Folder.Path("a.txt") + "\r\n");
    EXPECT_EQ(Open.FileName(), Folder.Path("b.txt"));
}

TEST_F(FileDialogTest, ACancelledDialogKeepsTheNameAndChoosesNoFile) {
    {
        // This run leaves one entry in Files, so the count of 0 at the end shows that cancelling
        // clears it. The block ends this answer before the next one is set up.
        const TModalAnswer first(AnswerFileName("a.txt"));
        EXPECT_TRUE(Open.Execute());
    }
    const TModalAnswer answer([](HWND window) {
        TSystemDialog dialog(window);
        dialog.SetText(edt1, "b.txt");
        dialog.Press(IDCANCEL);
    });
    Open.SetFileName("old.txt");
    EXPECT_FALSE(Open.Execute());
    EXPECT_EQ(Open.FileName(), "old.txt");
    EXPECT_EQ(Open.Files().Count(), 0);
}

TEST_F(FileDialogTest, ChoosingAnotherTypeIsToldAndComesBack) {
    Open.SetFilter("Texts|*.txt|All files|*.*");
    // The index is already the new one when the event comes: "All files" is the second pair, hence
    // 2.
    Open.OnTypeChange = [&](TObject*) { Log.Add("type " + std::to_string(Open.FilterIndex())); };
    const TModalAnswer answer([](HWND window) {
        TSystemDialog dialog(window);
        dialog.Choose(cmb1, "All files");
        dialog.SetText(edt1, "a.txt");
        dialog.Press(IDOK);
    });
    EXPECT_TRUE(Open.Execute());
    EXPECT_EQ(Log.Take(), "type 2");
    EXPECT_EQ(Open.FilterIndex(), 2);
}

TEST_F(FileDialogTest, CanCloseRefusesAFileAndTheDialogStaysOpen) {
    int asked = 0;
    Open.OnCanClose = [&](TObject*, bool& canClose) {
        ++asked;
        // The choice is visible in FileName and Files before the dialog has closed, so a handler
        // can judge it.
        Log.Add((Open.Handle() ? "open: " : "closed: ") + Open.FileName() + " " + std::to_string(Open.Files().Count()));
        canClose = asked == 2;
    };
    const TModalAnswer answer([](HWND window) {
        TSystemDialog dialog(window);
        dialog.SetText(edt1, "a.txt");
        dialog.Press(IDOK);
        // This second press finds its button only because the refusal kept the dialog open. The
        // count in asked makes the second answer a yes.
        dialog.Press(IDOK);
    });
    EXPECT_TRUE(Open.Execute());
    EXPECT_EQ(asked, 2);
    const std::string seen = "open: " + Folder.Path("a.txt") + " 1";
    EXPECT_EQ(Log.Take(), seen + ", " + seen);
    EXPECT_EQ(Open.FileName(), Folder.Path("a.txt"));
}

TEST_F(FileDialogTest, ARefusedChoiceThenCancelledLeavesTheOldName) {
    Open.SetOptions({ofAllowMultiSelect, ofHideReadOnly});
    Open.OnCanClose = [&](TObject*, bool& canClose) {
        // During the question FileName is a.txt, the first of the two. The cancel that follows
        // must undo this: old.txt comes back and the list is emptied.
        Log.Add(Open.FileName() + "; " + Open.Files().Text());
        canClose = false;
    };
    const TModalAnswer answer([](HWND window) {
        TSystemDialog dialog(window);
        dialog.SetText(edt1, "\"a.txt\" \"b.txt\"");
        dialog.Press(IDOK);
        dialog.Press(IDCANCEL);
    });
    Open.SetFileName("old.txt");
    EXPECT_FALSE(Open.Execute());
    EXPECT_EQ(Log.Take(), Folder.Path("a.txt") + "; " + Folder.Path("a.txt") + "\r\n" + Folder.Path("b.txt") + "\r\n");
    EXPECT_EQ(Open.FileName(), "old.txt");
    EXPECT_EQ(Open.Files().Count(), 0);
}

TEST_F(FileDialogTest, ANameWithItsOwnDriveNeedsNoFolder) {
    Open.SetOptions({ofAllowMultiSelect, ofHideReadOnly});
    // The flag is left untouched, and the dialog closes with success, so it has to arrive as true.
    Open.OnCanClose = [&](TObject*, bool&) { Log.Add(Open.Files().Text()); };
    const TModalAnswer answer([](HWND window) {
        TSystemDialog dialog(window);
        // ofFileMustExist is not among the options, so D:\b.txt need not be there. It keeps its
        // path as typed, while a.txt gets the folder put in front.
        dialog.SetText(edt1, "\"a.txt\" \"D:\\b.txt\" \"C:\\\"");
        dialog.Press(IDOK);
    });
    EXPECT_TRUE(Open.Execute());
    // A drive's root alone is no file's name, and is taken as one in the folder.
    const std::string expected = Folder.Path("a.txt") + "\r\nD:\\b.txt\r\n" + Folder.Path("C:\\") + "\r\n";
    EXPECT_EQ(Log.Take(), expected);
    EXPECT_EQ(Open.Files().Text(), expected);
}

TEST_F(FileDialogTest, FolderAndSelectionChangesAreToldInTurn) {
    CreateDirectoryA(Folder.Path("sub").c_str(), nullptr);
    // The dialog opens in its folder with nothing chosen.
    const std::string kOpening = "folder, selection , ";
    const struct {
        const char* Name;
        std::function<void(HWND)> Action;
        std::string Expected;
    } cases[] = {
        {"a folder typed",
         [](HWND window) {
             // Confirming a folder's name opens that folder and leaves the dialog up, which is why
             // each case still needs the cancel in the loop below.
             TSystemDialog(window).SetText(edt1, "sub");
             TSystemDialog(window).Press(IDOK);
         },
         kOpening + "folder"},
        {"a file selected", [](HWND window) { SelectFile(window, "b"); }, kOpening + "selection b.txt"},
        {"a file selected, then a folder typed",
         [](HWND window) {
             SelectFile(window, "a");
             TSystemDialog(window).SetText(edt1, "sub");
             TSystemDialog(window).Press(IDOK);
         },
         kOpening + "selection a.txt, folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Open.OnFolderChange = Log.Handler("folder");
        Open.OnSelectionChange = [&](TObject*) {
            const std::string name = Open.FileName();
            // Cuts the folder off the front so that the expected strings can hold bare names; a
            // name without that prefix is logged as it is.
            Log.Add("selection " + (name.starts_with(Folder.Path("")) ? name.substr(Folder.Path("").size()) : name));
        };
        const TModalAnswer answer([&](HWND window) {
            c.Action(window);
            TSystemDialog(window).Press(IDCANCEL);
        });
        EXPECT_FALSE(Open.Execute());
        EXPECT_EQ(Log.Take(), c.Expected);
    }
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    // The extension is given with its dot, yet the name must not get two: "notes" becomes
    // notes.txt.
    Save.SetDefaultExt(".txt");
    {
        const TModalAnswer answer(AnswerFileName("notes"));
        EXPECT_TRUE(Save.Execute());
        EXPECT_EQ(Save.FileName(), Folder.Path("notes.txt"));
    }
    Save.SetOptions({ofOverwritePrompt, ofHideReadOnly});
    for (const int reply : {IDNO, IDYES}) {
        // Two windows need an answer here: this one serves the save dialog, the next one the
        // question that opens on top of it.
        const TModalAnswer name(AnswerFileName("a.txt"));
        const TModalAnswer question([reply](HWND box) {
            TSystemDialog(box).Press(reply);
            // Refused, the dialog stays open for another name.
            if (reply == IDNO) TSystemDialog(GetWindow(box, GW_OWNER)).Press(IDCANCEL);
        });
        EXPECT_EQ(Save.Execute(), reply == IDYES);
        // The word comes from the system's own message, so the check relies on Windows speaking
        // English.
        EXPECT_NE(question.Text().find("replace"), std::string::npos) << question.Text();
    }
}

TEST_F(FileDialogTest, AnExceptionOfAnEventIsReportedAndTheDialogGoesOn) {
    Open.OnShow = [](TObject*) { throw Exception("no show"); };
    // A check that fails by throwing keeps the dialog open, for the user to try again.
    int asked = 0;
    Open.OnCanClose = [&](TObject*, bool&) {
        // Only the first question throws. The second leaves the flag alone, and the dialog closes
        // with the file chosen.
        if (++asked == 1) throw Exception("no answer");
    };
    bool chosen = false;
    const std::string errors = ReportedErrors([&] {
        const TModalAnswer answer([](HWND window) {
            TSystemDialog dialog(window);
            dialog.SetText(edt1, "a.txt");
            dialog.Press(IDOK);
            dialog.Press(IDOK);
        });
        // Carries the result out of the function that ReportedErrors runs.
        chosen = Open.Execute();
    });
    EXPECT_EQ(errors, "no show, no answer");
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(chosen);
}

TEST_F(FileDialogTest, ADialogFreedFromItsEventClosesAsCancelled) {
    TCommonDialog* dialogs[] = {&Make<TOpenDialog>(), &Make<TSaveDialog>(), &Make<TColorDialog>()};
    for (TCommonDialog* dialog : dialogs) {
        // No answer is set up, since deleting the component has to close the window by itself.
        // Execute then returns false although its object is gone, so nothing after the loop may
        // use these pointers.
        dialog->OnShow = [dialog](TObject*) { delete dialog; };
        EXPECT_FALSE(dialog->Execute());
    }
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
}

TEST_F(FileDialogTest, HelpShowsItsTopicInBothStyles) {
    Open.SetHelpContext(7);
    Application().OnHelp = [this](UINT command, ULONG_PTR data, bool& callHelp) {
        Log.Add(std::to_string(command) + " " + std::to_string(data));
        callHelp = false;
    };
    // Both styles have to report the same command and the topic set above, 7.
    for (const TOpenOptions options : {TOpenOptions{ofShowHelp}, TOpenOptions{ofShowHelp, ofOldStyleDialog}}) {
        Open.SetOptions(options);
        const TModalAnswer answer([](HWND window) {
            TSystemDialog dialog(window);
            EXPECT_TRUE(dialog.IsShown(pshHelp));
            dialog.Press(pshHelp);
            dialog.Press(IDCANCEL);
        });
        EXPECT_FALSE(Open.Execute());
        EXPECT_EQ(Log.Take(), std::to_string(HELP_CONTEXT) + " 7");
    }
    // The application object outlives this test, and the handler holds the fixture's address, so
    // it must not stay behind.
    Application().OnHelp = nullptr;
}

}  // namespace
}  // namespace ryx::test
