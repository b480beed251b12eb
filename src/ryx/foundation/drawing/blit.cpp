#include <ryx/foundation/drawing/blit.h>

#include <ryx/foundation/base/rectangles.h>
#include <ryx/foundation/drawing/mask.h>
#include <ryx/foundation/drawing/palette.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/scope.h>

namespace ryx {
namespace {

using enum TRYXBlitFlag;

/// Where a picture goes: copies of one size side by side, of which there is only one unless it is tiled.
struct TPlaces {
    TRect First;
    int Columns = 1;
    int Rows = 1;

    template <std::invocable<TRect> Draw>
    void ForEach(Draw draw) const {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column)
                draw(First.Moved(column * First.Width(), row * First.Height()));
        }
    }
};

TRect StretchedPlace(const TRect& destRect, TSize picture, TRYXBlitMode mode) {
    if (mode.Contains(bfFitWidth) && mode.Contains(bfFitHeight)) return RYXAffineRect(TRect(picture), destRect);
    const auto scaled = [](long double room, int from, int length) { return Round(room / from * length); };
    TSize size = destRect.Size();
    if (mode.Contains(bfFitWidth)) size.Height = scaled(size.Width, picture.Width, picture.Height);
    if (mode.Contains(bfFitHeight)) size.Width = scaled(size.Height, picture.Height, picture.Width);
    return {destRect.TopLeft(), size};
}

TRect SinglePlace(const TRect& destRect, TSize picture, TRYXBlitMode mode) {
    if (mode.Contains(bfStretch)) return StretchedPlace(destRect, picture, mode);
    const TRect atCorner(destRect.TopLeft(), picture);
    if (!mode.Contains(bfCenter)) return atCorner;
    return atCorner.Moved((destRect.Width() - picture.Width) / 2, (destRect.Height() - picture.Height) / 2);
}

/// The tiles of `destRect` that reach into `visible`. The last is the one that holds the point just beyond its corner.
TPlaces TilePlaces(const TRect& destRect, TSize tile, const TRect& visible) {
    const TPoint origin = destRect.TopLeft();
    const TPoint from(std::max(visible.Left - origin.X, 0) / tile.Width,
                      std::max(visible.Top - origin.Y, 0) / tile.Height);
    const TPoint to((std::min(visible.Right, destRect.Right) - origin.X) / tile.Width,
                    (std::min(visible.Bottom, destRect.Bottom) - origin.Y) / tile.Height);
    return {TRect(origin, tile).Moved(from.X * tile.Width, from.Y * tile.Height), to.X - from.X + 1, to.Y - from.Y + 1};
}

void Copy(TCanvas& dest, const TPlaces& places, const TCanvas& source, const TRect& sourceRect) {
    if (places.Columns <= 1 || places.Rows <= 1)
        return places.ForEach([&](const TRect& place) { dest.CopyRect(place, source, sourceRect); });

    // Small tiles are many, so one row of them is put together first. A monochrome one takes its colours from there.
    TBitmap row(TSize{places.Columns * sourceRect.Width(), sourceRect.Height()});
    row.SetPalette(RYXCopyPalette(static_cast<HPALETTE>(GetCurrentObject(dest.Handle(), OBJ_PAL))));
    row.Canvas().Font().SetColor(dest.Font().Color());
    row.Canvas().Brush().SetColor(dest.Brush().Color());
    Copy(row.Canvas(), {TRect(sourceRect.Size()), places.Columns, 1}, source, sourceRect);
    Copy(dest, {TRect(places.First.TopLeft(), row.Size()), 1, places.Rows}, row.Canvas(), row.Rect());
}

void CopyThroughMask(TCanvas& dest, const TPlaces& places, const TCanvas& image, const TCanvas& mask,
                     const TRect& sourceRect) {
    const TDCSetting background(dest.Handle(), SetBkColor, ColorToRGB(clWhite));
    const TDCSetting foreground(dest.Handle(), SetTextColor, ColorToRGB(clBlack));
    const TFinally restore([&dest, mode = dest.CopyMode()] { dest.SetCopyMode(mode); });
    places.ForEach([&](const TRect& place) {
        dest.SetCopyMode(SRCAND);
        dest.CopyRect(place, mask, sourceRect);
        dest.SetCopyMode(SRCPAINT);
        dest.CopyRect(place, image, sourceRect);
    });
}

