/*
 * Answers questions about images by two indices: the first picks an item, the second an image in
 * its strip, and the item does the work. Sizes, counts, palettes and colours have a fallback for
 * an item index at or past `Count`. Copying and drawing go straight to the item, so a caller that
 * is unsure of an address asks `IsValidItem` first.
 */
#include <ryx/foundation/containers/image_list.h>

namespace ryx {

void TRYXImageList::Describe(TClassBuilder<TRYXImageList>& list) {
    list.Publish("About");
}

TRYXImageList::TRYXImageList(const TInit& init)
    : TRYXCustomImageList(init, TRYXImageListItem::Class(), TRYXListItemClassType::icImageList) {}

void TRYXImageList::AssignSettings(const TRYXCustomContainer& source) {
    Inherited::AssignSettings(source);
    ResetIndex();
}

TCanvas& TRYXImageList::BmpCanvas(int listIndex) const {
    return Items(listIndex).GetImageBitmap().Canvas();
}

TRect TRYXImageList::ItemRect(int listIndex, int imageIndex) const {
    return Items(listIndex).GetImageRect(imageIndex);
}

TSize TRYXImageList::Dimensions(int listIndex) const {
    if (listIndex >= Count()) return {};
    return {Items(listIndex).Width(), Items(listIndex).Height()};
}

int TRYXImageList::ItemCount(int listIndex) const {
    // The -1 tells a missing item from one without images, which gives 0.
    return listIndex < Count() ? Items(listIndex).Count() : -1;
}

bool TRYXImageList::IsValidItem(int listIndex, int imageIndex) const {
    // With 3 images, 2 is valid and 3 is not. For an item past the end the count is -1, and no
    // index from 0 up is below that.
    return imageIndex < ItemCount(listIndex) && imageIndex >= 0;
}

TBitmap TRYXImageList::GetBitmapItem(int listIndex, int imageIndex) const {
    return Items(listIndex).GetBitmap(imageIndex);
}

bool TRYXImageList::Masked(int listIndex) const {
    return Items(listIndex).Masked();
}

HPALETTE TRYXImageList::Palette(int listIndex) const {
    return listIndex < Count() ? Items(listIndex).GetImageBitmap().Palette() : nullptr;
}

TColor TRYXImageList::TransparentColor(int listIndex, int imageIndex) const {
    // An item past the end gives white, which a caller cannot tell from an image whose transparent
    // colour is white.
    return listIndex < Count() ? Items(listIndex).TransparentColor(imageIndex) : clWhite;
}

TColor TRYXImageList::GetColorAtPoint(TPoint point, int listIndex, int imageIndex) const {
    return listIndex < Count() ? Items(listIndex).GetColorAtPoint(point, imageIndex) : clWhite;
}

void TRYXImageList::Draw(TCanvas& canvas, int x, int y, int listIndex, int imageIndex) const {
    Items(listIndex).Draw(canvas, x, y, imageIndex);
}

TRect TRYXImageList::DrawExt(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, int listIndex,
                             int imageIndex) const {
    return Items(listIndex).DrawExt(canvas, rect, mode, imageIndex);
}

void TRYXImageList::ClipDraw(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, TColor color, int listIndex,
                             int imageIndex) const {
    Items(listIndex).ClipDraw(canvas, rect, mode, color, imageIndex);
}

void RYXIMLGetItem(const std::string& fileName, int index, TRYXImageListItem& item) {
    // The kind of list must be the one that the constructor of `TRYXImageList` names.
    RYXListGetItemFromFile(fileName, TRYXListItemClassType::icImageList, index, item);
}

}  // namespace ryx
