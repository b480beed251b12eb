// The look of the track bar: its thumb images, the track, the ticks and the focus mark.

#include <ryx/controls/windowed/track/track_bar.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/blit.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/standard_texts.h>

#include <cmath>
#include <vector>

namespace ryx {
namespace {

using enum TRYXOrientation;
using enum TRYXThumbStyle;
using enum TRYXTickMarks;
using enum TRYXTickStyle;
using enum TRYXTrackBarFocusStyle;

/// Where an arrow thumb is see-through.
constexpr TColor kThumbKey = clOlive;
/// The block thumb is this much longer across the track than the track is wide.
constexpr int kThumbOverhang = 8;
/// Far wider than any track is drawn, and small enough that the thumb's bitmap can be made.
constexpr int kMaxThumbSide = 2048;

/// The lines of one arrow thumb, in the cell's own coordinates.
struct TArrow {
    std::vector<TPoint> Outline;    ///< White, and filled with the thumb's brush.
    std::vector<TPoint> Highlight;  ///< White; may be empty.
    std::vector<TPoint> Shadow;     ///< Black,
    TPoint Tip;                     ///< and one black pixel at its end.
    std::vector<TPoint> Inner;      ///< Grey.
};

/// `w` and `h` are the arrow's width and height, both odd; `half` is half of the extent that points at the ticks.
TArrow ArrowFor(bool vertical, TRYXTickMarks marks, int w, int h, int half) {
    if (!vertical && marks == tmTopLeft) {
        return {{{0, h - 2}, {0, half}, {half, 0}, {w - 1, half}, {w - 1, h - 2}},
                {{0, half}, {half, 0}},
                {{0, h - 2}, {w - 1, h - 2}, {w - 1, half}, {half, 0}},
                {half, 0},
                {{1, h - 3}, {w - 2, h - 3}, {w - 2, half}, {half, 1}}};
    }
    if (!vertical) {
        return {{{0, 2}, {0, h - half}, {half, h}, {w - 1, h - half}, {w - 1, 2}},
                {{0, h - half}, {half + 1, h + 1}},
                {{w - 1, 2}, {w - 1, h - half}, {half, h}},
                {half, h},
                {{w - 2, 3}, {w - 2, h - half}, {half, h - 1}}};
    }
    if (marks == tmTopLeft) {
        return {{{w - 2, 0}, {w - 2, h - 1}, {half, h - 1}, {0, half}, {half, 0}},
                {{0, half - 1}, {half - 1, 0}, {half, 0}},
                {{w - 2, 0}, {w - 2, h - 1}, {half, h - 1}, {0, half}},
                {0, half},
                {{w - 3, 1}, {w - 3, h - 2}, {half, h - 2}, {1, half}}};
    }
    return {{{2, 0}, {2, h - 1}, {w - half, h - 1}, {w, half}, {w - half, 0}, {2, 0}},
            {},
            {{2, h - 1}, {w - half, h - 1}, {w, half}},
            {w, half},
            {{3, h - 2}, {w - half, h - 2}, {w - 1, half}}};
}

std::vector<TPoint> Moved(std::vector<TPoint> points, int dx) {
    for (TPoint& point : points) point.X += dx;
    return points;
}

void DrawArrowCell(TCanvas& canvas, const TArrow& arrow, const TRect& cell, const TBitmap* pattern, TColor color) {
    canvas.Brush().Set(kThumbKey);
    canvas.FillRect(cell);
    canvas.Brush().Set(color);
    if (pattern) canvas.Brush().SetBitmap(pattern);
    canvas.Pen().Set(clWhite);
    canvas.Polygon(Moved(arrow.Outline, cell.Left));
    if (!arrow.Highlight.empty()) canvas.Polyline(Moved(arrow.Highlight, cell.Left));
    canvas.Pen().Set(clBlack);
    canvas.Polyline(Moved(arrow.Shadow, cell.Left));
    canvas.SetPixel(arrow.Tip.X + cell.Left, arrow.Tip.Y, clBlack);
    canvas.Pen().Set(clGray);
    canvas.Polyline(Moved(arrow.Inner, cell.Left));
}

/// Two cells side by side: the normal thumb, and the checkered one for a disabled bar or a drag.
TBitmap StandardThumb(bool vertical, TRYXTickMarks marks, int trackWidth, TColor color) {
    // No bitmap is this large; refused as such, before the two cells' sizes overflow.
    constexpr int kWidest = 1 << 20;
    if (trackWidth > kWidest) throw EOutOfResources(SOutOfResources);
    const TBitmap& checker = RYXApplication().GetBrushBitmap(color);
    TSize size =
        vertical ? TSize(trackWidth + kThumbOverhang, trackWidth) : TSize(trackWidth, trackWidth + kThumbOverhang);
    if (marks == tmBoth) {
        TBitmap thumb(TSize(2 * size.Width, size.Height));
        TCanvas& canvas = thumb.Canvas();
        for (int cell = 0; cell < 2; ++cell) {
            TRect rect = Bounds(cell * size.Width, 0, size.Width, size.Height);
            canvas.Brush().Set(color);
            if (cell == 1) canvas.Brush().SetBitmap(&checker);
            canvas.FillRect(rect);
            RYXDrawStdFrame(canvas, rect, TRYXBorderStyle::lsRaisedExt);
        }
        return thumb;
    }
    // An arrow needs a middle column or row for its tip.
    const int w = size.Width | 1;
    const int h = size.Height | 1;
    const TArrow arrow = ArrowFor(vertical, marks, w, h, vertical ? h / 2 : w / 2);
    TBitmap thumb(TSize(2 * w, h + 1));
    DrawArrowCell(thumb.Canvas(), arrow, Bounds(0, 0, w, h + 1), nullptr, color);
    DrawArrowCell(thumb.Canvas(), arrow, Bounds(w, 0, w, h + 1), &checker, color);
    return thumb;
}

}  // namespace

// The thumb

void TRYXCustomTrackBar::CreateThumb() {
    if (IsLoading()) return;
    thumb_.OnChange = {};
    thumb_.Assign(StandardThumb(IsVertical(), tickMarks_, trackWidth_, thumbColor_));
    TakeSizesFromThumb();
    Watch(thumb_);
}

void TRYXCustomTrackBar::TakeSizesFromThumb() {
    const TSize cell(thumb_.Width() / 2, thumb_.Height());
    thumbAcross_ = IsVertical() ? cell.Width : cell.Height;
    thumbAlong_ = IsVertical() ? cell.Height : cell.Width;
    thumbHalf_ = thumbAlong_ / 2;
}

void TRYXCustomTrackBar::SetThumbStyle(TRYXThumbStyle style) {
    if (!SetField(thumbStyle_, style)) return;
    if (style == tsStandard) {
        CreateThumb();
    } else if (!IsLoading()) {
        // Shown once a bitmap or an item of the image list arrives.
        thumb_.OnChange = {};
        thumb_.Assign(TBitmap());
        Watch(thumb_);
    }
    Invalidate();
}

const TBitmap* TRYXCustomTrackBar::GetThumb() const {
    if (IsLoading()) return &thumb_;
    return IsCustom() && !ImageList() ? &thumb_ : nullptr;
}

void TRYXCustomTrackBar::GetChange(TObject* sender) {
    if (sender == &thumb_) {
        if (thumb_.Empty()) {
            // The setter must see a change, so that the standard thumb is always built afresh.
            thumbStyle_ = tsCustom;
            SetThumbStyle(tsStandard);
        } else {
            thumb_.OnChange = {};
            if (!ImageLink().Empty()) thumb_.Assign(ImageLink().Bitmap());
            thumbStyle_ = tsCustom;
            TakeSizesFromThumb();
            Watch(thumb_);
        }
    }
    Inherited::GetChange(sender);
}

void TRYXCustomTrackBar::GetIMLChange(TObject*) {
    if (ImageLink().Empty()) {
        SetThumbStyle(tsStandard);
    } else {
        thumb_.OnChange = {};
        thumb_.Assign(ImageLink().Bitmap());
        Watch(thumb_);
        thumbStyle_ = tsCustom;
        TakeSizesFromThumb();
    }
    Invalidate();
}

// Painting

void TRYXCustomTrackBar::Paint() {
    // The range may still be crossed.
    if (IsLoading()) return;
    PaintPos(position_);
    if (Focused()) DrawFocus(ClientRect());
}

void TRYXCustomTrackBar::PaintPos(int pos) {
    FillControl();
    LayOut();
    TRect inside = track_;
    RYXDrawStdFrame(Canvas(), inside, trackBorderStyle_);
    const long long border = trackBorder_;
    inside = NearRect(inside.Left + border, inside.Top + border, inside.Right - border, inside.Bottom - border);
    if (!trackTransparent_) {
        if (trackFill_.Style() == TRYXFillStyle::sfNone) {
            Canvas().Brush().Set(trackColor_);
            Canvas().FillRect(inside);
        } else {
            trackFill_.FillCanvas(Canvas(), inside, Color());
        }
    } else if (!Transparent()) {
        // A transparent bar has its parent's background there already.
        BackDrawArea(Canvas(), inside, TPoint(Left() + inside.Left, Top() + inside.Top));
    }
    Canvas().Brush().Set(Color());
    if (tickStyle_ != tsNone) DrawTicks();
    DrawThumb(pos);
}

void TRYXCustomTrackBar::DrawThumb(int pos) {
    thumbRect_ = ThumbRectAt(pos);
    const TSize cell(thumb_.Width() / 2, thumb_.Height());
    const TRect cellRect(TPoint(), cell);
    saveUnder_.SetSize(cell);
    saveUnder_.Canvas().CopyRect(cellRect, Canvas(), thumbRect_);
    const int shown = Enabled() && !dragging_ ? 0 : 1;
    const TRect source = cellRect.Moved(shown * cell.Width, 0);
    if (!IsCustom() && tickMarks_ == tmBoth) return Canvas().CopyRect(thumbRect_, thumb_.Canvas(), source);
    if (thumb_.Empty()) return;
    // Composed off the screen, so that the thumb reaches it in one copy.
    TBitmap work(cell);
    work.Canvas().CopyRect(cellRect, saveUnder_.Canvas(), cellRect);
    const TColor key = IsCustom() ? thumb_.TransparentColor() : kThumbKey;
    RYXBmpDrawExt(work.Canvas(), cellRect, thumb_.Canvas(), source, {TRYXBlitFlag::bfTransparent}, key);
    Canvas().CopyRect(thumbRect_, work.Canvas(), cellRect);
}

void TRYXCustomTrackBar::EraseThumb() {
    if (saveUnder_.Empty()) return;
    Canvas().CopyRect(TRect(thumbRect_.TopLeft(), saveUnder_.Size()), saveUnder_.Canvas(), saveUnder_.Rect());
}

void TRYXCustomTrackBar::DrawTicks() {
    Canvas().Font().Assign(Font());
    Canvas().Pen().Set(tickColor_);
    // Taken once: a handler of the owner-drawn ticks may change the range.
    const long long low = minValue_;
    const long long high = maxValue_;
    const long long range = high - low;
    const long long step = tickGap_ < 2 ? 1 : tickGap_;
    const int travel = Travel();
    const auto offsetOf = [&](long long value) {
        return Trunc(static_cast<long double>(value - low) * travel / range);
    };
    const bool before = tickMarks_ != tmBottomRight;
    const bool after = tickMarks_ != tmTopLeft;
    const long long length = tickLength_;
    // The values run in a 64-bit count, so that a maximum near the largest integer ends the loop.
    for (long long k = 0;;) {
        const long long value = low + k * step;
        if (value > high) return;
        const int offset = offsetOf(value);
        const int x = Near(static_cast<long long>(area_.Left) + offset + thumbHalf_);
        const int y = Near(static_cast<long long>(area_.Top) + travel - offset + thumbHalf_);
        const TPoint starts[] = {
            IsVertical() ? TPoint(area_.Left, y) : TPoint(x, area_.Top),
            IsVertical() ? TPoint(Near(area_.Right - length), y) : TPoint(x, Near(area_.Bottom - length))};
        const TPoint ends[] = {
            IsVertical() ? TPoint(Near(area_.Left + length), y) : TPoint(x, Near(area_.Top + length)),
            IsVertical() ? TPoint(area_.Right, y) : TPoint(x, area_.Bottom)};
        for (int side = 0; side < 2; ++side) {
            if (!(side == 0 ? before : after)) continue;
            if (tickStyle_ == tsOwnerDraw) {
                DoDrawTick(Canvas(), static_cast<int>(value), starts[side]);
                if (IsDestroying()) return;
            } else {
                Canvas().MoveTo(starts[side]);
                Canvas().LineTo(ends[side]);
            }
        }
        // A wide range puts many values on one pixel: the line of each would be the same, and a handler would be
        // asked for as many ticks as there are values. So go to the first value that lies on another one.
        if (travel == 0) return;
        const int next = offset + (travel > 0 ? 1 : -1);
        const long double reach = static_cast<long double>(next) * range / travel;
        long long candidate = std::max(k + 1, static_cast<long long>(std::floor(reach / step)) - 1);
        while (low + candidate * step <= high && offsetOf(low + candidate * step) == offset) {
            ++candidate;
        }
        k = candidate;
    }
}

void TRYXCustomTrackBar::DrawFocus(const TRect& rect) {
    if (focusStyle_ != tbFocus) return;
    if (!useFocusColor_) return Canvas().DrawFocusRect(rect);
    Canvas().Brush().SetStyle(TBrushStyle::bsClear);
    Canvas().Pen().Set(focusColor_, 1, TPenStyle::psDot);
    Canvas().Rectangle(rect);
    Canvas().Pen().SetStyle(TPenStyle::psSolid);
}

}  // namespace ryx
