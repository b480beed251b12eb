/*
 * Checks the two strips that TRYXFormShadow lays beside a form by reading real window rectangles,
 * screen pixels and message results. The fixture puts a form at known bounds, starts the component
 * and pumps messages; the tests then move, maximize, drag or deactivate the form and read the
 * strips again. Expected places follow from the form's rectangle and the shadow's depth, which is
 * 6 until a test sets another. The last two tests build their own forms to check which owners a
 * shadow accepts.
 */
#include <ryx/forms/extenders/form_display.h>
#include <ryx/forms/extenders/form_shadow.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/application.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

// Gives the place in screen coordinates. GetWindowRect fails for a null handle, and the zeroed
// RECT then comes back as an empty place at the origin.
TRect PlaceOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return TRect(rect);
}

class FormShadow : public TFormTest {
protected:
    FormShadow() {
        Form().SetBounds(100, 100, 400, 300);
        Shadow.Init();
        Pump();
    }

    // Both strips must agree, so a state in which only one of them shows fails here, whichever
    // test asks.
    bool Shown() const {
        const bool right = IsWindowVisible(Shadow.RightShadow());
        EXPECT_EQ(IsWindowVisible(Shadow.BottomShadow()), right);
        return right;
    }

    // Bound before the constructor's body runs, so that the body can already call Init on it.
    TRYXFormShadow& Shadow = Make<TRYXFormShadow>();
};

TEST_F(FormShadow, LiesAlongTheRightAndTheBottomEdge) {
    EXPECT_TRUE(Shown());
    // The form ends at x 100 + 400 = 500 and y 100 + 300 = 400. The right strip starts 6 lower and
    // is 300 - 6 = 294 high; the bottom strip starts 6 further right and keeps the full 400, so it
    // also fills the corner up to x 506.
    EXPECT_EQ(PlaceOf(Shadow.RightShadow()), Bounds(500, 106, 6, 294));
    EXPECT_EQ(PlaceOf(Shadow.BottomShadow()), Bounds(106, 400, 400, 6));
    const TSnapshot screen = TSnapshot::OfScreen(Bounds(100, 100, 410, 310));
    // The snapshot starts at (100, 100), so these probes lie at (503, 250) in the right strip and
    // (300, 403) in the bottom strip.
    EXPECT_EQ(ColorToRGB(screen.At(403, 150)), ColorToRGB(clBtnShadow));
    EXPECT_EQ(ColorToRGB(screen.At(200, 303)), ColorToRGB(clBtnShadow));

    Form().SetBounds(50, 60, 200, 100);
    EXPECT_EQ(PlaceOf(Shadow.RightShadow()), Bounds(250, 66, 6, 94));
    EXPECT_EQ(PlaceOf(Shadow.BottomShadow()), Bounds(56, 160, 200, 6));
    Shadow.Shadow().SetColor(clRed);
    // A new depth moves the strips at once, without a move of the form: the bottom strip now
    // starts at 50 + 10 = 60 and is 10 high.
    Shadow.Shadow().SetDepth(10);
    EXPECT_EQ(PlaceOf(Shadow.BottomShadow()), Bounds(60, 160, 200, 10));
    EXPECT_EQ(TSnapshot::OfScreen(Bounds(100, 162, 1, 1)).At(0, 0), clRed);
    // With depth 0 the strips keep their windows but lose their thickness, and the offset at the
    // start goes too.
    Shadow.Shadow().SetDepth(0);
    EXPECT_EQ(PlaceOf(Shadow.RightShadow()), Bounds(250, 60, 0, 100));
    EXPECT_EQ(PlaceOf(Shadow.BottomShadow()), Bounds(50, 160, 200, 0));
}

