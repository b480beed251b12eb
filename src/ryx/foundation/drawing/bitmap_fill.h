#pragma once

// Filling an area from a bitmap, and a bitmap from an icon, the screen or a colour.

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/graphics/icon.h>

namespace ryx {

/// Combines `rect` with the repeated bitmap by AND, so that its white pixels change nothing.
RYX_API void RYXFillPattern(HDC dc, const TRect& rect, const TBitmap& bitmap);

/// Tiles exactly `rect`, with the bitmap's point `origin` at the top left corner. A negative origin draws nothing.
RYX_API void RYXFillTexture(HDC dc, const TRect& rect, const TBitmap& bitmap, TPoint origin = {});

/// Makes `bitmap` the icon on a background of `color`. An empty icon does nothing.
RYX_API void RYXIcon2Bitmap(TBitmap& bitmap, const TIcon& icon, TColor color);

/// Makes `bitmap` a copy of a part of the screen. An empty rectangle does nothing.
RYX_API void RYXBmpFromDesktop(TBitmap& bitmap, const TRect& rect);

/// Gives `bitmap` the size of `rect`, all in `color`. An empty rectangle does nothing.
RYX_API void RYXBmpCreateFromRect(TBitmap& bitmap, const TRect& rect, TColor color);

/// Resizes `dest`, which keeps its pixels.
RYX_API void RYXCopyBmpSize(const TBitmap& source, TBitmap& dest);

}  // namespace ryx
