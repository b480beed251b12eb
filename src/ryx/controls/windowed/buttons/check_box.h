#pragma once

#include <ryx/controls/windowed/buttons/button_control.h>

namespace ryx {

/// The three states of a check box.
RYX_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

/// A check box drawn from a strip of glyph cells: an enabled and a disabled cell for each of up to three states.
///
/// The user changes the state by a click, the space key or the caption's accelerator; each asks `CanModify` and then
/// calls `Toggle`, the only path that fires `OnChange`. A state set in code fires nothing.
class RYX_API TRYXCustomCheckBox : public TRYXButtonControl {
    RYX_CLASS(TRYXCustomCheckBox, TRYXButtonControl)
    static void Describe(TClassBuilder<TRYXCustomCheckBox>&);

public:
    explicit TRYXCustomCheckBox(const TInit& init);

    /// Whether the user's cycle passes through `cbGrayed`.
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }

    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);

    /// How many states an image of the list holds, from 1 to 3; a state beyond them shows the last. 0 is taken as 1.
    std::uint8_t GlyphNumber() const { return glyphNumber_; }
    void SetGlyphNumber(std::uint8_t number);

    /// A grayed box is not checked.
    bool GetChecked() const override { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked) override;

    /// Unchecked to checked (or to grayed with `AllowGrayed`), checked to unchecked, grayed to checked; then
    /// `OnChange` when the state changed.
    virtual void Toggle();

protected:
    /// The state that a copy of the control shows; a descendant that mirrors a value elsewhere gives that one.
    virtual TCheckBoxState GetFieldState() const { return state_; }

    void CreateStandardGlyph() override;
    TRect DrawItem(TCanvas& canvas, bool draw, int flag) override;
    void GetIMLChange(TObject* sender) override;
    void Click() override;
    void DoEnter() override;
    void Dispatch(TMessage& message) override;

private:
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
    std::uint8_t glyphNumber_ = 3;
    bool allowGrayed_ = false;
};

/// The check box of the palette, with `Checked` and `State`.
class RYX_API TRYXCheckBox : public TRYXCustomCheckBox {
    RYX_CLASS(TRYXCheckBox, TRYXCustomCheckBox)
    static void Describe(TClassBuilder<TRYXCheckBox>&);

public:
    explicit TRYXCheckBox(const TInit& init) : TRYXCustomCheckBox(init) {}
};

}  // namespace ryx
