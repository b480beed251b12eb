#pragma once

// Bitmaps as .BMP files of a chosen depth. `colors` is 2, 16 or 256; any other count keeps the bitmap's own depth, with
// 24 bits for all above 8. An empty bitmap, or one whose pixels cannot be read, raises and writes nothing.

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/stream.h>

namespace ryx {

/// Writes the file at the stream's position, and then rewinds the stream to 0. A monochrome bitmap always gets 2
/// colours.
RYX_API void RYXBmpSaveDIBStream(TStream& stream, const TBitmap& bitmap, int colors);

/// Writes the file's size in 4 bytes and then the file, and leaves the stream behind it.
RYX_API void RYXBmpWriteSizedDIB(TStream& stream, const TBitmap& bitmap, int colors);

}  // namespace ryx
