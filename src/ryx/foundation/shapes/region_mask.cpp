/*
 * Keeps a region as a block of bytes with three pictures, and moves them in and out of form files.
 * The block and its size are separate fields: `SetRegionData` brings them into step, while
 * `SetRegionDataSize` changes the size alone, as an announcement for `GetMem` or `ReadRegionData`.
 * `DefineProperties` ties the block and the pictures to their stream readers and writers.
 */
#include <ryx/foundation/shapes/region_mask.h>

#include <ryx/foundation/shapes/region_data.h>
#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {

void TRYXRegionMask::Describe(TClassBuilder<TRYXRegionMask>& mask) {
    using T = TRYXRegionMask;
    mask.Property("RegionDataSize", &T::RegionDataSize, &T::SetRegionDataSize)
        .Range(0, kMaxRegionDataSize)
        .Stored(&T::IsSizeStored);
    mask.Property("Compressed", &T::Compressed, &T::SetCompressed).Default(false);
    mask.Property("PixelFormat", &T::PixelFormat, &T::SetPixelFormat).Default(TRYXSavePixelFormat::spfDefault);
}

void TRYXRegionMask::Assign(const TPersistent& source) {
    const auto* mask = dynamic_cast<const TRYXRegionMask*>(&source);
    if (!mask) return Inherited::Assign(source);
    if (mask == this) return;
    SetRegionData(mask->data_);
    // With an empty source block the pictures already held here stay as they are.
    if (data_.empty()) return;
    SetBorderBmp(mask->border_);
    SetBorderUpBmp(mask->borderUp_);
    SetBorderDnBmp(mask->borderDown_);
}

void TRYXRegionMask::SetRegionData(TBytes data) {
    // Checked before anything changes, so a refused block leaves the old one and its size intact.
    if (std::ssize(data) > kMaxRegionDataSize) RaiseInvalidPropertyValue();
    data_ = std::move(data);
    dataSize_ = static_cast<int>(data_.size());
}

void TRYXRegionMask::GetRegionData(HRGN region) {
    SetRegionData(RegionToData(region));
}

TOwnedRegion TRYXRegionMask::CreateRegion() const {
    return RegionFromData(data_);
}

void TRYXRegionMask::SetRegionDataSize(int size) {
    if (size < 0 || size > kMaxRegionDataSize) RaiseInvalidPropertyValue();
    dataSize_ = size;
}

std::span<std::uint8_t> TRYXRegionMask::GetMem() {
    // The old contents are gone even if the size is unchanged. The span returned points into
    // `data_`, so it must not be used once the block is replaced.
    data_.assign(static_cast<std::size_t>(dataSize_), 0);
    return data_;
}

/// A size that is not the block's would make the file unreadable; without one, the block is read whole.
bool TRYXRegionMask::IsSizeStored() const {
    // After a block of 48 bytes, setting the size to 100 makes the two differ, and the size is
    // left out.
    return IsRegionData(data_) && dataSize_ == std::ssize(data_);
}

void TRYXRegionMask::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "RegionData", [this](TStream& stream) { ReadRegionData(stream); },
        [this](TStream& stream) { stream.WriteBytes(data_); }, IsRegionData(data_));
    DefineBitmap(filer, "BorderBmp", border_);
    DefineBitmap(filer, "BorderUpBmp", borderUp_);
    DefineBitmap(filer, "BorderDnBmp", borderDown_);
}

void TRYXRegionMask::ReadRegionData(TStream& stream) {
    // An announced size limits the read to that many bytes; 0 means none was announced, and the
    // rest of the stream is taken.
    TBytes data = stream.ReadBytes(dataSize_ != 0 ? dataSize_ : stream.Remaining());
    // Tested while still in a local variable, so damaged data never replaces the current block.
    if (!IsRegionData(data)) throw EReadError("The region data is damaged");
    SetRegionData(std::move(data));
}

void TRYXRegionMask::DefineBitmap(TFiler& filer, std::string_view name, TBitmap& bitmap) {
    const auto read = [&](TStream& stream) {
        // Each picture is preceded by a byte that says how it was written, which must be read
        // first to choose the decoding. It also overwrites `Compressed`, so the last picture read
        // decides that property.
        compressed_ = stream.ReadValue<std::uint8_t>() != 0;
        stReadBitmap(stream, bitmap, compressed_);
    };
    const auto write = [&](TStream& stream) {
        stream.WriteValue<std::uint8_t>(compressed_ ? 1 : 0);
        stWriteBitmap(stream, bitmap, compressed_);
    };
    filer.DefineBinaryProperty(name, read, write, !bitmap.Empty());
}

}  // namespace ryx
