#include <ryx/foundation/drawing/bitmap_fill.h>

#include <ryx/foundation/drawing/blit.h>

namespace ryx {
namespace {

constexpr DWORD kDestinationAndPattern = 0xA000C9;

}  // namespace

void RYXFillPattern(HDC dc, const TRect& rect, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    const TOwnedBrush pattern(CreatePatternBrush(bitmap.Handle()));
    const TSelectedObject selected(dc, pattern);
    PatBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), kDestinationAndPattern);
}

void RYXFillTexture(HDC dc, const TRect& rect, const TBitmap& bitmap, TPoint origin) {
    if (bitmap.Empty() || rect.Empty() || origin.X < 0 || origin.Y < 0) return;
    const TRect tiles(rect.Left - origin.X % bitmap.Width(), rect.Top - origin.Y % bitmap.Height(), rect.Right,
                      rect.Bottom);
    const TSavedDC saved(dc);
    const TClipScope clip(dc, rect);
    TCanvas canvas(dc);
    canvas.Font().SetColor(clBlack);
    RYXBmpDrawExt(canvas, tiles, bitmap.Canvas(), bitmap.Rect(), {TRYXBlitFlag::bfTile});
}

void RYXIcon2Bitmap(TBitmap& bitmap, const TIcon& icon, TColor color) {
    if (icon.Empty()) return;
    RYXBmpCreateFromRect(bitmap, TRect(icon.Size()), color);
    bitmap.Canvas().Draw(0, 0, icon);
}

void RYXBmpFromDesktop(TBitmap& bitmap, const TRect& rect) {
    if (rect.Empty()) return;
    // The bitmap changes only at the end, since its owner may then repaint the very area.
    TBitmap picture = bitmap;
    picture.SetSize(rect.Size());
    BitBlt(picture.Canvas().Handle(), 0, 0, rect.Width(), rect.Height(), TScreenDC(), rect.Left, rect.Top, SRCCOPY);
    bitmap = picture;
}

void RYXBmpCreateFromRect(TBitmap& bitmap, const TRect& rect, TColor color) {
    if (rect.Empty()) return;
    bitmap.SetSize(rect.Size());
    bitmap.Canvas().Brush().Set(color);
    bitmap.Canvas().FillRect(bitmap.Rect());
}

void RYXCopyBmpSize(const TBitmap& source, TBitmap& dest) {
    dest.SetSize(source.Size());
}

}  // namespace ryx
