#include <ryx/foundation/base/ryx_object.h>

namespace ryx {

void TRYXObject::Describe(TClassBuilder<TRYXObject>& object) {
    object.DeclareEvent("OnChange", &TRYXObject::OnChange);
}

}  // namespace ryx