TEST_F(FormShadow, DotsTheShadowWhenTracing) {
    Shadow.Shadow().SetColor(clRed);
    Shadow.Shadow().SetStyle(TRYXShadowStyle::hssTracing);
    // What the window draws on a white background.
    TBitmap surface;
    surface.SetSize({6, 6});
    surface.Canvas().Brush().SetColor(clWhite);
    surface.Canvas().FillRect(TRect(0, 0, 6, 6));
    // The message carries a bitmap's device context, so the pattern can be read without the
    // screen. The result 1 tells Windows that the background is done.
    EXPECT_EQ(SendMessageA(Shadow.RightShadow(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.Canvas().Handle()), 0),
              1);
    const TSnapshot dotted(surface);
    // Pixels whose x + y is odd take the shadow's colour; (0, 0) and (3, 3) have even sums and
    // stay white.
    EXPECT_EQ(dotted.At(0, 1), clRed);
    EXPECT_EQ(dotted.At(1, 0), clRed);
    EXPECT_EQ(dotted.At(0, 0), clWhite);
    EXPECT_EQ(dotted.At(3, 3), clWhite);
    // Without a style the strip draws nothing and answers 0.
    Shadow.Shadow().SetStyle(TRYXShadowStyle::hssNone);
    EXPECT_EQ(SendMessageA(Shadow.RightShadow(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.Canvas().Handle()), 0),
              0);
}

TEST_F(FormShadow, HidesWhileTheFormIsMaximizedOrHidden) {
    Form().SetWindowState(TWindowState::wsMaximized);
    EXPECT_FALSE(Shown());
    Form().SetWindowState(TWindowState::wsNormal);
    EXPECT_TRUE(Shown());
    Form().Hide();
    EXPECT_FALSE(Shown());
    Form().Show();
    EXPECT_TRUE(Shown());
}

TEST_F(FormShadow, StaysWhileInactiveOnlyWithShowInActive) {
    // The second form takes the activation away. Both rounds end with the first form active and
    // its shadow back, so the second starts from the same state.
    for (const bool showInActive : {true, false}) {
        Shadow.SetShowInActive(showInActive);
        auto other = Create<TForm>();
        other->SetBounds(600, 400, 100, 100);
        other->Show();
        Pump();
        EXPECT_EQ(Shown(), showInActive);
        other.reset();
        Form().SetFocus();
        Pump();
        EXPECT_TRUE(Shown());
    }
}

TEST_F(FormShadow, LetsGoWhileTheFrameIsDragged) {
    HWND window = Form().Handle();
    // Pressed where nothing is, so that no move loop holds the test up.
    SendMessageA(window, WM_NCLBUTTONDOWN, HTNOWHERE, 0);
    EXPECT_FALSE(Shown());
    // The press puts the style to hssNone, and the next hit test brings the former one back.
    EXPECT_EQ(Shadow.Shadow().Style(), TRYXShadowStyle::hssNone);
    SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Shadow.Shadow().Style(), TRYXShadowStyle::hssSolid);
}

TEST_F(FormShadow, KeepsItsStyleWhenTheFrameIsPressedTwiceBeforeAMove) {
    HWND window = Form().Handle();
    SendMessageA(window, WM_NCLBUTTONDOWN, HTNOWHERE, 0);
    // The style is already hssNone at this second press. If it were remembered again, the hit test
    // would restore hssNone and the shadow would be lost.
    SendMessageA(window, WM_NCLBUTTONDOWN, HTNOWHERE, 0);
    SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Shadow.Shadow().Style(), TRYXShadowStyle::hssSolid);
    EXPECT_TRUE(Shown());
}

