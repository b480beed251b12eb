/*
 * Counts changes, then tells the listener.
 */
#include <ryx/platform/graphics/graphics_object.h>

namespace ryx {

void TGraphicsObject::Describe(TClassBuilder<TGraphicsObject>& object) {
    object.DeclareEvent("OnChange", &TGraphicsObject::OnChange);
}

void TGraphicsObject::Changed() {
    // Steps of 2 from 1 stay odd, so wrapping around skips 0.
    revision_ += 2;
    OnChange(this);
}

}  // namespace ryx
