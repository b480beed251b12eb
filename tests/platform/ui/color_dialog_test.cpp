/*
 * Runs the system's colour dialog for real: a TModalAnswer, made before Execute, plays the user
 * once the dialog is open. The tests then compare the chosen colour, the lines of custom colours,
 * the order of the events and the state of single controls.
 */
#include <ryx/platform/ui/color_dialog.h>

#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

#include <colordlg.h>
#include <dlgs.h>

namespace ryx::test {
namespace {

using enum TColorDialogOption;

class ColorDialogTest : public TFormTest {
protected:
    TColorDialog& Dialog = Make<TColorDialog>();

    /// Clicks a button of the dialog with the mouse.
    static void ClickItem(HWND dialog, int id) {
        RECT rect{};
        GetWindowRect(GetDlgItem(dialog, id), &rect);
        MoveMouse(TPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
        PressMouse();
        ReleaseMouse();
    }

    static std::string EmptyPlaces(char from, char to) {
        std::string lines;
        // Both ends are included: 'D' to 'P' gives 13 lines, which with ColorA to ColorC make up
        // the dialog's 16 custom places.
        for (char tag = from; tag <= to; ++tag) lines += std::string("Color") + tag + "=FFFFFFFF\r\n";
        return lines;
    }
};

TEST_F(ColorDialogTest, ReturnsTheChosenColourAndItsCustomColoursAsLines) {
    Dialog.CustomColors().SetLines({"Other=1", "ColorB=FF00", "ColorC=not a colour"});
    Dialog.SetColor(clBlue);
    // The first custom place takes the colour that is added.
    const TModalAnswer answer([](HWND dialog) {
        ClickItem(dialog, COLOR_ADD);
        ClickItem(dialog, IDOK);
    });
    // The add button belongs to the half of the dialog that defines colours, so that half must be
    // open from the start.
    Dialog.SetOptions({cdFullOpen});
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.Color(), clBlue);
    // Other=1 passes through, FF00 is padded to 00FF00, the unreadable ColorC becomes an empty
    // place, and ColorA, absent before, is appended. Blue reads FF0000 because it is the high byte
    // of the three.
    EXPECT_EQ(Dialog.CustomColors().Text(),
              "Other=1\r\nColorB=00FF00\r\nColorC=FFFFFFFF\r\nColorA=FF0000\r\n" + EmptyPlaces('D', 'P'));
}

TEST_F(ColorDialogTest, ACancelledDialogChangesNothing) {
    Dialog.CustomColors().SetLines({"ColorA=FF"});
    Dialog.SetColor(clBtnFace);
    {
        const TModalAnswer answer(IDCANCEL);
        EXPECT_FALSE(Dialog.Execute());
    }
    EXPECT_EQ(Dialog.Color(), clBtnFace);
    // Not even the notation changes: an accepted dialog would pad FF to six digits.
    EXPECT_EQ(Dialog.CustomColors().Text(), "ColorA=FF\r\n");
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
}

TEST_F(ColorDialogTest, TellsOfItsShowBeforeTheUserAndOfItsCloseAfter) {
    Dialog.OnShow = [&](TObject*) { Log.Add(Dialog.Handle() ? "show" : "show without a window"); };
    Dialog.OnClose = [&](TObject*) { Log.Add(Dialog.Handle() ? "close" : "close without a window"); };
    const TModalAnswer answer([this](HWND dialog) {
        Log.Add("answer");
        TSystemDialog(dialog).Press(IDOK);
    });
    EXPECT_TRUE(Dialog.Execute());
    EXPECT_EQ(Log.Take(), "show, answer, close");
}

TEST_F(ColorDialogTest, ItsOptionsShapeTheDialogAndHelpShowsItsTopic) {
    Dialog.SetHelpContext(42);
    Application().OnHelp = [this](UINT command, ULONG_PTR data, bool& callHelp) {
        Log.Add(std::to_string(command) + " " + std::to_string(data));
        callHelp = false;
    };
    Dialog.SetOptions({cdPreventFullOpen, cdShowHelp});
    // Both start as the opposite of what is expected, so the checks fail if the answer never runs.
    bool canDefine = true;
    bool hasHelp = false;
    {
        const TModalAnswer answer([&](HWND dialog) {
            canDefine = IsWindowEnabled(GetDlgItem(dialog, COLOR_MIX));
            hasHelp = IsWindowVisible(GetDlgItem(dialog, pshHelp));
            ClickItem(dialog, pshHelp);
            ClickItem(dialog, IDCANCEL);
        });
        Dialog.Execute();
    }
    // The handler captures the fixture, which the application object outlives.
    Application().OnHelp = nullptr;
    EXPECT_FALSE(canDefine);
    EXPECT_TRUE(hasHelp);
    EXPECT_EQ(Log.Take(), std::to_string(HELP_CONTEXT) + " 42");
}

}  // namespace
}  // namespace ryx::test
