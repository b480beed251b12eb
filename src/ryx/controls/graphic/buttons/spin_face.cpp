/*
 * Paints a spin button by looking up its set of arrows in `kArrangements`, where a row gives the
 * division of the face and a spot for each arrow shown. `RYXDrawSpinFace` fills the face and
 * frames it, passes the row to `DrawArrows` and `DrawDivision`, and may end with a lowered frame
 * on top. The steps share one canvas and its pen, and some lines are drawn in the colour that the
 * step before left there, so the order of the calls is part of the picture.
 */
#include <ryx/controls/graphic/buttons/spin_face.h>

#include <ryx/foundation/drawing/frame.h>
#include <ryx/platform/runtime/numbers.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXSingleSpinButton;
using enum TRYXSpinButtonState;

constexpr int kArrowSize = 3;

/// How the face is divided among the arrows. A fork is named for the side on which its stem ends.
enum class TDivision : std::uint8_t { None, Rising, Falling, LeftFork, RightFork, Cross };

/// Where an arrow is drawn: so many quarters of the way across the inside of the frame, and then so many pixels.
struct TSpot {
    int QuartersX = 0;
    int X = 0;
    int QuartersY = 0;
    int Y = 0;

    // Dividing by 4.0 keeps the fraction until the pixels have been added, so each axis is rounded
    // once. With an inside 21 wide, one quarter and -2 pixels give 5.25 - 2 = 3.25, which puts the
    // arrow 3 pixels from the left edge.
    TPoint In(const TRect& inside) const {
        const TPoint offset(Round(inside.Width() * QuartersX / 4.0 + X), Round(inside.Height() * QuartersY / 4.0 + Y));
        return inside.TopLeft() + offset;
    }
};

// The fifteen rows are the sets that four arrows can form, without the empty one. A spot left as
// `{}` belongs to an arrow that is not in `Arrows`, and `DrawArrows` does not read it.
struct TArrangement {
    TRYXSpinButtons Arrows;
    TDivision Division;
    TSpot Up;
    TSpot Down;
    TSpot Left;
    TSpot Right;
};

// clang-format off
constexpr TArrangement kArrangements[] = {
    {{sbUp},                          TDivision::None,      {2, -2, 2, -2}, {},             {},             {}},
    {{sbUp, sbDown},                  TDivision::Rising,    {1, -2, 1, -2}, {3, -2, 3, -2}, {},             {}},
    {{sbLeft, sbUp},                  TDivision::Falling,   {3, -2, 1, -2}, {},             {1, -2, 3, -2}, {}},
    {{sbRight, sbUp},                 TDivision::Rising,    {1, -2, 1, -2}, {},             {},             {3, -2, 3, -2}},
    {{sbLeft, sbUp, sbDown},          TDivision::RightFork, {3, -2, 1, -2}, {3, -2, 3, -2}, {1, -2, 2, 0},  {}},
    {{sbRight, sbUp, sbDown},         TDivision::LeftFork,  {1, -2, 1, -2}, {1, -2, 3, -2}, {},             {3, -2, 2, 0}},
    {{sbLeft, sbRight, sbUp},         TDivision::RightFork, {1, -2, 2, -2}, {},             {3, -2, 1, -2}, {3, 0, 3, 0}},
    {{sbLeft, sbRight, sbUp, sbDown}, TDivision::Cross,     {2, -1, 1, -2}, {2, -1, 3, 0},  {1, -2, 2, 0},  {3, 2, 2, 0}},
    {{sbDown},                        TDivision::None,      {},             {2, -3, 2, -2}, {},             {}},
    {{sbRight, sbDown},               TDivision::Falling,   {},             {1, -2, 3, -2}, {},             {3, -2, 1, -2}},
    {{sbLeft, sbDown},                TDivision::Falling,   {},             {1, -2, 3, -2}, {3, -2, 1, 0},  {}},
    {{sbLeft, sbRight, sbDown},       TDivision::LeftFork,  {},             {3, -2, 2, -2}, {1, -2, 1, 0},  {1, 0, 3, -2}},
    {{sbLeft},                        TDivision::None,      {},             {},             {2, -2, 2, -1}, {}},
    {{sbLeft, sbRight},               TDivision::Rising,    {},             {},             {1, -2, 1, 0},  {3, 0, 3, -2}},
    {{sbRight},                       TDivision::None,      {},             {},             {},             {2, 0, 2, -1}},
};
// clang-format on

/// `step` leads from the tip to the base.
void DrawSideArrow(TCanvas& canvas, TPoint tip, int step) {
    canvas.Pen().SetColor(clBlack);
    for (int column = 0; column < kArrowSize; ++column) {
        const int x = tip.X + column * step;
        // GDI leaves out the last point of a line, hence the `+ 1`: the three columns are 1, 3 and
        // 5 pixels high, centred on the row of the tip.
        canvas.Polyline({{x, tip.Y - column}, {x, tip.Y + column + 1}});
    }
}

