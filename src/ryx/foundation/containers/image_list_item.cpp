/*
 * Stores images of one size side by side in a strip, with a monochrome strip of the same layout
 * for their masks if the item is masked. Changes go through a few steps: the images are checked,
 * `MakeRoom` widens the strips, `Shift` opens or closes a gap, and `Put` copies the pixels.
 * `count_` tells how much of the strip is in use; the rest is spare room. Drawing copies an image
 * from the strip, either directly or by way of a picture on the back colour.
 */
#include <ryx/foundation/containers/image_list_item.h>

#include <ryx/foundation/base/one_change.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/mask.h>
#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <vector>

namespace ryx {
namespace {

using enum TRYXImageDrawStyle;

struct TMaskedImage {
    TBitmap Image;
    TBitmap Mask;
};

// Splits a bitmap into an image and the mask of its transparent colour. `RYXBmpCreateMasks` takes
// the mask before the image.
TMaskedImage MaskedBy(const TBitmap& bitmap, TColor transparentColor) {
    TMaskedImage result;
    RYXBmpCreateMasks(bitmap, result.Mask, result.Image, transparentColor);
    return result;
}

TBitmap NewMask(TSize size) {
    TBitmap mask;
    mask.SetMonochrome(true);
    mask.SetSize(size);
    return mask;
}

// Black in a mask marks the pixels that are drawn, so an area filled with black shows its image
// whole.
void MakeOpaque(TBitmap& mask, const TRect& area) {
    if (!area.Empty()) PatBlt(mask.Canvas().Handle(), area.Left, area.Top, area.Width(), area.Height(), BLACKNESS);
}

/// Copies an area of a bitmap to another place in it. Wine's blits of bitmaps with few colours spoil an area that is
/// copied onto itself a few pixels to the right, so the copy goes through a bitmap of its own.
void CopyWithin(TBitmap& bitmap, const TRect& from, TPoint to) {
    TBitmap area;
    area.SetMonochrome(bitmap.Monochrome());
    area.SetSize(from.Size());
    area.Canvas().CopyRect(area.Rect(), bitmap.Canvas(), from);
    bitmap.Canvas().CopyRect({to, from.Size()}, area.Canvas(), area.Rect());
}

void Blend(TBitmap& bitmap, TColor color, TRYXImageDrawStyle style) {
    TPixels pixels = bitmap.Pixels();
    const TPixel blend = ToPixel(color);
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const bool evenX = x % 2 == 0;
            const bool evenY = y % 2 == 0;
            // `idsBlend` colours half of the pixels like a chessboard: (1, 0) and (0, 1), but not
            // (0, 0) or (1, 1). The other style that gets here colours three of four and spares
            // those where both x and y are odd.
            if (style == idsBlend ? evenX != evenY : evenX || evenY) pixels(x, y) = blend;
        }
    }
    bitmap.SetPixels(pixels);
}

}  // namespace

void TRYXImageListItem::Describe(TClassBuilder<TRYXImageListItem>& item) {
    using Self = TRYXImageListItem;
    item.Property("AllocBy", &Self::AllocBy, &Self::SetAllocBy).Default(kDefaultAllocBy);
    item.Publish("Description");
    item.Property("Masked", &Self::Masked, &Self::SetMasked).Default(false);
    item.Property("Height", &Self::Height, &Self::SetHeight).Default(kDefaultExtent);
    item.Property("Width", &Self::Width, &Self::SetWidth).Default(kDefaultExtent);
}

TRYXImageListItem::TRYXImageListItem(const TInit& init, int width, int height)
    : TRYXListItem(init), size_{width, height} {
    // Tested before `Clear`, which makes the strips from the height.
    if (size_.Empty()) throw EInvalidGraphicOperation(SInvalidImageSize);
    Clear();
}

void TRYXImageListItem::Assign(const TPersistent& source) {
    const auto* item = dynamic_cast<const TRYXImageListItem*>(&source);
    if (!item) return Inherited::Assign(source);
    // Without this, `Clear` would wipe the images that are about to be copied.
    if (item == this) return;
    AssignStd(*item);
    size_ = item->size_;
    allocBy_ = item->allocBy_;
    backColor_ = item->backColor_;
    blendColor_ = item->blendColor_;
    pixelFormat_ = item->pixelFormat_;
    drawStyle_ = item->drawStyle_;
    drawMask_ = item->drawMask_;
    masked_ = item->masked_;
    Clear();
    if (item->Empty()) return;

    strip_ = item->strip_;
    maskStrip_ = item->maskStrip_;
    count_ = item->count_;
    // Drops the spare room that came with the strips of the source.
    SetStripWidth(UsedWidth());
    Change();
}

void TRYXImageListItem::SetImageSize(TSize size) {
    // The places in the strip depend on the size, so a new size discards the images. An empty or
    // unchanged size leaves them alone.
    if (size.Empty() || !SetField(size_, size)) return;
    Clear();
    Change();
}

