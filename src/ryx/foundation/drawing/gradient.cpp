/*
 * Paints a gradient as one solid shape per colour. `RYXGradientPaint` makes the colours and
 * perhaps a palette, and `RYXGradientPaintExt` settles whether the palette is used and whether to
 * paint directly or through a bitmap. Both ways end in `PaintSteps`, which goes through the
 * colours from last to first, as the larger shapes would otherwise cover the smaller ones.
 */
#include <ryx/foundation/drawing/gradient.h>

#include <ryx/foundation/drawing/palette.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/numbers.h>

namespace ryx {
namespace {

using enum TRYXGradientFlag;
using enum TRYXGradientStyle;

/// A little under the square root of 2, so that the largest ellipse takes in the rectangle's corners.
constexpr long double kSizePerRadius = 1.4L;

/// Paints the area of one step. But for the bands, that includes the areas of all earlier steps. A shape without a pen
/// leaves out its right and bottom edge, which the odd pixels here make up for.
void PaintStep(TCanvas& canvas, const TRect& rect, TRYXGradientStyle style, int step, int count) {
    const auto [left, top, right, bottom] = rect;
    const auto [centerX, centerY] = rect.Center();
    const int dx = MulDiv(step + 1, rect.Width(), count);
    const int dy = MulDiv(step + 1, rect.Height(), count);
    const TRect center(centerX, centerY, centerX, centerY);
    switch (style) {
        // A band ends at the same rounded position where the next begins, so there are no gaps: a
        // width of 100 in 3 steps gives 0 to 33, 33 to 67 and 67 to 100.
        case gstHorizontal: return canvas.FillRect({left + MulDiv(step, rect.Width(), count), top, left + dx, bottom});
        case gstVertical: return canvas.FillRect({left, top + MulDiv(step, rect.Height(), count), right, top + dy});
        case gstSquare: return canvas.Rectangle(TRect(center.TopLeft(), TSize{2, 2}).Inflated(dx / 2, dy / 2));
        case gstElliptic:
            // For a width of 100 the last step has a radius of 71, just over the 70.7 that reaches
            // the corners of a square.
            return canvas.Ellipse(center.Inflated(Round(dx / kSizePerRadius), Round(dy / kSizePerRadius)));
        case gstTopLeft: return canvas.Rectangle({left, top, left + dx + 1, top + dy + 1});
        case gstTopRight: return canvas.Rectangle({right - dx, top, right + 1, top + dy + 1});
        case gstBottomLeft: return canvas.Rectangle({left, bottom - dy, left + dx + 1, bottom + 1});
        case gstBottomRight: return canvas.Rectangle({right - dx, bottom - dy, right + 1, bottom + 1});
    }
}

void PaintSteps(TCanvas& canvas, const TRect& rect, TRYXGradientStyle style, std::span<const TColor> colors,
                HPALETTE palette) {
    const TSelectedPalette selected(canvas.Handle(), palette);
    const int count = static_cast<int>(colors.size());
    canvas.Pen().SetStyle(TPenStyle::psClear);
    for (int step = count - 1; step >= 0; --step) {
        // The flag is combined with a plain RGB value, so a system colour has to be resolved
        // first.
        canvas.Brush().Set(palette ? TColor{ColorToRGB(colors[step]) | kPaletteColorFlag} : colors[step]);
        PaintStep(canvas, rect, style, step, count);
    }
}

void PaintOffScreen(TCanvas& canvas, const TRect& rect, TRYXGradientStyle style, std::span<const TColor> colors,
                    HPALETTE palette) {
    const TRect visible = rect.Intersection(canvas.ClipRect());
    if (visible.Empty()) return;
    // Only the visible part gets a bitmap. Moving `rect` keeps the gradient in place: if it spans
    // columns 10 to 110 and 60 to 110 are visible, it is painted from -50 to 50.
    TBitmap picture(visible.Size());
    // The picture gets a copy, as `palette` is still needed for the canvas below.
    picture.SetPalette(RYXCopyPalette(palette));
    PaintSteps(picture.Canvas(), rect.Moved(-visible.TopLeft()), style, colors, palette);
    const TSelectedPalette selected(canvas.Handle(), palette);
    canvas.CopyRect(visible, picture.Canvas(), picture.Rect());
}

}  // namespace

std::vector<TColor> RYXGradientCreateColorList(TColor startColor, TColor endColor, int count) {
    const TRgb start = Channels(startColor);
    const TRgb end = Channels(endColor);
    std::vector<TColor> colors;
    for (int step = 0; step < count; ++step) {
        // Dividing by `count - 1` makes the last step hit the end colour: 0 to 255 in 4 steps
        // gives 0, 85, 170, 255. The minimum of 1 is for a single step, since `MulDiv` returns -1
        // for a zero divisor.
        const auto between = [&](int from, int to) { return from + MulDiv(step, to - from, std::max(count - 1, 1)); };
        colors.push_back(
            RgbColor(between(start.Red, end.Red), between(start.Green, end.Green), between(start.Blue, end.Blue)));
    }
    return colors;
}

TOwnedPalette RYXGradientCreatePalette(std::span<const TColor> colors) {
    std::vector<PALETTEENTRY> entries;
    for (const TColor color : colors) {
        const auto [red, green, blue] = Channels(color);
        // `PC_NOCOLLAPSE` asks for a separate system palette entry for the colour instead of a
        // match with an existing one.
        entries.push_back({static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue), PC_NOCOLLAPSE});
    }
    return RYXCreatePalette(entries);
}

void RYXGradientPaintExt(TCanvas& canvas, const TRect& rect, TRYXGradientStyle style, std::span<const TColor> colors,
                         HPALETTE palette, TRYXGradientFlags flags) {
    if (colors.empty() || rect.Empty()) return;
    // From here on a null palette alone means plain colours; the steps do not look at the flag
    // again.
    if (!flags.Contains(gfPalette) || !RYXMayRealizePalette()) palette = nullptr;
    if (flags.Contains(gfOffScreen)) return PaintOffScreen(canvas, rect, style, colors, palette);

    const TClipScope clip(canvas.Handle());
    if (flags.Contains(gfClip)) clip.Intersect(rect);
    PaintSteps(canvas, rect, style, colors, palette);
}

void RYXGradientPaint(TCanvas& canvas, const TRect& rect, TColor startColor, TColor endColor, int count,
                      TRYXGradientStyle style, TRYXGradientFlags flags) {
    const std::vector<TColor> colors = RYXGradientCreateColorList(startColor, endColor, count);
    // The palette and the colours are only lent to the call below, so both must live until it
    // returns.
    const TOwnedPalette palette = flags.Contains(gfPalette) ? RYXGradientCreatePalette(colors) : TOwnedPalette();
    RYXGradientPaintExt(canvas, rect, style, colors, palette, flags);
}

}  // namespace ryx
