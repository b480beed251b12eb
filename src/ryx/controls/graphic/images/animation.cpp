/*
 * Plays the frames of an image list entry from `startFrame_` to `stopFrame_`, or back. `Play`
 * rewinds, fires `OnStart` and starts the timer; `Tick` then moves on by way of `Advance` and
 * paints, or calls `Stop`, which shows the ending and fires `OnStop`. Event handlers may start or
 * stop the animation themselves, so `playing_` is set before the events and tested again after
 * them. While the control loads, frames and the wish to play are merely stored, and `Loaded` acts
 * on them.
 */
#include <ryx/controls/graphic/images/animation.h>

#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <utility>

namespace ryx {

using enum TRYXAnimationStyle;

void TRYXAniCtrl::Describe(TClassBuilder<TRYXAniCtrl>& animation) {
    using T = TRYXAniCtrl;
    animation.Property("Animate", &T::Animate, &T::SetAnimate).Stored(false);
    animation.Property("AnimationStyle", &T::AnimationStyle, &T::SetAnimationStyle).Default(asLoop);
    animation.Property("MakeVisible", &T::MakeVisible, &T::SetMakeVisible).Default(true);
    animation.Property("Interval", &T::Interval, &T::SetInterval)
        .As("TRYXTimerInterval")
        .Range(TRYXFrameTimer::kMinInterval, TRYXFrameTimer::kMaxInterval)
        .Default(kDefaultInterval);
    animation.Property("Repetitions", &T::Repetitions, &T::SetRepetitions).Default(1);
    animation.Property("Reverse", &T::Reverse, &T::SetReverse).Default(false);
    animation.Property("StartFrame", &T::StartFrame, &T::SetStartFrame);
    animation.Property("StopFrame", &T::StopFrame, &T::SetStopFrame);
    animation.Property("UseBitmap", &T::UseBitmap, &T::SetUseBitmap).Default(true);
    animation.Publish("ForceTransparent").Default(true);
    animation.Publish("ImageList", "ListIndex", "SilentMove", "Style");
    animation.Publish("Transparent").Default(false);
    animation.Property("TimerMode", &T::TimerMode, &T::SetTimerMode).Default(TRYXTimerMode::tmGlobalTimer);
    animation.Property("ThreadPriority", &T::ThreadPriority, &T::SetThreadPriority).Default(TThreadPriority::tpNormal);
    animation.Event("OnStart", &T::OnStart);
    animation.Event("OnAnimate", &T::OnAnimate);
    animation.Event("OnStop", &T::OnStop);
}

TRYXAniCtrl::TRYXAniCtrl(const TInit& init) : TRYXCustomLImage(init) {
    SetForceTransparent(true);
    DisableTransMode();
}

void TRYXAniCtrl::Loaded() {
    Inherited::Loaded();
    Rewind();
    // Clears the wish before playing, so that it is granted once.
    if (std::exchange(playWhenLoaded_, false)) Play();
}

void TRYXAniCtrl::SetAnimate(bool animate) {
    if (IsLoading()) {
        // `Play` refuses while loading, so the wish waits for `Loaded`.
        playWhenLoaded_ = animate;
    } else if (animate != playing_) {
        animate ? Play() : Stop();
    }
}

void TRYXAniCtrl::SetAnimationStyle(TRYXAnimationStyle style) {
    if (style == animationStyle_) return;
    // Must come before the new style is stored, because `ShowEnding` reads the style to end the
    // animation in the way it was played.
    Stop();
    animationStyle_ = style;
}

void TRYXAniCtrl::SetRepetitions(std::uint8_t repetitions) {
    if (repetitions == repetitions_ || repetitions == 0) return;
    Stop();
    repetitions_ = repetitions;
}

void TRYXAniCtrl::SetReverse(bool reverse) {
    Stop();
    reverse_ = reverse;
}

void TRYXAniCtrl::SetInterval(int interval) {
    if (interval == Interval()) return;
    Stop();
    timer_.SetInterval(interval);
}

void TRYXAniCtrl::SetTimerMode(TRYXTimerMode mode) {
    if (mode == TimerMode()) return;
    Stop();
    timer_.SetMode(mode);
    if (playing_) timer_.Start();  // `OnStop` has started it again, on the timer that is now gone.
}

void TRYXAniCtrl::SetUseBitmap(bool useBitmap) {
    ChangeTo(useBitmap_, useBitmap);
}

void TRYXAniCtrl::SetStartFrame(int frame) {
    if (IsLoading() || GetEmpty()) {
        // The images may not be there yet during loading, so the frame is taken unchecked. Without
        // images the one valid value is 0.
        startFrame_ = IsLoading() ? frame : 0;
    } else if (frame != startFrame_ && HasFrame(frame)) {
        Stop();
        // The two ends may change places. With a range of 2 to 5, a start frame of 7 makes it 5 to
        // 7, and `Move` then shows frame 7.
        SetRange(frame, stopFrame_);
        Move(frame);
    }
    InvalidateControl();
}

void TRYXAniCtrl::SetStopFrame(int frame) {
    if (IsLoading() || GetEmpty()) {
        stopFrame_ = IsLoading() ? frame : 0;
    } else if (frame != stopFrame_ && HasFrame(frame)) {
        Stop();
        SetRange(startFrame_, frame);
        ImageLink().StepTo(startFrame_);
    }
    InvalidateControl();
}

void TRYXAniCtrl::SetRange(int oneEnd, int otherEnd) {
    startFrame_ = std::min(oneEnd, otherEnd);
    stopFrame_ = std::max(oneEnd, otherEnd);
}

bool TRYXAniCtrl::HasFrame(int frame) const {
    return frame >= 0 && frame < ImageList()->ItemCount(ListIndex());
}

bool TRYXAniCtrl::GetEmpty() const {
    // The inherited check comes first because `HasFrame` uses `ImageList()` without a test. An
    // entry with no frames counts as empty too.
    return Inherited::GetEmpty() || !HasFrame(0);
}

void TRYXAniCtrl::GetIMLChange(TObject* sender) {
    // Other images make the old range meaningless, so it becomes the whole entry: 12 frames give 0
    // to 11. During loading the stored range is kept.
    if (!IsLoading()) SetRange(0, GetEmpty() ? 0 : ImageList()->ItemCount(ListIndex()) - 1);
    Rewind();
    GetChange(sender);
}

void TRYXAniCtrl::Move(int frame) {
    // A playing animation chooses its own frames, and a frame outside the range is ignored.
    if (playing_ || GetEmpty() || frame < startFrame_ || frame > stopFrame_) return;
    ImageLink().StepTo(frame);
    PaintImage(true);
}

void TRYXAniCtrl::MoveOne(bool up) {
    if (up ? ImageIndex() < stopFrame_ : ImageIndex() > startFrame_) Move(ImageIndex() + (up ? 1 : -1));
}

void TRYXAniCtrl::Play() {
    if (IsLoading() || GetEmpty()) return;
    // Ends a running animation properly, `OnStop` included. It precedes the test of `Visible`,
    // since the ending of a hiding style may just have hidden the control.
    Stop();
    if (!Visible() && !makeVisible_) return;
    Show();

    forward_ = !reverse_;
    passesDone_ = 0;
    Rewind();
    playing_ = true;
    // When `Fire` returns false, the method leaves at once without touching the object again.
    if (!Fire(OnStart, this)) return;
    PaintImage(true);
    // A handler of `OnStart` or `OnAnimate` may have called `Stop`, and the timer must then stay
    // off.
    if (playing_) timer_.Start();
}

void TRYXAniCtrl::Stop() {
    // Clearing the flag first makes a nested call, such as one from the `OnStop` handler, return
    // here.
    if (!std::exchange(playing_, false)) return;
    timer_.Stop();
    ShowEnding();
    // Comes last, so a handler can call `Play` without the rest of this method undoing it.
    Fire(OnStop, this);
}

void TRYXAniCtrl::ShowEnding() {
    // The hiding styles keep the control visible in the designer. `asRepeat` stays on the frame it
    // reached, and the other styles go back to the beginning.
    if (IsOneOf(animationStyle_, asLoopHide, asRepeatHide)) {
        if (!IsDesigning()) Hide();
    } else if (animationStyle_ != asRepeat) {
        Rewind();
        PaintImage(true);
    }
}

void TRYXAniCtrl::Tick() {
    // Ignores a tick that arrives after the animation has stopped.
    if (!playing_) return;
    if (GetEmpty() || !Visible() || !Advance()) return Stop();
    // `Invalidate` bypasses `PaintImage`, so `OnAnimate` is not fired on that path.
    Transparent() && !useBitmap_ ? Invalidate() : PaintImage(true);
}

/// Goes to the frame that is due next; false when the animation is over.
bool TRYXAniCtrl::Advance() {
    const int frame = ImageIndex();
    if (forward_ ? frame < stopFrame_ : frame > startFrame_) {
        ImageLink().StepTo(frame + (forward_ ? 1 : -1));
    } else if (animationStyle_ == asLoopReverse) {
        // Turning takes a tick of its own, which shows the end frame twice: frames 0 to 2 run 0,
        // 1, 2, 2, 1, 0, 0, 1.
        forward_ = !forward_;
    } else if (IsOneOf(animationStyle_, asLoop, asLoopHide) ||
               (animationStyle_ == asRepeat && ++passesDone_ < repetitions_)) {
        // The pass is counted before the comparison, so `asRepeat` with 3 repetitions rewinds
        // after the first and second pass and ends after the third.
        Rewind();
    } else {
        return false;
    }
    return true;
}

void TRYXAniCtrl::PaintImage(bool notify) {
    if (GetEmpty()) return;
    if (notify && !Fire(OnAnimate, this)) return;
    Repaint();
}

bool TRYXAniCtrl::CheckOptimized() {
    return (useBitmap_ && Inherited::CheckOptimized()) || CanMoveSilently();
}

void TRYXAniCtrl::Dispatch(TMessage& message) {
    if (message.Msg != CM_RYXBACKCHANGED) return Inherited::Dispatch(message);
    // What lies behind matters only where it shows through, so an opaque control without
    // `SilentMove` ignores the message.
    if (Transparent() || SilentMove()) Invalidate();
}

void TRYXAniCtrl::Paint() {
    if (IsLoading() || CorrectBounds()) return;
    if (!Transparent() && !SilentMove()) FillControl();
    if (GetEmpty() && BevelExt() == 0) return Inherited::Paint();

    const TRect area = Bevel().PaintBevel(Canvas(), ClientRect(), false);
    if (GetEmpty() || area.Empty()) return;
    try {
        if (SilentMove()) PaintBehindFrame(area);
        DrawImage(area);
    } catch (const Exception&) {
        // Reporting it would bring the same error with each tick.
    }
}

void TRYXAniCtrl::PaintBehindFrame(const TRect& area) {
    // Without a mask or forced transparency the frame is drawn opaque, and nothing behind it needs
    // painting.
    if (!ForceTransparent() && !ImageList()->Masked(ListIndex())) return;
    // The plain colour below is the fallback for when no background could be drawn.
    if (useBitmap_ && CheckOptimized() && DrawBackground(Canvas(), area)) return;
    Canvas().Brush().Set(Color());
    Canvas().FillRect(area);
}

}  // namespace ryx
