/*
 * Runs the directory dialog on a temporary folder and checks the path it returns, the folders it
 * makes and what its form shows. The path goes in through SetPath or GetDir's argument, the
 * answers work the open form, and a confirmed path comes back in upper case, while a refused one
 * stays as it was. The list and the drive box belong to the open form, so they are read inside the
 * answer. Where the form opens a second window, a second answer is made after the first and before
 * Execute.
 */
#include <ryx/forms/dialogs/directory_dialog.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/drive_combo_box.h>
#include <ryx/platform/ui/label.h>

#include "support/test_bed.h"

#include "box.h"

namespace ryx::test {
namespace {

class DirectoryDialog : public TFormTest {
protected:
    TRYXDirDlg& Dialog = Make<TRYXDirDlg>();
    TTempFolder Folder;
};

TEST_F(DirectoryDialog, GetDirGivesTheStartFolderInUpperCaseWhenConfirmed) {
    CreateDirectoryA(Folder.Path("notes").c_str(), nullptr);
    // Serves as both input and output: GetDir opens at this folder and writes the chosen one back.
    std::string dir = Folder.Path("notes");
    std::string opened;
    const TModalAnswer answer([&](HWND window) {
        opened = Dialog.DirectoryList()->Directory();
        Click(*Captioned(BoxOf(window), "OK"));
    });
    Dialog.GetDir("Where to?", dir);
    EXPECT_EQ(answer.Caption(), "Where to?");
    EXPECT_EQ(opened, Folder.Path("notes"));
    EXPECT_EQ(dir, UpperCase(Folder.Path("notes")));
    EXPECT_EQ(Dialog.DirectoryList(), nullptr);
}

TEST_F(DirectoryDialog, CancelEscAndClosingLeaveThePath) {
    const std::function<void(HWND)> refusals[] = {
        [](HWND window) { Click(*Captioned(BoxOf(window), "Cancel")); },
        [](HWND) { TypeKey(VK_ESCAPE); },
        [](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); },
    };
    for (const auto& refusal : refusals) {
        Dialog.SetPath(Folder.Path());
        const TModalAnswer answer(refusal);
        EXPECT_FALSE(Dialog.Execute());
        EXPECT_EQ(answer.Caption(), "Select Path...");
        // The path keeps the case it was set with, as only confirming turns it to upper case.
        EXPECT_EQ(Dialog.Path(), Folder.Path());
    }
}

TEST_F(DirectoryDialog, TheNewFolderButtonMakesAFolderAndOpensIt) {
    const std::string deep = Folder.Path(R"(one\two\three\four\five\six)");
    // Writing a file at the bottom puts the whole chain of folders on disk, so the dialog has a
    // real folder to open and the prompt a path long enough to be shortened.
    Folder.Write(R"(one\two\three\four\five\six\file.txt)", "");
    Dialog.SetPath(deep);
    Dialog.SetAllowNewDir(true);
    std::string prompt;
    const TModalAnswer answer([&](HWND window) {
        TButton* newFolder = Captioned(BoxOf(window), "&New Folder");
        EXPECT_TRUE(newFolder->Visible());
        Click(*newFolder);
        // Lets the name query open and be answered before OK is clicked; otherwise the dialog
        // could close without the new folder.
        Pump();
        Click(*Captioned(BoxOf(window), "OK"));
    });
    // Answers the query that the first answer's click opens, so it has to be waiting before
    // Execute starts.
    const TModalAnswer query([&](HWND window) {
        prompt = ControlsOf<TLabel>(BoxOf(window)).front()->Caption();
        TypeText("Drafts");
        TypeKey(VK_RETURN);
    });
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(query.Caption(), "New Folder");
    // 36 characters keep the drive, the five folders nearest and the name; the temporary folder above them goes.
    EXPECT_EQ(prompt, "Name: (" + Folder.Path().substr(0, 2) + R"(\...\one\two\three\four\five\six))");
    EXPECT_TRUE(DirectoryExists(deep + "\\Drafts"));
    // Nobody selects the new folder by hand, so this path shows that the dialog moved into it.
    EXPECT_EQ(Dialog.Path(), UpperCase(deep + "\\Drafts"));
}

TEST_F(DirectoryDialog, ChoosingAnotherDriveMovesTheTreeToThatDrivesFolder) {
    Dialog.SetPath(Folder.Path());
    std::string opened;
    const TModalAnswer answer([&](HWND window) {
        // The key goes to the focused control, so the drive box needs the focus first. The test
        // needs a drive Z: to be present.
        Dialog.DriveBox()->SetFocus();
        TypeKey('Z');
        Pump();
        opened = Dialog.DirectoryList()->Directory();
        Click(*Captioned(BoxOf(window), "OK"));
    });
    EXPECT_TRUE(Dialog.Execute());
    // Only the drive is fixed here, because the folder opened on it depends on the machine.
    EXPECT_EQ(opened.substr(0, 2), "Z:");
    EXPECT_EQ(Dialog.Path(), UpperCase(opened));
}

TEST_F(DirectoryDialog, AFolderThatCannotBeMadeIsReportedAndTheDialogStaysOpen) {
    // A folder of this name already stands there, so making it again from the query must fail.
    CreateDirectoryA(Folder.Path("taken").c_str(), nullptr);
    Dialog.SetPath(Folder.Path());
    Dialog.SetAllowNewDir(true);
    for (const bool handled : {true, false}) {
        // With a handler the failure goes to the event alone; without one the dialog shows a
        // warning of its own.
        Dialog.OnFolderError = handled ? TNotifyEvent(Log.Handler("folder error")) : TNotifyEvent();
        const TModalAnswer answer([&](HWND window) {
            Click(*Captioned(BoxOf(window), "&New Folder"));
            Pump();
            EXPECT_TRUE(IsWindowVisible(window));
            TypeKey(VK_ESCAPE);
        });
        const TModalAnswer query([](HWND) {
            TypeText("taken");
            TypeKey(VK_RETURN);
        });
        // Made only for the pass that shows the warning, and after the other two answers because
        // that window opens last.
        std::optional<TModalAnswer> warning;
        if (!handled) warning.emplace(VK_RETURN);
        EXPECT_FALSE(Dialog.Execute());
        if (warning) {
            EXPECT_EQ(warning->Caption(), "Warning");
        }
    }
    // One entry for two passes: the event fired only while its handler was set.
    EXPECT_EQ(Log.Take(), "folder error");
}

TEST_F(DirectoryDialog, TheOptionsShowTheLabelAndTheButtonAndTheHintsFollowTheirOrder) {
    Dialog.SetPath(Folder.Path());
    Dialog.SetHints(TStringList{"ok", "custom", "cancel", "list", "drive", "new"});
    for (const bool on : {false, true}) {
        Dialog.SetAllowNewDir(on);
        Dialog.SetShowLabelDir(on);
        // Both start as the opposite of what is expected, so an answer that never ran would fail
        // the checks.
        bool buttonShows = !on;
        bool labelShows = !on;
        std::vector<std::string> hints;
        const TModalAnswer answer([&](HWND window) {
            TForm& box = BoxOf(window);
            buttonShows = Captioned(box, "&New Folder")->Visible();
            labelShows = Dialog.DirectoryList()->DirLabel()->Visible();
            // No caption was set for the custom button, so it is found by its empty one. The hints
            // are collected in the order of the lines given to SetHints.
            for (const char* caption : {"OK", "", "Cancel"}) hints.push_back(Captioned(box, caption)->Hint());
            hints.push_back(Dialog.DirectoryList()->Hint());
            hints.push_back(Dialog.DriveBox()->Hint());
            hints.push_back(Captioned(box, "&New Folder")->Hint());
            TypeKey(VK_ESCAPE);
        });
        Dialog.Execute();
        EXPECT_EQ(buttonShows, on);
        EXPECT_EQ(labelShows, on);
        EXPECT_THAT(hints, testing::ElementsAre("ok", "custom", "cancel", "list", "drive", "new"));
    }
}

}  // namespace
}  // namespace ryx::test
