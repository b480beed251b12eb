#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/stream.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ryx {

/// A device-independent bitmap in memory, uncompressed.
struct TDib {
    int Width = 0;
    int Height = 0;
    int BitCount = 24;                  ///< 1, 4, 8, 24 or 32.
    std::vector<std::uint32_t> Colors;  ///< 0x00RRGGBB; all 2, 16 or 256 of them up to 8 bits, else none.
    TBytes Bits;                        ///< The rows from the bottom up, each `Stride` bytes long.

    std::size_t Stride() const { return (static_cast<std::size_t>(Width) * BitCount + 31) / 32 * 4; }
};

/// Reads a .BMP file from the stream's position and leaves the stream at its end. Pixels of 16 bits come back with 24.
/// Raises `EInvalidGraphic` for a damaged one.
RYX_API TDib ReadBmp(TStream& stream);

/// As `ReadBmp`, for a bitmap without the file header, as resources hold it.
RYX_API TDib ReadPackedDib(TStream& stream);

/// Writes a .BMP file with the 40-byte header and a full colour table.
RYX_API void WriteBmp(TStream& stream, const TDib& dib);

}  // namespace ryx
