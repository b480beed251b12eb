/*
 * Ties the module's form file and events to the construction hooks: AfterConstruction loads
 * through `root_` and then fires OnCreate, and BeforeDestruction fires OnDestroy if the loading
 * succeeded.
 */
#include <ryx/platform/components/data_module.h>

#include <ryx/platform/components/callback_guard.h>

#include <algorithm>
#include <iterator>

namespace ryx {

void TDataModule::Describe(TClassBuilder<TDataModule>& module) {
    module.Event("OnCreate", &TDataModule::OnCreate);
    module.Event("OnDestroy", &TDataModule::OnDestroy);
}

TDataModule::TDataModule(const TInit& init) : TComponent(init), root_(*this, init) {}

void TDataModule::AfterConstruction() {
    Inherited::AfterConstruction();
    root_.ReadFormFile();
    // Set between the two calls: a load that throws leaves it false, while a module whose OnCreate
    // throws still gets its OnDestroy.
    created_ = true;
    Guarded(this, [this] { OnCreate(this); });
}

void TDataModule::BeforeDestruction() {
    if (created_) Guarded(this, [this] { OnDestroy(this); });
    Inherited::BeforeDestruction();
}

std::vector<TComponent*> TDataModule::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children;
    if (&root != this) return children;
    std::ranges::copy_if(Components(), std::back_inserter(children), [](auto* each) { return !each->HasParent(); });
    return children;
}

}  // namespace ryx
