#pragma once

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/controls/graphic/parts/docking.h>

namespace ryx {

/// A speed button that stays beside a windowed control, as the "..." of an edit does. Pressing it focuses the control.
class RYX_API TRYXDockSpeedButton : public TRYXCustomSpeedButton, public TRYXDockPart {
    RYX_CLASS(TRYXDockSpeedButton, TRYXCustomSpeedButton)
    static void Describe(TClassBuilder<TRYXDockSpeedButton>&);

public:
    explicit TRYXDockSpeedButton(const TInit& init);

    /// Not owned, and dropped when it or its window goes.
    TWinControl* Control() const { return Docking().Control(); }
    void SetControl(TWinControl* control) { Docking().SetControl(control); }

    /// Whether there is a control and `Docked` is on.
    bool HasControl() const { return Docking().HasControl(); }

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
};

/// A docked speed button that is flat until the pointer is on it.
class RYX_API TRYXDockOfficeButton : public TRYXDockSpeedButton {
    RYX_CLASS(TRYXDockOfficeButton, TRYXDockSpeedButton)
    static void Describe(TClassBuilder<TRYXDockOfficeButton>&);

public:
    explicit TRYXDockOfficeButton(const TInit& init);
};

}  // namespace ryx
