#include <ryx/foundation/drawing/mask.h>

#include <ryx/foundation/drawing/pixel_band.h>
#include <ryx/platform/runtime/numbers.h>

#include <array>
#include <climits>

namespace ryx {
namespace {

constexpr TPixel kBlack = 0x000000;
constexpr TPixel kWhite = 0xFFFFFF;

// A pixel gets a grey tone when its brightness is more than this far above the picture's average.
constexpr int kWhiteAbove = 350;
constexpr int kHighlightAbove = 50;
constexpr int kShadowAbove = -150;

constexpr int kMaxBrightness = 3 * 255;

int Brightness(TPixel pixel) {
    return static_cast<int>((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF));
}

TPixel ToneOf(int aboveAverage, TPixel highlight, TPixel shadow) {
    if (aboveAverage > kWhiteAbove) return kWhite;
    if (aboveAverage > kHighlightAbove) return highlight;
    return aboveAverage > kShadowAbove ? shadow : kBlack;
}

int AverageBrightness(TPixelBand& band, HDC picture, TPixel ignored) {
    std::int64_t sum = 0;
    int count = 0;
    band.ForEachRow(picture, {}, nullptr, [&](std::span<TPixel> row, int) {
        int rowSum = 0;
        int rowCount = 0;
        for (const TPixel pixel : row) {
            const int counts = pixel != ignored ? 1 : 0;
            rowSum += Brightness(pixel) * counts;
            rowCount += counts;
        }
        sum += rowSum;
        count += rowCount;
    });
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

/// Blackens those of up to eight pixels that are transparent, and returns a bit for each of them, from the top one.
std::uint8_t CutOutOctet(std::span<TPixel> octet, TPixel transparent) {
    unsigned bits = 0;
    for (TPixel& pixel : octet) {
        const bool cut = pixel == transparent;
        bits = bits << 1 | (cut ? 1 : 0);
        pixel = cut ? kBlack : pixel;
    }
    return static_cast<std::uint8_t>(bits << (CHAR_BIT - octet.size()));
}

void CutOutRow(std::span<TPixel> row, TPixel transparent, std::uint8_t* maskBits) {
    for (; row.size() > CHAR_BIT; row = row.subspan(CHAR_BIT))
        *maskBits++ = CutOutOctet(row.first(CHAR_BIT), transparent);
    *maskBits = CutOutOctet(row, transparent);
}

/// What `dc` holds where `color` was drawn on it: a display with few colours stores the nearest one that it has.
TPixel StoredPixel(HDC dc, TColor color) {
    if (color == clNone) return ~TPixel{0};
    DIBSECTION section{};
    const bool isDib = GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section) == sizeof section;
    if (isDib || section.dsBm.bmBitsPixel == 1) return ToPixel(color);
    return ToPixel(TColor{GetNearestColor(dc, ColorToRGB(color))});
}

void MakeGrey(TBitmap& bitmap) {
    HDC dc = bitmap.Canvas().Handle();
    TPixelBand band(bitmap.Size());
    const TPixel transparent = ToPixel(bitmap.Canvas().Pixel(0, 0));
    const int average = AverageBrightness(band, dc, transparent);
    const TPixel highlight = ToPixel(clBtnHighlight);
    const TPixel shadow = ToPixel(clBtnShadow);
    std::array<TPixel, kMaxBrightness + 1> tones{};
    for (int brightness = 0; brightness <= kMaxBrightness; ++brightness)
        tones[brightness] = ToneOf(brightness - average, highlight, shadow);
    band.ForEachRow(dc, {}, dc, [&tones, transparent](std::span<TPixel> row, int) {
        for (TPixel& pixel : row) {
            const TPixel tone = tones[Brightness(pixel)];
            pixel = pixel == transparent ? pixel : tone;
        }
    });
}

}  // namespace

void RYXBmpCreateMasksExt(const TCanvas& source, const TRect& sourceRect, TBitmap& mask, TBitmap& image,
                          TColor transparentColor) {
    // The source may be the canvas of either result, so both stay as they are until the end.
    TBitmap picture = image;
    picture.SetSize(sourceRect.Size());
    TDib cutOut{picture.Width(), picture.Height(), 1, {kBlack, kWhite}, {}};
    cutOut.Bits.resize(cutOut.Stride() * cutOut.Height);
    if (!picture.Empty()) {
        HDC to = picture.Canvas().Handle();
        HDC from = source.SourceHandle();
        const TPixel transparent = StoredPixel(from, transparentColor);
        TPixelBand(picture.Size()).ForEachRow(from, sourceRect.TopLeft(), to, [&](std::span<TPixel> row, int y) {
            CutOutRow(row, transparent, &cutOut.Bits[(cutOut.Height - 1 - y) * cutOut.Stride()]);
        });
    }
    mask.SetDib(std::move(cutOut));
    image = picture;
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
    TBitmap grey = source;
    if (!grey.Empty()) MakeGrey(grey);
    dest = grey;
}

}  // namespace ryx
