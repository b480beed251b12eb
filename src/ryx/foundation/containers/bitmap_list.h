#pragma once

#include <ryx/foundation/containers/custom_image_list.h>

namespace ryx {

/// One bitmap as an item of a `TRYXBitmapList`.
class RYX_API TRYXBitmapListItem : public TRYXListItem {
    RYX_CLASS(TRYXBitmapListItem, TRYXListItem)
    static void Describe(TClassBuilder<TRYXBitmapListItem>&);

public:
    explicit TRYXBitmapListItem(const TInit& init) : TRYXListItem(init) {}

    /// At run time, an empty bitmap is first fetched from the container's `Source`, which may raise.
    TBitmap& Bitmap() { return Fetched(); }
    const TBitmap& Bitmap() const { return Fetched(); }
    void SetBitmap(const TBitmap& bitmap) { bitmap_ = bitmap; }

    TRYXSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TRYXSavePixelFormat format) { pixelFormat_ = format; }

    void Assign(const TPersistent& source) override;

    /// It does not fetch.
    bool GetEmpty() const override { return bitmap_.Empty(); }
    void FreeData() override { bitmap_ = TBitmap(); }

protected:
    void ReadData(TStream& stream) override;
    void WriteData(TStream& stream) override;
    std::uint8_t WriteFlag() const override;

private:
    TBitmap& Fetched() const;

    mutable TBitmap bitmap_;
    TRYXSavePixelFormat pixelFormat_ = TRYXSavePixelFormat::spfDefault;
};

/// An image source in which each item is one whole bitmap, so that the image index does not count. `ItemCount` and
/// `IsValidItem` take an item that has not been fetched yet for empty.
class RYX_API TRYXBitmapList : public TRYXCustomImageList {
    RYX_CLASS(TRYXBitmapList, TRYXCustomImageList)
    static void Describe(TClassBuilder<TRYXBitmapList>&);

public:
    explicit TRYXBitmapList(const TInit& init);

    TRYXBitmapListItem& Items(int index) const { return static_cast<TRYXBitmapListItem&>(Inherited::Items(index)); }

    /// The bitmap of item `Index`.
    TBitmap& Bitmap() const { return Items(Index()).Bitmap(); }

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
};

/// Reads one bitmap of a bitmap-list file.
RYX_API TBitmap RYXBMLGetItem(const std::string& fileName, int index);

/// The bitmap resource of that number; empty when there is none.
RYX_API TBitmap RYXBmpLoad(HMODULE module, int id);

/// The same from a program or DLL, none of whose code is run. Also empty when the file cannot be opened.
RYX_API TBitmap RYXBmpLoadFromFile(const std::string& fileName, int id);

}  // namespace ryx
