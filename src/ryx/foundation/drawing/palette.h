#pragma once

#include <ryx/platform/graphics/gdi.h>

#include <span>

namespace ryx {

/// Whether drawing realizes a picture's palette when asked to. It does not where the application looks after the
/// palette of a display of 256 colours or fewer.
RYX_API bool RYXMayRealizePalette();

/// A logical palette of the first 256 entries; null for none.
RYX_API TOwnedPalette RYXCreatePalette(std::span<const PALETTEENTRY> entries);

/// Null for null.
RYX_API TOwnedPalette RYXCopyPalette(HPALETTE palette);

}  // namespace ryx
