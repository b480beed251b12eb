/*
 * Translates between the bytes of an .ICO file and a list of pictures. Reading takes the header
 * and the whole directory first, then visits each picture's bytes, checks them as a PNG or a
 * bitmap and keeps them undecoded. Every check goes through Require, so damage of any kind ends in
 * the same exception. Writing lays out header, directory and pictures in one pass, with offsets
 * computed beforehand.
 */
#include <ryx/platform/graphics/icon_file.h>

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/exception.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::int64_t kMaxSide = 256;
// The length is given because the literal contains zero bytes, at which a plain string would end.
// In a PNG file the width and height follow directly.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};

// The records are read and written as they lie in memory, so the order and width of their fields
// are the file format. This one takes 6 bytes, a directory entry 16 and a bitmap header 40.
struct TFileHeader {
    std::uint16_t Reserved = 0;
    std::uint16_t Type = kIconType;
    std::uint16_t Count = 0;
};

/// Only the size and the offset can be relied on. A side of 256 is written as 0.
struct TDirectoryEntry {
    std::uint8_t Width = 0;
    std::uint8_t Height = 0;
    std::uint8_t ColorCount = 0;
    std::uint8_t Reserved = 0;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 0;
    std::uint32_t Size = 0;
    std::uint32_t Offset = 0;
};

struct TBitmapHeader {
    std::uint32_t Size = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;  ///< That of the picture and the mask together.
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ImageSize = 0;
    std::int32_t PixelsPerMeterX = 0;
    std::int32_t PixelsPerMeterY = 0;
    std::uint32_t ColorsUsed = 0;
    std::uint32_t ColorsImportant = 0;
};

void Require(bool condition) {
    if (!condition) throw EInvalidGraphic(SInvalidIcon);
}

template <class Record>
Record ReadRecord(TStream& stream) {
    // Checked before reading, so that a file cut short counts as a damaged icon.
    Require(stream.Remaining() >= static_cast<std::int64_t>(sizeof(Record)));
    return stream.ReadValue<Record>();
}

// Takes 64 bits so that an unsigned 32-bit side from a PNG cannot turn negative or small before it
// is tested.
int CheckedSide(std::int64_t side) {
    Require(side > 0 && side <= kMaxSide);
    return static_cast<int>(side);
}

int ReadPngSide(TStream& stream) {
    std::int64_t side = 0;
    // PNG stores the highest byte first: 0, 0, 1, 0 builds up as 0, 0, 1, 256.
    for (const std::uint8_t byte : ReadRecord<std::array<std::uint8_t, 4>>(stream)) side = side << 8 | byte;
    return CheckedSide(side);
}

// The data must start with kPngStart, or the subspan could reach past its end.
TIconImage ImageOfPng(TBytes data) {
    TViewStream stream(TByteView(data).subspan(kPngStart.size()));
    const int width = ReadPngSide(stream);
    const int height = ReadPngSide(stream);
    // The depth is not read from the PNG; it is entered as 32.
    return {width, height, 32, std::move(data)};
}

TIconImage ImageOfBitmap(TBytes data) {
    TViewStream stream(data);
    const auto header = ReadRecord<TBitmapHeader>(stream);
    const int width = CheckedSide(header.Width);
    // Half of the stored height is the picture, the other half its mask: 64 gives 32. A negative
    // height, which means rows from the top down, is refused here.
    const int height = CheckedSide(header.Height / 2);
    const int bitCount = header.BitCount;
    Require(header.Size == sizeof header && header.Compression == 0 && IsOneOf(bitCount, 1, 4, 8, 16, 24, 32));

    // Up to 8 bits there is a colour table, with 16 entries at 4 bits for example. Deeper pictures
    // must declare no colours.
    const std::int64_t palette = bitCount <= 8 ? 1 << bitCount : 0;
    Require(header.ColorsUsed <= palette);
    // Zero colours used means a full table.
    const std::int64_t colors = header.ColorsUsed != 0 ? header.ColorsUsed : palette;
    const auto planeSize = [&](int bits) { return (width * bits + 31) / 32 * 4 * height; };
    // A 32 by 32 picture at 4 bits needs 16 * 4 = 64 bytes of colours, 16 * 32 = 512 of picture
    // and 4 * 32 = 128 of mask, so 704 after the header.
    Require(stream.Remaining() >= colors * 4 + planeSize(bitCount) + planeSize(1));
    return {width, height, bitCount, std::move(data)};
}

}  // namespace

constinit TResourceString SInvalidIcon{"The icon is not valid"};

std::vector<TIconImage> ReadIco(TStream& stream) {
    const std::int64_t start = stream.Position();
    const std::int64_t available = stream.Remaining();
    const auto header = ReadRecord<TFileHeader>(stream);
    Require(header.Reserved == 0 && header.Type == kIconType && header.Count > 0);
    // Read completely before the loop below moves the stream's position.
    std::vector<TDirectoryEntry> directory;
    while (directory.size() < header.Count) directory.push_back(ReadRecord<TDirectoryEntry>(stream));

    std::vector<TIconImage> images;
    std::int64_t end = 0;
    std::int64_t total = 0;  // Entries that share their bytes could make a small file fill the memory.
    for (const TDirectoryEntry& entry : directory) {
        // Added in 64 bits, as offset and size together can exceed 32.
        end = std::max(end, std::int64_t{entry.Offset} + entry.Size);
        total += entry.Size;
        // Stands before the read, so that a false size cannot ask for more memory than the file
        // has bytes.
        Require(end <= available && total <= available);
        // Offsets count from the start of the icon, which need not be the start of the stream.
        stream.SetPosition(start + entry.Offset);
        TBytes data = stream.ReadBytes(entry.Size);
        const bool png = AsText(data).starts_with(kPngStart);
        images.push_back(png ? ImageOfPng(std::move(data)) : ImageOfBitmap(std::move(data)));
    }
    // The pictures may lie in any order, so the furthest end counts and not that of the last one
    // read.
    stream.SetPosition(start + end);
    return images;
}

void WriteIco(TStream& stream, std::span<const TIconImage> images) {
    stream.WriteValue(TFileHeader{.Count = static_cast<std::uint16_t>(images.size())});
    // The first picture follows the directory: with two pictures it lies at 6 + 2 * 16 = 38, and
    // the second at 38 plus the first one's size.
    std::size_t offset = sizeof(TFileHeader) + images.size() * sizeof(TDirectoryEntry);
    for (const TIconImage& image : images) {
        // The cast turns a side of 256 into the 0 that the format wants. The colour count is 2 at
        // 1 bit and 16 at 4 bits, and 0 from 8 bits on, where it would not fit.
        stream.WriteValue(TDirectoryEntry{
            .Width = static_cast<std::uint8_t>(image.Width),
            .Height = static_cast<std::uint8_t>(image.Height),
            .ColorCount = static_cast<std::uint8_t>(image.BitCount < 8 ? 1 << image.BitCount : 0),
            .BitCount = static_cast<std::uint16_t>(image.BitCount),
            .Size = static_cast<std::uint32_t>(image.Data.size()),
            .Offset = static_cast<std::uint32_t>(offset),
        });
        offset += image.Data.size();
    }
    for (const TIconImage& image : images) stream.WriteBytes(image.Data);
}

}  // namespace ryx
