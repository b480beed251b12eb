#include <ryx/foundation/base/ryx_object.h>

namespace ryx {

void TRYXObject::Describe(TClassBuilder<TRYXObject>& object) {
    object.DeclareEvent("OnChange", &TRYXObject::OnChange);
}

void TRYXObject::Change() {
    if (!updating_) OnChange(this);
}

void TRYXObject::GetChange(TObject*) {
    Change();
}

void TRYXObject::Endupdate(bool announce) {
    updating_ = false;
    if (announce) Change();
}

}  // namespace ryx