void CopyWithoutColor(TCanvas& dest, const TPlaces& places, const TCanvas& source, const TRect& sourceRect,
                      TColor color, HPALETTE palette) {
    TBitmap mask;
    TBitmap image;
    if (palette) image.SetPalette(RYXCopyPalette(palette));
    RYXBmpCreateMasksExt(source, sourceRect, mask, image, color);
    CopyThroughMask(dest, places, image.Canvas(), mask.Canvas(), image.Rect());
}

void CopyOnBrush(TCanvas& dest, const TPlaces& places, const TBitmap& bitmap, const TRect& sourceRect, TColor color) {
    const TColor replaced = bitmap.TransparentColor();
    dest.Brush().SetColor(color);
    places.ForEach([&](const TRect& place) { dest.BrushCopy(place, bitmap, sourceRect, replaced); });
}

}  // namespace

TRect RYXBmpDrawExt(TCanvas& dest, const TRect& destRect, const TCanvas& source, const TRect& sourceRect,
                    TRYXBlitMode mode, TColor color, const TRYXBlitExtra& extra) {
    if (destRect.Empty() || sourceRect.Empty()) return {};

    const bool tiled = mode.Contains(bfTile);
    const TPlaces places = tiled ? TilePlaces(destRect, sourceRect.Size(), dest.ClipRect())
                                 : TPlaces{SinglePlace(destRect, sourceRect.Size(), mode)};
    if (mode.Contains(bfBrushCopy) && extra.Bitmap) {
        CopyOnBrush(dest, places, *extra.Bitmap, sourceRect, color);
    } else if (mode.Contains(bfMask) && extra.Mask) {
        CopyThroughMask(dest, places, source, *extra.Mask, sourceRect);
    } else if (mode.Contains(bfTransparent)) {
        CopyWithoutColor(dest, places, source, sourceRect, color, extra.Palette);
    } else {
        Copy(dest, places, source, sourceRect);
    }
    return tiled ? destRect : places.First;
}

TRect RYXBmpDraw(TCanvas& dest, const TRect& destRect, const TBitmap& bitmap, TRYXBlitMode mode, TColor color) {
    if (bitmap.Canvas().PenPos().X == -1) return {};
    const bool realizes = mode.Contains(bfPalette) && bitmap.Palette() && RYXMayRealizePalette();
    const TRYXBlitExtra extra{.Bitmap = &bitmap, .Palette = realizes ? bitmap.Palette() : nullptr};
    const TSelectedPalette palette(dest.Handle(), extra.Palette);
    return RYXBmpDrawExt(dest, destRect, bitmap.Canvas(), bitmap.Rect(), mode, color, extra);
}

void RYXBmpClipDrawExt(TCanvas& dest, const TRect& destRect, const TCanvas& source, const TRect& sourceRect,
                       TRYXBlitMode mode, TColor color, const TRYXBlitExtra& extra) {
    const TClipScope clip(dest.Handle());
    if (mode.Contains(bfClip)) clip.Intersect(destRect);
    RYXBmpDrawExt(dest, destRect, source, sourceRect, mode, color, extra);
}

void RYXBmpClipDraw(TCanvas& dest, const TRect& destRect, const TBitmap& bitmap, TRYXBlitMode mode, TColor color) {
    const TClipScope clip(dest.Handle());
    if (mode.Contains(bfClip)) clip.Intersect(destRect);
    RYXBmpDraw(dest, destRect, bitmap, mode, color);
}

void RYXBmpStretchDraw(TCanvas& dest, const TRect& destRect, const TBitmap& bitmap) {
    RYXBmpDraw(dest, destRect, bitmap, {bfPalette, bfStretch});
}

void RYXMaskBmpDraw(TCanvas& dest, const TRect& destRect, TBitmap& source, TBitmap& target, TColor sourceColor,
                    TColor targetColor) {
    TBitmap image;
    RYXBmpCreateMasks(source, source, image, sourceColor);
    const TRect common = target.Rect().Intersection(image.Rect());
    RYXBmpDrawExt(target.Canvas(), common, image.Canvas(), common, {bfMask}, clBlack, {.Mask = &source.Canvas()});
    RYXBmpDrawExt(dest, destRect, target.Canvas(), target.Rect(), {bfTransparent}, targetColor);
}

}  // namespace ryx
