#include <ryx/platform/ui/message_dialog.h>

#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TMsgDlgBtn;

/// The captions of the dialog's buttons from left to right, and its text.
struct TSeen {
    std::vector<std::string> Buttons;
    std::string Text;
};

TSeen Look(HWND window) {
    auto& dialog = dynamic_cast<TForm&>(*FindControl(window));
    std::vector<TButton*> buttons;
    TSeen seen;
    for (TControl* control : dialog.Controls()) {
        if (auto* button = dynamic_cast<TButton*>(control)) buttons.push_back(button);
        if (auto* label = dynamic_cast<TLabel*>(control)) seen.Text = label->Caption();
    }
    std::ranges::sort(buttons, {}, &TButton::Left);
    for (TButton* button : buttons) seen.Buttons.push_back(button->Caption());
    return seen;
}

TEST(MessageDlgTest, EnterAndEscPressTheButtonsThatStandForYesAndNo) {
    const std::vector<std::string> all = {"&Yes", "&No", "Cancel", "&All"};
    const struct {
        TMsgDlgButtons Buttons;
        int Key;
        std::vector<std::string> Seen;
        TModalResult Result;
    } cases[] = {
        {{mbAll, mbCancel, mbNo, mbYes}, VK_RETURN, all, mrYes},
        {{mbYes, mbNo, mbCancel, mbAll}, VK_ESCAPE, all, mrCancel},
        {{mbYes, mbNo}, VK_ESCAPE, {"&Yes", "&No"}, mrNo},
        {{mbCancel, mbOK}, VK_RETURN, {"OK", "Cancel"}, mrOk},
        {{mbRetry, mbAbort}, VK_RETURN, {"&Abort", "&Retry"}, mrAbort},
        {{}, VK_ESCAPE, {"OK"}, mrOk},
    };
    for (const auto& c : cases) {
        TSeen seen;
        TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            TypeKey(c.Key);
        });
        EXPECT_EQ(MessageDlg("Replace?", TMsgDlgType::mtConfirmation, c.Buttons), c.Result) << c.Seen.front();
        EXPECT_EQ(seen.Buttons, c.Seen);
        EXPECT_EQ(seen.Text, "Replace?");
        EXPECT_EQ(answer.Caption(), "Confirm");
    }
}

TEST(MessageDlgTest, AClickOnAllGivesAll) {
    TModalAnswer answer([](HWND window) {
        auto& dialog = dynamic_cast<TForm&>(*FindControl(window));
        for (TControl* control : dialog.Controls()) {
            if (control->Caption() == "&All") Click(*control);
        }
    });
    EXPECT_EQ(MessageDlg("Replace & go on?", TMsgDlgType::mtWarning, {mbYes, mbNo, mbCancel, mbAll}), mrAll);
    EXPECT_EQ(answer.Caption(), "Warning");
}

TEST(MessageDlgTest, ClosingTheWindowCancels) {
    TModalAnswer answer([](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(MessageDlg("Sure?", TMsgDlgType::mtInformation, {mbYes, mbNo}), mrCancel);
}

TEST(MessageDlgTest, BreaksALongTextIntoLinesWithinHalfTheScreen) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "word" + std::to_string(i) + ' ';
    int lineHeight = 0;
    TModalAnswer answer([&](HWND window) {
        auto& dialog = dynamic_cast<TForm&>(*FindControl(window));
        for (TControl* control : dialog.Controls()) {
            if (auto* label = dynamic_cast<TLabel*>(control)) {
                lineHeight = label->Canvas().TextHeight("W");
                EXPECT_LE(label->Width(), Screen().Width() / 2);
                EXPECT_GE(label->Height(), 3 * lineHeight);
            }
        }
        TypeKey(VK_RETURN);
    });
    EXPECT_EQ(MessageDlg(text, TMsgDlgType::mtError, {mbOK}), mrOk);
    EXPECT_GT(lineHeight, 0);
}

}  // namespace
}  // namespace ryx::test
