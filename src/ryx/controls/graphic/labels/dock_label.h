#pragma once

#include <ryx/controls/graphic/labels/simple_label.h>
#include <ryx/controls/graphic/parts/docking.h>

namespace ryx {

/// A simple label that stays beside its `FocusControl`, and gives it the focus when pressed. It forgets the control
/// when the control's window is destroyed.
class RYX_API TRYXCustomDockLabel : public TRYXCustomSimpleLabel, public TRYXDockPart {
    RYX_CLASS(TRYXCustomDockLabel, TRYXCustomSimpleLabel)
    static void Describe(TClassBuilder<TRYXCustomDockLabel>&);

public:
    explicit TRYXCustomDockLabel(const TInit& init);

    void SetFocusControl(TWinControl* control) override;
    void CorrectBounds() override;

    /// Whether `Docked` is on and there is a `FocusControl`.
    bool HasControl() const { return Docking().HasControl(); }
    /// Follows the control again, and moves beside it.
    void DockControl() { Docking().Dock(); }

protected:
    std::optional<TSize> WantedSize() override;
    /// `OnBoundsChange` does not fire.
    void BoundsChange(TRYXBoundsChangeStates) override {}
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

/// The dock label with a caption and the docking properties.
class RYX_API TRYXDockLabel : public TRYXCustomDockLabel {
    RYX_CLASS(TRYXDockLabel, TRYXCustomDockLabel)
    static void Describe(TClassBuilder<TRYXDockLabel>&);

public:
    explicit TRYXDockLabel(const TInit& init) : TRYXCustomDockLabel(init) {}
};

}  // namespace ryx
