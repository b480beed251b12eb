/*
 * Registers the image properties and ties the image link to the component through its TComponent
 * base.
 */
#include <ryx/foundation/controls/container_component.h>

namespace ryx {

void TRYXContainerComponent::Describe(TClassBuilder<TRYXContainerComponent>& component) {
    DeclareImage(component);
}

TRYXContainerComponent::TRYXContainerComponent(const TInit& init)
    : TRYXComponent(init), TRYXImagePart(static_cast<TComponent&>(*this)) {}

}  // namespace ryx
