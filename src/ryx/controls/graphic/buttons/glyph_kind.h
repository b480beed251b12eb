#pragma once

#include <ryx/platform/graphics/bitmap.h>

namespace ryx {

/// The pictures that come with the library. `gkCustom` is a button's own glyph, or that of its image list.
RYX_ENUM(TRYXGlyphKind, gkCustom, gkEllipsis, gkFile, gkFolder, gkCalculator, gkCalender, gkSearch, gkColor, gkFont);

/// The picture, 13 by 14 pixels; empty for `gkCustom`.
RYX_API TBitmap RYXGetGlyphKind(TRYXGlyphKind kind);

}  // namespace ryx
