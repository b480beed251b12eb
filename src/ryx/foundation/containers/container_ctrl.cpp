#include <ryx/foundation/containers/container_ctrl.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/components/filer.h>

namespace ryx {
namespace {

/// A list is stored under the name of its class without this.
constexpr std::string_view kClassPrefix = "TRYX";

}  // namespace

void TRYXContainerCtrl::Describe(TClassBuilder<TRYXContainerCtrl>& controller) {
    controller.Publish("About");
}

void TRYXContainerCtrl::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!IsDesigning()) return;
    if (RYXCheckForSameClass(Owner(), &ClassType(), false)) throw RYXEOneInstError(ClassName());
    own_ = &Make<TRYXContainer>();
}

void TRYXContainerCtrl::BeforeDestruction() {
    // One that was refused has no container, and leaves the lists to the first.
    if (own_ && HasGlobalContainer()) {
        for (TRYXCustomContainer* list : RYXContainer().Lists()) list->Clear();
    }
    Inherited::BeforeDestruction();
}

void TRYXContainerCtrl::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    for (TRYXCustomContainer* list : Container().Lists()) {
        const auto read = [list](TStream& stream) { list->LoadFromStream(stream); };
        const auto write = [list](TStream& stream) { list->SaveToStream(stream); };
        filer.DefineBinaryProperty(list->ClassType().Name().substr(kClassPrefix.size()), read, write, !list->Empty());
    }
}

}  // namespace ryx
