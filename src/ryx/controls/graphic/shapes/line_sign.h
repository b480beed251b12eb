#pragma once

#include <ryx/foundation/drawing/direction.h>
#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// The signs at the ends of a technical line. `leComb` is a hexagon. `leHalfCircleLeft` and `leHalfCircleRight` are
/// named for their round side, the other two for their flat side.
RYX_ENUM(TRYXLineEndings, leNothing, leOpenArrowUp, leOpenArrowDown, leOpenArrowRight, leOpenArrowLeft, leClosedArrowUp,
         leClosedArrowDown, leClosedArrowLeft, leClosedArrowRight, leDiamond, leCircle, leRectangle, leRoundRect,
         leParallelogramm, leComb, leHalfCircleLeft, leHalfCircleRight, leHalfCircleUp, leHalfCircleDown);

/// Draws with the canvas's pen and brush. A wide pen stays inside `bounds`.
RYX_API void RYXDrawLineSign(TCanvas& canvas, TRYXLineEndings sign, const TRect& bounds);

/// The arrow of the same kind that points in `direction`. Any other sign stays as it is.
RYX_API TRYXLineEndings RYXTurnArrow(TRYXLineEndings sign, TRYXDirection direction);

}  // namespace ryx
