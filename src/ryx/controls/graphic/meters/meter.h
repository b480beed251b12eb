#pragma once

#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/percent.h>
#include <ryx/foundation/styles/small_bar.h>

#include <optional>

namespace ryx {

/// What a meter writes over its bar.
RYX_ENUM(TRYXMeterTextOptions, toNoText, toCaption, toPercent);

/// The base of the progress meters: a value in a range of the user's, kept in step with a position in percent, and a
/// caption that changes its colour where it crosses the bar. Descendants draw the bar.
class RYX_API TRYXBaseMeter : public TRYXGraphicControl {
    RYX_CLASS(TRYXBaseMeter, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXBaseMeter>&);

public:
    static constexpr TRYXPercent kFull = 100;

    explicit TRYXBaseMeter(const TInit& init);

    /// The ends of the range. A value that one of them has already is ignored, and one beyond the other end swaps the
    /// two. A `UserValue` that falls outside moves to the end whose setter was called.
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);

    /// A value outside the range is ignored.
    int UserValue() const { return userValue_; }
    void SetUserValue(int value);

    TRYXPercent Position() const { return position_; }
    void SetPosition(TRYXPercent position);

    /// Where `value` lies in the range.
    TRYXPercent GetPercentValue(int value) const;

    /// These move `Position` and leave `UserValue` as it is.
    void Add(TRYXPercent amount);
    void Sub(TRYXPercent amount);
    void StepAdd() { Add(step_); }
    void StepSub() { Sub(step_); }

    TRYXPercent Step() const { return step_; }
    void SetStep(TRYXPercent step);

    /// The way that the bar grows: to the right, downward, or the reverse.
    TRYXMeterDirection Direction() const { return direction_; }
    void SetDirection(TRYXMeterDirection direction);

    TRYXMeterTextOptions OptionsText() const { return optionsText_; }
    void SetOptionsText(TRYXMeterTextOptions options);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    /// Draws all of the caption in the font's colour, and not in two.
    bool UseFontColor() const { return useFontColor_; }
    void SetUseFontColor(bool use);

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& caption) { font3D_.Assign(caption); }

    /// Adjusts the size to the bar (`WantedSize` measures it), and tells whether it changed. It runs before each
    /// paint.
    bool CorrectBounds() { return AdjustSize(); }

protected:
    /// The value to draw, from 0 to 100; here `Position`.
    virtual TRYXPercent GetDrawValue() const { return position_; }

    /// Shows a new value at once by repainting the inside of the bevel, unless it is too near the one on show.
    virtual void Draw();

    /// Draws on a background of `Color`. `whole` starts at (0, 0), and consists of `filled` and `rest`.
    virtual void DrawBar(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole);

    /// For `DrawBar`. The text has `Color` over the bar, and beside it `restColor`, or else the font's colour.
    void DrawCaption(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole,
                     std::optional<TColor> restColor);

    /// The smallest change that `Draw` shows. It always shows a return to 0, and a new figure in the caption.
    int Delta() const { return delta_; }
    void SetDelta(int delta) { delta_ = delta; }

    /// The length of the filled part of a bar of this size.
    static int GetExtend(TRYXPercent percent, int size);

    bool IsHorizontal() const;

    void Paint() override;
    void Dispatch(TMessage& message) override;
    void Loaded() override;

private:
    enum class TEnd { Low, High };

    /// A `UserValue` that falls outside moves to `fallback`.
    void SetRange(int oneEnd, int otherEnd, TEnd fallback);
    bool WorthDrawing(TRYXPercent value) const;
    TRect FilledPart(const TRect& whole) const;
    /// The bar gets a fresh canvas on which it lies at the origin, for brush patterns too.
    void PaintBar(const TRect& area);

    TRYX3DCaption font3D_;
    int minValue_ = 0;
    int maxValue_ = kFull;
    /// A form file gives the maximum first, when the minimum may still be in its way.
    std::optional<int> loadedMaxValue_;
    int userValue_ = 0;
    TRYXPercent position_ = 0;
    TRYXPercent drawnValue_ = 0;
    TRYXPercent step_ = 10;
    int delta_ = 1;
    TAlignment alignment_ = TAlignment::taCenter;
    TRYXMeterDirection direction_ = TRYXMeterDirection::mdHorizontal;
    TRYXMeterTextOptions optionsText_ = TRYXMeterTextOptions::toNoText;
    bool useFontColor_ = false;
};

}  // namespace ryx
