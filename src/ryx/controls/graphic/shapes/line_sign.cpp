/*
 * Draws the signs for the ends of a line and turns arrows to a given direction. RYXTurnArrow picks
 * the sign from tables and leaves the drawing to RYXDrawLineSign, which builds every figure from
 * the edges, the centre and the quarters of one box.
 */
#include <ryx/controls/graphic/shapes/line_sign.h>

#include <algorithm>
#include <array>

namespace ryx {
namespace {

using enum TRYXLineEndings;

/// In the order of `TRYXDirection`.
using TArrows = std::array<TRYXLineEndings, kEnumCount<TRYXDirection>>;
// RYXTurnArrow looks up the ordinal of the direction here, so both tables must follow any change
// to that enumeration.
constexpr TArrows kOpenArrows = {leOpenArrowRight, leOpenArrowDown, leOpenArrowLeft, leOpenArrowUp};
constexpr TArrows kClosedArrows = {leClosedArrowRight, leClosedArrowDown, leClosedArrowLeft, leClosedArrowUp};

}  // namespace

void RYXDrawLineSign(TCanvas& canvas, TRYXLineEndings sign, const TRect& bounds) {
    const int halfPen = canvas.Pen().Width() / 2;
    // A pen is centred on its path, so the box shrinks by half the pen's width. Bounds of 0, 0,
    // 20, 20 and a pen of 4 give 2, 2, 18, 18, with the centre at 10, 10 and quarters of 4.
    const TRect box = bounds.Inflated(-halfPen, -halfPen);
    const auto [left, top, right, bottom] = box;
    const auto [midX, midY] = box.Center();
    const int quarterX = box.Width() / 4;
    const int quarterY = box.Height() / 4;

    switch (sign) {
        case leNothing: return;
        // Open arrows are polylines, so their back stays open and the brush plays no part. The
        // closed ones are polygons, which are filled.
        case leOpenArrowUp: return canvas.Polyline({{left, bottom}, {midX, top}, {right, bottom}});
        case leOpenArrowDown: return canvas.Polyline({{left, top}, {midX, bottom}, {right, top}});
        case leOpenArrowRight: return canvas.Polyline({{left, top}, {right, midY}, {left, bottom}});
        case leOpenArrowLeft: return canvas.Polyline({{right, top}, {left, midY}, {right, bottom}});
        case leClosedArrowUp: return canvas.Polygon({{left, bottom}, {midX, top}, {right, bottom}});
        case leClosedArrowDown: return canvas.Polygon({{left, top}, {midX, bottom}, {right, top}});
        case leClosedArrowLeft: return canvas.Polygon({{right, top}, {left, midY}, {right, bottom}});
        case leClosedArrowRight: return canvas.Polygon({{left, top}, {right, midY}, {left, bottom}});
        case leDiamond: return canvas.Polygon({{midX, top}, {right, midY}, {midX, bottom}, {left, midY}});
        case leCircle: return canvas.Ellipse(box);
        case leRectangle: return canvas.Rectangle(box);
        case leRoundRect: return canvas.RoundRect(box, quarterX, quarterY);
        case leParallelogramm:
            return canvas.Polygon({{left + quarterX, top}, {right, top}, {right - quarterX, bottom}, {left, bottom}});
        case leComb:
            return canvas.Polygon({{midX, top},
                                   {right, top + quarterY},
                                   {right, bottom - quarterY},
                                   {midX, bottom},
                                   {left, bottom - quarterY},
                                   {left, top + quarterY}});
        // A pie runs counterclockwise from the first point to the second. From the top to the
        // bottom this passes the left side, and from the left to the right, as for leHalfCircleUp,
        // it passes the bottom.
        case leHalfCircleLeft: return canvas.Pie(box, {midX, top}, {midX, bottom});
        case leHalfCircleRight: return canvas.Pie(box, {midX, bottom}, {midX, top});
        case leHalfCircleUp: return canvas.Pie(box, {left, midY}, {right, midY});
        case leHalfCircleDown: return canvas.Pie(box, {right, midY}, {left, midY});
    }
}

// Finds the table that holds the sign and takes its entry for the direction: leOpenArrowUp with
// tdDown becomes leOpenArrowDown. A sign in neither table, such as leCircle or leNothing, comes
// back unchanged.
TRYXLineEndings RYXTurnArrow(TRYXLineEndings sign, TRYXDirection direction) {
    for (const TArrows& arrows : {kOpenArrows, kClosedArrows}) {
        if (std::ranges::find(arrows, sign) != arrows.end()) return arrows.at(Ord(direction));
    }
    return sign;
}

}  // namespace ryx
