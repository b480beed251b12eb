// The colour and font dialogs that hold a form of the program's own as their background.

#include <ryx/forms/common_dialogs/form_color_font_dialogs.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/button.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <algorithm>
#include <cstdio>

#include <dlgs.h>

namespace ryx::test {
namespace {

/// A form larger than the system's dialogs, with a button of its own beyond their controls.
class TDialogHostTest : public TFormTest {
protected:
    TDialogHostTest() {
        host_->SetCaption("Our colours");
        host_->SetClientSize({700, 480});
        note_.SetParent(host_.get());
        // The button spans 560 to 680 across and 420 to 445 down. That is inside the 700 by 480
        // client area but beyond the 447 by 299 and 395 by 319 of the colour and font
        // placeholders, so it can only be seen if the dialog grows to the form's size.
        note_.SetBounds(560, 420, 120, 25);
    }

    template <class T>
    T& MakeDialog() {
        auto& dialog = host_->Make<T>();
        dialog.SetParent(host_.get());
        return dialog;
    }

    // Must stay declared before note_, whose initializer calls host_->Make: members are built in
    // the order of their declaration, and both before the constructor's body.
    std::unique_ptr<TForm> host_ = Create<TForm>();
    TButton& note_ = host_->Make<TButton>();
};

using FormColorDialogTest = TDialogHostTest;
using FormFontDialogTest = TDialogHostTest;

TEST_F(FormColorDialogTest, ReadsOnlyTheCustomColoursItHasAndWritesAllSixteen) {
    auto& dialog = MakeDialog<TRYXFormColorDialog>();
    // The letter picks the slot, counted from A, so ColorC is slot 2. The text is the hexadecimal
    // COLORREF, whose lowest byte is red: 0000FF arrives as 0xFF.
    dialog.CustomColors().Add("ColorC=0000FF");
    // Text that is no hexadecimal number must leave its slot, here 3, as if there were no entry.
    dialog.CustomColors().Add("ColorD=nothex");
    std::vector<COLORREF> given;
    const TFakeCall<decltype(ChooseColorA)> fake("ChooseColorA", [&](LPCHOOSECOLORA request) -> BOOL {
        // The sixteen colours are copied before the next line overwrites the same array.
        given.assign(request->lpCustColors, request->lpCustColors + 16);
        // Each slot gets a grey of its own, such as 0x0A0A0A for slot 10, so an entry stored under
        // the wrong letter would show.
        for (COLORREF slot = 0; slot < 16; ++slot) request->lpCustColors[slot] = slot * 0x010101;
        request->rgbResult = RGB(255, 0, 0);
        return TRUE;
    });
    ASSERT_TRUE(dialog.Execute());
    ASSERT_EQ(given.size(), 16U);
    for (std::size_t slot = 0; slot < given.size(); ++slot) {
        EXPECT_EQ(given[slot], slot == 2 ? 0xFFU : 0xFFFFFFFFU) << slot;
    }
    EXPECT_EQ(dialog.Color(), clRed);
    const std::string tags = "ABCDEFGHIJKLMNOP";
    for (std::size_t slot = 0; slot < tags.size(); ++slot) {
        char expected[8];
        // The stored text has six lower-case digits with leading zeroes: slot 0 gives 000000 and
        // slot 10 gives 0a0a0a. With the closing zero that takes seven of the eight characters.
        std::snprintf(expected, sizeof expected, "%06x", static_cast<unsigned>(slot * 0x010101));
        EXPECT_EQ(dialog.CustomColors().Values(std::string("Color") + tags[slot]), expected) << tags[slot];
    }
}

TEST_F(FormColorDialogTest, HostsTheFormAndTellsOfTypedColoursOnceABatch) {
    auto& dialog = MakeDialog<TRYXFormColorDialog>();
    dialog.SetColor(clBlue);
    std::vector<TColor> told;
    dialog.OnColorChange = [&](TObject*) { told.push_back(dialog.Color()); };
    bool hosted = false;
    bool defineShown = true;
    SIZE client{};
    // The callback runs while Execute is still waiting on the dialog, so it only records what it
    // sees and closes the dialog; the checks follow once Execute has returned.
    const TModalAnswer answer([&](HWND window) {
        hosted = IsChild(window, note_.Handle()) && IsWindowVisible(note_.Handle());
        defineShown = TSystemDialog(window).IsShown(719);
        RECT rect{};
        GetClientRect(window, &rect);
        client = {rect.right, rect.bottom};
        AnswerColor(TColor(0x123456))(window);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(hosted);
    EXPECT_FALSE(defineShown);
    EXPECT_EQ(client.cx, 700);
    EXPECT_EQ(client.cy, 480);
    // The dialog's own filling of its fields at the start is told too; the three typed fields once.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), TColor(0x123456));
    // Only the final colour is counted, so the changes told while the dialog fills its fields do
    // not matter. One notice for each typed field would repeat it or tell of half-typed colours.
    EXPECT_EQ(std::ranges::count(told, TColor(0x123456)), 1);
    EXPECT_EQ(dialog.Color(), TColor(0x123456));
    EXPECT_EQ(host_->ClientWidth(), 700);
}

TEST_F(FormColorDialogTest, ACancelKeepsTheColourAndTheCustomColours) {
    auto& dialog = MakeDialog<TRYXFormColorDialog>();
    dialog.SetColor(clGreen);
    const TModalAnswer answer(IDCANCEL);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clGreen);
    // The sixteen entries of an accepted run must not appear after a cancel: the list stays as
    // empty as it was.
    EXPECT_EQ(dialog.CustomColors().Count(), 0);
}

// A window procedure is a plain function and cannot capture, so the previous procedure and the
// recorded colour are kept outside the test.
WNDPROC colorDialogProc = nullptr;
// No colour has the value -1, as a COLORREF leaves its top byte zero; it therefore means that no
// message came.
LPARAM colorSent = -1;

LRESULT CALLBACK RecordSetColor(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == RegisterWindowMessageA("commdlg_SetRGBColor")) colorSent = lParam;
    // The previous procedure is called through CallWindowProcA because SetWindowLongPtrA may
    // return a handle that stands for a procedure instead of its address.
    return CallWindowProcA(colorDialogProc, window, msg, wParam, lParam);
}

// Wine's colour dialog does not act on the system's message that sets its colour; what can be seen is that the
// message reaches the dialog.
TEST_F(FormColorDialogTest, AColourSetWhileOpenIsSentToTheDialog) {
    auto& dialog = MakeDialog<TRYXFormColorDialog>();
    colorSent = -1;
    const TModalAnswer answer([&](HWND) {
        HWND window = dialog.Handle();
        colorDialogProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordSetColor)));
        // The message has to arrive before the next line puts the old procedure back; one that was
        // merely posted would miss the recorder.
        dialog.SetColor(clRed);
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(colorDialogProc));
        TSystemDialog(window).Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(colorSent, LPARAM{RGB(255, 0, 0)});
}

