/*
 * Turns times and marks into points on a circle and draws them. The constructor fixes centre and
 * radius, `PointAt` converts an angle and a percentage of the radius into a pixel, and both the
 * scale and the hands are placed through it. Angles run clockwise in degrees from twelve o'clock.
 */
#include <ryx/controls/graphic/displays/clock_dial.h>

#include <ryx/platform/runtime/numbers.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ryx {
namespace {

constexpr int kFullCircle = 360;
constexpr int kDegreesPerHour = 30;
constexpr int kDegreesPerMinute = 6;
constexpr long double kHourHandDegreesPerMinute = 0.5L;
constexpr int kMinMargin = 4;

// Distances from the centre, in percent of the radius.
constexpr int kRim = 100;
constexpr int kMinuteStrokeEnd = 90;
constexpr int kHourStrokeEnd = 80;
constexpr int kSecondHandTip = 70;
constexpr int kMinuteHandTip = 60;
constexpr int kHourHandTip = 50;
// A negative distance lands on the far side of the centre, so a hand sticks out a little behind
// its pivot.
constexpr int kHandTail = -10;

void PaintLine(TCanvas& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from);
    canvas.LineTo(to);
}

void PaintDot(TCanvas& canvas, const TRect& bounds, TColor color) {
    canvas.Pen().Set(color);
    canvas.Brush().Set(color);
    canvas.Ellipse(bounds);
}

void PaintBigTick(TCanvas& canvas, TPoint at, const TRYXClockScale& scale) {
    canvas.Brush().Set(scale.BigTick);
    canvas.Pen().Set(scale.BigTickShade);
    canvas.Rectangle(TRect(-3, -3, 2, 2).Moved(at));
    canvas.Pen().Set(clBlack);
    // The rectangle covers -3 to 1 each way, as its right and bottom edges are exclusive. Black
    // then goes over its lower and right sides, leaving the shade on the other two.
    canvas.Polyline({at + TPoint(-3, 1), at + TPoint(1, 1), at + TPoint(1, -3)});
}

void PaintSmallTick(TCanvas& canvas, TPoint at, const TRYXClockScale& scale) {
    PaintDot(canvas, TRect(-2, -2, 2, 2).Moved(at), scale.SmallTick);
    // The smaller dot covers the upper left of the first, whose colour stays visible along the
    // lower right.
    PaintDot(canvas, TRect(-2, -2, 1, 1).Moved(at), scale.SmallTickShade);
}

}  // namespace

// `radius_` reads `center_`, which must therefore be declared before it. A size of 100 by 80 with
// a bevel of 1 gives the centre (50, 40) and a radius of 40 - 4 = 36.
TRYXClockDial::TRYXClockDial(TSize size, int bevelExtent)
    : center_(TRect(size).Center()), radius_(std::min(center_.X, center_.Y) - std::max(2 * bevelExtent, kMinMargin)) {}

TPoint TRYXClockDial::PointAt(long double degrees, int percent) const {
    const int distance = Round(radius_ * percent / 100.0L);
    const long double angle = degrees * std::numbers::pi_v<long double> / 180;
    // Rows grow downwards, hence the minus. With a radius of 50, 90 degrees and 80 percent lead 40
    // pixels to the right of the centre.
    return center_ + TPoint(Round(distance * std::sin(angle)), -Round(distance * std::cos(angle)));
}

void TRYXClockDial::PaintScale(TCanvas& canvas, const TRYXClockScale& scale) const {
    canvas.Pen().Set(clBlack);
    for (int degrees = 0; degrees < kFullCircle; degrees += kDegreesPerMinute) {
        const bool hour = degrees % kDegreesPerHour == 0;
        const TPoint rim = PointAt(degrees, kRim);
        if (scale.Style == TRYXClockStyle::csSimple) {
            PaintLine(canvas, rim, PointAt(degrees, hour ? kHourStrokeEnd : kMinuteStrokeEnd));
        } else {
            hour ? PaintBigTick(canvas, rim, scale) : PaintSmallTick(canvas, rim, scale);
        }
    }
}

void TRYXClockDial::PaintHands(TCanvas& canvas, const TTimeParts& time, const TRYXClockHand& hourHand,
                               const TRYXClockHand& minuteHand, const TRYXClockHand& secondHand) const {
    // The hour hand creeps with the minutes: 3:30 gives 90 + 15 = 105 degrees. Afternoon hours
    // pass 360, which sine and cosine take in their stride.
    PaintHand(canvas, hourHand, time.Hour * kDegreesPerHour + time.Minute * kHourHandDegreesPerMinute, kHourHandTip);
    PaintHand(canvas, minuteHand, time.Minute * kDegreesPerMinute, kMinuteHandTip);
    PaintHand(canvas, secondHand, time.Second * kDegreesPerMinute, kSecondHandTip);
}

void TRYXClockDial::PaintHand(TCanvas& canvas, const TRYXClockHand& hand, long double degrees, int percent) const {
    if (!hand.Visible()) return;
    canvas.Pen().Set(hand.Color(), hand.Thickness());
    PaintLine(canvas, PointAt(degrees, kHandTail), PointAt(degrees, percent));
}

}  // namespace ryx
