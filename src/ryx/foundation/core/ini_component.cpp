#include <ryx/foundation/core/ini_component.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/form.h>

namespace ryx {
void TRYXCustomIniComponent::Describe(TClassBuilder<TRYXCustomIniComponent>& component) {
    component.Declare("IniLink", &TRYXCustomIniComponent::IniLink, &TRYXCustomIniComponent::SetIniLink);
    component.Declare("IniUse", &TRYXCustomIniComponent::IniUse, &TRYXCustomIniComponent::SetIniUse)
        .Default(TRYXIniUse::ioUseGlobal);
    component.Declare("Section", &TRYXCustomIniComponent::Section, &TRYXCustomIniComponent::SetSection);
}

TRYXCustomIniComponent::TRYXCustomIniComponent(const TInit& init) : TRYXComponent(init) {
    if (!dynamic_cast<TForm*>(Owner())) throw Exception(std::string(init.Class().Name()) + "\rInvalid Owner (<>TForm)");
}

void TRYXCustomIniComponent::BeforeDestruction() {
    createHook_.Remove();
    destroyHook_.Remove();
    Inherited::BeforeDestruction();
}

void TRYXCustomIniComponent::SetIniLink(TRYXIniCtrl* store) {
    iniLink_ = store;
    if (store) store->FreeNotification(*this);
}

void TRYXCustomIniComponent::SetSection(const std::string& section) {
    if (SetField(section_, section)) SetSectionDefault();
}

void TRYXCustomIniComponent::CreateSectionDefault(std::string&) {}

void TRYXCustomIniComponent::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == iniLink_.Get()) iniLink_ = nullptr;
}

void TRYXCustomIniComponent::NotificationStandard(TComponent* component) {
    if (iniUse_ != TRYXIniUse::ioUseLink) return;
    if (component == this) {
        if (TRYXIniCtrl* store = Owner() ? RYXOnlyIniCtrlOf(*Owner()) : nullptr) SetIniLink(store);
    } else if (!iniLink_) {
        SetIniLink(dynamic_cast<TRYXIniCtrl*>(component));
    }
}

void TRYXCustomIniComponent::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form || IsDesigning()) return;

    // An inherited form reads its components once for each of its form files, any of which may set the events anew.
    createHook_.Remove();
    destroyHook_.Remove();
    createHook_ = TFormEventHook(*form, &TForm::OnCreate, *this, [this](TObject*) {
        if (!IsDesigning()) RestoreState();
    });
    destroyHook_ = TFormEventHook(*form, &TForm::OnDestroy, *this, [this](TObject*) {
        if (!IsDesigning()) SaveState();
    });
}

}  // namespace ryx
