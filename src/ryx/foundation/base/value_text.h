#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

// The texts in which settings keep fonts, rectangles and points.

namespace ryx {

class TFont;

/// Name, size, colour, and a digit each for bold, italic, underline and strike-out: "Arial,10,clBlack,1,0,0,0".
RYX_API std::string RYXFontToString(const TFont& font);

/// Does nothing unless the text has seven fields. Throws `EConvertError` for a bad colour or style; the fields before
/// that one have then been taken.
RYX_API void RYXStringToFont(std::string_view text, TFont& font);

/// "Left,Top,Right,Bottom".
RYX_API std::string RYXRectToString(const TRect& rect);

/// All zero unless the text has four fields. A field that is no integer counts as 0.
RYX_API TRect RYXStringToRect(std::string_view text);

/// "[X,Y]".
RYX_API std::string RYXPointToString(TPoint point);

/// The brackets may be missing. A coordinate that is no integer counts as 0; a text without a Y gives (0, 0).
RYX_API TPoint RYXStringToPoint(std::string_view text);

}  // namespace ryx