void DrawArrows(TCanvas& canvas, const TRect& inside, const TArrangement& arrangement, bool enabled) {
    const auto drawUpright = [&](TPoint at, bool down) {
        RYXDrawTriangle(canvas, at.X, at.Y, kArrowSize, clBlack, down, enabled);
    };
    if (arrangement.Arrows.Contains(sbUp)) drawUpright(arrangement.Up.In(inside), false);
    if (arrangement.Arrows.Contains(sbDown)) drawUpright(arrangement.Down.In(inside), true);
    if (arrangement.Arrows.Contains(sbLeft)) DrawSideArrow(canvas, arrangement.Left.In(inside), 1);
    if (arrangement.Arrows.Contains(sbRight)) DrawSideArrow(canvas, arrangement.Right.In(inside), -1);
}

void DrawRisingLine(TCanvas& canvas, const TRect& inside) {
    canvas.Polyline({{inside.Left, inside.Bottom}, {inside.Right, inside.Top}});
    canvas.Pen().SetColor(clWhite);
    canvas.Polyline({{inside.Left + 1, inside.Bottom}, {inside.Right, inside.Top + 1}});
}

/// Two prongs from the corners in column `open` meet in column `joint`, and the stem goes on to column `end`.
void DrawFork(TCanvas& canvas, int open, int joint, int end, int height) {
    canvas.Polyline({{open, 0}, {joint, height / 2}, {end, height / 2}});
    canvas.Polyline({{joint, height / 2}, {open, height}});
}

void DrawCross(TCanvas& canvas, const TRect& inside) {
    const auto [left, top, right, bottom] = inside;
    const TPoint middle = inside.Center();
    // The white and grey lines beside the arms come first and the black diagonals last, so that
    // black wins where they overlap. The cross sets its own colours and does not depend on the pen
    // that the arrows left.
    canvas.Pen().SetColor(clWhite);
    canvas.Polyline({{left + 1, top}, middle + TPoint(0, -1)});
    canvas.Polyline({{right, top + 1}, middle + TPoint(1, 1)});
    canvas.Pen().SetColor(clGray);
    canvas.Polyline({{left, top + 1}, middle + TPoint(0, 1)});
    canvas.Polyline({{right - 1, top}, middle});
    canvas.Pen().SetColor(clBlack);
    canvas.Polyline({{left, top}, {right, bottom}});
    canvas.Polyline({{left, bottom}, {right, top}});
}

/// The lines take the colour of the arrow that was drawn last.
void DrawDivision(TCanvas& canvas, TSize size, const TRect& inside, TDivision division) {
    const auto [width, height] = size;
    switch (division) {
        case TDivision::None: return;
        case TDivision::Rising: return DrawRisingLine(canvas, inside);
        case TDivision::Falling: return canvas.Polyline({{0, 0}, {width, height}});
        case TDivision::LeftFork: return DrawFork(canvas, width, width / 3, 0, height);
        // Subtracting `width / 3`, instead of taking two thirds, mirrors the left fork exactly: at
        // a width of 32 the left stem runs from column 10 to 0 and the right one from 22 to 32,
        // both 10 long.
        case TDivision::RightFork: return DrawFork(canvas, 0, width - width / 3, width, height);
        case TDivision::Cross: return DrawCross(canvas, inside);
    }
}

}  // namespace

void RYXDrawSpinFace(TCanvas& canvas, TSize size, TRYXSpinButtons arrows, TRYXSpinButtonState state, TColor color) {
    TRect face(size);
    canvas.Brush().Set(color);
    canvas.FillRect(face);
    // The raised frame works on a copy, so `face` still holds the full bounds for the lowered
    // frame at the end.
    TRect inside = face;
    RYXDrawStdFrame(canvas, inside, TRYXBorderStyle::lsSingleRaised);

    const auto* arrangement = std::ranges::find(kArrangements, arrows, &TArrangement::Arrows);
    // Only the empty set has no row; it gets the face and the raised frame alone.
    if (arrangement == std::end(kArrangements)) return;
    DrawArrows(canvas, inside, *arrangement, state != sbDisabled);
    DrawDivision(canvas, size, inside, arrangement->Division);

    // Only a face with a single arrow can look pressed: `{sbUp}` in `sbUpDown` gets the lowered
    // frame, while `{sbUp, sbDown}` in the same state has a `Rising` division and stays raised.
    const bool sunk = arrangement->Division == TDivision::None && !IsOneOf(state, sbUpper, sbDisabled);
    if (sunk) RYXDrawStdFrame(canvas, face, TRYXBorderStyle::lsLowered);
}

}  // namespace ryx
