#pragma once

// The pictures that are derived from a glyph: its mask, its disabled look and its grey look.

#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// Makes `mask` a monochrome bitmap that is white where the area has `transparentColor`, and `image` a copy of the area
/// that is black there.
RYX_API void RYXBmpCreateMasksExt(const TCanvas& source, const TRect& sourceRect, TBitmap& mask, TBitmap& image,
                                  TColor transparentColor);

/// The same for a whole bitmap, which may itself be `mask` or `image`.
RYX_API void RYXBmpCreateMasks(const TBitmap& bitmap, TBitmap& mask, TBitmap& image, TColor transparentColor);

/// Fills `dest` with the transparent colour of `source`, and embosses the black pixels of `source` on it at (x, y).
RYX_API void RYXBmpDrawDisabledState(TBitmap& dest, const TBitmap& source, int x = 0, int y = 0);

/// Makes `dest` a copy of `source` in white, the two 3D greys and black. Pixels of the top left one's colour stay.
RYX_API void RYXBmpCreateGrayscale(TBitmap& dest, const TBitmap& source);

}  // namespace ryx
