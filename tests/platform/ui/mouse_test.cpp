/*
 * Plays presses, moves and releases on probe controls and compares the events they write to a
 * shared log, in order. The fixture puts a target inside a windowed box, and its typed tests run
 * once with a graphic and once with a windowed target. Log.Take() hands out the entries and
 * empties the log, so each check sees just what has happened since the one before. Two smaller
 * groups cover the passing of the capture between graphic controls and a modifier key held while
 * the pointer moves.
 */
#include <ryx/platform/ui/mouse.h>

#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/screen.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Graphic and windowed controls answer the mouse alike.
template <class Probe>
class MouseTest : public TFormTest {
protected:
    MouseTest() {
        Target.OnClick = Log.Handler("click");
        Target.OnDblClick = Log.Handler("double");
        Target.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            Log.Add(Format("down %d %d", x, y));
        };
        Target.OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            Log.Add(Format("up %d %d", x, y));
        };
    }

    void LogHover(auto& probe, const std::string& name) {
        // Takes the name by value, because the handler goes on living after this call has
        // returned.
        probe.OnMessage = [this, name](TMessage& message) {
            if (message.Msg == CM_MOUSEENTER) Log.Add("enter " + name);
            if (message.Msg == CM_MOUSELEAVE) Log.Add("leave " + name);
        };
    }

    // Must be declared before Target, whose initialiser takes it as the parent.
    TWindowProbe& Box = Make<TWindowProbe>(Bounds(10, 10, 200, 200));
    Probe& Target = Make<Probe>(Box, Bounds(20, 20, 40, 40));
};

using TProbes = testing::Types<TGraphicProbe, TWindowProbe>;
TYPED_TEST_SUITE(MouseTest, TProbes);

// The click is logged before the release that causes it. The second press of a double click gives
// "double" ahead of its "down" and no second click; without csDoubleClicks the same input is two
// plain clicks.
TYPED_TEST(MouseTest, ClicksAndDoubleClicks) {
    DoubleClick(this->Target, TPoint(3, 4));
    EXPECT_EQ(this->Log.Take(), "down 3 4, click, up 3 4, double, down 3 4, up 3 4");

    this->Target.SetControlStyle(TControlStyleFlag::csDoubleClicks, false);
    DoubleClick(this->Target, TPoint(3, 4));
    EXPECT_EQ(this->Log.Take(), "down 3 4, click, up 3 4, down 3 4, click, up 3 4");
}

// The coordinates are relative to the target, 40 by 40 in size, so (-25, 90) lies to its left and
// below it. The release still reaches it there, and the capture is given up afterwards.
TYPED_TEST(MouseTest, AReleaseOutsideArrivesButIsNoClick) {
    Drag(this->Target, {1, 1}, {-25, 90});
    EXPECT_EQ(this->Log.Take(), "down 1 1, up -25 90");
    EXPECT_EQ(Mouse().Capture(), nullptr);
}