void TRYXImageListItem::SetMasked(bool masked) {
    if (masked == masked_) return;
    // The new mask covers the spare room too, since both strips must have the same width. It
    // starts out opaque, so the images present are drawn whole; switching masks off throws the old
    // ones away.
    maskStrip_ = NewMask({masked ? strip_.Width() : 0, Height()});
    MakeOpaque(maskStrip_, maskStrip_.Rect());
    masked_ = masked;
    Change();
}

// The strips lose their width but keep their height, ready for `SetStripWidth`. The size and
// `masked_` stay as they are.
void TRYXImageListItem::Clear() {
    strip_ = TBitmap(TSize{0, Height()});
    maskStrip_ = NewMask(strip_.Size());
    count_ = 0;
    Endupdate(false);
}

void TRYXImageListItem::CheckImage(const TBitmap& bitmap) const {
    // A bitmap may be several images wide: at 16 by 16, one of 48 by 16 passes, and `Insert` and
    // `Replace` then take its left 16 columns.
    if (bitmap.Empty() || bitmap.Height() != Height() || bitmap.Width() % Width() != 0)
        throw EInvalidGraphicOperation(SInvalidImageSize);
}

void TRYXImageListItem::CheckImages(const TBitmap& image, const TBitmap* mask) const {
    CheckImage(image);
    // An item without masks ignores the mask, so even an empty one passes.
    if (masked_ && mask) CheckImage(*mask);
}

void TRYXImageListItem::CheckSameSize(const TRYXImageListItem& source) const {
    if (source.size_ != size_) throw EInvalidGraphicOperation(SInvalidImageSize);
}

std::int64_t TRYXImageListItem::Growth() const {
    // The step in pixels: an `AllocBy` of 4 and a width of 16 give 64. An `AllocBy` below 1 counts
    // as 1, and 64 bits keep the product from overflowing.
    return std::int64_t{std::max(allocBy_, 1)} * Width();
}

void TRYXImageListItem::SetStripWidth(int width) {
    strip_.SetSize({width, Height()});
    if (masked_) maskStrip_.SetSize(strip_.Size());
}

/// Grows the strip in whole steps until that many more images fit.
void TRYXImageListItem::MakeRoom(int images) {
    const std::int64_t missing = UsedWidth() + std::int64_t{images} * Width() - strip_.Width();
    if (missing <= 0) return;
    // Rounds up to whole steps. With a step of 64, a full strip of 64 and one more image of 16, 16
    // pixels are missing, (15 / 64 + 1) * 64 is 64, and the strip becomes 128 wide. The limit is
    // tested before the cast to `int`.
    const std::int64_t width = strip_.Width() + ((missing - 1) / Growth() + 1) * Growth();
    if (width > kMaxStripWidth) throw EInvalidGraphicOperation(STooManyImages);
    SetStripWidth(static_cast<int>(width));
}

// Counts a new image without filling its place or reporting a change; the caller must put a
// picture there, as `TRYXGlyphList` does with `Replace`.
int TRYXImageListItem::PrepareSpace() {
    MakeRoom(1);
    return count_++;
}

/// Fills `place` in the strips from the left ends of the two bitmaps.
void TRYXImageListItem::Put(const TRect& place, const TBitmap& images, const TBitmap* masks) {
    using enum TPixelFormat;
    // A strip that was stored with few colours would spoil the new images.
    if (IsOneOf(strip_.PixelFormat(), pf1bit, pf4bit, pf8bit)) strip_.SetPixelFormat(pfDevice);
    // The place may span many images, as when `AddImages` copies a whole strip at once.
    const TRect from(place.Size());
    strip_.Canvas().CopyRect(place, images.Canvas(), from);
    if (!masked_) return;
    // The place may still hold the mask of an earlier image, so it has to be overwritten even when
    // no mask is given.
    if (!masks) return MakeOpaque(maskStrip_, place);

    TBitmap monochrome = *masks;
    // A mask in colours is reduced to two, with the brush colour of its canvas as the transparent
    // one. This is done to a copy, so the caller's bitmap keeps its colours.
    if (!monochrome.Monochrome()) monochrome.Mask(masks->Canvas().Brush().Color());
    maskStrip_.Canvas().CopyRect(place, monochrome.Canvas(), from);
}

/// Copies the images from `first` to the last one place to the right or left.
void TRYXImageListItem::Shift(int first, int by) {
    // The range ends at the images counted now, so callers shift before they change `count_`. With
    // three images of width 16, `Shift(1, 1)` copies columns 16 to 48 to 32 to 64; place 1 keeps
    // its old pixels until `Put` overwrites them.
    const TRect from(first * Width(), 0, UsedWidth(), Height());
    if (from.Empty()) return;
    const TPoint to(from.Left + by * Width(), 0);
    CopyWithin(strip_, from, to);
    if (masked_) CopyWithin(maskStrip_, from, to);
}

