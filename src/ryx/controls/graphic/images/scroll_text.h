#pragma once

#include <ryx/controls/graphic/parts/frame_timer.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/platform/components/strings.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ryx {

RYX_ENUM(TRYXScrollDirection, sdBottomToTop, sdLeftToRight, sdRightToLeft, sdTopToBottom);

/// After a pass the text starts again, goes back the way it came, or stops.
RYX_ENUM(TRYXScrollStyle, ssLoop, ssLoopReverse, ssOnce);

/// The lines are stacked, or joined into one.
RYX_ENUM(TRYXScrollMode, smMarquee, smTicker);

/// Moves lines of text through its area, from just outside one edge to just outside the other.
///
/// Changing the direction, the style, the mode, the steps, the interval, the kind of timer or `Transparent` stops it.
class RYX_API TRYXScrollText : public TRYXGraphicControl {
    RYX_CLASS(TRYXScrollText, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXScrollText>&);

public:
    /// Raises `EOutOfResources` when the application has no timer left.
    explicit TRYXScrollText(const TInit& init);

    /// These start a pass, also when one is running. A step that no pass has counts as 0.
    void Execute() { ExecuteEnh(0); }
    void ExecuteEnh(int startStep);

    /// The last frame stays until the control is next painted.
    void Stop();

    /// Turns the text round where it is, without stopping it.
    void Reverse();

    /// Whether it is scrolling.
    bool Scroll() const { return scrolling_; }
    void SetScroll(bool scroll);

    TStringList& Lines() { return lines_; }
    const TStringList& Lines() const { return lines_; }
    void SetLines(const TStrings& lines) { lines_.Assign(lines); }

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& font3D) { font3D_.Assign(font3D); }

    /// Of each line: in the control's width when the text moves up or down, else in that of the widest line.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TRYXScrollDirection Direction() const { return direction_; }
    void SetDirection(TRYXScrollDirection direction);

    TRYXScrollStyle ScrollStyle() const { return scrollStyle_; }
    void SetScrollStyle(TRYXScrollStyle style);

    TRYXScrollMode ScrollMode() const { return scrollMode_; }
    void SetScrollMode(TRYXScrollMode mode);

    /// How many a pass takes. A value below 1 is ignored.
    int Steps() const { return steps_; }
    void SetSteps(int steps);

    /// Whether starting shows a hidden control. If not, a hidden control does not start.
    bool MakeVisible() const { return makeVisible_; }
    void SetMakeVisible(bool makeVisible) { makeVisible_ = makeVisible; }

    /// Milliseconds for each step. For these three, see `TRYXFrameTimer`.
    int Interval() const { return timer_.Interval(); }
    void SetInterval(int interval);
    TRYXTimerMode TimerMode() const { return timer_.Mode(); }
    void SetTimerMode(TRYXTimerMode mode);
    TThreadPriority ThreadPriority() const { return timer_.ThreadPriority(); }
    void SetThreadPriority(TThreadPriority priority) { timer_.SetThreadPriority(priority); }

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override { return lines_.Empty(); }

    TNotifyEvent OnStart;
    /// Fires for each frame: those of the steps, and those that Windows asks for.
    TNotifyEvent OnScroll;
    TNotifyEvent OnStop;

protected:
    void DefineProperties(TFiler& filer) override;
    void Dispatch(TMessage& message) override;
    void Paint() override;

private:
    static constexpr int kDefaultInterval = 100;
    static constexpr int kDefaultSteps = 100;

    /// The text as it moves.
    struct TBlock {
        std::vector<std::string> Rows;
        int RowHeight = 0;
        TSize Size;
    };

    void Tick();
    void ShowStep();
    TBlock MeasureBlock() const;
    int BlockOffset(int areaLength, int blockLength) const;
    TRect BlockRect(const TRect& area, TSize block) const;
    void DrawBlock(const TRect& area);

    TRYXFrameTimer timer_{*this, {this, &TRYXScrollText::Tick}, kDefaultInterval};
    TStringList lines_;
    TRYX3DCaption font3D_;
    std::optional<TBlock> block_;  ///< Measured by the first paint after a change.
    std::int64_t step_ = 0;        ///< It overshoots `steps_` by one.
    int steps_ = kDefaultSteps;
    TAlignment alignment_ = TAlignment::taCenter;
    TRYXScrollDirection direction_ = TRYXScrollDirection::sdBottomToTop;
    TRYXScrollStyle scrollStyle_ = TRYXScrollStyle::ssLoop;
    TRYXScrollMode scrollMode_ = TRYXScrollMode::smMarquee;
    bool makeVisible_ = true;
    bool scrolling_ = false;
    bool showingStep_ = false;
};

}  // namespace ryx
