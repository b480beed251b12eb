#pragma once

#include <ryx/platform/runtime/stream.h>

#include <cstddef>
#include <cstdint>

// LZRW1/KH compression. docs/formats.md describes the bytes.

namespace ryx {

/// The most bytes that one block stands for. The block itself is at most one byte longer.
inline constexpr std::size_t kMaxBlockSource = 32781;

/// Encodes up to `kMaxBlockSource` bytes as one block. More raise `EWriteError`.
RYX_API TBytes RYXLZRWCompress(TByteView source);

/// Decodes one block. A damaged one raises `EReadError`.
RYX_API TBytes RYXLZRWDecompress(TByteView block);

/// Writes `count` bytes of `source`, or as many as it has left, as a series of blocks after their total length.
RYX_API void SaveCompressedStream(TStream& source, TStream& dest, std::int64_t count);

/// Expands what `SaveCompressedStream` wrote, and leaves `source` just after it. Damaged data raises `EReadError`.
RYX_API void LoadCompressedStream(TStream& source, TStream& dest);

}  // namespace ryx
