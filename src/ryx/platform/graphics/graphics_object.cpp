#include <ryx/platform/graphics/graphics_object.h>

namespace ryx {

void TGraphicsObject::Describe(TClassBuilder<TGraphicsObject>&) {}

void TGraphicsObject::Changed() {
    revision_ += 2;
    OnChange(this);
}

}  // namespace ryx
