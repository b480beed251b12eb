#pragma once

#include <ryx/platform/runtime/stream.h>

#include <cstdint>
#include <string>
#include <string_view>

// The values that components put into form files and list files. A reader raises `EReadError` when the stream ends too
// early, and must be given the `compressed` that the writer was given.

namespace ryx {

class TBitmap;
class TRYXWave;
class TStrings;

RYX_API void stWriteInteger(TStream& stream, int value);
RYX_API int stReadInteger(TStream& stream);

RYX_API void stWriteWord(TStream& stream, std::uint16_t value);
RYX_API std::uint16_t stReadWord(TStream& stream);

RYX_API void stWriteByte(TStream& stream, std::uint8_t value);
RYX_API std::uint8_t stReadByte(TStream& stream);

/// Only the first 255 characters are written.
RYX_API void stWriteString(TStream& stream, std::string_view text);
RYX_API std::string stReadString(TStream& stream);

RYX_API void stWriteStringList(TStream& stream, const TStrings& strings, bool compressed);
RYX_API void stReadStringList(TStream& stream, TStrings& strings, bool compressed);

/// As a colour count: store the bitmap in its own format.
inline constexpr int kKeepColors = -1;

/// `colors` is `kKeepColors`, 2, 16 or 256, or 0 for the bitmap's own depth up to 24 bits.
RYX_API void stWriteBitmap(TStream& stream, const TBitmap& bitmap, bool compressed, int colors = kKeepColors);
RYX_API void stReadBitmap(TStream& stream, TBitmap& bitmap, bool compressed);

RYX_API void stWriteWave(TStream& stream, const TRYXWave& wave, bool compressed);
RYX_API void stReadWave(TStream& stream, TRYXWave& wave, bool compressed);

}  // namespace ryx
