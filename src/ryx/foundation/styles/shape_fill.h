#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/styles/gradient.h>
#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// `sfBrushBitmap` uses `Bitmap` as a brush's pattern, and `sfBitmapList` shows `ListBitmap`.
RYX_ENUM(TRYXFillStyle, sfNone, sfBrushBitmap, sfBrush, sfBitmap, sfBitmapList, sfGradient);

/// How a bitmap is placed in the area that it fills.
RYX_ENUM(TRYXTileMode, tmNone, tmCenter, tmStretch, tmTile);

/// What an area is filled with: a brush, a bitmap or a gradient.
class RYX_API TRYXShapeFill : public TRYXObject {
    RYX_CLASS(TRYXShapeFill, TRYXObject)
    static void Describe(TClassBuilder<TRYXShapeFill>&);

public:
    TRYXShapeFill();

    void Assign(const TPersistent& source) override;

    TRYXFillStyle Style() const { return style_; }
    void SetStyle(TRYXFillStyle style) { ChangeTo(style_, style); }

    TRYXTileMode TileMode() const { return tileMode_; }
    void SetTileMode(TRYXTileMode mode) { ChangeTo(tileMode_, mode); }

    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    void SetBitmap(const TBitmap& bitmap) { bitmap_.Assign(bitmap); }

    /// The picture that the owning control takes from its list. It is not stored, and its changes are not announced.
    TBitmap& ListBitmap() { return listBitmap_; }
    const TBitmap& ListBitmap() const { return listBitmap_; }
    void SetListBitmap(const TBitmap& bitmap) { listBitmap_.Assign(bitmap); }

    TRYXGradient& Gradient() { return gradient_; }
    const TRYXGradient& Gradient() const { return gradient_; }
    void SetGradient(const TRYXGradient& gradient) { gradient_.Assign(gradient); }

    /// The picture of `sfBitmap` or `sfBitmapList`, and null in the other styles.
    const TBitmap* GetBitmap() const;

    /// Whether there is nothing to draw.
    bool GetEmpty() const;

    /// Whether the look depends on the area's size, so that a cached copy is of no use after a resize.
    bool GetMustRedraw() const;

    /// That of the bitmap or gradient in use, or null.
    HPALETTE GetPalette() const;

protected:
    /// Takes over the settings of this class. Call it during an update.
    void CopySources(const TRYXShapeFill& other);

private:
    TBitmap bitmap_;
    TBitmap listBitmap_;
    TRYXGradient gradient_;
    TRYXFillStyle style_ = TRYXFillStyle::sfBrush;
    TRYXTileMode tileMode_ = TRYXTileMode::tmTile;
};

}  // namespace ryx
