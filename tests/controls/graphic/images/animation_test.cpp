/*
 * Plays small image lists in an animation control and checks which frames it shows, when it starts
 * and stops, and what it leaves on the screen. The handlers write a story into one string: "<" for
 * a start, the number of each frame reported, ">" for a stop. Most tests step the time by the
 * frame time; those run once for each timer mode pump real messages until something has happened.
 * Timers come from a pool shared by the application or belong to the control, so several tests
 * also count what is left in the pool.
 */
#include <ryx/controls/graphic/images/animation.h>
#include <ryx/foundation/containers/image_list.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/core/ryx_application.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXAnimationStyle;
using enum TRYXTimerMode;

constexpr int kFrameTime = 200;

/// Four frames, each a colour beside a transparent pixel. `Frames` gets the number of each one that is shown.
class Animation : public TFormTest {
protected:
    Animation() {
        List.Items(List.Add()).ConvertBmpToIML(BitmapOf("WRWGWBWY"), 4, false);
        List.Items(List.Add()).ConvertBmpToIML(BitmapOf("WCWN"), 2, true);
        Film.SetImageList(&List);
        Film.OnAnimate = [this] { Frames += std::to_string(Film.GetCurrentFrame()); };
        Film.OnStart = [this] { Frames += '<'; };
        Film.OnStop = [this] { Frames += '>'; };
    }

    // Empties the story as it returns it, so each check starts anew.
    std::string TakeFrames() { return std::exchange(Frames, {}); }
    static int PoolTimers() { return RYXApplication().TimerPool().Count(); }

    std::string Frames;
    TRYXAniCtrl& Film = Make<TRYXAniCtrl>(Bounds(5, 7, 2, 1));
    TRYXImageList& List = Make<TRYXImageList>();
};

TEST_F(Animation, EachStylePlaysAndEndsInItsOwnWay) {
    const struct {
        TRYXAnimationStyle Style;
        bool Reverse;
        const char* Frames;
        bool Visible;
    } cases[] = {
        {asLoop, false, "<1231231231>", true},       {asLoop, true, "<3213213213>", true},
        {asLoopHide, false, "<123123123>", false},   {asLoopReverse, false, "<1233211231>", true},
        {asLoopReverse, true, "<3211233213>", true}, {asRepeat, false, "<123123>", true},
        {asRepeat, true, "<321321>", true},          {asRepeatFirst, false, "<1231>", true},
        {asRepeatHide, false, "<123>", false},
    };
    Film.SetStartFrame(1);
    Film.SetRepetitions(2);
    // Zero is refused, so two repetitions stay in force.
    Film.SetRepetitions(0);
    for (const auto& row : cases) {
        Film.SetAnimationStyle(row.Style);
        Film.SetReverse(row.Reverse);
        // Drops frames that the setters may have shown.
        TakeFrames();
        Film.Play();
        // The start shows one frame and the eight steps one each, nine in all. An asLoop animation
        // then adds its first frame at the stop: "123123123" and "1". The repeating styles are
        // over by then, and Stop adds no second ">".
        AdvanceTime(8 * kFrameTime);
        Film.Stop();
        EXPECT_EQ(TakeFrames(), row.Frames);
        EXPECT_EQ(Film.Visible(), row.Visible) << row.Frames;
    }
}

TEST_F(Animation, AFrameLeavesNoTraceOfTheOneBefore) {
    auto& panel = Make<TRYXPanelFill>(Bounds(20, 20, 40, 40));
    panel.FillObject().SetBitmap(BitmapOf("C"));
    panel.FillObject().SetTileMode(TRYXTileMode::tmTile);
    panel.FillObject().SetStyle(TRYXFillStyle::sfBitmap);
    // Two frames of three pixels: red in the middle, then green at the right. In the second frame
    // the middle must show the background again, either the control's own colour or the panel
    // behind it.
    List.Items(0).ConvertBmpToIML(BitmapOf("WRWWWG"), 2, false);
    Film.SetImageList(&List);
    Film.SetParent(&panel);
    Film.SetWidth(3);
    Film.SetColor(clFuchsia);
    // In the third row the second frame is shown but not reported. In the fourth, the panel shows
    // through although the control is not transparent.
    const struct {
        bool Transparent, SilentMove, UseBitmap;
        const char* Picture;
        const char* Frames;
    } cases[] = {
        {false, false, true, "MMG", "<01"}, {true, false, true, "CCG", "<01"},  {true, false, false, "CCG", "<0"},
        {false, true, true, "CCG", "<01"},  {false, true, false, "MMG", "<01"},
    };
    for (const auto& row : cases) {
        Film.SetTransparent(row.Transparent);
        Film.SetSilentMove(row.SilentMove);
        Film.SetUseBitmap(row.UseBitmap);
        TakeFrames();
        Film.Play();
        EXPECT_EQ(TSnapshot(Film).At(1, 0), clRed);
        AdvanceTime(kFrameTime);
        EXPECT_TRUE(LooksLike(Film, row.Picture));
        EXPECT_EQ(TakeFrames(), row.Frames);
        Film.Stop();
    }
}