TYPED_TEST(MouseTest, ACancelledPressEndsAsIfReleasedOutside) {
    const auto pressed = [this] { return this->Target.ControlState().Contains(TControlStateFlag::csLButtonDown); };
    PressMouse(this->Target, TPoint(1, 1));
    EXPECT_TRUE(pressed());
    // A graphic target has no window of its own, so the message goes to whichever window holds the
    // mouse.
    SendMessageA(GetCapture(), WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(pressed());
    // The press is ended with a release at (-1, -1), a point outside the control, which is why no
    // click follows. The real release later still logs its "up".
    EXPECT_EQ(this->Log.Take(), "down 1 1, up -1 -1");
    ReleaseMouse();
    EXPECT_EQ(this->Log.Take(), "up 1 1");
}

TYPED_TEST(MouseTest, APressWhoseMouseIsTakenAwayEndsWithoutAClick) {
    PressMouse(this->Target, TPoint(1, 1));
    // Clears both the button state and csClicked, so the release that follows inside the target
    // logs "up" without a click.
    SetCaptureControl(nullptr);
    const TControlState state = this->Target.ControlState();
    EXPECT_FALSE(state.Contains(TControlStateFlag::csLButtonDown));
    EXPECT_FALSE(state.Contains(TControlStateFlag::csClicked));
    ReleaseMouse();
    EXPECT_EQ(this->Log.Take(), "down 1 1, up 1 1");
}

TYPED_TEST(MouseTest, ADisabledControlGetsNoButtons) {
    this->Target.SetEnabled(false);
    Click(this->Target);
    EXPECT_EQ(this->Log.Take(), "");
}

// Going from the target to the box leaves only the target, because the pointer is still within the
// box's bounds.
TYPED_TEST(MouseTest, EntersFromTheOutsideInAndLeavesFromTheInsideOut) {
    this->LogHover(this->Box, "box");
    this->LogHover(this->Target, "target");
    MoveMouse(this->Target);
    EXPECT_EQ(this->Log.Take(), "enter box, enter target");
    MoveMouse(this->Box);
    EXPECT_EQ(this->Log.Take(), "leave target");
    MoveMouse(this->Target);
    MoveMouseAway();
    EXPECT_EQ(this->Log.Take(), "enter target, leave target, leave box");
}

TYPED_TEST(MouseTest, MayBeFreedWithItsParentFromItsOwnHandler) {
    // Frees the target along with its parent while the target's click is being handled. The "up"
    // that would follow the click is not logged, since the control is gone by then.
    this->Target.OnClick = [this] { this->Box.Free(); };
    Click(this->Target, TPoint(1, 1));
    EXPECT_EQ(this->Log.Take(), "down 1 1");
    EXPECT_TRUE(this->Form().Controls().empty());
}

TYPED_TEST(MouseTest, GoesOnAfterAHandlerHasThrown) {
    this->Target.OnMouseDown = [] { throw Exception("Oops"); };
    EXPECT_EQ(ReportedErrors([this] { PressMouse(this->Target); }), "Oops");
    // A press whose handler throws must not keep the mouse captured.
    EXPECT_EQ(Mouse().Capture(), nullptr);
}

TYPED_TEST(MouseTest, ShowsItsCursorUnlessTheScreenHasOne) {
    this->Target.SetCursor(crCross);
    MoveMouse(this->Target);
    EXPECT_EQ(GetCursor(), StandardCursor(crCross));
    Screen().SetCursor(crHourGlass);
    // Moves to another point, so the cursor is chosen again now that the screen has one.
    MoveMouse(this->Target, TPoint(1, 1));
    EXPECT_EQ(GetCursor(), StandardCursor(crHourGlass));
}

using CaptureControl = TFormTest;

// Both controls live in the same window, so the capture passes from one to the other without
// changing windows, and the loser still has to be told.
TEST_F(CaptureControl, AGraphicControlThatLosesItHearsOfItAndForgetsItsPress) {
    auto& box = Make<TWindowProbe>(Bounds(10, 10, 200, 200));
    auto& first = Make<TGraphicProbe>(box, Bounds(0, 0, 40, 40));
    auto& second = Make<TGraphicProbe>(box, Bounds(50, 0, 40, 40));
    first.OnClick = Log.Handler("click");
    first.OnMessage = [this](TMessage& message) {
        if (message.Msg == WM_CAPTURECHANGED) Log.Add("lost");
    };
    // The second control logs its losses too, so the single "lost" after each handover shows that
    // the new holder hears nothing.
    second.OnMessage = first.OnMessage;

    PressMouse(first, TPoint(1, 1));
    SetCaptureControl(&second);
    EXPECT_EQ(GetCaptureControl(), &second);
    EXPECT_FALSE(first.ControlState().Contains(TControlStateFlag::csClicked));
    EXPECT_FALSE(first.ControlState().Contains(TControlStateFlag::csLButtonDown));
    EXPECT_EQ(Log.Take(), "lost");

    // The holder's own letting go is no loss.
    SetCaptureControl(&first);
    EXPECT_EQ(Log.Take(), "lost");
    ReleaseMouse();
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // No "click" either: getting the capture back does not revive the press that the first control
    // has forgotten.
    EXPECT_EQ(Log.Take(), "");
}

using HeldKeys = TFormTest;

TEST_F(HeldKeys, AModifierStaysDownWhileThePointerComesOntoTheForm) {
    TShiftState seen;
    Form().OnMouseDown = [&seen](TObject*, TMouseButton, TShiftState shift, int, int) { seen = shift; };
    // Shift goes down before the pointer is over the form; the move must not drop it from the
    // shift state that the later press reports.
    PressKey(VK_SHIFT);
    MoveMouse(Form());
    Click(Form());
    EXPECT_TRUE(seen.Contains(TShiftKey::ssShift));
}

}  // namespace
}  // namespace ryx::test
