#pragma once

#include <ryx/platform/runtime/stream.h>

namespace ryx {

/// Writes bytes so that a reader finds their end: compressed, or else after their 4-byte length.
RYX_API void WriteDataBlock(TStream& stream, TByteView bytes, bool compressed);

/// The data does not tell whether it is compressed, so the caller must. Damaged data raises `EReadError`.
RYX_API TBytes ReadDataBlock(TStream& stream, bool compressed);

}  // namespace ryx
