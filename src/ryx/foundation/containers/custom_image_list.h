#pragma once

#include <ryx/foundation/containers/custom_container.h>
#include <ryx/foundation/drawing/blit.h>

namespace ryx {

/// A source of images for controls. The list index names an item, and the image index one image of that item.
///
/// Where a member names no answer for a list index beyond the items, it raises `EListError`, as all do for a negative
/// one.
class RYX_API TRYXCustomImageList : public TRYXCustomContainer {
    RYX_CLASS(TRYXCustomImageList, TRYXCustomContainer)
    static void Describe(TClassBuilder<TRYXCustomImageList>&);

public:
    /// The item that the shortcuts of the concrete lists give. One beyond the items raises `EInvalidGraphicOperation`.
    int Index() const { return index_; }
    void SetIndex(int index);

    /// Kept for the code that makes items; the container does not apply it.
    TRYXSavePixelFormat DefaultPixelFormat() const { return defaultPixelFormat_; }
    void SetDefaultPixelFormat(TRYXSavePixelFormat format) { defaultPixelFormat_ = format; }

    /// The canvas that holds the item's images, and the place of one of them on it.
    virtual TCanvas& BmpCanvas(int listIndex) const = 0;
    virtual TRect ItemRect(int listIndex, int imageIndex) const = 0;

    /// The size of the item's images; zero beyond the items.
    virtual TSize Dimensions(int listIndex) const = 0;

    /// The number of the item's images; not above zero beyond the items.
    virtual int ItemCount(int listIndex) const = 0;

    /// Whether there is such an image; false beyond the items.
    virtual bool IsValidItem(int listIndex, int imageIndex) const = 0;

    /// A copy of the image.
    virtual TBitmap GetBitmapItem(int listIndex, int imageIndex) const = 0;

    virtual bool Masked(int listIndex) const = 0;

    /// Null beyond the items.
    virtual HPALETTE Palette(int listIndex) const = 0;

    /// Both are white beyond the items. `point` counts from the image's own corner.
    virtual TColor TransparentColor(int listIndex, int imageIndex) const = 0;
    virtual TColor GetColorAtPoint(TPoint point, int listIndex, int imageIndex) const = 0;

    virtual void Draw(TCanvas& canvas, int x, int y, int listIndex, int imageIndex) const = 0;

    /// As `RYXBmpDraw`, with the image's own transparent colour or mask.
    virtual TRect DrawExt(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, int listIndex,
                          int imageIndex) const = 0;

    /// As `RYXBmpClipDraw`. A mask takes the place of `color`.
    virtual void ClipDraw(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, TColor color, int listIndex,
                          int imageIndex) const = 0;

protected:
    TRYXCustomImageList(const TInit& init, const TClass& itemClass, TRYXListItemClassType itemClassType)
        : TRYXCustomContainer(init, itemClass, itemClassType) {}

    void AssignSettings(const TRYXCustomContainer& source) override;

    /// Goes to the first item, whether there is one or not.
    void ResetIndex() { index_ = 0; }

private:
    int index_ = 0;
    TRYXSavePixelFormat defaultPixelFormat_ = TRYXSavePixelFormat::spfDefault;
};

}  // namespace ryx
