#pragma once

#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/control.h>

namespace ryx {

/// What hands transparent controls the picture behind them: a panel or a form shape that keeps one, or a transparent
/// panel that passes the request on.
class RYX_API TRYXBackgroundSource {
public:
    /// Whether there is a background to hand out.
    virtual bool BackBitmapCheck() = 0;

    /// The bitmap of whoever keeps the background; null when there is none.
    virtual const TBitmap* BackBitmap() = 0;

    /// Where a point of the client area lies in `BackBitmap`.
    virtual TPoint BackMapPoint(TPoint point) = 0;

    /// Copies a piece of the background into `rect` of `canvas`; false when it has drawn nothing. `point` is where the
    /// piece starts in the client area, plus the source's own `Left` and `Top` if the source is a control.
    virtual bool BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) = 0;

    virtual HPALETTE BackBitmapPalette();

protected:
    ~TRYXBackgroundSource() = default;
};

/// The place of the last form shape among the components of the control's parent; -1 when there is none or the parent
/// is not a form.
RYX_API int RYXCheckForFormShape(const TControl& control);

/// The control's parent, or the form shape of that parent, if it has a window and a background to hand out; else null.
RYX_API TRYXBackgroundSource* RYXBackgroundBehind(const TControl& control);

}  // namespace ryx
