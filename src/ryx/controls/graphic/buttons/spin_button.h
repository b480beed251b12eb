#pragma once

#include <ryx/controls/graphic/buttons/spin_face.h>
#include <ryx/controls/graphic/parts/auto_repeat.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>

namespace ryx {

/// Up to four arrows on one face. Pressing one fires its event at once, again after 300 ms, and then every 100 ms until
/// the pointer leaves or lets go.
class RYX_API TRYXSpinButton : public TRYXGraphicControl {
    RYX_CLASS(TRYXSpinButton, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXSpinButton>&);

public:
    explicit TRYXSpinButton(const TInit& init);

    /// A single arrow, or up and down together, can be pressed; any other set is only shown. The empty set leaves the
    /// arrows as they were.
    TRYXSpinButtons SpinButtons() const { return buttons_; }
    void SetSpinButtons(TRYXSpinButtons buttons);

    TRYXSpinButtonState State() const { return state_; }

    /// Shows a state, without firing anything.
    void SetDown(TRYXSpinButtonState state);

    TNotifyEvent OnBottomClick;
    TNotifyEvent OnTopClick;
    TNotifyEvent OnLeftClick;
    TNotifyEvent OnRightClick;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    TRYXSpinButtonState PressedAt(TPoint point) const;
    bool IsPressed() const;
    void ClickArrow();
    void StartRepeating();
    void Release();

    TRYXAutoRepeat repeat_{*this, {this, &TRYXSpinButton::ClickArrow}};
    TRYXSpinButtons buttons_{TRYXSingleSpinButton::sbUp};
    TRYXSpinButtons arrows_ = buttons_;  ///< The last set that was not empty.
    TRYXSpinButtonState state_ = TRYXSpinButtonState::sbUpper;
    bool tracking_ = false;  ///< A left press began on the button and has not ended.
};

}  // namespace ryx
