// The shell's folder browser with a form of the program's own as its background.

#include <ryx/forms/common_dialogs/form_folder_dialog.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/button.h>

#include "support/round_trip.h"
#include "support/test_bed.h"

#include <array>
#include <stdexcept>

#include <shlobj.h>

namespace ryx::test {
namespace {

using enum TRYXFormFolderDialogOption;

class FormFolderDialogTest : public TFormTest {
protected:
    FormFolderDialogTest() {
        host_->SetCaption("Where to?");
        host_->SetClientSize({560, 420});
        note_.SetParent(host_.get());
        note_.SetBounds(420, 380, 120, 25);
        dialog_.SetParent(host_.get());
    }

    // A folder that no other test changes while the browser shows it.
    static std::string SystemFolder() {
        std::array<char, MAX_PATH> folder{};
        GetSystemDirectoryA(folder.data(), folder.size());
        return folder.data();
    }

    std::unique_ptr<TForm> host_ = Create<TForm>();
    TButton& note_ = host_->Make<TButton>();
    TRYXFormFolderDialog& dialog_ = host_->Make<TRYXFormFolderDialog>();
};

TEST_F(FormFolderDialogTest, HostsTheFormAndKeepsTheChosenFolder) {
    const std::string folder = SystemFolder();
    std::vector<std::string> changes;
    dialog_.OnChange = [&](TObject*) { changes.push_back(dialog_.Directory()); };
    bool hosted = false;
    const TModalAnswer answer([&](HWND window) {
        hosted = IsChild(window, note_.Handle()) && IsWindowVisible(note_.Handle());
        AnswerFolder(folder)(window);
    });
    ASSERT_TRUE(dialog_.Execute());
    EXPECT_TRUE(hosted);
    EXPECT_TRUE(SameText(dialog_.Directory(), folder)) << dialog_.Directory();
    EXPECT_TRUE(SameText(dialog_.SelectionPath(), folder));
    // The kept item list is the dialog's own: it still names the folder after the browser has gone.
    ASSERT_NE(dialog_.SelectionPIDL(), nullptr);
    std::array<char, MAX_PATH> path{};
    ASSERT_TRUE(SHGetPathFromIDListA(dialog_.SelectionPIDL(), path.data()));
    EXPECT_TRUE(SameText(path.data(), folder));
    // The shell names it as it likes: by its last part, or, as Wine does, by its whole path.
    EXPECT_NE(dialog_.DisplayName().find(folder.substr(folder.find_last_of('\\') + 1)), std::string::npos)
        << dialog_.DisplayName();
    ASSERT_FALSE(changes.empty());
    EXPECT_TRUE(SameText(changes.back(), folder));
    EXPECT_EQ(host_->BorderStyle(), TFormBorderStyle::bsSizeable);
    EXPECT_EQ(host_->Left(), -2000);
}

TEST_F(FormFolderDialogTest, StartsAtTheDirectoryAndKeepsItWhenCancelled) {
    const std::string folder = SystemFolder();
    dialog_.SetDirectory(folder);
    std::string shown;
    std::string status;
    std::string title;
    const TModalAnswer answer([&](HWND window) {
        shown = dialog_.Directory();
        status = dialog_.StatusText();
        dialog_.SetTitle("Pick the folder for the notes");
        title = TSystemDialog(window).Text(14146);
        TSystemDialog(window).Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog_.Execute());
    EXPECT_TRUE(SameText(shown, folder)) << shown;
    EXPECT_TRUE(SameText(status, folder)) << status;
    EXPECT_EQ(title, "Pick the folder for the notes");
    EXPECT_EQ(dialog_.Directory(), folder);
    EXPECT_EQ(dialog_.SelectionPIDL(), nullptr);
    EXPECT_EQ(dialog_.SelectionPath(), "");
}

TEST_F(FormFolderDialogTest, ANewRootDropsTheSelectionWithItsPath) {
    const TModalAnswer answer(AnswerFolder(SystemFolder()));
    ASSERT_TRUE(dialog_.Execute());
    ASSERT_FALSE(dialog_.SelectionPath().empty());
    dialog_.SetRootFolder(TRYXFormShellFolder::sfoMyComputer);
    EXPECT_EQ(dialog_.SelectionPIDL(), nullptr);
    EXPECT_EQ(dialog_.SelectionPath(), "");
}

TEST_F(FormFolderDialogTest, AnItemWithoutAPathDisablesOkAndClearsTheStatus) {
    int changes = 0;
    dialog_.OnChange = [&](TObject*) { ++changes; };
    bool okWithPath = false;
    std::string statusWithPath;
    bool okWithout = true;
    std::string statusWithout = "?";
    int changesWithout = -1;
    const TModalAnswer answer([&](HWND window) {
        const auto status = [window] {
            std::array<char, MAX_PATH> text{};
            GetWindowTextA(GetDlgItem(window, 14147), text.data(), static_cast<int>(text.size()));
            return std::string(text.data());
        };
        dialog_.SetSelectionPath(SystemFolder());
        Pump();
        okWithPath = IsWindowEnabled(GetDlgItem(window, IDOK)) != FALSE;
        statusWithPath = status();
        const int before = changes;
        // The computer, like the control panel, has no path; Wine's tree holds the computer.
        LPITEMIDLIST computer = nullptr;
        if (SUCCEEDED(SHGetSpecialFolderLocation(window, CSIDL_DRIVES, &computer))) {
            dialog_.SetSelectionPIDL(computer);
            CoTaskMemFree(computer);
        }
        Pump();
        okWithout = IsWindowEnabled(GetDlgItem(window, IDOK)) != FALSE;
        statusWithout = status();
        changesWithout = changes - before;
        TSystemDialog(window).Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog_.Execute());
    EXPECT_TRUE(okWithPath);
    EXPECT_TRUE(SameText(statusWithPath, SystemFolder())) << statusWithPath;
    EXPECT_FALSE(okWithout);  // Wine's browser disables it too, for folders of the file system only.
    EXPECT_EQ(statusWithout, "");
    EXPECT_EQ(changesWithout, 0);
}

TEST_F(FormFolderDialogTest, AnExceptionInOnChangeLeavesTheBrowserRunning) {
    dialog_.OnChange = [](TObject*) { throw std::runtime_error("refused"); };
    const TModalAnswer answer(AnswerFolder(SystemFolder()));
    EXPECT_TRUE(dialog_.Execute());
}

TEST_F(FormFolderDialogTest, OptionsForComputersAndPrintersDropThoseThatContradictThem) {
    const struct {
        TRYXFormFolderDialogOptions From, Set, Result;
    } cases[] = {
        {{bfFileSysDirsOnly},
         {bfFileSysDirsOnly, bfFileSysAncestors, bfBrowseForComputer, bfBrowseForPrinter},
         {bfBrowseForComputer}},
        {{bfFileSysDirsOnly},
         {bfFileSysDirsOnly, bfDontGoBelowDomain, bfFileSysAncestors, bfBrowseForPrinter, bfStatusText},
         {bfBrowseForPrinter, bfStatusText}},
        {{}, {bfShowPathInStatusArea}, {bfShowPathInStatusArea, bfStatusText}},
        {{bfBrowseForComputer}, {bfBrowseForComputer, bfFileSysDirsOnly}, {bfBrowseForComputer, bfFileSysDirsOnly}},
    };
    for (const auto& row : cases) {
        dialog_.SetOptions(row.From);
        dialog_.SetOptions(row.Set);
        EXPECT_EQ(dialog_.Options(), row.Result) << row.Set.Bits();
    }
    dialog_.SetRootFolder(TRYXFormShellFolder::sfoDesktop);
    dialog_.SetOptions({});
    dialog_.SetOptions({bfBrowseForComputer});
    EXPECT_EQ(dialog_.RootFolder(), TRYXFormShellFolder::sfoNetwork);
}

TEST_F(FormFolderDialogTest, AStoredRootSurvivesTheOptionsThatAreReadAfterIt) {
    dialog_.SetName("Folder");
    dialog_.SetOptions({bfBrowseForComputer});
    dialog_.SetRootFolder(TRYXFormShellFolder::sfoMyComputer);
    const auto copy = RoundTrip(*host_);
    auto& read = copy->Component<TRYXFormFolderDialog>("Folder");
    EXPECT_EQ(read.RootFolder(), TRYXFormShellFolder::sfoMyComputer);
    EXPECT_EQ(read.Options(), TRYXFormFolderDialogOptions{bfBrowseForComputer});
    // Once read, a newly included option for computers starts at the network again.
    read.SetOptions({});
    read.SetOptions({bfBrowseForComputer});
    EXPECT_EQ(read.RootFolder(), TRYXFormShellFolder::sfoNetwork);
}

}  // namespace
}  // namespace ryx::test