TEST_F(FormShadow, FollowsAMoveByTheCaption) {
    // The whole drag is queued before the system's move loop starts, as that loop holds the test until the release.
    RECT frame{};
    GetWindowRect(Form().Handle(), &frame);
    // A point in the middle of the caption's height and 150 pixels from the left, so that the
    // press starts a move and not a resize.
    const TPoint grip(frame.left + 150, frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
    SetCursorPos(grip.X, grip.Y);
    Pump();
    INPUT steps[4]{};
    for (INPUT& step : steps) step.type = INPUT_MOUSE;
    steps[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    // Relative steps pass through the system's pointer speed and acceleration, so the distance is
    // not known beforehand; the checks below use the place the form really reached.
    steps[1].mi = {20, 10, 0, MOUSEEVENTF_MOVE, 0, 0};
    steps[2].mi = {20, 10, 0, MOUSEEVENTF_MOVE, 0, 0};
    steps[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(4, steps, sizeof(INPUT));
    Pump();
    SendMessageA(Form().Handle(), WM_NCHITTEST, 0, MAKELPARAM(grip.X, grip.Y));
    const TRect moved = PlaceOf(Form().Handle());
    EXPECT_NE(moved.TopLeft(), TPoint(frame.left, frame.top)) << "the form did not move";
    EXPECT_EQ(PlaceOf(Shadow.RightShadow()), Bounds(moved.Right, moved.Top + 6, 6, moved.Height() - 6));
    EXPECT_EQ(Shadow.Shadow().Style(), TRYXShadowStyle::hssSolid);
    EXPECT_TRUE(Shown());
    ResetInput();
}

TEST_F(FormShadow, DisabledItHasNoWindowsAndEnabledItMakesThemAgain) {
    Shadow.SetEnabled(false);
    EXPECT_EQ(Shadow.RightShadow(), nullptr);
    // Moved while no strips exist: the new ones must take the current place, 120 + 400 = 520, and
    // not the one from before.
    Form().SetLeft(120);
    Shadow.SetEnabled(true);
    ASSERT_NE(Shadow.RightShadow(), nullptr);
    EXPECT_EQ(PlaceOf(Shadow.RightShadow()), Bounds(520, 106, 6, 294));
}

TEST_F(FormShadow, HidesForAMinimizingActivationAndGivesUpItsClassWhenDisabled) {
    // The high word of the parameter says that the window is minimized; with 0 there, the same
    // activation shows the shadow again.
    SendMessageA(Form().Handle(), WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 1), 0);
    EXPECT_FALSE(Shown());
    SendMessageA(Form().Handle(), WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_TRUE(Shown());
    WNDCLASSA type{};
    EXPECT_TRUE(GetClassInfoA(LibraryModule(), kShadowClass, &type));
    Shadow.SetEnabled(false);
    // Windows refuses to unregister a class that still has windows, so the strips must be
    // destroyed before the class is given up.
    EXPECT_FALSE(GetClassInfoA(LibraryModule(), kShadowClass, &type));
}

TEST(FormShadowInADisplay, MakesNoWindowsForAFormThatHasBecomeAChild) {
    const auto host = Create<TForm>();
    const auto page = Create<TForm>();
    page->SetBounds(0, 0, 120, 80);
    auto& shadow = page->Make<TRYXFormShadow>();
    shadow.Init();
    ASSERT_NE(shadow.RightShadow(), nullptr);
    auto& display = host->Make<TRYXFormDisplay>();
    display.SetParent(host.get());
    display.AddForm(*page, true);
    shadow.SilentRemove();
    // Enabling asks for the strips again, but the page now lies inside the display and is no
    // longer a window at the top, so both handles stay null.
    shadow.SetEnabled(true);
    EXPECT_EQ(shadow.RightShadow(), nullptr);
    EXPECT_EQ(shadow.BottomShadow(), nullptr);
}

TEST(FormShadowPlacement, NeedsAPlainFormOfItsOwn) {
    const auto module = Create<TDataModule>();
    EXPECT_THROW(module->Make<TRYXFormShadow>(), RYXEOneInstError);
    const auto form = Create<TForm>();
    form->Make<TRYXFormShadow>();
    EXPECT_THROW(form->Make<TRYXFormShadow>(), RYXEOneInstError);
    // The refused second shadow must not stay behind in the form's list of components.
    EXPECT_EQ(form->Components().size(), 1U);
    const auto child = Create<TForm>();
    child->SetParentWindow(form->Handle());
    EXPECT_THROW(child->Make<TRYXFormShadow>(), RYXEOneInstError);

    const auto frame = Create<TForm>();
    frame->SetFormStyle(TFormStyle::fsMDIForm);
    Application().SetMainForm(frame.get());
    const auto mdiChild = Create<TForm>();
    mdiChild->SetFormStyle(TFormStyle::fsMDIChild);
    EXPECT_THROW(mdiChild->Make<TRYXFormShadow>(), RYXEOneInstError);
    EXPECT_TRUE(mdiChild->Components().empty());
    // The MDI frame itself still takes a shadow; only its child form was refused.
    EXPECT_NO_THROW(frame->Make<TRYXFormShadow>());
}

}  // namespace
}  // namespace ryx::test
