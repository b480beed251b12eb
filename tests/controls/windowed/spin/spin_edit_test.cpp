#include <ryx/controls/windowed/spin/spin_edit.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/clipboard.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using spin_edit::TRYXSpinButton;
using enum spin_edit::TRYXSpinButtonState;

class SpinEditTest : public TFormTest {
protected:
    SpinEditTest() {
        Edit.OnChange = [this] { Log.Add(Edit.Text()); };
    }

    /// The edit's button, which it keeps in a window at its right end.
    TRYXSpinButton& Button() {
        auto& holder = dynamic_cast<TWinControl&>(*Edit.Controls().at(0));
        return dynamic_cast<TRYXSpinButton&>(*holder.Controls().at(0));
    }

    TPoint Upper() { return {Button().Width() / 4, Button().Height() / 4}; }
    TPoint Lower() { return {Button().Width() * 3 / 4, Button().Height() * 3 / 4}; }

    TRYXSpinEdit& Edit = Make<TRYXSpinEdit>(Bounds(10, 10, 100, 21));
};

TEST_F(SpinEditTest, StepsByTheButtonTheKeysAndTheWheel) {
    EXPECT_EQ(Edit.Text(), "0");
    Edit.SetFocus();
    TypeKey(VK_UP);
    EXPECT_EQ(Edit.Text(), "1");
    TypeKey(VK_PRIOR);
    EXPECT_EQ(Edit.Text(), "11");
    Click(Button(), Lower());
    EXPECT_EQ(Edit.Text(), "10");
    TurnWheel(Edit, WHEEL_DELTA);
    EXPECT_EQ(Edit.Text(), "11");
    TurnWheel(Edit, -2 * WHEEL_DELTA);  // One step for each message, whatever its size.
    EXPECT_EQ(Edit.Text(), "10");
    TypeKey(VK_NEXT);
    TypeKey(VK_NEXT);
    TypeKey(VK_DOWN);
    EXPECT_EQ(Edit.Text(), "0");  // Clamped.
    Click(Button(), Upper());
    EXPECT_EQ(Edit.GetValue(), 1);
    EXPECT_EQ(Log.Take(), "1, 11, 10, 11, 10, 0, 1");
}

TEST_F(SpinEditTest, TellsTheWheelWhereAndHowFarItTurned) {
    std::vector<int> deltas;
    Edit.OnMouseWheel = [&](TObject* sender, int x, int y, int delta) {
        EXPECT_EQ(sender, &Edit);
        EXPECT_EQ(TPoint(x, y), TPoint(5, 6));
        deltas.push_back(delta);
    };
    TurnWheel(Edit, WHEEL_DELTA, TPoint(5, 6));
    TurnWheel(Edit, -3 * WHEEL_DELTA, TPoint(5, 6));
    EXPECT_EQ(deltas, (std::vector{1, -3}));
}

/// Holds the time on until the text changes, and says how long that took.
int UntilChanged(const TControl& edit) {
    const std::string before = edit.Text();
    for (int waited = 50; waited <= 1000; waited += 50) {
        AdvanceTime(50);
        if (edit.Text() != before) return waited;
    }
    return -1;
}

TEST_F(SpinEditTest, AHeldHalfRepeatsAndPausesOffItsHalf) {
    PressMouse(Button(), Upper());
    EXPECT_EQ(Edit.Text(), "1");
    // The pool's timers tick together, so the first repeat comes within its longer interval; then every 100 ms.
    const int first = UntilChanged(Edit);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 300);
    EXPECT_EQ(Edit.Text(), "2");
    AdvanceTime(200);
    EXPECT_EQ(Edit.Text(), "4");
    MoveMouse(Button(), Lower());
    EXPECT_EQ(Button().State(), sbUp);
    AdvanceTime(500);
    EXPECT_EQ(Edit.Text(), "4");
    MoveMouse(Button(), Upper());
    EXPECT_EQ(Button().State(), sbTopDown);
    AdvanceTime(100);
    EXPECT_EQ(Edit.Text(), "5");
    ReleaseMouse();
    AdvanceTime(500);
    EXPECT_EQ(Edit.Text(), "5");
    EXPECT_EQ(Button().State(), sbUp);

    Edit.SetInterval(200);
    PressMouse(Button(), Lower());
    EXPECT_EQ(Edit.Text(), "4");
    EXPECT_LE(UntilChanged(Edit), 400);
    EXPECT_EQ(UntilChanged(Edit), 200);
    EXPECT_EQ(Edit.Text(), "2");
    ReleaseMouse();
}

TEST_F(SpinEditTest, ACancelledPressLetsTheButtonRise) {
    PressMouse(Button(), Upper());
    SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0);  // As a modal form that opens sends it.
    EXPECT_EQ(Button().State(), sbUp);
    AdvanceTime(500);
    EXPECT_EQ(Edit.Text(), "1");  // No repeats once cancelled.
    ReleaseMouse();
    Click(Button(), Lower());
    EXPECT_EQ(Edit.Text(), "0");  // The next click steps.
    EXPECT_EQ(Log.Take(), "1, 0");
}

