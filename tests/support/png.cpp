/*
 * Builds a PNG file in a string, so that tests can make pictures without an image library.
 * `EncodePng` gathers the rows of pixels, `Stored` wraps them as a zlib stream without compressing
 * them, and `Chunk` frames each part with its length and checksum.
 */
#include "support/png.h"

#include <cstdint>
#include <string_view>

namespace ryx::test {
namespace {

using namespace std::string_literals;

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Keeps the low 16 bits only. For a block of 5 bytes the length is 05 00, and its complement,
// passed as `~5`, is FA FF.
std::string LittleEndian16(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// Works bit by bit, lowest bit first, without a table. The register starts with all bits set and
// is inverted at the end, so no bytes give 0.
std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return ~crc;
}

// Reducing after each byte keeps both sums below the modulus, so they can't overflow and `high`
// fits the upper half. The single byte 97 gives 98 in both halves.
std::uint32_t Adler32(std::string_view bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const unsigned char byte : bytes) {
        low = (low + byte) % kModulus;
        high = (high + low) % kModulus;
    }
    return high << 16 | low;
}

/// A zlib stream of stored blocks.
std::string Stored(std::string_view bytes) {
    constexpr std::size_t kLargestBlock = 0xFFFF;
    std::string stream = "\x78\x01";
    for (std::size_t start = 0; start < bytes.size(); start += kLargestBlock) {
        const std::string_view block = bytes.substr(start, kLargestBlock);
        // The flag byte is 1 on the last block only: 70000 bytes become a block of 65535 with 0
        // and one of 4465 with 1.
        stream += start + block.size() == bytes.size() ? '\1' : '\0';
        stream += LittleEndian16(block.size()) + LittleEndian16(~block.size());
        stream += block;
    }
    return stream + BigEndian(Adler32(bytes));
}

std::string Chunk(const std::string& type, const std::string& contents) {
    // The checksum covers type and contents but not the length.
    return BigEndian(contents.size()) + type + contents + BigEndian(Crc32(type + contents));
}

}  // namespace

std::string EncodePng(TSize size, const std::function<COLORREF(int x, int y)>& colorAt) {
    constexpr char kNoFilter = 0;
    std::string rows;
    for (int y = 0; y < size.Height; ++y) {
        // Each row starts with its filter byte, so a row takes 1 + 3 * `Width` bytes: 7 for two
        // pixels.
        rows += kNoFilter;
        for (int x = 0; x < size.Width; ++x) {
            const COLORREF color = colorAt(x, y);
            for (const BYTE part : {GetRValue(color), GetGValue(color), GetBValue(color)})
                rows += static_cast<char>(part);
        }
    }
    // The `s` suffix keeps the zero bytes; a plain literal would end at the first of them, after
    // two bytes.
    const std::string eightBitRgb = "\x08\x02\0\0\0"s;
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(size.Width) + BigEndian(size.Height) + eightBitRgb) +
           Chunk("IDAT", Stored(rows)) + Chunk("IEND", "");
}

}  // namespace ryx::test
