#pragma once

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/graphics/pixels.h>

#include <concepts>

namespace ryx {

/// Walks a picture through DIB memory a few rows at a time. Memory for all of it would cost more than the work does.
class TPixelBand {
public:
    /// For pictures of this size, which must not be empty.
    explicit TPixelBand(TSize picture);

    /// Calls `visit(row, y)` for each row of the picture that lies at `corner` of `source`. What it leaves in the rows
    /// is copied to the top left of `target`, if there is one.
    template <std::invocable<std::span<TPixel>, int> Visit>
    void ForEachRow(HDC source, TPoint corner, HDC target, Visit visit) {
        for (int top = 0; top < picture_.Height; top += height_) {
            const int rows = std::min(height_, picture_.Height - top);
            const std::span<TPixel> pixels = Load(source, {corner.X, corner.Y + top}, rows);
            for (int y = 0; y < rows; ++y) visit(pixels.subspan(y * picture_.Width, picture_.Width), top + y);
            if (target) BitBlt(target, 0, top, picture_.Width, rows, dc_, 0, 0, SRCCOPY);
        }
    }

private:
    std::span<TPixel> Load(HDC source, TPoint corner, int rows);

    TSize picture_;
    int height_;
    void* bits_ = nullptr;
    TOwnedBitmap bitmap_;
    TMemoryDC dc_;
};

}  // namespace ryx
