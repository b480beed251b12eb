#pragma once

#include <ryx/controls/graphic/buttons/push_button.h>
#include <ryx/controls/graphic/parts/docking.h>
#include <ryx/foundation/controls/ryx_messages.h>

namespace ryx {

/// A push button that stays beside a windowed control, as the "..." of an edit does. It takes the focus itself.
class RYX_API TRYXDockButton : public TRYXCustomButton, public TRYXDockPart {
    RYX_CLASS(TRYXDockButton, TRYXCustomButton)
    static void Describe(TClassBuilder<TRYXDockButton>&);

public:
    explicit TRYXDockButton(const TInit& init);

    /// Not owned, and dropped when it is freed; it is kept when it gets a new window. The button itself is ignored.
    TWinControl* Control() const { return Docking().Control(); }
    void SetControl(TWinControl* control) { Docking().SetControl(control); }

    /// Whether there is a control and `Docked` is on.
    bool HasControl() const { return Docking().HasControl(); }

protected:
    void Dispatch(TMessage& message) override;

private:
    void PostRedock();
    void Redock();
};

}  // namespace ryx
