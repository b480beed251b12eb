#pragma once

#include <ryx/foundation/core/form_event_hook.h>
#include <ryx/foundation/core/ini_ctrl.h>

#include <string>

namespace ryx {

/// The base of the components that keep their state in a settings store from one run to the next.
///
/// One that is read from a form file restores its state before the form's `OnCreate` handler runs, and saves it before
/// the `OnDestroy` handler; of several, the one read last comes first. One that is made in code does neither by itself.
class RYX_API TRYXCustomIniComponent : public TRYXComponent {
    RYX_CLASS(TRYXCustomIniComponent, TRYXComponent)
    static void Describe(TClassBuilder<TRYXCustomIniComponent>&);

public:
    /// Raises unless the owner is a form.
    explicit TRYXCustomIniComponent(const TInit& init);

    /// The store for `ioUseLink`. It becomes null when that store is freed or leaves the form.
    TRYXIniCtrl* IniLink() const { return iniLink_; }
    void SetIniLink(TRYXIniCtrl* store);

    TRYXIniUse IniUse() const { return iniUse_; }
    void SetIniUse(TRYXIniUse use) { iniUse_ = use; }

    const std::string& Section() const { return section_; }
    void SetSection(const std::string& section);

    virtual void RestoreState() {}
    virtual void SaveState() {}

protected:
    /// The place to give a blank section a name.
    virtual void CreateSectionDefault(std::string& section);
    void SetSectionDefault() { CreateSectionDefault(section_); }

    /// For a descendant's `Notification`, on insertion. Under `ioUseLink` it links a store that arrives while none is
    /// linked and, when this component itself arrives, the form's store if there is exactly one.
    void NotificationStandard(TComponent* component);

    void Notification(TComponent* component, TOperation operation) override;
    void ReadState(TReader& reader) override;
    void BeforeDestruction() override;

private:
    TWeakPtr<TRYXIniCtrl> iniLink_;
    TRYXIniUse iniUse_ = TRYXIniUse::ioUseGlobal;
    std::string section_;
    TFormEventHook createHook_;
    TFormEventHook destroyHook_;
};

}  // namespace ryx
