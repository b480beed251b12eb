#pragma once

#include <ryx/foundation/base/ryx_component.h>

namespace ryx {

/// What a second copy of the program does before it ends: bring the first one forward, say why it ends and then do so,
/// or whatever `OnCustom` does.
RYX_ENUM(TRYXOneInstanceMode, oiActivateOnly, oiDefaultMessage, oiCustom);

/// Ends the program as its form is read, before any form shows, when another copy of it was running at its start. A
/// program holds at most one, also in a designer.
class RYX_API TRYXOneInstance : public TRYXComponent {
    RYX_CLASS(TRYXOneInstance, TRYXComponent)
    static void Describe(TClassBuilder<TRYXOneInstance>&);

public:
    explicit TRYXOneInstance(const TInit& init);
    ~TRYXOneInstance() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    TRYXOneInstanceMode Mode() const { return mode_; }
    void SetMode(TRYXOneInstanceMode mode) { mode_ = mode; }

    /// Takes the place of bringing the other copy forward, in `oiCustom`.
    TNotifyEvent OnCustom;

protected:
    void AfterConstruction() override;
    void Loaded() override;

private:
    TRYXOneInstanceMode mode_ = TRYXOneInstanceMode::oiActivateOnly;
    bool enabled_ = true;
    bool counted_ = false;
};

}  // namespace ryx
