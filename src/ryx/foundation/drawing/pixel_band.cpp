/*
 * Keeps a 32-bit DIB section selected in a memory DC, and loads a picture into it band by band.
 * Each load overwrites the rows of the one before.
 */
#include <ryx/foundation/drawing/pixel_band.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/standard_texts.h>

namespace ryx {
namespace {

constexpr int kPixelsPerBand = 4096;
constexpr TPixel kRgbMask = 0xFFFFFF;

}  // namespace

// A width of 1000 gives 4096 / 1000 = 4 rows, and a width of 5000 gives 0, which is raised to 1.
TPixelBand::TPixelBand(TSize picture)
    : picture_(picture), height_(std::clamp(kPixelsPerBand / picture.Width, 1, picture.Height)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = TOwnedBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
    if (!bitmap_) throw EOutOfResources(SOutOfResources);
    SelectObject(dc_, bitmap_);
}

std::span<TPixel> TPixelBand::Load(HDC source, TPoint corner, int rows) {
    PatBlt(dc_, 0, 0, picture_.Width, rows, WHITENESS);  // For what lies outside the source.
    BitBlt(dc_, 0, 0, picture_.Width, rows, source, corner.X, corner.Y, SRCCOPY);
    // GDI may still hold the blits in its batch, and the pixels are read directly below.
    GdiFlush();
    const std::span pixels(static_cast<TPixel*>(bits_), static_cast<std::size_t>(picture_.Width) * rows);
    for (TPixel& pixel : pixels) pixel &= kRgbMask;
    return pixels;
}

}  // namespace ryx
