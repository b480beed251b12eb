#include <ryx/foundation/drawing/mask.h>

#include <ryx/foundation/drawing/palette.h>
#include <ryx/platform/runtime/numbers.h>

namespace ryx {
namespace {

constexpr TPixel kBlack = 0x000000;
constexpr TPixel kWhite = 0xFFFFFF;

// A pixel gets a grey tone when its brightness is more than this far above the picture's average.
constexpr int kWhiteAbove = 350;
constexpr int kHighlightAbove = 50;
constexpr int kShadowAbove = -150;

/// From 0 to 765.
int Brightness(TPixel pixel) {
    return static_cast<int>((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF));
}

int AverageBrightness(const TPixels& pixels, TPixel ignored) {
    std::int64_t sum = 0;
    int count = 0;
    for (const TPixel pixel : pixels.All()) {
        if (pixel == ignored) continue;
        sum += Brightness(pixel);
        ++count;
    }
    return count > 0 ? Round(static_cast<long double>(sum) / count) : 0;
}

/// Paints `color` wherever `shape`, laid at `at`, is black.
void Stamp(TPixels& target, const TPixels& shape, TPoint at, TColor color) {
    const TPixel paint = ToPixel(color);
    const TRect area = TRect(target.Size()).Intersection({at, shape.Size()});
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (shape(x - at.X, y - at.Y) == kBlack) target(x, y) = paint;
        }
    }
}

void Blacken(TBitmap& image, const TBitmap& whereWhite) {
    HDC dc = image.Canvas().Handle();
    const TDCSetting background(dc, SetBkColor, ColorToRGB(clBlack));
    const TDCSetting foreground(dc, SetTextColor, ColorToRGB(clWhite));
    BitBlt(dc, 0, 0, image.Width(), image.Height(), whereWhite.Canvas().SourceHandle(), 0, 0, SRCAND);
}

}  // namespace

void RYXBmpCreateMasksExt(const TCanvas& source, const TRect& sourceRect, TBitmap& mask, TBitmap& image,
                          TColor transparentColor) {
    // The source may be the canvas of either result, so the area is taken out first.
    TBitmap area(sourceRect.Size());
    area.SetPalette(RYXCopyPalette(image.Palette()));
    area.Canvas().Font().SetColor(clBlack);
    area.Canvas().CopyRect(area.Rect(), source, sourceRect);

    image.SetSize(area.Size());
    image.Canvas().CopyRect(image.Rect(), area.Canvas(), area.Rect());
    area.Mask(transparentColor);
    Blacken(image, area);
    mask = area;
}

void RYXBmpCreateMasks(const TBitmap& bitmap, TBitmap& mask, TBitmap& image, TColor transparentColor) {
    RYXBmpCreateMasksExt(bitmap.Canvas(), bitmap.Rect(), mask, image, transparentColor);
}

void RYXBmpDrawDisabledState(TBitmap& dest, const TBitmap& source, int x, int y) {
    const TPixels shape = source.Pixels();
    TPixels pixels(dest.Size(), ToPixel(source.TransparentColor()));
    Stamp(pixels, shape, {x + 1, y + 1}, clBtnHighlight);
    Stamp(pixels, shape, {x, y}, clBtnShadow);
    dest.SetPixels(pixels);
}

void RYXBmpCreateGrayscale(TBitmap& dest, const TBitmap& source) {
    dest = source;
    if (source.Empty()) return;

    TPixels pixels = source.Pixels();
    const TPixel transparent = pixels(0, 0);
    const TPixel highlight = ToPixel(clBtnHighlight);
    const TPixel shadow = ToPixel(clBtnShadow);
    const int average = AverageBrightness(pixels, transparent);
    const auto toneOf = [&](int aboveAverage) {
        if (aboveAverage > kWhiteAbove) return kWhite;
        if (aboveAverage > kHighlightAbove) return highlight;
        return aboveAverage > kShadowAbove ? shadow : kBlack;
    };
    for (TPixel& pixel : pixels.All()) {
        if (pixel != transparent) pixel = toneOf(Brightness(pixel) - average);
    }
    dest.SetPixels(pixels);
}

}  // namespace ryx
