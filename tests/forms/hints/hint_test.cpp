/*
 * Checks how TRYXHint and its relatives replace the application's hint window, and how that window
 * looks and wraps its text. The class for new hints is one global value that the components set
 * when enabled, while the current component is kept separately for each kind. The fixture rests
 * the pointer on a panel until the hint appears, then measures the window and its pixels. Its
 * destructor puts the plain class back, since some tests end with another one set.
 */
#include <ryx/forms/hints/hint.h>

#include <ryx/forms/hints/shape_hint.h>
#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include <limits>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// The hint window of that class on the screen; null when none shows.
TWinControl* ShownHintWindow(const char* windowClass) {
    // Without a match FindWindowA gives null, for which IsWindowVisible answers false, so a
    // missing window and a hidden one both end as null.
    HWND window = FindWindowA(windowClass, nullptr);
    return IsWindowVisible(window) ? dynamic_cast<TWinControl*>(FindControl(window)) : nullptr;
}

class HintComponents : public TFormTest {
protected:
    HintComponents() {
        Form().SetShowHint(true);
        Target.SetHint("Hint text");
    }

    // Freeing a component does not restore the global class, so without this line the next test
    // would start with the wrong hint window.
    ~HintComponents() override { HintWindowClass() = &THintWindow::Class(); }

    /// Rests the pointer on the target until its hint shows.
    void RestOnTarget() {
        // Goes to the form first, so that the move onto the target counts as entering it even when
        // the pointer was there already.
        MoveMouse(Form());
        MoveMouse(Target);
        AdvanceTime(500);
    }

    TPanel& Target = Make<TPanel>(Bounds(10, 10, 80, 30));
};

TEST_F(HintComponents, TheLastOneEnabledWinsAndDisablingAnyGivesTheHintsBack) {
    auto& hint = Make<TRYXHint>();
    EXPECT_EQ(HintWindowClass(), &TRYXHintWindow::Class());
    EXPECT_EQ(TRYXHint::Current(), &hint);

    auto& shape = Make<TRYXShapeHint>();
    EXPECT_EQ(HintWindowClass(), &TRYXShapeHintWindow::Class());
    EXPECT_EQ(TRYXShapeHint::Current(), &shape);
    // The shape hint took over the window class, but each kind keeps its own current component.
    EXPECT_EQ(TRYXHint::Current(), &hint);

    shape.SetEnabled(false);
    // Disabling goes straight back to the plain window and not to the class of the hint that is
    // still enabled.
    EXPECT_EQ(HintWindowClass(), &THintWindow::Class());
    EXPECT_EQ(TRYXShapeHint::Current(), nullptr);
    RestOnTarget();
    EXPECT_NE(ShownHintWindow("THintWindow"), nullptr);

    // A message hint never touches the application's hints.
    hint.SetEnabled(true);
    Make<TRYXMessageHint>();
    EXPECT_EQ(HintWindowClass(), &TRYXHintWindow::Class());

    hint.SetEnabled(false);
    EXPECT_EQ(HintWindowClass(), &THintWindow::Class());
    EXPECT_EQ(TRYXHint::Current(), nullptr);
}

TEST_F(HintComponents, OneReadFromAFormFileTakesEffectUnlessDisabled) {
    ReadFormText("object Form: TForm\n object Hint: TRYXHint\n Color = clAqua\n end\nend", Form());
    EXPECT_EQ(HintWindowClass(), &TRYXHintWindow::Class());
    EXPECT_EQ(TRYXHint::Current()->Color(), clAqua);
    Form().FindComponent("Hint")->Free();

    // The freed component left its window class behind; without this reset the check below would
    // find that class and prove nothing.
    HintWindowClass() = &THintWindow::Class();
    ReadFormText("object Form: TForm\n object Off: TRYXHint\n Enabled = False\n end\nend", Form());
    EXPECT_EQ(HintWindowClass(), &THintWindow::Class());
    EXPECT_EQ(TRYXHint::Current(), nullptr);
}

