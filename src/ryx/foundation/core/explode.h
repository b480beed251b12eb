#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

// Animations that announce a form before it is shown: dotted frames appear on the screen one by one, and vanish again
// in the same order. They do not show the form, and a null form does nothing.

namespace ryx {

class TForm;

/// Frames grow from (x, y), or from the mouse for a negative x, to the form's bounds. Fewer than 4 steps count as 40.
/// `delay` is the pause before each frame, in milliseconds; there is always at least one.
RYX_API void RYXExplodeFormExt(TForm* form, int x, int y, int steps, int delay);

/// Likewise, but the frames grow from a box at the level of the form's bottom edge, halfway between x and its left
/// edge. `withFlight` lets the box fly there from (x, y) first.
RYX_API void RYXExplodeFormExt2(TForm* form, int x, int y, int steps, int boxWidth, int boxHeight, int delay,
                                bool withFlight);

/// These start at the mouse and go at the pace of the application's `DlgEffectDelay`.
RYX_API void RYXExplodeForm(TForm* form);
RYX_API void RYXExplodeForm2(TForm* form);

}  // namespace ryx
