#pragma once

#include <ryx/foundation/containers/list_item.h>
#include <ryx/foundation/drawing/blit.h>

#include <string>

namespace ryx {

/// How `TRYXImageListItem::Draw` shows a masked image. Any other value draws nothing.
enum class TRYXImageDrawStyle : std::uint8_t {
    idsDenseBlend,  ///< On `BackColor`, with three of four pixels in `BlendColor`.
    idsBlend,       ///< The same with every other pixel.
    idsNormal,      ///< On `BackColor`, or transparent when that is `clNone`.
    idsTransparent,
};

/// Images of one size, side by side in one bitmap, the strip. A masked item keeps their masks in a second strip.
///
/// A bitmap that is handed in must be `Height` high and a multiple of `Width` wide, and gives its leftmost image. One
/// that is not raises `EInvalidGraphicOperation`, as does appending beyond `kMaxStripWidth`. An index outside the
/// images raises `EListError`. The item is unchanged then.
class RYX_API TRYXImageListItem : public TRYXListItem {
    RYX_CLASS(TRYXImageListItem, TRYXListItem)
    static void Describe(TClassBuilder<TRYXImageListItem>&);

public:
    static constexpr int kMaxStripWidth = 32768;

    explicit TRYXImageListItem(const TInit& init) : TRYXImageListItem(init, kDefaultExtent, kDefaultExtent) {}
    /// Both must be at least 1.
    TRYXImageListItem(const TInit& init, int width, int height);

    void Assign(const TPersistent& source) override;

    /// The size of every image. Changing it removes them all; a value below 1 is ignored.
    int Width() const { return size_.Width; }
    void SetWidth(int width) { SetImageSize({width, Height()}); }
    int Height() const { return size_.Height; }
    void SetHeight(int height) { SetImageSize({Width(), height}); }

    /// By how many images a full strip grows.
    int AllocBy() const { return allocBy_; }
    void SetAllocBy(int count) { allocBy_ = count; }

    /// Switching it on makes the images that are there opaque.
    bool Masked() const { return masked_; }
    void SetMasked(bool masked);

    TRYXSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TRYXSavePixelFormat format) { pixelFormat_ = format; }

    /// These steer `Draw` of a masked item. With `DrawMask` it shows the mask.
    TRYXImageDrawStyle DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(TRYXImageDrawStyle style) { drawStyle_ = style; }
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color) { backColor_ = color; }
    TColor BlendColor() const { return blendColor_; }
    void SetBlendColor(TColor color) { blendColor_ = color; }
    bool DrawMask() const { return drawMask_; }
    void SetDrawMask(bool drawMask) { drawMask_ = drawMask; }

    int Count() const { return count_; }
    bool GetEmpty() const override { return count_ == 0; }
    void FreeData() override { Clear(); }

    /// Raises unless the bitmap has a size that the item takes.
    void CheckImage(const TBitmap& bitmap) const;

    /// Appends a place for an image, announces nothing, and returns its index.
    int PrepareSpace();

    /// A mask is white where the image is transparent, and the image black there. Without one the image is opaque.
    /// `Add` returns the index, and `Insert` beyond the last image appends.
    int Add(const TBitmap& image, const TBitmap* mask = nullptr);
    void Insert(int index, const TBitmap& image, const TBitmap* mask = nullptr);
    void Replace(int index, const TBitmap& image, const TBitmap* mask = nullptr);

    /// The same with a mask that is made from a colour.
    int AddMasked(const TBitmap& image, TColor transparentColor);
    void InsertMasked(int index, const TBitmap& image, TColor transparentColor);
    void ReplaceMasked(int index, const TBitmap& image, TColor transparentColor);

    /// These copy all images of an item of the same size. Where only this item is masked, `AddImages` makes them
    /// opaque, and `InsertImages` masks each by its transparent colour.
    void AddImages(const TRYXImageListItem& source);
    void InsertImages(int index, const TRYXImageListItem& source);

    /// Ignores an index beyond the last image.
    void Delete(int index);
    void Move(int from, int to);

    /// Announces nothing, and ends an update.
    void Clear();

    /// Copies of one image and of its mask, which is empty unless the item is masked.
    TBitmap GetBitmap(int index) const;
    TBitmap GetMaskBitmap(int index) const;

    /// The strips, which may have room to spare, and the place of an image in them.
    TBitmap& GetImageBitmap() { return strip_; }
    const TBitmap& GetImageBitmap() const { return strip_; }
    TBitmap& GetImageMaskBitmap() { return maskStrip_; }
    const TBitmap& GetImageMaskBitmap() const { return maskStrip_; }
    TRect GetImageRect(int index) const;

    /// The image's bottom left pixel.
    TColor TransparentColor(int index) const { return GetColorAtPoint({0, Height() - 1}, index); }
    TColor GetColorAtPoint(TPoint point, int index) const;

    void Draw(TCanvas& canvas, int x, int y, int index) const;

    /// As `RYXBmpDrawExt` and `RYXBmpClipDrawExt`. A masked item always draws through its mask.
    TRect DrawExt(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, int index) const;
    void ClipDraw(TCanvas& canvas, const TRect& rect, TRYXBlitMode mode, TColor color, int index) const;

    /// Replaces the images by those of a bitmap that holds `count` side by side, and takes their size. The masks are
    /// made from the bitmap's transparent colour.
    void ConvertBmpToIML(const TBitmap& bitmap, int count, bool masked);
    /// The same from a .BMP file, whose name becomes the description. Its width must be a multiple of `count`.
    void LoadFromBitmap(const std::string& fileName, int count, bool masked);

    /// An image-list file, of which the item is the first.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);

protected:
    void ReadData(TStream& stream) override;
    /// Trims the strip to its images.
    void WriteData(TStream& stream) override;
    std::uint8_t WriteFlag() const override;

    void DefineProperties(TFiler& filer) override;

private:
    static constexpr int kDefaultExtent = 16;
    static constexpr int kDefaultAllocBy = 4;

    int UsedWidth() const { return count_ * Width(); }
    std::int64_t Growth() const;
    void SetImageSize(TSize size);
    void SetStripWidth(int width);
    void MakeRoom(int images);
    void CheckImages(const TBitmap& image, const TBitmap* mask) const;
    void CheckSameSize(const TRYXImageListItem& source) const;
    void Put(const TRect& place, const TBitmap& images, const TBitmap* masks);
    void Shift(int first, int by);
    void ReadStream(TStream& stream);
    void WriteStream(TStream& stream);
    void DrawOnBackColor(TCanvas& canvas, const TRect& target, int index) const;

    TBitmap strip_;
    TBitmap maskStrip_;
    TSize size_;
    int count_ = 0;
    int allocBy_ = kDefaultAllocBy;
    TColor backColor_ = clNone;
    TColor blendColor_ = clNone;
    TRYXSavePixelFormat pixelFormat_ = TRYXSavePixelFormat::spfDefault;
    TRYXImageDrawStyle drawStyle_ = TRYXImageDrawStyle::idsNormal;
    bool drawMask_ = false;
    bool masked_ = false;
};

}  // namespace ryx
