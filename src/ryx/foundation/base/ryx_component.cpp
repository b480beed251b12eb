#include <ryx/foundation/base/ryx_component.h>

namespace ryx {

void TRYXCustomComponent::Describe(TClassBuilder<TRYXCustomComponent>& component) {
    DeclareAbout(component);
    component.DeclareEvent("OnChange", &TRYXCustomComponent::OnChange);
}

void TRYXCustomComponent::Change() {
    if (!updating_) Fire(OnChange, this);
}

void TRYXCustomComponent::GetChange(TObject*) {
    Change();
}

void TRYXCustomComponent::Endupdate(bool announce) {
    updating_ = false;
    if (announce) Change();
}

void TRYXComponent::Describe(TClassBuilder<TRYXComponent>&) {}

}  // namespace ryx
