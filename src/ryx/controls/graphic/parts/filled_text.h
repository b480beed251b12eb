#pragma once

#include <ryx/foundation/styles/fill_object.h>
#include <ryx/platform/graphics/canvas.h>

#include <functional>

namespace ryx {

/// Draws a text into `rect` of `stencil`, in `font`.
using TRYXLetterPainter = std::function<void(TCanvas& stencil, const TRect& rect, const TFont& font)>;

/// Shows `fill` wherever `drawLetters` uses the font's colour. What it draws in other colours, such as a shadow, stays
/// as it is. `backColor` stands for "transparent", and also lies between the lines of a hatch.
RYX_API void RYXDrawFilledText(TCanvas& canvas, const TRect& rect, const TFont& font, const TRYXFillObject& fill,
                               TColor backColor, const TRYXLetterPainter& drawLetters);

}  // namespace ryx
