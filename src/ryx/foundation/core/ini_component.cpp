#include <ryx/foundation/core/ini_component.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>

namespace ryx {
namespace {

/// Null unless `owner` holds exactly one store.
TRYXIniCtrl* OnlyStoreOf(const TComponent& owner) {
    const auto isStore = [](const TComponent* each) { return each->InheritsFrom(TRYXIniCtrl::Class()); };
    if (std::ranges::count_if(owner.Components(), isStore) != 1) return nullptr;
    return static_cast<TRYXIniCtrl*>(*std::ranges::find_if(owner.Components(), isStore));
}

}  // namespace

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
    if (hookedForm_) {
        Unhook(hookedForm_->OnCreate, &TRYXCustomIniComponent::createHook_);
        Unhook(hookedForm_->OnDestroy, &TRYXCustomIniComponent::destroyHook_);
    }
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
        if (TRYXIniCtrl* store = Owner() ? OnlyStoreOf(*Owner()) : nullptr) SetIniLink(store);
    } else if (!iniLink_) {
        SetIniLink(dynamic_cast<TRYXIniCtrl*>(component));
    }
}

void TRYXCustomIniComponent::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form || IsDesigning()) return;

    // An inherited form reads its components once for each of its form files, any of which may set the events anew.
    hookedForm_ = form;
    Unhook(form->OnCreate, &TRYXCustomIniComponent::createHook_);
    Unhook(form->OnDestroy, &TRYXCustomIniComponent::destroyHook_);
    createHook_ = Hook(form->OnCreate, &TRYXCustomIniComponent::RestoreState);
    destroyHook_ = Hook(form->OnDestroy, &TRYXCustomIniComponent::SaveState);
}

TRYXCustomIniComponent::TFormHook TRYXCustomIniComponent::Hook(TNotifyEvent& event,
                                                               void (TRYXCustomIniComponent::*action)()) {
    auto link = std::make_shared<TFormHook::TLink>(TFormHook::TLink{this, event});
    event = [link, action](TObject* sender) {
        if (TRYXCustomIniComponent* component = link->Component; component && !component->IsDesigning()) {
            const TPin pin(component);
            (component->*action)();
        }
        link->Next(sender);
    };
    return {event, link};
}

void TRYXCustomIniComponent::Unhook(TNotifyEvent& event, TFormHook TRYXCustomIniComponent::*hook) {
    const TFormHook leaving = std::exchange(this->*hook, {});
    if (!leaving.Link) return;

    // Where foreign code has chained the handler it cannot be taken out, and from now on only passes the call on.
    leaving.Link->Component = nullptr;
    if (event == leaving.Handler) event = leaving.Link->Next;
    for (TComponent* component : hookedForm_->Components()) {
        auto* sibling = dynamic_cast<TRYXCustomIniComponent*>(component);
        TFormHook::TLink* link = sibling ? (sibling->*hook).Link.get() : nullptr;
        if (link && link->Next == leaving.Handler) link->Next = leaving.Link->Next;
    }
}

}  // namespace ryx