TEST_F(SpinEditTest, ASuffixFollowsTheNumberAndKeepsIt) {
    Edit.SetValue(5);
    Edit.SetSuffix(" kg");
    EXPECT_EQ(Edit.Text(), "5 kg");
    Edit.SetText("1x2 kg");
    EXPECT_EQ(Edit.GetValue(), 12);
    EXPECT_EQ(Edit.Text(), "12 kg");

    // Digits in the suffix are not the number's.
    Edit.SetSuffix("m2");
    EXPECT_EQ(Edit.Text(), "12m2");
    EXPECT_EQ(Edit.GetValue(), 12);
    EXPECT_EQ(Edit.GetValue(), 12);
    Edit.SetText("7");  // The suffix has been typed away.
    EXPECT_EQ(Edit.GetValue(), 7);
    EXPECT_EQ(Edit.Text(), "7m2");

    Edit.SetSuffix("");
    EXPECT_EQ(Edit.Text(), "7");
    EXPECT_EQ(Edit.GetValue(), 7);
}

TEST_F(SpinEditTest, ATextThatIsNoNumberReadsAsTheMinimum) {
    Edit.SetMinValue(-5);
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"", "", -5, "-5"},        {"abc", "", -5, "-5"},  {"+7", "", 7, "+7"},      {"99999999999", "", -5, "-5"},
        {"5-3", "", -5, "-5"},     {"", " s", -5, "-5 s"}, {"--", " s", -5, "-5 s"}, {"4 2 s", " s", 42, "42 s"},
        {"x s", " s", -5, "-5 s"},
    };
    for (const auto& [text, suffix, value, repaired] : cases) {
        Edit.SetSuffix(suffix);
        Edit.SetText(text);
        EXPECT_EQ(Edit.GetValue(), value) << text;
        EXPECT_EQ(Edit.Text(), repaired) << text;
    }
}

TEST_F(SpinEditTest, TheRangeRefusesAnEmptyOrInvertedPair) {
    Edit.SetValue(50);
    Edit.SetMaxValue(0);
    Edit.SetMaxValue(-3);
    EXPECT_EQ(Edit.MaxValue(), 100);
    Edit.SetMinValue(100);
    EXPECT_EQ(Edit.MinValue(), 0);
    Edit.SetMaxValue(20);
    EXPECT_EQ(Edit.Text(), "20");
    Edit.SetMinValue(10);
    Edit.SetValue(3);
    EXPECT_EQ(Edit.Text(), "10");
    Edit.SetValue(INT_MAX);
    EXPECT_EQ(Edit.Text(), "20");

    // A step past the largest number stops there.
    Edit.SetMaxValue(INT_MAX);
    Edit.SetLineSize(INT_MAX);
    Edit.SetValue(INT_MAX - 1);
    Edit.SetFocus();
    TypeKey(VK_UP);
    EXPECT_EQ(Edit.GetValue(), INT_MAX);
}

TEST_F(SpinEditTest, AFormFileMayHoldTheRangeOnEitherSideOfTheDefaults) {
    const std::tuple<const char*, int, int, int> cases[] = {
        {"MaxValue = -10\n MinValue = -20\n Value = -15", -20, -10, -15},
        {"MaxValue = 300\n MinValue = 200\n Value = 250", 200, 300, 250},
        {"MaxValue = 5\n MinValue = 5\n Value = 9", 5, 5, 9},        // A single value clamps nothing.
        {"MaxValue = 20\n MinValue = 50\n Value = 70", 0, 100, 20},  // Refused; the value was clamped as read.
        {"MaxValue = 10\n MinValue = 5", 5, 10, 5},  // No value stored: the default 0 comes into the range.
        {"MaxValue = -10\n MinValue = -20", -20, -10, -10},
    };
    for (const auto& [properties, min, max, value] : cases) {
        const auto form = Create<TForm>();
        ReadFormText(std::string("object Main: TForm\n object Spin: TRYXSpinEdit\n ") + properties + "\n end\nend",
                     *form);
        auto& spin = dynamic_cast<TRYXSpinEdit&>(*form->FindComponent("Spin"));
        EXPECT_EQ(spin.MinValue(), min) << properties;
        EXPECT_EQ(spin.MaxValue(), max) << properties;
        EXPECT_EQ(spin.GetValue(), value) << properties;
    }
}