TEST_F(FormColorDialogTest, ItsHelpButtonShowsTheHelpContext) {
    auto& dialog = MakeDialog<TRYXFormColorDialog>();
    dialog.SetOptions({TRYXFormColorDialogOption::cdShowHelp});
    dialog.SetHelpContext(417);
    std::vector<ULONG_PTR> shown;
    Application().OnHelp = [&](UINT command, ULONG_PTR data, bool& callHelp) {
        if (command == HELP_CONTEXT) shown.push_back(data);
        callHelp = false;
    };
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        system.Press(pshHelp);
        system.Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    // The handler belongs to the application and refers to this test's locals, so it is taken off
    // before they go.
    Application().OnHelp = nullptr;
    EXPECT_EQ(shown, std::vector<ULONG_PTR>{417});
}

TEST_F(FormFontDialogTest, ReturnsTheChosenFont) {
    auto& dialog = MakeDialog<TRYXFormFontDialog>();
    dialog.Font().SetName("Tahoma");
    std::string sample;
    const TModalAnswer answer([&](HWND window) {
        sample = TSystemDialog(window).Text(stc5);
        AnswerFont("Arial", 20)(window);
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(sample, "AaBbYyZz");
    EXPECT_EQ(dialog.Font().Name(), "Arial");
    EXPECT_EQ(dialog.Font().Size(), 20);
}

TEST_F(FormFontDialogTest, ApplyTakesTheShownFontWithoutClosing) {
    auto& dialog = MakeDialog<TRYXFormFontDialog>();
    dialog.Font().SetName("Tahoma");
    std::vector<std::string> applied;
    dialog.OnApply = [&](TObject*) { applied.push_back(dialog.Font().Name()); };
    bool hasApply = false;
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        // No option is set for the Apply button here; a handler in OnApply is all this test
        // provides before it expects the button.
        hasApply = system.IsShown(psh3);
        system.Choose(cmb1, "Arial");
        system.Press(psh3);
        system.Press(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(hasApply);
    EXPECT_EQ(applied, std::vector<std::string>{"Arial"});
    // Cancelling does not undo what was applied, and OnApply already finds the new font in Font().
    EXPECT_EQ(dialog.Font().Name(), "Arial");
}

TEST_F(FormFontDialogTest, TellsOfAnUnderlineAsItIsTicked) {
    auto& dialog = MakeDialog<TRYXFormFontDialog>();
    std::vector<bool> underlined;
    // The change is told after the click has been handled, so the dialog is cancelled from there.
    dialog.OnFontChange = [&](TObject*) {
        underlined.push_back(dialog.Font().Style().Contains(TFontStyle::fsUnderline));
        TSystemDialog(dialog.Handle()).Press(IDCANCEL);
    };
    const TModalAnswer answer([&](HWND window) {
        const TSystemDialog system(window);
        // BM_SETCHECK ticks the box without notifying the dialog, so the press that follows is
        // what makes it notice the change.
        SendMessageA(system.Item(chx2), BM_SETCHECK, BST_CHECKED, 0);
        system.Press(chx2);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(underlined, std::vector<bool>{true});
}

TEST_F(FormFontDialogTest, ALeastSizeAboveTheGreatestLiftsTheLimit) {
    auto& dialog = MakeDialog<TRYXFormFontDialog>();
    dialog.SetOptions(dialog.Options().With(TRYXFormFontDialogOption::fdLimitSize));
    // With 20 as the least and 10 as the greatest size no size could satisfy both, and 12
    // satisfies neither. Its acceptance shows that the crossed limits are dropped although
    // fdLimitSize is on.
    dialog.SetMinFontSize(20);
    dialog.SetMaxFontSize(10);
    const TModalAnswer answer(AnswerFont("Arial", 12));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font().Size(), 12);
}

}  // namespace
}  // namespace ryx::test
