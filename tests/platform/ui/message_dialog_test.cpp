/*
 * Opens message dialogs and checks what they show and which result they give back. A dialog call
 * returns only when its window is closed, so the tests set up a TModalAnswer before the call. Its
 * callback gets the dialog's window while the dialog is open, records what it shows and ends it by
 * a key, a click or a message. What the callback saw travels through locals captured by reference
 * and is compared after the call has returned.
 */
#include <ryx/platform/ui/message_dialog.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/application.h>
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

// Gathers the buttons first and sorts them by their left edge, so the captions come out in screen
// order whatever the order of Controls(). The text is the caption of the last label found, and
// stays empty if there is none.
TSeen Look(HWND window) {
    // The cast to a reference throws std::bad_cast if the control behind the window is not a form.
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

// Without a Cancel button Esc falls back to No, so {mbYes, mbNo} gives mrNo; with one it gives
// mrCancel. An empty set still shows OK, and there Esc gives mrOk.
TEST(MessageDlgTest, EnterAndEscPressTheButtonsThatStandForYesAndNo) {
    // The order is the dialog's own, not that of the set: the first row names mbAll first, yet
    // "&Yes" stands leftmost.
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
        // Has to exist before MessageDlg is called, and is made anew for each row so that it
        // answers just that row's dialog.
        TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            TypeKey(c.Key);
        });
        // The row's first expected caption labels a failure, so Seen must not be empty.
        EXPECT_EQ(MessageDlg("Replace?", TMsgDlgType::mtConfirmation, c.Buttons), c.Result) << c.Seen.front();
        EXPECT_EQ(seen.Buttons, c.Seen);
        EXPECT_EQ(seen.Text, "Replace?");
        EXPECT_EQ(answer.Caption(), "Confirm");
    }
}

/// Clicks the dialog's button of that caption.
void ClickButton(HWND window, const std::string& caption) {
    auto& dialog = dynamic_cast<TForm&>(*FindControl(window));
    for (TControl* control : dialog.Controls()) {
        // Compares the whole caption, ampersand included, so "Help" would not find "&Help". It
        // returns at the first match, so the list is not walked further once the click has been
        // handled.
        if (control->Caption() == caption) return Click(*control);
    }
    ADD_FAILURE() << "No button " << caption;
}

TEST(MessageDlgTest, EachButtonGivesItsResult) {
    // Click must repeat one of the captions in Seen. The second row again hands the buttons over
    // out of order and expects Yes, No, No to All, Yes to All.
    const struct {
        TMsgDlgButtons Buttons;
        std::string Click;
        std::vector<std::string> Seen;
        TModalResult Result;
    } cases[] = {
        {{mbYes, mbNo, mbCancel, mbAll}, "&All", {"&Yes", "&No", "Cancel", "&All"}, mrAll},
        {{mbYesToAll, mbNoToAll, mbNo, mbYes}, "N&o to All", {"&Yes", "&No", "N&o to All", "Yes to A&ll"}, mrNoToAll},
        {{mbYes, mbYesToAll, mbCancel}, "Yes to A&ll", {"&Yes", "Cancel", "Yes to A&ll"}, mrYesToAll},
        {{mbIgnore, mbRetry, mbAbort}, "&Ignore", {"&Abort", "&Retry", "&Ignore"}, mrIgnore},
    };
    for (const auto& c : cases) {
        TSeen seen;
        TModalAnswer answer([&](HWND window) {
            seen = Look(window);
            ClickButton(window, c.Click);
        });
        EXPECT_EQ(MessageDlg("Replace & go on?", TMsgDlgType::mtWarning, c.Buttons), c.Result) << c.Click;
        EXPECT_EQ(seen.Buttons, c.Seen);
        EXPECT_EQ(answer.Caption(), "Warning");
    }
    // The rows above use the names alone and would not notice a renumbering; these two lines pin
    // the values.
    EXPECT_EQ(mrNoToAll, 9);
    EXPECT_EQ(mrYesToAll, 10);
}

