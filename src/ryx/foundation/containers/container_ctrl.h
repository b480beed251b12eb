#pragma once

#include <ryx/foundation/containers/global_container.h>

namespace ryx {

/// Keeps the lists of `RYXContainer` in the file of its form, and fills them when the form is loaded. A designer allows
/// one on a form.
class RYX_API TRYXContainerCtrl : public TRYXComponent {
    RYX_CLASS(TRYXContainerCtrl, TRYXComponent)
    static void Describe(TClassBuilder<TRYXContainerCtrl>&);

public:
    explicit TRYXContainerCtrl(const TInit& init) : TRYXComponent(init) {}

    /// `RYXContainer` or, in a designer, the controller's own container, which is copied there on every change.
    TRYXContainer& Container() const { return own_ ? *own_ : RYXContainer(); }

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void DefineProperties(TFiler& filer) override;

private:
    TWeakPtr<TRYXContainer> own_;
};

}  // namespace ryx