TEST_F(HintComponents, ShowsTheTextInsideALoweredBevelInItsOwnColours) {
    auto& hint = Make<TRYXHint>();
    hint.SetColor(clYellow);
    hint.Font().SetColor(clNavy);
    RestOnTarget();
    auto* window = ShownHintWindow("TRYXHintWindow");
    ASSERT_NE(window, nullptr);
    // Windows adds the clipping of siblings to every window at the top.
    const auto style = static_cast<DWORD>(GetWindowLongA(window->Handle(), GWL_STYLE));
    // No border or caption bit may be left over: the bevel is painted by the window itself.
    EXPECT_EQ(style & ~(WS_VISIBLE | WS_CLIPSIBLINGS), static_cast<DWORD>(WS_POPUP | WS_DISABLED));

    // The text with a margin of the bevel's width and 1 on each side, and 6 more on the right and 2 at the bottom.
    TBitmap measure(TSize{1, 1});
    measure.Canvas().Font().Assign(hint.Font());
    const TSize text = measure.Canvas().TextExtent("Hint text");
    // The 4 is twice the sum of the bevel's 1 and the margin's 1. A text of 50 by 13 gives a
    // window of 60 by 19.
    EXPECT_EQ(window->Width(), text.Width + 4 + 6);
    EXPECT_EQ(window->Height(), text.Height + 4 + 2);

    const TSnapshot shot = TSnapshot::OfScreen(window->BoundsRect());
    // Dark at the top left and light at the bottom right makes the bevel look lowered.
    EXPECT_EQ(shot.At(0, 0), clGray);
    EXPECT_EQ(shot.At(shot.Width() - 1, shot.Height() - 1), clWhite);
    // The last row inside the bevel, below the text, where only the background shows.
    EXPECT_EQ(shot.At(2, shot.Height() - 2), clYellow);
    EXPECT_GT(shot.Count(clNavy), 10);
    // The text starts 2 pixels inside the bevel.
    EXPECT_EQ(shot.BoundsOf(clNavy).Left, 1 + 2 + 1);
}

TEST_F(HintComponents, WrapsAtItsWidthLimit) {
    auto& hint = Make<TRYXHint>();
    struct TCase {
        int MaxWidth;
        int Limit;
    };
    const int screen = Screen().Width();
    // The lowest value has no opposite in an int; it divides the screen into a width of 0, raised to 1.
    for (const TCase& each : {TCase{-4, screen / 4}, TCase{-2000, 1}, TCase{0, 1}, TCase{150, 150}, TCase{-1, screen},
                              TCase{std::numeric_limits<int>::min(), 1}}) {
        hint.SetMaxWidth(each.MaxWidth);
        EXPECT_EQ(hint.TextWidthLimit(), each.Limit) << each.MaxWidth;
    }

    hint.SetMaxWidth(100);
    Target.SetHint("many words that go on and on for longer than a hundred pixels");
    RestOnTarget();
    auto* window = ShownHintWindow("TRYXHintWindow");
    ASSERT_NE(window, nullptr);
    // The limit holds for the text alone, so the window may be 100 + 4 + 6 = 110 wide.
    EXPECT_LE(window->Width(), 100 + 4 + 6);
    TBitmap measure(TSize{1, 1});
    measure.Canvas().Font().Assign(hint.Font());
    EXPECT_GE(window->Height(), 3 * measure.Canvas().TextHeight("W"));
}

TEST_F(HintComponents, OnceTheComponentHasGoneItsWindowDrawsAPlainHintWithoutABorder) {
    Make<TRYXHint>().Free();
    // Unlike disabling, freeing leaves the class in place. The window must therefore manage
    // without a current component.
    EXPECT_EQ(HintWindowClass(), &TRYXHintWindow::Class());
    EXPECT_EQ(TRYXHint::Current(), nullptr);
    Application().SetHintColor(clLime);
    RestOnTarget();
    auto* window = ShownHintWindow("TRYXHintWindow");
    ASSERT_NE(window, nullptr);
    const TSnapshot shot = TSnapshot::OfScreen(window->BoundsRect());
    // Both corners have the application's hint colour, where the bevel would have been grey and
    // white.
    EXPECT_EQ(shot.At(0, 0), clLime);
    EXPECT_EQ(shot.At(shot.Width() - 1, shot.Height() - 1), clLime);
}

TEST(HintComponentsInDesigner, AreOneOfAKindOnAFormAndLeaveTheHintsAlone) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    auto& hint = form->Make<TRYXHint>();
    hint.SetEnabled(false);
    // Switching on in the designer must not touch the hints of the running program, which is the
    // designer itself.
    hint.SetEnabled(true);
    form->Make<TRYXShapeHint>().SetEnabled(true);
    EXPECT_EQ(HintWindowClass(), &THintWindow::Class());
    EXPECT_EQ(TRYXHint::Current(), nullptr);
    EXPECT_THROW(form->Make<TRYXHint>(), RYXEOneInstError);
    EXPECT_THROW(form->Make<TRYXShapeHint>(), RYXEOneInstError);
    // The two refused components have left nothing behind on the form.
    EXPECT_EQ(form->Components().size(), 2U);

    const auto panel = Create<TPanel>();
    panel->SetDesigning(true);
    // A panel is not a form and is refused even for a first hint.
    EXPECT_THROW(panel->Make<TRYXHint>(), RYXEOneInstError);
}

}  // namespace
}  // namespace ryx::test
