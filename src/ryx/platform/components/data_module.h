#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/components/root_component.h>

namespace ryx {

/// A form without a window: it holds non-visual components, and reads them from its form file when it is made.
class RYX_API TDataModule : public TComponent {
    RYX_CLASS(TDataModule, TComponent)
    static void Describe(TClassBuilder<TDataModule>&);

public:
    explicit TDataModule(const TInit& init);

    /// Fires when all has been loaded. What it throws is reported, and the module lives on.
    TNotifyEvent OnCreate;

    /// Fires before the components are freed, unless the module could not be loaded.
    TNotifyEvent OnDestroy;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    std::vector<TComponent*> GetChildren(const TComponent& root) const override;

private:
    TRootComponent root_;
    bool created_ = false;
};

}  // namespace ryx