TEST(MessageDlgTest, HelpShowsTheTopicAndLeavesTheDialogOpen) {
    std::string topics;
    Application().OnHelp = [&](UINT command, ULONG_PTR data, bool& callHelp) {
        // Appends one "command data;" entry per call, so a topic asked for twice would show up as
        // two entries.
        topics += std::to_string(command) + " " + std::to_string(data) + ";";
        callHelp = false;
    };
    bool openAfterHelp = false;
    TModalAnswer answer([&](HWND window) {
        EXPECT_EQ(Look(window).Buttons, (std::vector<std::string>{"OK", "&Help"}));
        ClickButton(window, "&Help");
        // Lets messages that the click has left in the queue be handled before the window is asked
        // whether it is still there.
        Pump();
        openAfterHelp = IsWindowVisible(window);
        ClickButton(window, "OK");
    });
    EXPECT_EQ(MessageDlg("Lost?", TMsgDlgType::mtInformation, {mbHelp, mbOK}, 31), mrOk);
    // The handler refers to the local topics, and the application outlives this test, so it has to
    // be taken off before the test ends.
    Application().OnHelp = nullptr;
    EXPECT_TRUE(openAfterHelp);
    // The 31 passed to MessageDlg arrives as the data of a single HELP_CONTEXT command.
    EXPECT_EQ(topics, std::to_string(HELP_CONTEXT) + " 31;");
}

TEST(MessageDlgTest, TheButtonsShowTheirTextsAsTheyAreNow) {
    SMsgDlgYes.Replace("&Ja");
    SMsgDlgNo.Replace("&Nein");
    // Puts the texts back however the test is left, since other tests expect "&Yes" and "&No".
    const TFinally restore([] {
        SMsgDlgYes.Restore();
        SMsgDlgNo.Restore();
    });
    TSeen seen;
    TModalAnswer answer([&](HWND window) {
        seen = Look(window);
        TypeKey(VK_ESCAPE);
    });
    const TModalResult result = MessageDlg("Weiter?", TMsgDlgType::mtConfirmation, {mbYes, mbNo});
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(seen.Buttons, (std::vector<std::string>{"&Ja", "&Nein"}));
}

// A negative coordinate centres the dialog on that axis only: {-1, 60} is centred across and has
// its top at 60.
TEST(MessageDlgTest, PosPutsTheCornerWhereAskedAndCentresTheRest) {
    const struct {
        int X;
        int Y;
    } cases[] = {{40, 60}, {-1, 60}, {40, -1}, {-1, -1}};
    for (const auto& c : cases) {
        RECT rect{};
        TModalAnswer answer([&](HWND window) {
            // The rectangle has to be read while the dialog is still open, before the key ends it.
            GetWindowRect(window, &rect);
            TypeKey(VK_RETURN);
        });
        EXPECT_EQ(MessageDlgPos("Here", TMsgDlgType::mtCustom, {mbOK}, 0, c.X, c.Y), mrOk);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        // With a dialog 200 wide on a screen 800 wide, -1 gives (800 - 200) / 2 = 300.
        EXPECT_EQ(rect.left, c.X >= 0 ? c.X : (Screen().Width() - width) / 2) << c.X << " " << c.Y;
        EXPECT_EQ(rect.top, c.Y >= 0 ? c.Y : (Screen().Height() - height) / 2) << c.X << " " << c.Y;
    }
}

TEST(MessageDlgTest, ShowMessageFmtShowsTheFormattedTextOrRaises) {
    TModalAnswer answer(IDOK);
    // The doubled percent sign comes out as a single one.
    ShowMessageFmt("%d of %s saved, 100%%", 3, "four");
    EXPECT_EQ(answer.Text(), "3 of four saved, 100%");
    EXPECT_THROW(ShowMessageFmt("%d saved", "three"), EConvertError);
}

TEST(MessageDlgTest, ClosingTheWindowCancels) {
    // Posted, not sent, so the close is handled from the queue after this callback has returned.
    // The result is mrCancel although no Cancel button is shown, while Esc on the same two buttons
    // gives mrNo.
    TModalAnswer answer([](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); });
    EXPECT_EQ(MessageDlg("Sure?", TMsgDlgType::mtInformation, {mbYes, mbNo}), mrCancel);
}

TEST(MessageDlgTest, BreaksALongTextIntoLinesWithinHalfTheScreen) {
    std::string text;
    // Makes 10 words of 6 characters and 50 of 7, spaces included, 410 characters in one paragraph
    // without a line break.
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
    // Still 0 if the callback met no label, in which case the expectations on width and height
    // would have been skipped unnoticed.
    EXPECT_GT(lineHeight, 0);
}

}  // namespace
}  // namespace ryx::test
