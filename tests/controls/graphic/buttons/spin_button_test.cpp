/*
 * Drives a 20 by 20 spin button with simulated mouse input and stepped time, and checks its
 * events, its look and its state. The handlers set in the fixture write a word to the log, and
 * taking the log empties it, so each expectation covers what happened since the last one. Most
 * tests press, let time pass, compare log or pixels and release; tests that set their own handlers
 * check what the button does when a handler disables, raises or frees it. Time moves only when a
 * test advances it, so the repeat times can be checked to the millisecond.
 */
#include <ryx/controls/graphic/buttons/spin_button.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXSingleSpinButton;
using enum TRYXSpinButtonState;

class SpinButtonTest : public TFormTest {
protected:
    SpinButtonTest() {
        Spin.SetBounds(10, 10, 20, 20);
        Spin.OnTopClick = Log.Handler("up");
        Spin.OnBottomClick = Log.Handler("down");
        Spin.OnLeftClick = Log.Handler("left");
        Spin.OnRightClick = Log.Handler("right");
    }

    // Set before the constructor body runs, which already uses it.
    TRYXSpinButton& Spin = Make<TRYXSpinButton>();
};

TEST_F(SpinButtonTest, FiresAtThePressThenAfterADelayThenSteadily) {
    // The second round shows that a new press waits the full first delay again and does not go on
    // at the faster repeat rate.
    for (int press = 0; press < 2; ++press) {
        PressMouse(Spin);
        EXPECT_EQ(Log.Take(), "up");
        AdvanceTime(250);
        EXPECT_EQ(Log.Take(), "");
        // This reaches 300 ms, the first repeat. The next 200 ms bring two more, at 400 and 500
        // ms.
        AdvanceTime(50);
        EXPECT_EQ(Log.Take(), "up");
        AdvanceTime(200);
        EXPECT_EQ(Log.Take(), "up, up");
        ReleaseMouse();
        AdvanceTime(500);
        EXPECT_EQ(Log.Take(), "");
    }
}

TEST_F(SpinButtonTest, ThePlaceOfThePressChoosesTheArrow) {
    // A single arrow takes the whole face. Up and down share it along the diagonal from bottom
    // left to top right: (14, 3) adds up to 17 and is up, while (14, 8) adds up to 22 and is down,
    // although it lies in the upper half. With an empty set, a press in the lower half still gives
    // up.
    const std::tuple<TRYXSpinButtons, TPoint, const char*> cases[] = {
        {{sbDown}, {3, 3}, "down"},      {{sbLeft}, {16, 16}, "left"},      {{sbRight}, {3, 3}, "right"},
        {{sbUp, sbDown}, {14, 3}, "up"}, {{sbUp, sbDown}, {14, 8}, "down"}, {{}, {3, 14}, "up"},
        {{sbLeft, sbRight}, {3, 3}, ""},
    };
    for (const auto& [arrows, point, event] : cases) {
        Spin.SetSpinButtons(arrows);
        Click(Spin, point);
        // The right button must add nothing, so the log holds the one event of the left click.
        RightClick(Spin, point);
        EXPECT_EQ(Log.Take(), event);
    }
}

TEST_F(SpinButtonTest, LeavingEndsThePressForGood) {
    const TSnapshot up(Spin);
    PressMouse(Spin);
    // The two pixel checks prove that the press changed the look; without them the comparison
    // after leaving would also pass for a button that never sinks.
    EXPECT_EQ(up.At(0, 5), clWhite);
    EXPECT_EQ(TSnapshot(Spin).At(19, 5), clWhite);
    // With a width of 20, x = 25 is outside. Coming back with the button still down must neither
    // sink the face again nor resume the repeats.
    MoveMouse(Spin, TPoint(25, 5));
    EXPECT_EQ(TSnapshot(Spin), up);
    MoveMouse(Spin);
    AdvanceTime(1000);
    EXPECT_EQ(Log.Take(), "up");
}

TEST_F(SpinButtonTest, ASingleArrowIsSunkWhileHeldAndRisesAtTheRelease) {
    // The edges of a 20 by 20 face, left, right, top and bottom: a raised line, then a soft sunken edge over the whole
    // face, whose outer ring is dark at the top left.
    const auto edges = [&] {
        const TSnapshot face(Spin);
        return std::vector{face.At(0, 10), face.At(19, 10), face.At(10, 0), face.At(10, 19)};
    };
    const std::vector raised{clWhite, clGray, clWhite, clGray};
    const std::vector lowered{clBlack, clWhite, clBlack, clWhite};
    const std::pair<TRYXSingleSpinButton, std::string> arrows[] = {
        {sbUp, "up"}, {sbDown, "down"}, {sbLeft, "left"}, {sbRight, "right"}};
    for (const auto& [arrow, event] : arrows) {
        Spin.SetSpinButtons({arrow});
        const TSnapshot up(Spin);
        EXPECT_EQ(edges(), raised) << EnumName(arrow);
        PressMouse(Spin);
        EXPECT_EQ(edges(), lowered) << EnumName(arrow);
        // Stops halfway between the repeats at 400 and 500 ms, so the count does not hang on a
        // boundary.
        AdvanceTime(450);
        EXPECT_EQ(Log.Take(), event + ", " + event + ", " + event);  // At the press, after 300 ms and after 400 ms.
        EXPECT_EQ(edges(), lowered) << EnumName(arrow);
        ReleaseMouse();
        EXPECT_EQ(TSnapshot(Spin), up) << EnumName(arrow);
    }
}