int TRYXImageListItem::Add(const TBitmap& image, const TBitmap* mask) {
    const int index = count_;
    Insert(index, image, mask);
    return index;
}

void TRYXImageListItem::Insert(int index, const TBitmap& image, const TBitmap* mask) {
    if (index < 0) RaiseListIndexError(index);
    // An index past the end appends: with 3 images, 10 becomes 3.
    index = std::min(index, count_);
    CheckImages(image, mask);
    // The checks and `MakeRoom` can raise, so they come before an image is moved.
    MakeRoom(1);
    Shift(index, 1);
    // Must precede `GetImageRect`, which refuses an index that is not below the count.
    ++count_;
    Put(GetImageRect(index), image, mask);
    Change();
}

void TRYXImageListItem::Replace(int index, const TBitmap& image, const TBitmap* mask) {
    CheckImages(image, mask);
    Put(GetImageRect(index), image, mask);
    Change();
}

int TRYXImageListItem::AddMasked(const TBitmap& image, TColor transparentColor) {
    const int index = count_;
    InsertMasked(index, image, transparentColor);
    return index;
}

void TRYXImageListItem::InsertMasked(int index, const TBitmap& image, TColor transparentColor) {
    // Without masks the transparent colour is not used, and the image is stored as it is.
    if (!masked_) return Insert(index, image);
    const TMaskedImage masked = MaskedBy(image, transparentColor);
    Insert(index, masked.Image, &masked.Mask);
}

void TRYXImageListItem::ReplaceMasked(int index, const TBitmap& image, TColor transparentColor) {
    if (!masked_) return Replace(index, image);
    const TMaskedImage masked = MaskedBy(image, transparentColor);
    Replace(index, masked.Image, &masked.Mask);
}

void TRYXImageListItem::AddImages(const TRYXImageListItem& source) {
    CheckSameSize(source);
    if (source.Empty()) return;
    // With a width of 16, 2 images here and 3 in the source, the place runs from column 32 to 80.
    // The strip grows to just that, not in steps.
    const TRect place = Bounds(UsedWidth(), 0, source.UsedWidth(), Height());
    if (place.Right > kMaxStripWidth) throw EInvalidGraphicOperation(STooManyImages);
    if (place.Right > strip_.Width()) SetStripWidth(place.Right);
    // Images from a source without masks become opaque here, whereas `InsertImages` makes masks
    // from their transparent colours.
    Put(place, source.strip_, source.masked_ ? &source.maskStrip_ : nullptr);
    count_ += source.count_;
    Endupdate(true);
}

void TRYXImageListItem::InsertImages(int index, const TRYXImageListItem& source) {
    CheckSameSize(source);
    if (source.Empty()) return;
    if (index < 0) RaiseListIndexError(index);
    // Room for all of the images is made at once, so that too many of them raise an error before
    // the first is inserted.
    MakeRoom(source.count_);

    // Copied beforehand, since the source may be this item.
    std::vector<TMaskedImage> images;
    images.reserve(source.count_);
    for (int i = 0; i < source.count_; ++i) {
        TMaskedImage& copy = images.emplace_back(TMaskedImage{source.GetBitmap(i), source.GetMaskBitmap(i)});
        // The source has no mask to give, but `Insert` would refuse an empty one in a masked item,
        // so it is made from the image.
        if (masked_ && !source.masked_) copy = MaskedBy(copy.Image, copy.Image.TransparentColor());
    }
    AsOneChange(*this, [this, &images, index] {
        // Clamped once and then counted up, which keeps the images in the order of the source.
        int next = std::min(index, count_);
        for (const TMaskedImage& each : images) Insert(next++, each.Image, &each.Mask);
    });
}

void TRYXImageListItem::Delete(int index) {
    // An index past the end is ignored, while a negative one raises an error.
    if (index >= count_) return;
    if (index < 0) RaiseListIndexError(index);
    // The spare room shows in the stored mask, which is written untrimmed.
    if (strip_.Width() == UsedWidth())
        SetStripWidth(UsedWidth() + static_cast<int>(std::min<std::int64_t>(Growth(), kMaxStripWidth)));
    // Closes the gap: of 4 images, deleting 1 moves 2 and 3 one place to the left. For the last
    // image there is nothing to move.
    Shift(index + 1, -1);
    --count_;
    Change();
}

void TRYXImageListItem::Move(int from, int to) {
    if (from == to) return;
    // Tested before `Delete`, since a failing `Insert` would lose the image.
    if (to < 0) RaiseListIndexError(to);
    const TMaskedImage moved{GetBitmap(from), GetMaskBitmap(from)};
    AsOneChange(*this, [&] {
        Delete(from);
        // `to` counts after the removal: moving 0 to 2 in A, B, C, D gives B, C, A, D.
        Insert(to, moved.Image, &moved.Mask);
    });
}

