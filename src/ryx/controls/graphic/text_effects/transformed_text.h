#pragma once

// One line of text, drawn letter by letter along a figure. Each routine leaves the canvas with the font of a letter.

#include <ryx/controls/graphic/text_effects/text_transform.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/platform/graphics/canvas.h>

#include <string_view>

namespace ryx {

/// Where and how one letter is drawn.
struct TRYXPlacedLetter {
    LOGFONTA Font{};  ///< With the letter's height and tilt.
    TPoint Origin;    ///< The left end of its baseline.
    TSize Size;       ///< How far it moves the pen, and its height.
};

/// Places letter `number` of `text`, counted from 1, when the pen is at `pen`. `widest` is the size that it gets with
/// `taEqualLetters`. The canvas's own character spacing applies, and `Invert` does not.
RYX_API TRYXPlacedLetter CalcPosAndSize(TCanvas& canvas, const TFont& font, const TRYXFxCaption& fx,
                                        std::string_view text, const TRYXTextTransform& transform, int number,
                                        TPoint pen, TSize widest = {});

/// Draws `text` in the bottom left corner of `rect`, without cutting it off there, and leaves the brush clear. A single
/// letter forms no figure, and is not drawn.
RYX_API void SpecialTextOut(TCanvas& canvas, const TRect& rect, const TFont& font, const TRYXFxCaption& fx,
                            std::string_view text, const TRYXTextTransform& transform);

/// The rectangle at the origin that the letters need, without their 3D effect and the height of their extrusion.
[[nodiscard]] RYX_API TRect CalcSize(TCanvas& canvas, const TFont& font, const TRYXFxCaption& fx, std::string_view text,
                                     const TRYXTextTransform& transform);

}  // namespace ryx
