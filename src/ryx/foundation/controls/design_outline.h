#pragma once

#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// The dashed rectangle by which a designer shows a control that has nothing else to show.
inline void RYXDrawDesignOutline(TCanvas& canvas, const TRect& rect) {
    canvas.Pen().Set(clBlack, 1, TPenStyle::psDash);
    canvas.Brush().Set(canvas.Brush().Color(), TBrushStyle::bsClear);
    canvas.Rectangle(rect);
}

}  // namespace ryx
