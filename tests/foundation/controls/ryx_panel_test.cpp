/*
 * Checks a simple panel's bevel and border, its flat look, its focus events and its handling of
 * the mouse wheel. The fixture's panel is 50 by 40, and border tests read the 3 by 3 pixels at its
 * top left corner from the screen. Nine silver pixels there mean that no border is drawn. Focus
 * and wheel tests record events in a log and compare their order.
 */
#include <ryx/foundation/controls/ryx_panel.h>

#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/scroll_box.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class SimplePanelTest : public TFormTest {
protected:
    /// A part of the panel's window, frame included.
    TSnapshot Corner() {
        Pump();
        // Starts from the panel's bounds in the form and not from its client area, because a
        // Windows border lies outside the latter.
        return TSnapshot::OfScreen(TRect(Form().ClientToScreen(Panel.BoundsRect().TopLeft()), {3, 3}));
    }

    TRYXSimplePanel& Panel = Make<TRYXSimplePanel>(Bounds(10, 10, 50, 40));
};

TEST_F(SimplePanelTest, StartsAHundredByFortyPixelsLarge) {
    const auto& made = Make<TRYXSimplePanel>();
    EXPECT_EQ(made.BoundsRect(), TRect(0, 0, 100, 40));
}

TEST_F(SimplePanelTest, AlignsItsChildrenInsideItsBevel) {
    auto& child = Make<TRYXSimplePanel>(Panel, {});
    child.SetAlign(TAlign::alClient);
    Panel.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    Panel.Bevel().SetWidthOuter(3);
    // Three pixels go from each side: 50 by 40 leaves 3 to 47 across and 3 to 37 down.
    EXPECT_EQ(child.BoundsRect(), TRect(3, 3, 47, 37));
}

TEST_F(SimplePanelTest, TakesWindowsOwnBorderInThatMode) {
    Panel.Bevel().SetMode(TRYXBevelMode::bmWindows);
    // A sunken border takes two pixels from each side of 50, a plain one only one, hence 46 and
    // then 48.
    EXPECT_EQ(Panel.ClientWidth(), 46);
    Panel.SetCtl3D(false);
    EXPECT_EQ(Panel.ClientWidth(), 48);
    Panel.SetCtl3D(true);
    NewStyleControls() = false;
    // The border style is chosen when the window is made, so the changed setting needs a new
    // window to take effect.
    Panel.RecreateWnd();
    EXPECT_EQ(Panel.ClientWidth(), 48);
    Panel.Bevel().SetMode(TRYXBevelMode::bmCustom);
    EXPECT_EQ(Panel.ClientWidth(), 50);
}

TEST_F(SimplePanelTest, PassesCtl3DOnToItsChildren) {
    auto& child = Make<TRYXSimplePanel>(Panel, {});
    Panel.SetCtl3D(false);
    EXPECT_FALSE(child.Ctl3D());
}

TEST_F(SimplePanelTest, AFlatOneShowsItsBorderOnlyUnderThePointerOrWithTheFocus) {
    // The three rows of the corner for each mode: a custom bevel one pixel wide, and the Windows
    // border two pixels wide.
    const std::pair<TRYXBevelMode, const char*> cases[] = {
        {TRYXBevelMode::bmCustom, "WWW W.. W.."},
        {TRYXBevelMode::bmWindows, "sss s## s#."},
    };
    Panel.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    Panel.SetFlat(true);
    for (const auto& [mode, border] : cases) {
        SCOPED_TRACE(EnumName(mode));
        Panel.Bevel().SetMode(mode);
        EXPECT_EQ(Corner().Count(clSilver), 9);
        MoveMouse(Panel);
        Panel.Repaint();
        EXPECT_TRUE(LooksLike(Corner(), border));
        MoveMouseAway();
        EXPECT_EQ(Corner().Count(clSilver), 9);
        Panel.SetFocus();
        EXPECT_TRUE(LooksLike(Corner(), border));
        // The focus must leave again before the next mode is tried, or its check for a missing
        // border would fail.
        Form().SetActiveControl(nullptr);
        EXPECT_EQ(Corner().Count(clSilver), 9);
    }
}

TEST_F(SimplePanelTest, TurnedFlatWhileFocusedItKeepsItsBorderUntilTheFocusLeaves) {
    Panel.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    Panel.SetFocus();
    // Going flat doesn't forget that the panel already has the focus, so the border stays until
    // the focus leaves.
    Panel.SetFlat(true);
    Panel.Repaint();
    EXPECT_TRUE(LooksLike(Corner(), "WWW W.. W.."));
    Form().SetActiveControl(nullptr);
    EXPECT_EQ(Corner().Count(clSilver), 9);

    // In a designer the border shows even without pointer or focus.
    Panel.SetDesigning(true);
    Panel.Repaint();
    EXPECT_TRUE(LooksLike(Corner(), "WWW W.. W.."));
}

TEST_F(SimplePanelTest, FiresItsAfterEventsOnceTheFocusHasMoved) {
    auto& other = Make<TRYXSimplePanel>();
    Panel.OnEnter = Log.Handler("enter");
    Panel.OnAfterEnter = Log.Handler("after enter");
    Panel.OnAfterExit = Log.Handler("after exit");
    other.OnEnter = Log.Handler("other");
    Panel.SetFocus();
    // The after events come through the message queue, so each move of the focus needs its own
    // Pump. The other panel's enter still runs before this one's after exit.
    Pump();
    other.SetFocus();
    Pump();
    EXPECT_EQ(Log.Take(), "enter, after enter, other, after exit");
}

TEST_F(SimplePanelTest, CountsTheWheelInWholeNotches) {
    Panel.OnMouseWheel = [this](TObject*, int x, int y, int delta) { Log.Add(Format("%d at %d %d", delta, x, y)); };
    // A fine wheel's turns add up to a notch; a turn back starts afresh.
    for (const int turn : {-120, 240, -119, -1, 100, -60, -60}) {
        // The turn travels in the high word and the point in screen coordinates; the handler gets
        // client coordinates, which may be negative.
        SendMessageA(Panel.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, turn), PointParam(Panel.ClientToScreen({3, -4})));
    }
    // -120 gives -1 and 240 gives 2. -119 waits until -1 completes the notch. The 100 is dropped
    // when the wheel turns back, so -60 and -60 make -1; had it been kept, the sum would be -20
    // and no event would come.
    EXPECT_EQ(Log.Take(), "-1 at 3 -4, 2 at 3 -4, -1 at 3 -4, -1 at 3 -4");
}

TEST_F(SimplePanelTest, KeepsTheWheelFromAScrollingParentEvenWithoutAHandler) {
    auto& box = Make<TScrollBox>(Bounds(100, 10, 100, 80));
    Make<TRYXSimplePanel>(box, Bounds(0, 200, 10, 10));
    auto& inner = Make<TRYXSimplePanel>(box, Bounds(10, 10, 50, 40));
    Pump();
    // Without a visible scroll bar the position would stay 0 anyway and the test would prove
    // nothing. The child at y 200 in a box 80 high makes sure of it.
    ASSERT_TRUE(box.VertScrollBar().IsScrollBarVisible());
    inner.SetFocus();
    TurnWheel(inner, -WHEEL_DELTA);
    EXPECT_EQ(box.VertScrollBar().Position(), 0);
}

}  // namespace
}  // namespace ryx::test
