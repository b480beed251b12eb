#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/foundation/base/announcer.h>
#include <ryx/platform/components/component.h>

namespace ryx {

/// A component that announces its changes as a `TRYXObject` does.
class RYX_API TRYXCustomComponent : public TComponent, public TRYXAbout, public TRYXAnnouncer {
    RYX_CLASS(TRYXCustomComponent, TComponent)
    static void Describe(TClassBuilder<TRYXCustomComponent>&);

public:
    explicit TRYXCustomComponent(const TInit& init) : TComponent(init), TRYXAnnouncer(static_cast<TObject&>(*this)) {}

protected:
    /// A handler may free the component.
    void FireChange() override { Fire(OnChange, this); }
};

/// The base of the library's non-visual components.
class RYX_API TRYXComponent : public TRYXCustomComponent {
    RYX_CLASS(TRYXComponent, TRYXCustomComponent)
    static void Describe(TClassBuilder<TRYXComponent>&);

public:
    explicit TRYXComponent(const TInit& init) : TRYXCustomComponent(init) {}
};

}  // namespace ryx
