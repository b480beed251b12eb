#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/runtime/enumeration.h>

namespace ryx {

/// Who paints a part of a form: nobody (the form as usual), the component, or the application's `OnPaint`.
RYX_ENUM(TRYXPaintMode, pcNone, pcControl, pcOwnerDraw);

/// Paints into `dest` on `canvas`.
using TRYXPaintEvent = TEvent<void(TObject* sender, TCanvas& canvas, const TRect& dest)>;

}  // namespace ryx
