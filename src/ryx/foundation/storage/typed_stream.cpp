/*
 * Writes and reads single values in fixed or length-prefixed forms, with no type tags, so a reader
 * must make the same calls in the same order as the writer. Lists and bitmaps travel as one data
 * block; waves use their own stream methods.
 */
#include <ryx/foundation/storage/typed_stream.h>

#include <ryx/foundation/drawing/bitmap_stream.h>
#include <ryx/foundation/storage/data_block.h>
#include <ryx/foundation/storage/wave.h>
#include <ryx/platform/components/strings.h>

namespace ryx {
namespace {

constexpr std::size_t kMaxStringLength = 255;

}  // namespace

void stWriteInteger(TStream& stream, int value) {
    stream.WriteValue<std::int32_t>(value);
}

int stReadInteger(TStream& stream) {
    return stream.ReadValue<std::int32_t>();
}

void stWriteWord(TStream& stream, std::uint16_t value) {
    stream.WriteValue(value);
}

std::uint16_t stReadWord(TStream& stream) {
    return stream.ReadValue<std::uint16_t>();
}

void stWriteByte(TStream& stream, std::uint8_t value) {
    stream.WriteValue(value);
}

std::uint8_t stReadByte(TStream& stream) {
    return stream.ReadValue<std::uint8_t>();
}

void stWriteString(TStream& stream, std::string_view text) {
    // The length goes into one byte, so a text of 300 characters keeps its first 255.
    const std::string_view kept = text.substr(0, kMaxStringLength);
    stWriteByte(stream, static_cast<std::uint8_t>(kept.size()));
    stream.WriteText(kept);
}

std::string stReadString(TStream& stream) {
    return stream.ReadText(stReadByte(stream));
}

void stWriteStringList(TStream& stream, const TStrings& strings, bool compressed) {
    // The whole list goes out as one text, so its strings escape the limit of 255 characters.
    WriteDataBlock(stream, AsBytes(strings.Text()), compressed);
}

void stReadStringList(TStream& stream, TStrings& strings, bool compressed) {
    TMemoryStream text(ReadDataBlock(stream, compressed));
    strings.LoadFromStream(text);
}

void stWriteBitmap(TStream& stream, const TBitmap& bitmap, bool compressed, int colors) {
    // This shortcut has to give the same framing as `WriteDataBlock`, because `stReadBitmap` reads
    // both alike.
    if (colors != kKeepColors && !compressed) return RYXBmpWriteSizedDIB(stream, bitmap, colors);
    // The picture is first built in memory, as its length must be known before it is written.
    TMemoryStream file;
    colors == kKeepColors ? bitmap.SaveToStream(file) : RYXBmpSaveDIBStream(file, bitmap, colors);
    WriteDataBlock(stream, file.Bytes(), compressed);
}

void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed) {
    TMemoryStream file(ReadDataBlock(stream, compressed));
    bitmap.LoadFromStream(file);
}

void stWriteWave(TStream& stream, const TRYXWave& wave, bool compressed) {
    compressed ? wave.SaveCompressedToStream(stream) : wave.SaveToStreamEx(stream);
}

void stReadWave(TStream& stream, TRYXWave& wave, bool compressed) {
    compressed ? wave.LoadCompressedFromStream(stream) : wave.LoadFromStreamEx(stream);
}

}  // namespace ryx
