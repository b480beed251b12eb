#pragma once

#include <ryx/platform/graphics/bitmap.h>

namespace ryx::test {

/// A ground in a colour that nothing draws in by itself, so that untouched pixels show.
inline TBitmap YellowSheet(int width, int height) {
    return TBitmap(TPixels({width, height}, ToPixel(clYellow)));
}

}  // namespace ryx::test
