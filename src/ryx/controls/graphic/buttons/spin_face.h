#pragma once

#include <ryx/platform/graphics/canvas.h>

namespace ryx {

RYX_ENUM(TRYXSingleSpinButton, sbLeft, sbRight, sbUp, sbDown);
using TRYXSpinButtons = TSet<TRYXSingleSpinButton>;

/// Which arrow of a spin button is pressed: in `sbUpper`, none.
RYX_ENUM(TRYXSpinButtonState, sbUpper, sbUpDown, sbDownDown, sbLeftDown, sbRightDown, sbDisabled);

/// Paints a spin button of that size, from (0, 0): its face, its arrows and the lines between them.
RYX_API void RYXDrawSpinFace(TCanvas& canvas, TSize size, TRYXSpinButtons arrows, TRYXSpinButtonState state,
                             TColor color);

}  // namespace ryx
