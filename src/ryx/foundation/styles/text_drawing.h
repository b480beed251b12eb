#pragma once

// Drawing and measuring text with the effects of a caption object. Wherever a caption is a pointer, null means plain
// text.

#include <ryx/foundation/drawing/alignment.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/platform/graphics/canvas.h>

#include <optional>
#include <string_view>

namespace ryx {

/// Text is disabled unless `dtEnabled` is given; `dt3DDisabled` then makes it sunken where the caption leaves the
/// choice. The values from `dtAutoSize` on are for `RYXDrawTextAndGlyphExt`.
RYX_ENUM(TRYXDrawTextStyle, dtDisabled, dtEnabled, dt3DDisabled, dtClip, dtAccelChar, dtAutoSize, dtRectText,
         dtRectGlyph, dtRectGlyphText, dtCalculate);
using TRYXDrawTextStyles = TSet<TRYXDrawTextStyle>;

/// `dtEnabled` or `dtDisabled`.
constexpr TRYXDrawTextStyles RYXEnabledStyle(bool enabled) {
    return {enabled ? TRYXDrawTextStyle::dtEnabled : TRYXDrawTextStyle::dtDisabled};
}

/// How a text that is measured is read and broken into lines.
struct TRYXTextFormat {
    bool WordBreak = false;  ///< Lines wrap at the width of the rectangle.
    bool ShowAccel = false;  ///< "&" marks the next character, and takes no room.
    UINT Flags = 0;          ///< Further `DrawText` flags.
};

/// Draws in the canvas's font, laid out in `rect` by the `DrawText` flags; turned text ignores them. With `dtClip`
/// nothing is drawn outside `clipRect`, or outside `rect` when there is none.
///
/// With a caption, the canvas is left with a clear brush, and with the font in the colour and at the angle drawn.
RYX_API void RYXDrawTextExt(TCanvas& canvas, std::string_view text, const TRYX3DCaption* caption, const TRect& rect,
                            UINT flags, TRYXDrawTextStyles styles, const std::optional<TRect>& clipRect = std::nullopt);

/// Draws enabled text without clipping it.
RYX_API void RYXDrawText(TCanvas& canvas, std::string_view text, const TRYX3DCaption* caption, const TRect& rect,
                         UINT flags);

/// The rectangle that a text needs on the screen: the text, its effect, and a margin of `extra` + 1 for each side. It
/// has the top left corner of `rect`, or lies at the origin when the text is turned.
///
/// Measuring moves the start of a `TRYXFxCaption` to where the text fills that rectangle. For turned text this
/// announces a change.
[[nodiscard]] RYX_API TRect RYXDrawTextCalc(std::string_view text, TRYX3DCaption* caption, const TRect& rect,
                                            const TFont& font, const TRYXTextFormat& format = {}, int extra = 0);

/// As `RYXDrawTextCalc`, and gives `canvas` the font. The canvas needs no device context.
[[nodiscard]] RYX_API TRect RYXDrawTextCalcExt(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption,
                                               const TRect& rect, const TFont& font, const TRYXTextFormat& format = {},
                                               int extra = 0);

/// As `RYXDrawTextCalc`, on the canvas's own device context and in its font. This is the fastest way while painting.
[[nodiscard]] RYX_API TRect RYXMeasureText(TCanvas& canvas, std::string_view text, TRYX3DCaption* caption,
                                           const TRect& rect, const TRYXTextFormat& format = {}, int extra = 0);

/// The rectangle that a text needs, placed in `frame`.
[[nodiscard]] RYX_API TRect RYXAlignTextRect(TRYXAlignment alignment, std::string_view text, TRYX3DCaption* caption,
                                             const TRect& frame, const TFont& font, const TRYXTextFormat& format = {});

/// The width of one line with its letter spacing and its effect; 0 without a caption.
RYX_API int RYXGet3DTextWidth(std::string_view text, const TRYX3DCaption* caption, const TFont& font);

/// The height of one line with its effect.
RYX_API int RYXGet3DTextHeight(const TRYX3DCaption* caption, const TFont& font);

}  // namespace ryx