TEST_F(Animation, TheRangeFollowsItsEndsAndTheItem) {
    const auto range = [this] { return std::tuple(Film.StartFrame(), Film.StopFrame(), Film.GetCurrentFrame()); };
    Film.SetStopFrame(1);
    // A start beyond the stop swaps the two: from 0 and 1 the range becomes 1 to 3, and the frame
    // just set is shown.
    Film.SetStartFrame(3);
    EXPECT_EQ(range(), std::tuple(1, 3, 3));
    // There are frames 0 to 3, so 4 and -1 are ignored.
    Film.SetStartFrame(4);
    Film.SetStopFrame(-1);
    EXPECT_EQ(range(), std::tuple(1, 3, 3));
    Film.SetStopFrame(0);
    EXPECT_EQ(range(), std::tuple(0, 1, 0));
    Film.SetListIndex(1);
    EXPECT_TRUE(LooksLike(Film, ".C"));
    // Another item resets the range to all of its frames.
    Film.SetListIndex(0);
    EXPECT_EQ(range(), std::tuple(0, 3, 0));
    Film.Last();
    Film.SetListIndex(1);
    EXPECT_EQ(range(), std::tuple(0, 0, 0));
}

TEST_F(Animation, StepsByHandOnlyWhileStopped) {
    // Reversed, frame 3 is the first and frame 0 the last. Prev at the first and Next at the last
    // add nothing, so the steps give 3, 2, 0, 1. Once it plays, Move is ignored.
    Film.SetReverse(true);
    Film.First();
    Film.Prev();
    Film.Next();
    Film.Last();
    Film.Next();
    Film.Prev();
    EXPECT_TRUE(LooksLike(Film, ".G"));
    Film.Play();
    Film.Move(1);
    EXPECT_EQ(TakeFrames(), "3201<3");
}

TEST_F(Animation, StopsOnAChangeAndWhenThereIsNothingToShow) {
    // The order matters, as the changes add up: starting again after Hide shows the control, and
    // freeing the list comes last because nothing can be played after it.
    const std::function<void()> changes[] = {
        [this] { Film.SetAnimate(false); },
        [this] { Film.SetAnimationStyle(asLoopReverse); },
        [this] { Film.SetReverse(true); },
        [this] { Film.SetRepetitions(3); },
        [this] { Film.SetInterval(100); },
        [this] { Film.SetStartFrame(1); },
        [this] { Film.SetStopFrame(2); },
        [this] { Film.Hide(); },
        [this] { List.Free(); },
    };
    for (const auto& change : changes) {
        Film.SetAnimate(true);
        ASSERT_TRUE(Film.Animate());
        change();
        AdvanceTime(kFrameTime);
        // The difference of the addresses gives the index of the failing change.
        EXPECT_FALSE(Film.Animate()) << &change - changes;
        EXPECT_EQ(RYXApplication().TimerPool().ActiveTimers(), 0);
    }
}

TEST_F(Animation, AHiddenControlPlaysOnlyIfItMayShowItself) {
    Film.Hide();
    Film.SetMakeVisible(false);
    Film.Play();
    EXPECT_EQ(TakeFrames(), "");
}

TEST_F(Animation, ThePoolRoundsTheIntervalUp) {
    // The pool works in steps of 50 ms: 120 becomes 150 and 0 becomes 50. The next step above
    // 65535 would not fit in 16 bits, so that one goes down to 65500.
    for (const auto& [wanted, given] : {std::pair(120, 150), {200, 200}, {0, 50}, {65535, 65500}}) {
        // Leaves the pool first, so that the interval is stored as given and rounded only on the
        // way back.
        Film.SetTimerMode(tmHiTimer);
        Film.SetInterval(wanted);
        Film.SetTimerMode(tmGlobalTimer);
        EXPECT_EQ(Film.Interval(), given);
    }
}

