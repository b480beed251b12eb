#pragma once

#include <ryx/platform/ui/graphic_control.h>

/// A round light that is on or off. A click switches it.
class TLamp : public ryx::TGraphicControl {
    RYX_CLASS(TLamp, ryx::TGraphicControl)
    static void Describe(ryx::TClassBuilder<TLamp>&);

public:
    explicit TLamp(const ryx::TInit& init);

    bool Lit() const { return lit_; }
    void SetLit(bool lit);

    void Click() override;

    /// Fires after `Lit` has changed.
    ryx::TNotifyEvent OnToggle;

protected:
    void Paint() override;

private:
    bool lit_ = false;
};