TEST_F(SpinButtonTest, UpAndDownTogetherLookTheSameWhileHeld) {
    Spin.SetSpinButtons({sbUp, sbDown});
    const TSnapshot up(Spin);
    // One point on each side of the diagonal. Each hold of 450 ms gives three events, but the face
    // must not change, unlike that of a single arrow.
    for (const TPoint point : {TPoint(3, 3), TPoint(16, 16)}) {
        PressMouse(Spin, point);
        AdvanceTime(450);
        EXPECT_EQ(TSnapshot(Spin), up);
        ReleaseMouse();
    }
    EXPECT_EQ(Log.Take(), "up, up, up, down, down, down");
}

TEST_F(SpinButtonTest, AHandlerThatDisablesItLeavesItDisabled) {
    // The handler runs at the press, so the release of the same click arrives at a disabled button
    // and must not set its state back to the raised one.
    Spin.OnTopClick = [&] { Spin.SetEnabled(false); };
    Click(Spin);
    EXPECT_EQ(Spin.State(), sbDisabled);
    Spin.SetEnabled(true);
    EXPECT_EQ(Spin.State(), sbUpper);
}

TEST_F(SpinButtonTest, RisesAndStopsWhenItLosesTheMouse) {
    for (const bool cancelled : {false, true}) {
        PressMouse(Spin);
        // Two ways to lose the mouse without a release: first the capture is dropped, then the
        // form is told to cancel. In both the only event is that of the press.
        cancelled ? SendMessageA(Form().Handle(), WM_CANCELMODE, 0, 0) : ReleaseCapture();
        AdvanceTime(1000);
        EXPECT_EQ(Spin.State(), sbUpper);
        EXPECT_EQ(Log.Take(), "up");
        ReleaseMouse();
    }
}

TEST_F(SpinButtonTest, ARepeatThatRaisesOrFreesItIsTheLast) {
    // Pressed while the logging handler is still set, so that the throwing one is first called by
    // a repeat. If the repeats went on, 1000 ms would report the error eight times, from 300 to
    // 1000 ms.
    PressMouse(Spin);
    Spin.OnTopClick = [] { throw Exception("full"); };
    EXPECT_EQ(ReportedErrors([] { AdvanceTime(1000); }), "full");
    ReleaseMouse();

    Spin.OnTopClick = nullptr;
    // Counted before the press, so that the repeat timer is not included. The button is gone after
    // the next wait and may not be used again; only the timer count can still be compared.
    const auto timers = RunningTimerCount();
    PressMouse(Spin);
    Spin.OnTopClick = [&] { Spin.Free(); };
    AdvanceTime(1000);
    EXPECT_EQ(RunningTimerCount(), timers);
}

TEST_F(SpinButtonTest, DrawsEachSingleArrowInTheMiddle) {
    // The pictures are read row by row. A 5 by 3 arrow in a 20 by 20 face starts at (7, 8), with
    // odd remainders rounded down.
    const std::tuple<TRYXSingleSpinButton, TRect, const char*> cases[] = {
        {sbUp, Bounds(7, 8, 5, 3), "..#.. .###. #####"},
        {sbDown, Bounds(7, 8, 5, 3), "##### .###. ..#.."},
        {sbLeft, Bounds(8, 7, 3, 5), "..# .## ### .## ..#"},
        {sbRight, Bounds(8, 7, 3, 5), "#.. ##. ### ##. #.."},
    };
    for (const auto& [arrow, place, picture] : cases) {
        Spin.SetSpinButtons({arrow});
        EXPECT_TRUE(LooksLike(TSnapshot(Spin).Part(place), picture));
        Spin.SetEnabled(false);
        // An arrow has 1 + 3 + 5 = 9 black pixels. Disabled, the left and right arrows keep them
        // and the up and down arrows have none.
        EXPECT_EQ(TSnapshot(Spin).Count(clBlack), IsOneOf(arrow, sbLeft, sbRight) ? 9 : 0);
        Spin.SetEnabled(true);
    }
}

TEST_F(SpinButtonTest, WorksFromAFormFile) {
    const auto form = Create<TForm>();
    ReadFormText(R"(
        object Main: TForm
          object Spin: TRYXSpinButton
            SpinButtons = [sbUp, sbDown]
          end
        end)",
                 *form);
    auto& spin = dynamic_cast<TRYXSpinButton&>(*form->FindComponent("Spin"));
    spin.OnBottomClick = Log.Handler("down");
    form->Show();
    // The point lies on the down side of the diagonal, so the event depends on both arrows having
    // been read from the text.
    Click(spin, TPoint(16, 16));
    EXPECT_EQ(Log.Take(), "down");
}

}  // namespace
}  // namespace ryx::test
