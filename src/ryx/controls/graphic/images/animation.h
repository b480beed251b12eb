#pragma once

#include <ryx/controls/graphic/images/list_image.h>
#include <ryx/controls/graphic/parts/frame_timer.h>

#include <cstdint>

namespace ryx {

/// What an animation does after its last frame, and what it shows once it has stopped.
///
///     asLoop          starts again                     the first frame
///     asLoopHide      starts again                     nothing
///     asLoopReverse   plays back and forth             the first frame
///     asRepeat        stops after `Repetitions`        the frame that it stopped on
///     asRepeatFirst   stops                            the first frame
///     asRepeatHide    stops                            nothing
RYX_ENUM(TRYXAnimationStyle, asLoop, asLoopHide, asLoopReverse, asRepeat, asRepeatFirst, asRepeatHide);

/// Plays the images of one item of an image list as the frames of an animation.
///
/// Changing the style, the direction, the repetitions, the interval, the kind of timer or the range of frames stops it.
class RYX_API TRYXAniCtrl : public TRYXCustomLImage {
    RYX_CLASS(TRYXAniCtrl, TRYXCustomLImage)
    static void Describe(TClassBuilder<TRYXAniCtrl>&);

public:
    /// Raises `EOutOfResources` when the application has no timer left.
    explicit TRYXAniCtrl(const TInit& init);

    /// Starts at the first frame, also when it is playing already.
    void Play();
    void Stop();

    /// Whether it is playing.
    bool Animate() const { return playing_; }
    void SetAnimate(bool animate);

    /// These show another frame of the range, but not while playing. All but `Move` count in the direction of play.
    void Move(int frame);
    void First() { Move(GetFirstFrame()); }
    void Last() { Move(GetLastFrame()); }
    void Next() { MoveOne(!reverse_); }
    void Prev() { MoveOne(reverse_); }

    int GetFirstFrame() const { return reverse_ ? stopFrame_ : startFrame_; }
    int GetLastFrame() const { return reverse_ ? startFrame_ : stopFrame_; }
    int GetCurrentFrame() const { return ImageIndex(); }

    /// Shows the current frame at once. With `notify`, `OnAnimate` fires first.
    void PaintImage(bool notify);

    /// The range of images that is played; a new list or item makes it the whole item. An image that the item lacks is
    /// ignored, and one beyond the other end exchanges the two.
    int StartFrame() const { return startFrame_; }
    void SetStartFrame(int frame);
    int StopFrame() const { return stopFrame_; }
    void SetStopFrame(int frame);

    TRYXAnimationStyle AnimationStyle() const { return animationStyle_; }
    void SetAnimationStyle(TRYXAnimationStyle style);

    /// The passes of `asRepeat`. 0 is ignored.
    std::uint8_t Repetitions() const { return repetitions_; }
    void SetRepetitions(std::uint8_t repetitions);

    /// Plays from `StopFrame` down to `StartFrame`.
    bool Reverse() const { return reverse_; }
    void SetReverse(bool reverse);

    /// Whether `Play` shows a hidden control. If not, a hidden control does not play.
    bool MakeVisible() const { return makeVisible_; }
    void SetMakeVisible(bool makeVisible) { makeVisible_ = makeVisible; }

    /// When false, a transparent control leaves its frames to the next paint and fires no `OnAnimate` for them, and
    /// `SilentMove` lays them on `Color`.
    bool UseBitmap() const { return useBitmap_; }
    void SetUseBitmap(bool useBitmap);

    /// Milliseconds for each frame. For these three, see `TRYXFrameTimer`.
    int Interval() const { return timer_.Interval(); }
    void SetInterval(int interval);
    TRYXTimerMode TimerMode() const { return timer_.Mode(); }
    void SetTimerMode(TRYXTimerMode mode);
    TThreadPriority ThreadPriority() const { return timer_.ThreadPriority(); }
    void SetThreadPriority(TThreadPriority priority) { timer_.SetThreadPriority(priority); }

    bool CheckOptimized() override;
    bool GetEmpty() const override;

    TNotifyEvent OnStart;
    /// Fires just before a frame is shown.
    TNotifyEvent OnAnimate;
    TNotifyEvent OnStop;

protected:
    void Loaded() override;
    void GetIMLChange(TObject* sender) override;
    void Dispatch(TMessage& message) override;
    void Paint() override;

private:
    static constexpr int kDefaultInterval = 200;

    bool HasFrame(int frame) const;
    void SetRange(int oneEnd, int otherEnd);
    void MoveOne(bool up);
    void Rewind() { ImageLink().StepTo(GetFirstFrame()); }
    void ShowEnding();
    void Tick();
    bool Advance();
    void PaintBehindFrame(const TRect& area);

    TRYXFrameTimer timer_{*this, {this, &TRYXAniCtrl::Tick}, kDefaultInterval};
    int startFrame_ = 0;
    int stopFrame_ = 0;
    int passesDone_ = 0;
    TRYXAnimationStyle animationStyle_ = TRYXAnimationStyle::asLoop;
    std::uint8_t repetitions_ = 1;
    bool reverse_ = false;
    bool makeVisible_ = true;
    bool useBitmap_ = true;
    bool playing_ = false;
    bool playWhenLoaded_ = false;
    bool forward_ = false;  ///< The present pass runs towards `stopFrame_`.
};

}  // namespace ryx
