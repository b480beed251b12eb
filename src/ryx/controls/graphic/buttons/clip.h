#pragma once

#include <ryx/platform/graphics/bitmap.h>

#include <cstdint>

namespace ryx {

/// Up to 255 pictures of one size, the cells, side by side in one bitmap, the strip.
class RYX_API TRYXClip {
public:
    bool Empty() const { return count_ == 0 && strip_.Empty(); }
    HPALETTE Palette() const { return strip_.Palette(); }

    /// Setting it divides the strip anew; 0 drops the strip.
    int CellCount() const { return count_; }
    void SetCellCount(int count);

    int CellWidth() const { return cellWidth_; }
    void SetCellWidth(int width);
    int CellHeight() const { return strip_.Height(); }

    /// Replacing it keeps the count and the width of the cells.
    const TBitmap& Strip() const { return strip_; }
    void SetStrip(const TBitmap& strip) { strip_ = strip; }

    /// Drops all cells, and makes `count` white ones.
    void Prepare(int count, TSize cell);

    /// A copy; empty beyond the cells. A negative index counts as 0.
    TBitmap GetCell(int index) const;

    /// An index beyond the cells adds cells. Cell 0 gives the strip its height, format and palette, and wipes the other
    /// cells, so set it first.
    void SetCell(int index, const TBitmap& bitmap);

private:
    TBitmap strip_;
    std::uint16_t cellWidth_ = 0;
    std::uint8_t count_ = 0;
};

}  // namespace ryx
