#pragma once

// Work on a whole bitmap row by row from the top, which needs neither memory for all its pixels nor a canvas.

#include <ryx/platform/graphics/bitmap.h>

#include <functional>

namespace ryx {

/// Is given one row of a picture, and its distance from the top.
using TRowVisitor = std::function<void(std::span<TPixel> row, int y)>;

/// The bits per pixel of a bitmap in the screen's format; 0 for any other, and for an empty one.
int DeviceDepth(const TBitmap& bitmap);

void ReadRows(const TBitmap& source, const TRowVisitor& visit);

/// Gives `dest` the size of `source`, and its rows as `change` leaves them. It keeps its format and its palette, and
/// may be the source itself.
void CopyRows(TBitmap& dest, const TBitmap& source, const TRowVisitor& change);

}  // namespace ryx
