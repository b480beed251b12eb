// The editor of examples/editor, run as a user would: the File menu, the open and save dialogs, typing, and the
// question before a change is lost.
#include "editor_form.h"

#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/menu_item.h>

#include "forms/dialogs/box.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Clicks the button of that caption in the message box.
std::function<void(HWND)> Press(std::string caption) {
    return [caption = std::move(caption)](HWND window) { Click(*Captioned<TControl>(BoxOf(window), caption)); };
}

class Editor : public testing::Test {
protected:
    Editor() {
        // The editor keeps its place on the screen in the application's settings, here a file of the test's own.
        TRYXIniCtrl& settings = RYXApplication().IniCtrl();
        kept_ = {settings.Target(), settings.IniFile(), settings.IniPrefix()};
        settings.SetTarget(TRYXIniTarget::itIniFile);
        settings.SetIniPrefix(TRYXPathPrefix::ppFixed);
        settings.SetIniFile(Folder.Path("editor.ini"));
        Folder.Write("notes.txt", "one\r\ntwo\r\n");
        editor_ = Create<TEditorForm>();
        editor_->Show();
        Pump();
    }

    ~Editor() override {
        editor_.reset();
        TRYXIniCtrl& settings = RYXApplication().IniCtrl();
        settings.SetTarget(kept_.Target);
        settings.SetIniFile(kept_.IniFile);
        settings.SetIniPrefix(kept_.IniPrefix);
    }

    TRYXMemo& Memo() { return editor_->Component<TRYXMemo>("Memo"); }

    /// Clicks into the memo and types at the start of its text, as the user does.
    void Type(std::string_view text) {
        Click(Memo());
        TypeKeys({VK_CONTROL, VK_HOME});
        TypeText(text);
    }

    void Choose(const char* item) { editor_->Component<TMenuItem>(item).Click(); }

    /// Opens notes.txt through the File menu and its dialog.
    void OpenNotes() {
        const TModalAnswer answer(AnswerFileName(Folder.Path("notes.txt")));
        Choose("OpenItem");
        Pump();
    }

    TTempFolder Folder;
    std::unique_ptr<TEditorForm> editor_;

private:
    struct TKept {
        TRYXIniTarget Target;
        std::string IniFile;
        TRYXPathPrefix IniPrefix;
    } kept_;
};

TEST_F(Editor, OpensAFileFromItsMenuAndSavesWhatIsTyped) {
    OpenNotes();
    EXPECT_EQ(Memo().Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(editor_->Caption(), "notes.txt - Editor");

    Type("zero ");
    Choose("SaveItem");
    EXPECT_EQ(Folder.Read("notes.txt"), "zero one\r\ntwo\r\n");
    EXPECT_FALSE(Memo().Modified());
}

TEST_F(Editor, SavesANewTextUnderTheNameGiven) {
    Type("fresh");
    const TModalAnswer answer(AnswerFileName(Folder.Path("fresh")));
    Choose("SaveItem");
    EXPECT_EQ(Folder.Read("fresh.txt"), "fresh");
    EXPECT_EQ(editor_->Caption(), "fresh.txt - Editor");
}

TEST_F(Editor, AsksBeforeAChangeIsLost) {
    OpenNotes();
    Type("x");
    {
        // Cancel: the editor stays open, with the change.
        const TModalAnswer answer(Press("Cancel"));
        editor_->Close();
        Pump();
    }
    EXPECT_TRUE(editor_->Visible());
    EXPECT_TRUE(Memo().Modified());
    {
        // Yes: the change is saved before the editor closes.
        const TModalAnswer answer(Press("&Yes"));
        editor_->Close();
        Pump();
    }
    EXPECT_FALSE(editor_->Visible());
    EXPECT_EQ(Folder.Read("notes.txt"), "xone\r\ntwo\r\n");
}

TEST_F(Editor, TellsWhyAFileCannotBeOpened) {
    bool told = false;
    {
        const TModalAnswer answer([&told](HWND window) {
            told = true;
            Click(*Captioned<TControl>(BoxOf(window), "OK"));
        });
        EXPECT_FALSE(editor_->OpenFile(Folder.Path("missing.txt")));
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(editor_->FileName(), "");
    EXPECT_EQ(editor_->Caption(), "Untitled - Editor");
}

}  // namespace
}  // namespace ryx::test
