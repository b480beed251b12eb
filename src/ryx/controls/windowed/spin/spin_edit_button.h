#pragma once

#include <ryx/foundation/core/pool_timer.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/ui/graphic_control.h>

#include <cstdint>

/// The parts of the spin edit that no one else uses. The kit's public spin button is another class.
namespace ryx::spin_edit {

RYX_ENUM(TRYXSpinButtonState, sbUp, sbTopDown, sbBottomDown, sbDisabled);

/// One square face that its rising diagonal splits into an "up" half at the top left and a "down" half at the bottom
/// right. A press fires the half's event at once, again within the repeat interval and 200 ms more, and then every
/// repeat interval while the pointer stays on that half; the pool's timers tick together, so the first repeat may come
/// early. It holds a timer of the pool for its whole life, and raises `EOutOfResources` when the pool has none. Its
/// intervals go to the pool in its steps of 50 ms.
class RYX_API TRYXSpinButton : public TGraphicControl {
    RYX_CLASS(TRYXSpinButton, TGraphicControl)
    static void Describe(TClassBuilder<TRYXSpinButton>&);

public:
    explicit TRYXSpinButton(const TInit& init);

    TRYXSpinButtonState State() const { return state_; }

    /// Milliseconds between repeats; a change holds from the next press.
    std::uint16_t RepeatInterval() const { return repeatInterval_; }
    void SetRepeatInterval(std::uint16_t interval) { repeatInterval_ = interval; }

    /// The half that a point of the face lies in: `sbTopDown` or `sbBottomDown`.
    TRYXSpinButtonState HalfAt(int x, int y) const;

    TNotifyEvent OnTopClick;
    TNotifyEvent OnBottomClick;

protected:
    void AfterConstruction() override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    static constexpr std::uint16_t kRepeatInterval = 100;

    void BuildStrip();
    void DrawCell(TCanvas& canvas, TRYXSpinButtonState state) const;
    void Show(TRYXSpinButtonState state);
    void Tick();

    TRYXPoolTimer timer_{*this, {this, &TRYXSpinButton::Tick}};
    TBitmap strip_;  ///< A cell of the button's size for each state, side by side.
    TRYXSpinButtonState state_ = TRYXSpinButtonState::sbUp;
    TRYXSpinButtonState pressedHalf_ = TRYXSpinButtonState::sbUp;  ///< Of the current press; `sbUp` for none.
    bool tracking_ = false;                                        ///< A left press is being followed.
    std::uint16_t repeatInterval_ = kRepeatInterval;
};

}  // namespace ryx::spin_edit
