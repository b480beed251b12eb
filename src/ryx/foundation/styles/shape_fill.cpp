#include <ryx/foundation/styles/shape_fill.h>

namespace ryx {

using enum TRYXFillStyle;

void TRYXShapeFill::Describe(TClassBuilder<TRYXShapeFill>& fill) {
    using T = TRYXShapeFill;
    fill.Property("Bitmap", &T::Bitmap, &T::SetBitmap);
    fill.Property("Style", &T::Style, &T::SetStyle);
    fill.Property("Gradient", &T::Gradient, &T::SetGradient);
    fill.Property("TileMode", &T::TileMode, &T::SetTileMode).Default(TRYXTileMode::tmTile);
}

TRYXShapeFill::TRYXShapeFill() {
    Watch(bitmap_, gradient_);
}

void TRYXShapeFill::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* fill = dynamic_cast<const TRYXShapeFill*>(&source);
    if (!fill) return Inherited::Assign(source);
    BeginUpdate();
    CopySources(*fill);
    Endupdate(true);
}

void TRYXShapeFill::CopySources(const TRYXShapeFill& other) {
    SetBitmap(other.bitmap_);
    SetListBitmap(other.listBitmap_);
    SetGradient(other.gradient_);
    style_ = other.style_;
    tileMode_ = other.tileMode_;
}

const TBitmap* TRYXShapeFill::GetBitmap() const {
    if (style_ == sfBitmap) return &bitmap_;
    return style_ == sfBitmapList ? &listBitmap_ : nullptr;
}

bool TRYXShapeFill::GetEmpty() const {
    const TBitmap* picture = GetBitmap();
    return picture ? picture->Empty() : style_ == sfNone;
}

bool TRYXShapeFill::GetMustRedraw() const {
    if (GetBitmap()) return tileMode_ != TRYXTileMode::tmTile;
    return !IsOneOf(style_, sfBrush, sfBrushBitmap);
}

HPALETTE TRYXShapeFill::GetPalette() const {
    switch (style_) {
        case sfBrushBitmap:
        case sfBitmap: return bitmap_.Palette();
        case sfBitmapList: return listBitmap_.Palette();
        case sfGradient: return gradient_.GetPalette();
        default: return nullptr;
    }
}

}  // namespace ryx
