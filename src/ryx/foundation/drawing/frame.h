#pragma once

// Frames, borders and the arrow triangle. These leave the canvas's pen and brush as they last used them.

#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// One ring of a bevel. `bvNormal` is black all round, and the two frames are etched.
RYX_ENUM(TRYXBevelStyle, bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow);

/// The standard borders, which are drawn in the user's 3D colours.
RYX_ENUM(TRYXBorderStyle, lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb, lsRaisedExt, lsLoweredExt,
         lsFrameInset, lsFrameOffset, lsWindowBorder, lsSingleRaised, lsSingleLowered, lsDoubleRaised, lsDoubleLowered);

/// Draws one ring and shrinks `rect` to its inside. Returns false, having done nothing, for no width, `bvNone` and
/// `bvShadow`.
RYX_API bool RYXDrawFrame3D(TCanvas& canvas, TRect& rect, TRYXBevelStyle style, TColor lightColor, TColor shadowColor,
                            int width);

/// The pixels that `RYXDrawFrame3D` takes on each side: an etched frame needs one more than its width.
RYX_API int RYXDrawFrame3DExt(TRYXBevelStyle style, int width);

/// Draws a drop shadow along the right and bottom edges and a plain frame round the rest, and shrinks `rect` to its
/// inside. The two corners that the shadow leaves open get `cornerColor` unless `transparent`.
RYX_API void RYXDrawFrameShadow(TCanvas& canvas, TRect& rect, TColor frameColor, TColor shadowColor, TColor cornerColor,
                                int depth, int frameWidth, bool transparent);

/// Draws a standard border and shrinks `rect` to its inside; `lsSingle` leaves it on its right and bottom line. `flags`
/// are further `BF_` flags of `DrawEdge`.
RYX_API void RYXDrawStdFrame(TCanvas& canvas, TRect& rect, TRYXBorderStyle style, UINT flags = 0);

/// The width of a standard border.
RYX_API int RYXDrawStdFrameExt(TRYXBorderStyle style);

/// Draws `width` nested lines of one colour and shrinks `rect` to their inside.
RYX_API void RYXDrawFlatFrame(TCanvas& canvas, TRect& rect, TColor color, int width);

/// Draws a line just inside `rect` with the canvas's pen, in two colours.
RYX_API void RYXDrawBorder(TCanvas& canvas, const TRect& rect, TColor topLeftColor, TColor bottomRightColor);

/// Draws an arrow of `size` rows, 2 to 15, from row `y` on. Pointing down it starts at column `x`; pointing up its tip
/// is in column `x + size / 2`. A disabled one is grey and embossed.
RYX_API void RYXDrawTriangle(TCanvas& canvas, int x, int y, int size, TColor color, bool pointingDown, bool enabled);

}  // namespace ryx