TEST_F(SpinEditTest, WithoutTheEditorOnlyTheStepsChangeTheText) {
    Edit.SetText("12");
    Edit.SetFocus();
    Clipboard().SetAsText("34");
    Edit.SetEditorEnabled(false);
    Edit.SelectAll();
    TypeText("5a");
    TypeKey(VK_BACK);
    TypeKeys({VK_CONTROL, 'V'});
    TypeKeys({VK_CONTROL, 'X'});
    TypeKey(VK_DELETE);
    TypeKeys({VK_SHIFT, VK_DELETE});  // Cut
    TypeKeys({VK_SHIFT, VK_INSERT});  // and paste, by the older keys.
    Edit.Perform(WM_PASTE);
    Edit.Perform(WM_CUT);
    EXPECT_EQ(Edit.Text(), "12");
    Click(Button(), Upper());
    EXPECT_EQ(Edit.Text(), "13");

    Edit.SetEditorEnabled(true);
    Edit.SelectAll();
    TypeText("4a+x");  // Letters are refused.
    EXPECT_EQ(Edit.Text(), "4+");
    Edit.SelectAll();
    Edit.Perform(WM_PASTE);
    EXPECT_EQ(Edit.Text(), "34");
}

TEST_F(SpinEditTest, ReadOnlyStepsNothing) {
    Edit.SetReadOnly(true);
    Edit.SetFocus();
    Click(Button(), Upper());
    TypeKeys({VK_UP, VK_PRIOR, VK_DOWN});
    TurnWheel(Edit, WHEEL_DELTA);
    Edit.Perform(WM_PASTE);
    EXPECT_EQ(Edit.Text(), "0");
}

TEST_F(SpinEditTest, EnterGoesToTheFormAndNoFurther) {
    auto& ok = Make<TButton>(Bounds(10, 40, 75, 25));
    ok.SetDefault(true);
    ok.OnClick = Log.Handler("ok");
    Edit.SetFocus();
    TypeKey(VK_RETURN);
    EXPECT_EQ(Log.Take(), "ok");
    EXPECT_EQ(Edit.Text(), "0");
}

TEST_F(SpinEditTest, LeavingClampsWhatWasTyped) {
    auto& other = Make<TRYXSpinEdit>(Bounds(10, 40, 100, 21));
    Edit.SetFocus();
    EXPECT_EQ(Edit.SelLength(), 1);  // All is selected on entry.
    TypeText("500");
    EXPECT_EQ(Edit.Text(), "500");
    other.SetFocus();
    EXPECT_EQ(Edit.Text(), "100");
}

TEST_F(SpinEditTest, TheButtonIsASquareAtTheRightEnd) {
    const TRect holder = Edit.Controls().at(0)->BoundsRect();
    EXPECT_EQ(holder, Bounds(Edit.Width() - Edit.Height(), 0, Edit.Height() - 4, Edit.Height() - 4));
    EXPECT_EQ(Button().BoundsRect(), Bounds(0, 0, holder.Height(), holder.Height()));

    // The text stays clear of the button.
    RECT rect{};
    SendMessageA(Edit.Handle(), EM_GETRECT, 0, ToParam(&rect));
    EXPECT_LE(rect.right, Edit.ClientWidth() - Button().Width() - 2);

    Edit.SetHeight(5);
    EXPECT_EQ(Edit.Height(), Edit.GetMinHeight());
    EXPECT_GT(Edit.GetMinHeight(), 5);
}

TEST_F(SpinEditTest, TheButtonShowsWhichHalfIsDownAndWhetherItIsEnabled) {
    Edit.SetHeight(24);  // A button of 20 pixels.
    ASSERT_EQ(Button().Width(), 20);
    const TSnapshot up(Button());
    EXPECT_EQ(up.At(0, 10), clBlack);   // The frame,
    EXPECT_EQ(up.At(10, 9), clBlack);   // the rising diagonal,
    EXPECT_EQ(up.At(5, 4), clBlack);    // the tip of the upward arrow
    EXPECT_EQ(up.At(14, 14), clBlack);  // and that of the downward one.
    EXPECT_EQ(up.At(1, 5), clWhite);    // A raised upper edge.
    PressMouse(Button(), Upper());
    EXPECT_EQ(TSnapshot(Button()).At(1, 5), clGray);
    ReleaseMouse();
    EXPECT_EQ(TSnapshot(Button()), up);

    Edit.SetEnabled(false);
    EXPECT_EQ(Button().State(), sbDisabled);
    // Two arrows of three rows, of 1, 3 and 5 pixels, turn grey.
    EXPECT_EQ(up.Count(clBlack) - TSnapshot(Button()).Count(clBlack), 18);
    PressMouse(Button(), Upper());
    ReleaseMouse();
    EXPECT_EQ(Edit.Text(), "1");  // From the press before.
    Edit.SetEnabled(true);
    EXPECT_EQ(Button().State(), sbUp);
}

TEST_F(SpinEditTest, CannotBeMadeWithoutATimer) {
    while (RYXApplication().AddTimerExt(50, TRYXTimerItem::kNoLimit, false, nullptr) != 0) continue;
    try {
        Make<TRYXSpinEdit>();
        FAIL();
    } catch (const EOutOfResources& error) {
        EXPECT_EQ(error.Message(), std::string(SNoTimers));
    }
}

}  // namespace
}  // namespace ryx::test
