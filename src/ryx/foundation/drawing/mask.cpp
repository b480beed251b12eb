#include <ryx/foundation/drawing/mask.h>

#include <ryx/foundation/drawing/pixel_band.h>
#include <ryx/foundation/drawing/pixel_rows.h>
#include <ryx/platform/runtime/numbers.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace ryx {
namespace {

constexpr TPixel kBlack = 0x000000;
constexpr TPixel kWhite = 0xFFFFFF;
constexpr int kTrueColorDepth = 24;

// A pixel gets a grey tone when its brightness is more than this far above the picture's average.
constexpr int kWhiteAbove = 350;
constexpr int kHighlightAbove = 50;
constexpr int kShadowAbove = -150;

int Brightness(TPixel pixel) {
    return static_cast<int>((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF));
}

TPixel ToneOf(int aboveAverage, TPixel highlight, TPixel shadow) {
    const TPixel light = aboveAverage > kWhiteAbove ? kWhite : highlight;
    const TPixel dark = aboveAverage > kShadowAbove ? shadow : kBlack;
    return aboveAverage > kHighlightAbove ? light : dark;
}

/// What the grey look of a picture depends on.
struct TSurvey {
    TPixel Transparent = 0;
    int AverageBrightness = 0;  ///< Of the pixels of other colours.
};

TSurvey Survey(const TBitmap& picture) {
    TPixel transparent = 0;
    std::int64_t sum = 0;
    int count = 0;
    ReadRows(picture, [&](std::span<TPixel> row, int y) {
        if (y == 0) transparent = row.front();
        int rowSum = 0;
        int rowCount = 0;
        for (const TPixel ignored = transparent; const TPixel pixel : row) {
            const int counts = pixel != ignored ? 1 : 0;
            rowSum += Brightness(pixel) & -counts;
            rowCount += counts;
        }
        sum += rowSum;
        count += rowCount;
    });
    return {transparent, count > 0 ? Round(static_cast<long double>(sum) / count) : 0};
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

/// Builds a mask row by row, and blackens the transparent pixels of the rows.
class TMaskCutter {
public:
    TMaskCutter(TSize size, TPixel transparent)
        : mask_{size.Width, size.Height, 1, {kBlack, kWhite}, {}}, transparent_(transparent) {
        mask_.Bits.resize(mask_.Stride() * mask_.Height);
        cut_.resize(mask_.Stride() * CHAR_BIT);
    }

    void operator()(std::span<TPixel> row, int y) {
        const TPixel transparent = transparent_;
        std::ranges::transform(row, cut_.begin(), [transparent](TPixel pixel) { return pixel == transparent; });
        for (TPixel& pixel : row) pixel = pixel == transparent ? kBlack : pixel;
        const auto bits = std::span(mask_.Bits).subspan((mask_.Height - 1 - y) * mask_.Stride(), mask_.Stride());
        for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = Packed(&cut_[i * CHAR_BIT]);
    }

    TDib TakeMask() { return std::move(mask_); }

private:
    /// Eight bytes of 0 or 1 as eight bits, the first on top. The product gathers them in its highest byte.
    static std::uint8_t Packed(const std::uint8_t* flags) {
        std::uint64_t word = 0;
        std::memcpy(&word, flags, sizeof word);
        return static_cast<std::uint8_t>(word * 0x8040201008040201 >> 56);
    }

    TDib mask_;
    TPixel transparent_;
    TBytes cut_;
};

/// What a picture holds where `color` was drawn on it. One in the format of a display with few colours stores the
/// nearest that the display has.
TPixel StoredPixel(TColor color, HDC deviceFormat) {
    if (color == clNone) return ~TPixel{0};
    return ToPixel(deviceFormat ? TColor{GetNearestColor(deviceFormat, ColorToRGB(color))} : color);
}

bool HasDeviceFormat(HDC dc) {
    DIBSECTION section{};
    const bool isDib = GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section) == sizeof section;
    return !isDib && section.dsBm.bmBitsPixel != 1;
}

}  // namespace

void RYXBmpCreateMasksExt(const TCanvas& source, const TRect& sourceRect, TBitmap& mask, TBitmap& image,
                          TColor transparentColor) {
    // The source may be the canvas of either result, so both stay as they are until the end.
    TBitmap picture = image;
    picture.SetSize(sourceRect.Size());
    HDC to = picture.Canvas().Handle();
    HDC from = source.SourceHandle();
    TMaskCutter cutter(picture.Size(), StoredPixel(transparentColor, HasDeviceFormat(from) ? from : nullptr));
    if (!picture.Empty()) TPixelBand(picture.Size()).ForEachRow(from, sourceRect.TopLeft(), to, std::ref(cutter));
    mask.SetDib(cutter.TakeMask());
    image = picture;
}

void RYXBmpCreateMasks(const TBitmap& bitmap, TBitmap& mask, TBitmap& image, TColor transparentColor) {
    const int depth = DeviceDepth(bitmap);
    const bool fewColors = depth > 0 && depth < kTrueColorDepth;
    TMaskCutter cutter(bitmap.Size(),
                       fewColors ? StoredPixel(transparentColor, TScreenDC()) : StoredPixel(transparentColor, nullptr));
    CopyRows(image, bitmap, std::ref(cutter));
    mask.SetDib(cutter.TakeMask());
}

void RYXBmpDrawDisabledState(TBitmap& dest, const TBitmap& source, int x, int y) {
    const TPixels shape = source.Pixels();
    TPixels pixels(dest.Size(), ToPixel(source.TransparentColor()));
    Stamp(pixels, shape, {x + 1, y + 1}, clBtnHighlight);
    Stamp(pixels, shape, {x, y}, clBtnShadow);
    dest.SetPixels(pixels);
}

void RYXBmpCreateGrayscale(TBitmap& dest, const TBitmap& source) {
    const TSurvey survey = Survey(source);
    const TPixel highlight = ToPixel(clBtnHighlight);
    const TPixel shadow = ToPixel(clBtnShadow);
    TBitmap grey = source;
    CopyRows(grey, source, [=](std::span<TPixel> row, int) {
        std::ranges::transform(row, row.begin(), [=](TPixel pixel) {
            const TPixel tone = ToneOf(Brightness(pixel) - survey.AverageBrightness, highlight, shadow);
            return pixel == survey.Transparent ? pixel : tone;
        });
    });
    dest = grey;
}

}  // namespace ryx
