#include <ryx/foundation/base/ryx_component.h>

namespace ryx {

void TRYXCustomComponent::Describe(TClassBuilder<TRYXCustomComponent>& component) {
    DeclareAbout(component);
    component.DeclareEvent("OnChange", &TRYXCustomComponent::OnChange);
}

void TRYXComponent::Describe(TClassBuilder<TRYXComponent>&) {}

}  // namespace ryx
