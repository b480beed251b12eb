#pragma once

#include <ryx/platform/graphics/canvas.h>

#include <string_view>

namespace ryx {

/// Only a TrueType font can be drawn at an angle.
RYX_API bool RYXIsTrueTypeFont(const TFont& font);

/// The same for the font of a canvas, which needs no device context for this.
RYX_API bool RYXIsTrueTypeFontCheck(const TCanvas& canvas);

/// The size of one line on the screen, with `tracing` extra pixels after each character. Zero when Windows fails.
RYX_API TSize RYXGetTextExtent(std::string_view text, const TFont& font, int tracing = 0);

/// The height of a "W" on the screen.
RYX_API int RYXGetFontHeight(const TFont& font);

}  // namespace ryx
