/*
 * Lends the control's canvas the given device context for as long as `Paint` runs.
 */
#include <ryx/platform/ui/custom_control.h>

namespace ryx {

void TCustomControl::Describe(TClassBuilder<TCustomControl>&) {}

void TCustomControl::PaintWindow(HDC dc) {
    const TSavedDC saved(dc);
    const TControlCanvas::TPaintScope scope(canvas_, dc);
    Paint();
}

}  // namespace ryx
