#include <ryx/foundation/drawing/pixel_rows.h>

#include <ryx/foundation/drawing/palette.h>
#include <ryx/platform/runtime/exception.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kPixelsPerBand = 4096;
constexpr TPixel kRgbMask = 0xFFFFFF;

HPALETTE PaletteInUse(const TBitmap& bitmap) {
    return IsPaletteDisplay() ? bitmap.Palette() : nullptr;
}

/// Hands each row to `visit`, and writes what that leaves in it to `target`, if there is one.
void PassRows(const TBitmap& source, const TRowVisitor& visit, HBITMAP target, HPALETTE targetPalette) {
    const auto [width, height] = source.Size();
    TPixels band({width, std::clamp(kPixelsPerBand / width, 1, height)});
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    const TMemoryDC dc;
    const TSelectedPalette reading(dc, PaletteInUse(source), true);

    // GDI counts rows from the bottom, both in the bitmap and in the band.
    for (int top = 0; top < height; top += band.Height()) {
        const int rows = std::min(band.Height(), height - top);
        const int first = height - top - rows;
        if (!GetDIBits(dc, source.Handle(), first, rows, band.All().data(), &info, DIB_RGB_COLORS))
            throw EOutOfResources(SOutOfResources);
        for (TPixel& pixel : band.All()) pixel &= kRgbMask;
        for (int row = 0; row < rows; ++row) visit(band.Row(rows - 1 - row), top + row);
        const TSelectedPalette writing(dc, targetPalette, true);
        if (target && !SetDIBits(dc, target, first, rows, band.All().data(), &info, DIB_RGB_COLORS))
            throw EOutOfResources(SOutOfResources);
    }
}

/// A bitmap in the format of `model` and of the size of `source`, whose pixels are yet to be set.
TOwnedBitmap BitmapLike(TBitmap model, const TBitmap& source) {
    const TSize size = source.Size();
    if (model.PixelFormat() != TPixelFormat::pfDevice) {
        model.SetSize(size);
        return model.ReleaseHandle();
    }
    // Asking the screen for its format takes as long as all the rest.
    const int depth = DeviceDepth(source);
    TOwnedBitmap bitmap(depth > 0 ? CreateBitmap(size.Width, size.Height, 1, depth, nullptr)
                                  : CreateCompatibleBitmap(TScreenDC(), size.Width, size.Height));
    if (!bitmap) throw EOutOfResources(SOutOfResources);
    return bitmap;
}

}  // namespace

int DeviceDepth(const TBitmap& bitmap) {
    BITMAP description{};
    if (bitmap.PixelFormat() == TPixelFormat::pfDevice) GetObjectA(bitmap.Handle(), sizeof description, &description);
    return description.bmPlanes * description.bmBitsPixel;
}

void ReadRows(const TBitmap& source, const TRowVisitor& visit) {
    if (!source.Empty()) PassRows(source, visit, nullptr, nullptr);
}

void CopyRows(TBitmap& dest, const TBitmap& source, const TRowVisitor& change) {
    if (source.Empty()) return dest.SetSize(source.Size());
    TOwnedBitmap handle = BitmapLike(dest, source);
    PassRows(source, change, handle, PaletteInUse(dest));
    TBitmap result = dest;
    result.SetHandle(std::move(handle));
    if (dest.Palette()) result.SetPalette(RYXCopyPalette(dest.Palette()));
    dest = result;
}

}  // namespace ryx