void TRYXImageListItem::ConvertBmpToIML(const TBitmap& bitmap, int count, bool masked) {
    if (bitmap.Empty() || count < 1 || count > bitmap.Width()) throw EInvalidGraphicOperation(SInvalidImageSize);
    // Made before the item is touched, so that it keeps its images if this fails.
    const TMaskedImage strips = masked ? MaskedBy(bitmap, bitmap.TransparentColor()) : TMaskedImage{bitmap, {}};
    // The division rounds down: 70 columns for 4 images give a width of 17, and the last 2 columns
    // belong to no image. A count above the width would give 0 and has been refused.
    size_ = {bitmap.Width() / count, bitmap.Height()};
    masked_ = masked;
    Clear();
    strip_ = strips.Image;
    if (masked) maskStrip_ = strips.Mask;
    count_ = count;
    Change();
}

TRect TRYXImageListItem::GetImageRect(int index) const {
    // Methods that reach an image through this rectangle rely on this check of their index.
    CheckIndex(index, count_);
    return {{index * Width(), 0}, size_};
}

TBitmap TRYXImageListItem::GetBitmap(int index) const {
    const TRect place = GetImageRect(index);
    TBitmap image(size_);
    image.Canvas().CopyRect(image.Rect(), strip_.Canvas(), place);
    return image;
}

TBitmap TRYXImageListItem::GetMaskBitmap(int index) const {
    // Without masks the result is empty and the index is not checked.
    if (!masked_) return {};
    const TRect place = GetImageRect(index);
    TBitmap mask = NewMask(size_);
    mask.Canvas().CopyRect(mask.Rect(), maskStrip_.Canvas(), place);
    return mask;
}

TColor TRYXImageListItem::GetColorAtPoint(TPoint point, int index) const {
    const int left = GetImageRect(index).Left;
    return point.X < strip_.Width() ? strip_.Canvas().Pixel(left + point.X, point.Y) : kNoPixel;
}

void TRYXImageListItem::Draw(TCanvas& canvas, int x, int y, int index) const {
    const TRect target({x, y}, size_);
    // With `drawMask_` set the mask itself is drawn, but an item without masks still shows its
    // image.
    if (!masked_ || drawMask_)
        return canvas.CopyRect(target, (masked_ ? maskStrip_ : strip_).Canvas(), GetImageRect(index));

    if (drawStyle_ > idsTransparent) return;  // A value that a cast has made: no style draws it.
    // Without a back colour the normal style has nothing to fill in, so it draws like the
    // transparent one.
    if (drawStyle_ == idsTransparent || (drawStyle_ == idsNormal && backColor_ == clNone)) {
        DrawExt(canvas, target, {}, index);
    } else {
        DrawOnBackColor(canvas, target, index);
    }
}

// Puts the picture together off the screen, so that the canvas receives it in a single copy.
void TRYXImageListItem::DrawOnBackColor(TCanvas& canvas, const TRect& target, int index) const {
    TBitmap picture;
    RYXBmpCreateFromRect(picture, target, backColor_);
    DrawExt(picture.Canvas(), picture.Rect(), {}, index);
    // Comes after the image is drawn and colours the whole picture, including the back colour
    // around the image.
    if (drawStyle_ != idsNormal && blendColor_ != clNone) Blend(picture, blendColor_, drawStyle_);
    canvas.CopyRect(target, picture.Canvas(), picture.Rect());
}

TRect TRYXImageListItem::DrawExt(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, int index) const {
    const TRect place = GetImageRect(index);
    if (masked_) {
        // The same rectangle serves both strips, since an image and its mask lie at the same
        // place.
        return RYXBmpDrawExt(canvas, rect, strip_.Canvas(), place, mode.With(TRYXBlitFlag::bfMask), clBlack,
                             {.Mask = &maskStrip_.Canvas()});
    }
    // Without masks, the image's own transparent colour decides what is left out.
    const TColor transparent{ColorBits(TransparentColor(index)) | kPaletteColorFlag};
    return RYXBmpDrawExt(canvas, rect, strip_.Canvas(), place, mode, transparent);
}

void TRYXImageListItem::ClipDraw(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, TColor color, int index) const {
    const TRect place = GetImageRect(index);
    if (!masked_) return RYXBmpClipDrawExt(canvas, rect, strip_.Canvas(), place, mode, color);
    // The caller's `color` counts just for items without masks; here the mask takes its place.
    RYXBmpClipDrawExt(canvas, rect, strip_.Canvas(), place, mode.With(TRYXBlitFlag::bfMask), clBlack,
                      {.Mask = &maskStrip_.Canvas()});
}

}  // namespace ryx
