#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/storage/save_pixel_format.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/stream.h>

namespace ryx {

/// Room for four million rectangles.
inline constexpr int kMaxRegionDataSize = 64 * 1024 * 1024;

/// A region of any outline that travels with the form file, and the pictures that go with it. It announces no changes.
class RYX_API TRYXRegionMask : public TRYXObject {
    RYX_CLASS(TRYXRegionMask, TRYXObject)
    static void Describe(TClassBuilder<TRYXRegionMask>&);

public:
    /// Takes the region and, only if there is one, the pictures; never `Compressed` or `PixelFormat`.
    void Assign(const TPersistent& source) override;

    /// The block of bytes that describes the region; see region_data.h.
    const TBytes& RegionData() const { return data_; }
    void SetRegionData(TBytes data);

    /// Stores the description of `region`, which stays the caller's.
    void GetRegionData(HRGN region);

    /// A new region from the block; null when it describes none.
    TOwnedRegion CreateRegion() const;

    /// The size of the block. Setting it only says how much `GetMem`, or a form file, is to provide next; a negative
    /// size or one above `kMaxRegionDataSize` is refused.
    int RegionDataSize() const { return dataSize_; }
    void SetRegionDataSize(int size);

    /// Replaces the block with `RegionDataSize` zeros, for the caller to fill.
    std::span<std::uint8_t> GetMem();
    void FreeMem() { SetRegionData({}); }

    /// The shape with its border: plain, raised and pressed.
    TBitmap& BorderBmp() { return border_; }
    const TBitmap& BorderBmp() const { return border_; }
    void SetBorderBmp(const TBitmap& bitmap) { border_.Assign(bitmap); }
    TBitmap& BorderUpBmp() { return borderUp_; }
    const TBitmap& BorderUpBmp() const { return borderUp_; }
    void SetBorderUpBmp(const TBitmap& bitmap) { borderUp_.Assign(bitmap); }
    TBitmap& BorderDnBmp() { return borderDown_; }
    const TBitmap& BorderDnBmp() const { return borderDown_; }
    void SetBorderDnBmp(const TBitmap& bitmap) { borderDown_.Assign(bitmap); }

    /// Whether form files hold the pictures compressed.
    bool Compressed() const { return compressed_; }
    void SetCompressed(bool compressed) { compressed_ = compressed; }

    /// The editor's choice of colour depth. The pictures are stored as they are.
    TRYXSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TRYXSavePixelFormat format) { pixelFormat_ = format; }

protected:
    void DefineProperties(TFiler& filer) override;

private:
    bool IsSizeStored() const;
    void ReadRegionData(TStream& stream);
    void DefineBitmap(TFiler& filer, std::string_view name, TBitmap& bitmap);

    TBytes data_;
    int dataSize_ = 0;
    TBitmap border_;
    TBitmap borderUp_;
    TBitmap borderDown_;
    TRYXSavePixelFormat pixelFormat_ = TRYXSavePixelFormat::spfDefault;
    bool compressed_ = false;
};

}  // namespace ryx
