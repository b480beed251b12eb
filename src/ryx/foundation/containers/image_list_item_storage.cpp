// The streams and files of `TRYXImageListItem`.

#include <ryx/foundation/containers/image_list_item.h>

#include <ryx/foundation/containers/list_file.h>
#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>
#include <ryx/platform/runtime/path.h>

namespace ryx {
namespace {

using enum TRYXListItemClassType;

/// Where the item of a list file with one item begins: after the signature, the count and its own offset.
constexpr int kOnlyItemOffset = 17;

TBitmap ReadStrip(TStream& stream, bool compressed, TSize imageSize, int count) {
    TBitmap strip;
    stReadBitmap(stream, strip, compressed);
    if (strip.Width() / imageSize.Width < count || strip.Height() < imageSize.Height)
        throw EReadError(SInvalidImageSize);
    return strip;
}

}  // namespace

std::uint8_t TRYXImageListItem::WriteFlag() const {
    return Inherited::WriteFlag() | FlagOf(pixelFormat_);
}

void TRYXImageListItem::ReadData(TStream& stream) {
    pixelFormat_ = PixelFormatIn(ReadStd(stream));
    const int height = stReadInteger(stream);
    const int width = stReadInteger(stream);
    const int allocBy = stReadInteger(stream);
    const bool masked = stReadByte(stream) != 0;
    if (width < 1 || height < 1) throw EReadError(SInvalidImageSize);

    size_ = {width, height};
    allocBy_ = allocBy;
    masked_ = masked;
    ReadStream(stream);
}

void TRYXImageListItem::ReadStream(TStream& stream) {
    Clear();
    const int count = stReadInteger(stream);
    if (count < 0) throw EReadError(SInvalidImageSize);
    if (count == 0) return;

    const TBitmap strip = ReadStrip(stream, Compressed(), size_, count);
    if (masked_) {
        TBitmap mask = ReadStrip(stream, Compressed(), size_, count);
        mask.SetMonochrome(true);
        if (mask.Width() < strip.Width()) mask.SetWidth(strip.Width());
        maskStrip_ = mask;
    }
    strip_ = strip;
    count_ = count;
}

void TRYXImageListItem::WriteData(TStream& stream) {
    WriteStd(stream);
    stWriteInteger(stream, Height());
    stWriteInteger(stream, Width());
    stWriteInteger(stream, allocBy_);
    stWriteByte(stream, masked_ ? 1 : 0);
    WriteStream(stream);
}

void TRYXImageListItem::WriteStream(TStream& stream) {
    stWriteInteger(stream, count_);
    if (count_ == 0) return;
    strip_.SetSize({UsedWidth(), Height()});
    stWriteBitmap(stream, strip_, Compressed(), RYXPixelFormatColors(pixelFormat_));
    if (masked_) stWriteBitmap(stream, maskStrip_, Compressed(), RYXPixelFormatColors(TRYXSavePixelFormat::spfMono));
}

void TRYXImageListItem::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    // Old form files hold the images apart from the settings.
    const auto readImages = [this](TStream& stream) { ReadStream(stream); };
    filer.DefineBinaryProperty("Bitmap", readImages, nullptr, false);
}

void TRYXImageListItem::LoadFromBitmap(const std::string& fileName, int count, bool masked) {
    TBitmap bitmap;
    bitmap.LoadFromFile(fileName);
    if (bitmap.Empty() || count < 1 || bitmap.Width() % count != 0) RaiseWrongFileKind(fileName);
    ConvertBmpToIML(bitmap, count, masked);
    SetDescription(ExtractFileName(fileName));
}

void TRYXImageListItem::LoadFromFile(const std::string& fileName) {
    const TRYXListFileInfo info = RYXListGetFileType(fileName);
    if (info.Kind != icImageList) RaiseWrongFileKind(ClassName());
    if (info.Offsets.empty()) throw EReadError(SReadError);
    RYXListGetItemFromFile(fileName, info.Offsets, 0, *this);
}

void TRYXImageListItem::SaveToFile(const std::string& fileName) {
    SaveFileSafely(fileName, [this](TStream& file) {
        stWriteString(file, ListSignature(icImageList));
        stWriteInteger(file, 1);
        stWriteInteger(file, kOnlyItemOffset);
        SaveToStream(file);
    });
}

}  // namespace ryx
