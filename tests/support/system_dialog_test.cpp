// The answers of the test bed to the dialogs of the system, each shown on the system's own call with a hook.

#include "support/system_dialog.h"

#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/color_dialog.h>

#include "support/test_bed.h"

#include <array>
#include <cstring>

#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

namespace ryx::test {
namespace {

using SystemDialogTest = TFormTest;

TEST_F(SystemDialogTest, ReadsAMessageBoxAndPressesItsButtonsById) {
    for (const int reply : {IDYES, IDNO, IDCANCEL}) {
        std::string text;
        // Set up before the call, because MessageBoxA returns only once the box is closed. The
        // text is copied out, as the box's controls are gone by then.
        const TModalAnswer answer([&](HWND window) {
            const TSystemDialog box(window);
            text = box.Text(TSystemDialog::kMessageBoxText);
            EXPECT_TRUE(box.IsEnabled(IDNO));
            box.Press(reply);
        });
        EXPECT_EQ(MessageBoxA(Form().Handle(), "Save the changes?", "Notes", MB_YESNOCANCEL), reply);
        EXPECT_EQ(answer.Caption(), "Notes");
        EXPECT_EQ(text, "Save the changes?");
    }
}

TEST_F(SystemDialogTest, AnswersTheColourDialog) {
    auto& dialog = Make<TColorDialog>();
    dialog.SetColor(clBlue);
    int shown = 0;
    dialog.OnShow = [&](TObject*) { shown += dialog.Handle() != nullptr; };
    // The three bytes differ, so swapped channels would show. A COLORREF keeps red lowest: 0x56,
    // 0x34 and 0x12 are typed as 86, 52 and 18.
    const TModalAnswer answer(AnswerColor(TColor(0x123456)));
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), TColor(0x123456));
    EXPECT_EQ(shown, 1);
}

/// What a hook has seen of its dialog.
struct THookLog {
    std::string Entries;
};

// The hooks are plain functions without a context of their own, so they reach the running test's
// log through this. It must be set before the dialog opens.
THookLog* hookLog = nullptr;

UINT_PTR CALLBACK FontHook(HWND window, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_INITDIALOG) hookLog->Entries += "init " + TSystemDialog(window).Caption() + ";";
    if (msg == WM_DESTROY) hookLog->Entries += "destroy;";
    // Zero leaves the message to the dialog's own procedure.
    return 0;
}

TEST_F(SystemDialogTest, AnswersTheFontDialog) {
    THookLog log;
    hookLog = &log;
    LOGFONTA font{};
    // The dialog starts from this font, so finding Arial in it afterwards shows that the answer
    // took effect.
    std::strcpy(font.lfFaceName, "Tahoma");
    font.lfHeight = -11;
    CHOOSEFONTA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Form().Handle();
    request.lpLogFont = &font;
    request.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
    request.lpfnHook = &FontHook;
    std::vector<std::string> faces;
    const TModalAnswer answer([&](HWND window) {
        // The faces are read while the dialog is still open; the answer's OK is only posted and
        // closes it later.
        faces = TSystemDialog(window).Items(cmb1);
        AnswerFont("Arial", 20)(window);
    });
    EXPECT_TRUE(ChooseFontA(&request));
    hookLog = nullptr;
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // In tenths of a point, so 20 points are 200.
    EXPECT_EQ(request.iPointSize, 200);
    EXPECT_EQ(log.Entries, "init Font;destroy;");
    EXPECT_NE(std::ranges::find(faces, "Tahoma"), faces.end());
}

int CALLBACK FolderHook(HWND, UINT msg, LPARAM lParam, LPARAM) {
    if (msg == BFFM_INITIALIZED) hookLog->Entries += "initialized;";
    if (msg == BFFM_SELCHANGED) {
        std::array<char, MAX_PATH> path{};
        // With BFFM_SELCHANGED, lParam is the item list of the newly selected folder.
        SHGetPathFromIDListA(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path.data());
        hookLog->Entries += std::string("selected ") + path.data() + ";";
    }
    return 0;
}

// A folder that no other test changes while the browser shows it, as the browser follows changes in its tree.
std::string SystemFolder() {
    std::array<char, MAX_PATH> folder{};
    GetSystemDirectoryA(folder.data(), folder.size());
    return folder.data();
}

TEST_F(SystemDialogTest, AnswersTheFolderBrowser) {
    const std::string folder = SystemFolder();
    THookLog log;
    hookLog = &log;
    std::array<char, MAX_PATH> name{};
    BROWSEINFOA request{};
    request.hwndOwner = Form().Handle();
    request.pszDisplayName = name.data();
    request.lpszTitle = "Where to?";
    request.ulFlags = BIF_RETURNONLYFSDIRS;
    request.lpfn = &FolderHook;
    const TModalAnswer answer(AnswerFolder(folder));
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&request);
    // Cleared before the assertion below, which leaves the test on failure and would keep a
    // pointer to a log that no longer exists.
    hookLog = nullptr;
    ASSERT_NE(chosen, nullptr);
    std::array<char, MAX_PATH> path{};
    EXPECT_TRUE(SHGetPathFromIDListA(chosen, path.data()));
    // The caller owns the returned item list, and it is freed only after its path has been read.
    CoTaskMemFree(chosen);
    EXPECT_TRUE(SameText(path.data(), folder)) << path.data();
    EXPECT_NE(log.Entries.find("initialized;"), std::string::npos) << log.Entries;
    // The log is searched and not compared whole, because the answer selects each folder from the
    // drive down and each selection may add an entry. The shell's own spelling of the path is
    // used, as this search heeds case.
    EXPECT_NE(log.Entries.find("selected " + std::string(path.data()) + ";"), std::string::npos) << log.Entries;
}

}  // namespace
}  // namespace ryx::test
