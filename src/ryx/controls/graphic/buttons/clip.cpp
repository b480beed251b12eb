/*
 * Cuts a strip bitmap into cells and puts it together from them. The count, the cell width and the
 * strip are kept separately and need not agree, so reading clips to the strip and writing widens
 * it.
 */
#include <ryx/controls/graphic/buttons/clip.h>

#include <ryx/foundation/drawing/palette.h>

#include <algorithm>

namespace ryx {

void TRYXClip::SetCellCount(int count) {
    if (!SetField(count_, static_cast<std::uint8_t>(std::clamp(count, 0, UINT8_MAX)))) return;
    if (count_ == 0) return Prepare(0, {});
    // The division rounds down: a strip 100 wide with 3 cells gets cells of 33, and the last
    // column belongs to none.
    if (strip_.Width() > 0) SetCellWidth(strip_.Width() / count_);
}

void TRYXClip::SetCellWidth(int width) {
    cellWidth_ = static_cast<std::uint16_t>(std::clamp(width, 0, UINT16_MAX));
}

void TRYXClip::Prepare(int count, TSize cell) {
    count_ = static_cast<std::uint8_t>(std::clamp(count, 0, UINT8_MAX));
    SetCellWidth(cell.Width);
    strip_ = TBitmap(TSize{count_ * cellWidth_, cell.Height});
}

TBitmap TRYXClip::GetCell(int index) const {
    if (index >= count_) return {};
    // With cells 20 wide in a strip of 50, cell 2 would span 40 to 60, and only its first 10
    // columns are returned.
    const TRect place =
        Bounds(std::max(index, 0) * cellWidth_, 0, cellWidth_, CellHeight()).Intersection(strip_.Rect());
    if (place.Empty()) return {};
    TBitmap cell(place.Size());
    cell.SetPalette(RYXCopyPalette(Palette()));
    cell.Canvas().CopyRect(cell.Rect(), strip_.Canvas(), place);
    return cell;
}

void TRYXClip::SetCell(int index, const TBitmap& bitmap) {
    // The count has 8 bits, so 254 is the last index that fits.
    if (index >= UINT8_MAX || bitmap.Empty()) return;
    index = std::max(index, 0);
    if (count_ == 0) Prepare(1, bitmap.Size());
    count_ = static_cast<std::uint8_t>(std::max<int>(count_, index + 1));

    // Never narrows the strip. With 2 cells of 16, setting cell 4 makes the count 5 and the strip
    // 80 wide.
    const int width = std::max(strip_.Width(), count_ * cellWidth_);
    if (index == 0) strip_ = bitmap;
    strip_.SetWidth(width);
    if (index > 0) strip_.Canvas().CopyRect(bitmap.Rect().Moved(index * cellWidth_, 0), bitmap.Canvas(), bitmap.Rect());
}

}  // namespace ryx
