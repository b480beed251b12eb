#pragma once

#include <ryx/controls/graphic/displays/clock_hand.h>
#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/runtime/date_time.h>

namespace ryx {

/// The marks of a clock's scale: black strokes, or coloured squares and dots.
RYX_ENUM(TRYXClockStyle, csSimple, csWin95);

/// The look of a clock's scale. Big ticks mark the hours and small ones the minutes.
struct TRYXClockScale {
    TRYXClockStyle Style = TRYXClockStyle::csWin95;
    TColor SmallTick = clWhite;
    TColor SmallTickShade = clBtnShadow;
    TColor BigTick = clTeal;
    TColor BigTickShade = clAqua;
};

/// Draws the scale and the hands of an analog clock.
class TRYXClockDial {
public:
    /// The largest dial in the middle of `size` that keeps clear of a bevel.
    TRYXClockDial(TSize size, int bevelExtent);

    void PaintScale(TCanvas& canvas, const TRYXClockScale& scale) const;
    void PaintHands(TCanvas& canvas, const TTimeParts& time, const TRYXClockHand& hourHand,
                    const TRYXClockHand& minuteHand, const TRYXClockHand& secondHand) const;

private:
    /// The point `degrees` clockwise from twelve, at `percent` of the radius; a negative share lies opposite.
    TPoint PointAt(long double degrees, int percent) const;
    void PaintHand(TCanvas& canvas, const TRYXClockHand& hand, long double degrees, int percent) const;

    TPoint center_;
    int radius_;
};

}  // namespace ryx
