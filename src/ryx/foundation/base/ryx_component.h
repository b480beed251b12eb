#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/platform/components/component.h>

namespace ryx {

/// A component that announces its changes as a `TRYXObject` does.
class RYX_API TRYXCustomComponent : public TComponent, public TRYXAbout {
    RYX_CLASS(TRYXCustomComponent, TComponent)
    static void Describe(TClassBuilder<TRYXCustomComponent>&);

public:
    explicit TRYXCustomComponent(const TInit& init) : TComponent(init) {}

    /// Announces a change. Here it fires `OnChange`, except during an update.
    virtual void Change();

    /// Hears of a change in one of the component's own parts, and announces it as its own.
    virtual void GetChange(TObject* sender);

    /// Changes between these two are not announced, nor remembered. They do not nest.
    void BeginUpdate() { updating_ = true; }
    void Endupdate(bool announce);
    bool IsUpdating() const { return updating_; }

    TNotifyEvent OnChange;

protected:
    /// Leads the `OnChange` of each part to `GetChange`.
    template <class... Parts>
    void Watch(Parts&... parts) {
        ((parts.OnChange = {this, &TRYXCustomComponent::GetChange}), ...);
    }

private:
    bool updating_ = false;
};

/// The base of the library's non-visual components.
class RYX_API TRYXComponent : public TRYXCustomComponent {
    RYX_CLASS(TRYXComponent, TRYXCustomComponent)
    static void Describe(TClassBuilder<TRYXComponent>&);

public:
    explicit TRYXComponent(const TInit& init) : TRYXCustomComponent(init) {}
};

}  // namespace ryx
