#include <ryx/foundation/base/one_instance.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/platform/components/data_module.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>

namespace ryx {
namespace {

std::string MessageFor(const std::string& name, TRYXOneInstMode mode) {
    switch (mode) {
        case TRYXOneInstMode::PerForm: return name + ":\r" + IDS_INVALIDOWNER.Text();
        case TRYXOneInstMode::PerProject: return name + ":\rAlready one " + name + " control in this project!";
    }
    return {};
}

}  // namespace

RYXEOneInstError::RYXEOneInstError(const std::string& name, TRYXOneInstMode mode, const void* address)
    : Exception(MessageFor(name, mode), address) {}

bool RYXCheckForSameClass(const TComponent* owner, const TClass* type, bool allowDataModule) {
    if (!owner) return true;
    if (!owner->InheritsFrom(TForm::Class()) && !(allowDataModule && owner->InheritsFrom(TDataModule::Class()))) {
        return true;
    }
    if (!type) return false;
    return std::ranges::count_if(owner->Components(), [type](auto* each) { return each->InheritsFrom(*type); }) > 1;
}

}  // namespace ryx
