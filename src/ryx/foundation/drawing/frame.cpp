/*
 * Draws bevels, borders, shadows and arrows with GDI. Rectangles are half-open, so the last
 * painted column is `right - 1`, and the line drawing relies on GDI leaving out the end point of a
 * line. `RYXDrawFrame3D` chooses the colours, hands the ring to one of three painters and shrinks
 * the rectangle by `RYXDrawFrame3DExt`, while the standard borders are put together from
 * `DrawEdge` calls. A frame that takes its rectangle by reference leaves it shrunk, so the next
 * call draws inside the last.
 */
#include <ryx/foundation/drawing/frame.h>

namespace ryx {
namespace {

using enum TRYXBevelStyle;
using enum TRYXBorderStyle;

constexpr int kMinTriangleSize = 2;
constexpr int kMaxTriangleSize = 15;

struct TRingColors {
    TColor TopLeft;
    TColor BottomRight;
};

bool IsEtched(TRYXBevelStyle style) {
    return IsOneOf(style, bvFrameLowered, bvFrameRaised);
}

// The light seems to come from the top left, so the lowered styles swap the two colours.
// `bvNormal` ignores both.
TRingColors RingColors(TRYXBevelStyle style, TColor light, TColor shadow) {
    if (style == bvNormal) return {clBlack, clBlack};
    if (IsOneOf(style, bvLowered, bvFrameLowered)) return {shadow, light};
    return {light, shadow};
}

void DrawThinRing(TCanvas& canvas, const TRect& rect, TRingColors colors) {
    const auto [left, top, right, bottom] = rect;
    canvas.Pen().Set(colors.TopLeft);
    // The line stops short of its last point, so the top right corner is left to the second
    // colour. The second line likewise stops before the bottom left corner, which keeps the first.
    canvas.Polyline({{left, bottom - 1}, {left, top}, {right - 1, top}});
    canvas.Pen().Set(colors.BottomRight);
    canvas.Polyline({{right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}});
}

void DrawWideRing(TCanvas& canvas, const TRect& rect, TRingColors colors, int width) {
    const auto [left, top, right, bottom] = rect;
    const TRect inner = rect.Inflated(-width, -width);
    const TPoint innerBottomLeft(inner.Left, inner.Bottom - 1);
    // Without a pen a polygon leaves out its right and bottom edge, so the outer points lie on
    // `right` and `bottom` themselves. The two polygons meet in slanted joints at the bottom left
    // and top right.
    canvas.Pen().SetStyle(TPenStyle::psClear);
    canvas.Brush().Set(colors.BottomRight);
    canvas.Polygon({{left, bottom},
                    innerBottomLeft,
                    {inner.Right, inner.Bottom - 1},
                    {inner.Right, inner.Top},
                    {right, top},
                    {right, bottom}});
    canvas.Brush().Set(colors.TopLeft);
    canvas.Polygon({{left, bottom - 1},
                    innerBottomLeft,
                    inner.TopLeft(),
                    {inner.Right - 1, inner.Top},
                    {right - 1, top},
                    {left, top}});
}

// Each pass draws two frames shifted against each other by `inset`, the top left one last so that
// it wins where they cross. A width of 1 on (0, 0, 10, 10) gives frames over pixels 1 to 9 and 0
// to 8, a band of two pixels on each side.
void DrawEtchedRing(TCanvas& canvas, const TRect& rect, TRingColors colors, int width) {
    for (int inset = 1; inset <= width; ++inset) {
        canvas.Brush().Set(colors.BottomRight);
        canvas.FrameRect({rect.Left + inset, rect.Top + inset, rect.Right, rect.Bottom});
        canvas.Brush().Set(colors.TopLeft);
        canvas.FrameRect({rect.Left, rect.Top, rect.Right - inset, rect.Bottom - inset});
    }
}

void DrawTriangleRows(TCanvas& canvas, TPoint at, int size, TColor color, bool pointingDown) {
    // Pointing down, a size of 4 at column 10 has its tip in column 13 and rows of 7, 5, 3 and 1
    // pixels, the first from column 10. Pointing up, the tip is in column 12 and the last row
    // starts at column 9, left of `at.X`.
    const int tip = at.X + (pointingDown ? size - 1 : size / 2);
    canvas.Pen().Set(color);
    for (int row = 0; row < size; ++row) {
        const int reach = pointingDown ? size - 1 - row : row;
        canvas.MoveTo(tip - reach, at.Y + row);
        canvas.LineTo(tip + reach + 1, at.Y + row);
    }
}

}  // namespace

bool RYXDrawFrame3D(TCanvas& canvas, TRect& rect, TRYXBevelStyle style, TColor lightColor, TColor shadowColor,
                    int width) {
    if (width <= 0 || IsOneOf(style, bvNone, bvShadow)) return false;

    const TRingColors colors = RingColors(style, lightColor, shadowColor);
    if (IsEtched(style)) {
        DrawEtchedRing(canvas, rect, colors, width);
    } else if (width == 1) {
        DrawThinRing(canvas, rect, colors);
    } else {
        DrawWideRing(canvas, rect, colors, width);
    }
    // The painters get the rectangle unshrunk; this extent has to match what they cover, or nested
    // rings overlap or leave gaps.
    const int extent = RYXDrawFrame3DExt(style, width);
    rect = rect.Inflated(-extent, -extent);
    return true;
}

int RYXDrawFrame3DExt(TRYXBevelStyle style, int width) {
    if (IsOneOf(style, bvNone, bvShadow)) return 0;
    return IsEtched(style) ? width + 1 : width;
}

void RYXDrawFrameShadow(TCanvas& canvas, TRect& rect, TColor frameColor, TColor shadowColor, TColor cornerColor,
                        int depth, int frameWidth, bool transparent) {
    const auto [left, top, right, bottom] = rect;
    canvas.Pen().SetStyle(TPenStyle::psClear);
    canvas.Pen().SetWidth(1);
    canvas.Brush().Set(shadowColor);
    // With a depth of 4 on (0, 0, 100, 50), the strips cover columns 96 to 99 from row 4 and rows
    // 46 to 49 from column 4. The frame then gets (0, 0, 96, 46).
    canvas.FillRect({right - depth, top + depth, right, bottom});
    canvas.FillRect({left + depth, bottom - depth, right, bottom});
    if (!transparent) {
        canvas.Brush().Set(cornerColor);
        canvas.FillRect({right - depth, top, right, top + depth});
        canvas.FillRect({left, bottom - depth, left + depth, bottom});
    }
    rect = {left, top, right - depth, bottom - depth};
    RYXDrawFlatFrame(canvas, rect, frameColor, frameWidth);
}

void RYXDrawStdFrame(TCanvas& canvas, TRect& rect, TRYXBorderStyle style, UINT flags) {
    // Passes on just the flags it is given, so `rect` moves only with `BF_ADJUST`, and the
    // caller's `flags` are not applied here.
    const auto plainEdge = [&](UINT kind, UINT edgeFlags) {
        RECT box = rect;
        DrawEdge(canvas.Handle(), &box, kind, edgeFlags);
        rect = box;
    };
    const auto edge = [&](UINT kind, UINT edgeFlags = BF_RECT) { plainEdge(kind, edgeFlags | flags | BF_ADJUST); };

    switch (style) {
        case lsNone: break;
        case lsSingle:
            // This moves only the left and top side in. The second edge does not adjust, which is
            // why the right and bottom line stay within `rect`.
            edge(BDR_SUNKENOUTER, BF_SOFT | BF_TOPLEFT);
            plainEdge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
            break;
        case lsLowered: edge(EDGE_SUNKEN, BF_SOFT | BF_RECT); break;
        case lsRaised: edge(EDGE_RAISED, BF_SOFT | BF_RECT); break;
        case lsRaisedspb:
        case lsRaisedExt:
            edge(BDR_RAISEDOUTER, BF_SOFT | BF_RECT);
            plainEdge(BDR_RAISEDINNER, BF_ADJUST | BF_BOTTOMRIGHT);
            // The inner edge took a second pixel only at the right and bottom. This evens it out
            // without drawing: (0, 0, 20, 20) ends as (2, 2, 18, 18), but as (1, 1, 18, 18) for
            // `lsRaisedspb`.
            if (style == lsRaisedExt) rect = {rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom};
            break;
        case lsLoweredspb:
            edge(BDR_SUNKENOUTER);
            edge(BDR_SUNKENINNER, BF_TOPLEFT);
            break;
        case lsLoweredExt:
            edge(BDR_SUNKENOUTER);
            plainEdge(BDR_SUNKENINNER, BF_ADJUST | BF_TOPLEFT);
            rect = {rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
            break;
        case lsFrameInset: edge(EDGE_ETCHED); break;
        case lsFrameOffset:
            edge(BDR_RAISEDINNER);
            edge(BDR_SUNKENOUTER);
            break;
        case lsWindowBorder:
            edge(BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
            rect = {rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom};
            edge(BDR_RAISEDINNER);
            break;
        // The first edge has already shrunk `rect`, so the one that the fallthrough adds lies
        // inside it.
        case lsDoubleRaised: edge(BDR_RAISEDINNER); [[fallthrough]];
        case lsSingleRaised: edge(BDR_RAISEDINNER); break;
        case lsDoubleLowered: edge(BDR_SUNKENOUTER); [[fallthrough]];
        case lsSingleLowered: edge(BDR_SUNKENOUTER); break;
    }
}

// Counts the widest side: `lsRaisedspb` gives 2, though it takes one pixel at the left and top.
int RYXDrawStdFrameExt(TRYXBorderStyle style) {
    if (style == lsNone) return 0;
    return IsOneOf(style, lsSingle, lsSingleRaised, lsSingleLowered) ? 1 : 2;
}

void RYXDrawFlatFrame(TCanvas& canvas, TRect& rect, TColor color, int width) {
    canvas.Brush().Set(color);
    for (int line = 0; line < width; ++line) {
        // A rectangle used up before `width` lines are drawn gets no more of them, but is still
        // shrunk for each.
        if (!rect.Empty()) canvas.FrameRect(rect);
        rect = rect.Inflated(-1, -1);
    }
}

void RYXDrawBorder(TCanvas& canvas, const TRect& rect, TColor topLeftColor, TColor bottomRightColor) {
    const auto [left, top, right, bottom] = rect;
    // Only the colour is changed, so the pen's width and style remain the caller's. The path runs
    // on from corner to corner, and the new colour starts with the top right pixel.
    canvas.Pen().SetColor(topLeftColor);
    canvas.MoveTo(left, bottom - 1);
    canvas.LineTo(left, top);
    canvas.LineTo(right - 1, top);
    canvas.Pen().SetColor(bottomRightColor);
    canvas.LineTo(right - 1, bottom - 1);
    canvas.LineTo(left, bottom - 1);
}

void RYXDrawTriangle(TCanvas& canvas, int x, int y, int size, TColor color, bool pointingDown, bool enabled) {
    if (size < kMinTriangleSize || size > kMaxTriangleSize) return;
    // The highlight goes first, a pixel further right and down, so that the grey arrow covers all
    // but its rim. `color` plays no part then.
    if (!enabled) DrawTriangleRows(canvas, {x + 1, y + 1}, size, clHighlightText, pointingDown);
    DrawTriangleRows(canvas, {x, y}, size, enabled ? color : clGrayText, pointingDown);
}

}  // namespace ryx