TEST_F(Animation, AFullPoolIsReportedAndLeavesTheOwnTimerWorking) {
    // Gives the control a timer of its own before the pool is filled. A new control needs a place
    // in the pool and raises, and a failed change of mode must leave the old mode and its timer in
    // use.
    Film.SetTimerMode(tmThreaded);
    Film.SetInterval(1);
    while (RYXApplication().AddTimerExt(50, TRYXTimerItem::kNoLimit, false, nullptr) != 0) continue;
    EXPECT_THROW(Make<TRYXAniCtrl>(), EOutOfResources);
    EXPECT_THROW(Film.SetTimerMode(tmGlobalTimer), EOutOfResources);
    EXPECT_EQ(Film.TimerMode(), tmThreaded);
    Film.Play();
    EXPECT_TRUE(PumpUntil([this] { return Frames.starts_with("<01"); }));
}

class AnimationTimer : public Animation, public testing::WithParamInterface<TRYXTimerMode> {
protected:
    AnimationTimer() {
        // The pool goes no lower than 50 ms.
        Film.SetInterval(GetParam() == tmGlobalTimer ? 50 : 5);
        Film.SetTimerMode(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Each, AnimationTimer, testing::Values(tmGlobalTimer, tmHiTimer, tmThreaded));

TEST_P(AnimationTimer, PlaysOnTheMainThreadAndAgainFromOnStop) {
    Film.SetAnimationStyle(asRepeat);
    // Replaces the handler that writes ">", so the story is "<0123" at the first stop only. The
    // second stop finds a longer one and does not start again.
    Film.OnStop = [this, mainThread = GetCurrentThreadId()] {
        EXPECT_EQ(GetCurrentThreadId(), mainThread);
        if (Frames == "<0123") Film.Play();
    };
    Film.Play();
    EXPECT_TRUE(PumpUntil([this] { return !Film.Animate(); }));
    EXPECT_EQ(TakeFrames(), "<0123<0123");
    EXPECT_TRUE(LooksLike(Film, ".Y"));
}

TEST_P(AnimationTimer, CanBeFreedFromATick) {
    // Turns empty once the control is gone, which is the only way to ask about it by then.
    const TWeakPtr<TRYXAniCtrl> film(&Film);
    Film.Play();
    // Set after Play, so frame 0 is still recorded and the first tick frees the control from
    // within its own event.
    Film.OnAnimate = [this] { Film.Free(); };
    EXPECT_TRUE(PumpUntil([&film] { return !film; }));
    EXPECT_EQ(TakeFrames(), "<0");
    EXPECT_EQ(PoolTimers(), 0);
}

TEST_P(AnimationTimer, ComesBackFromAFormFileWithItsRangeAndItsTimer) {
    Film.SetName("Film");
    // The list needs a name, as the control refers to it by name in the form text.
    List.SetName("List");
    Film.SetStartFrame(1);
    Film.SetStopFrame(2);
    Film.SetReverse(true);
    Film.OnStart = Film.OnAnimate = Film.OnStop = nullptr;
    // The form is written while the animation plays, yet the copy must come back stopped.
    Film.Play();
    const auto form = Create<TForm>();
    ReadFormText(FormText(Form()), *form);
    Film.Stop();
    form->Show();

    auto& copy = form->Component<TRYXAniCtrl>("Film");
    EXPECT_FALSE(copy.Animate());
    // The range 1 to 2 played backwards starts at frame 2, the blue one.
    EXPECT_TRUE(LooksLike(copy, ".B"));
    // One pool timer for the original and one for the copy.
    EXPECT_EQ(PoolTimers(), GetParam() == tmGlobalTimer ? 2 : 0);
    copy.OnAnimate = [&] { Frames += std::to_string(copy.GetCurrentFrame()); };
    TakeFrames();
    copy.Play();
    EXPECT_TRUE(PumpUntil([this] { return Frames.starts_with("2121"); }));
}

TEST_F(Animation, AFormFileCanStartIt) {
    List.SetName("List");
    // Animate is read before the image list is known, so the start has to wait until the list is
    // there.
    ReadFormText("object Form: TForm object Logo: TRYXAniCtrl Animate = True ImageList = List end end", Form());
    EXPECT_TRUE(Form().Component<TRYXAniCtrl>("Logo").Animate());
}

}  // namespace
}  // namespace ryx::test
