/*
 * Gives a container of image strips the interface of an image source, in which a pair of indices
 * addresses one image. The container keeps the items; the class adds typed access to them and
 * overrides the virtual methods that reach into a strip, so code that knows just
 * `TRYXCustomImageList` can measure, copy and draw the images.
 */
#pragma once

#include <ryx/foundation/containers/custom_image_list.h>
#include <ryx/foundation/containers/image_list_item.h>

namespace ryx {

/// An image source in which each item is a strip of images of one size.
class RYX_API TRYXImageList : public TRYXCustomImageList {
    RYX_CLASS(TRYXImageList, TRYXCustomImageList)
    static void Describe(TClassBuilder<TRYXImageList>&);

public:
    explicit TRYXImageList(const TInit& init);

    // The cast is unchecked and relies on the constructor, which names `TRYXImageListItem` as the
    // class of the items.
    TRYXImageListItem& Items(int index) const { return static_cast<TRYXImageListItem&>(Inherited::Items(index)); }

    /// Item `Index`.
    TRYXImageListItem& List() const { return Items(Index()); }

    // The canvas of the item's whole bitmap; `ItemRect` tells where in it an image lies.
    TCanvas& BmpCanvas(int listIndex) const override;
    TRect ItemRect(int listIndex, int imageIndex) const override;
    TSize Dimensions(int listIndex) const override;
    int ItemCount(int listIndex) const override;
    bool IsValidItem(int listIndex, int imageIndex) const override;
    TBitmap GetBitmapItem(int listIndex, int imageIndex) const override;
    bool Masked(int listIndex) const override;
    HPALETTE Palette(int listIndex) const override;
    TColor TransparentColor(int listIndex, int imageIndex) const override;
    TColor GetColorAtPoint(TPoint point, int listIndex, int imageIndex) const override;
    void Draw(TCanvas& canvas, int x, int y, int listIndex, int imageIndex) const override;
    TRect DrawExt(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, int listIndex, int imageIndex) const override;
    void ClipDraw(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, TColor color, int listIndex,
                  int imageIndex) const override;

protected:
    void AssignSettings(const TRYXCustomContainer& source) override;
};

/// Reads one item of an image-list file into `item`.
RYX_API void RYXIMLGetItem(const std::string& fileName, int index, TRYXImageListItem& item);

}  // namespace ryx
