/*
 * Paints a bevel round a graphic control and watches it for changes.
 */
#include <ryx/foundation/controls/ryx_graphic_control.h>

namespace ryx {

void TRYXGraphicControl::Describe(TClassBuilder<TRYXGraphicControl>& control) {
    control.Declare("Bevel", &TRYXGraphicControl::Bevel, &TRYXGraphicControl::SetBevel);
}

TRYXGraphicControl::TRYXGraphicControl(const TInit& init) : TRYXBaseGraphicControl(init) {
    Watch(Bevel());
}

void TRYXGraphicControl::Paint() {
    if (IsLoading()) return;
    // A control with content but no bevel width still goes on to `PaintBevel`; only one lacking
    // both is left to the base class.
    if (GetEmpty() && BevelExt() == 0) return Inherited::Paint();
    Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
}

}  // namespace ryx
