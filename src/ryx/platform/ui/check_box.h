#pragma once

#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// Which side of its box the caption of a check box stands on.
RYX_ENUM(TLeftRight, taLeftJustify, taRightJustify);

/// The states of a check box; `cbGrayed` is neither checked nor unchecked.
RYX_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

/// Windows' check box. A click moves it to the next state: unchecked, then grayed if `AllowGrayed`, then checked. Every
/// change of the state, by the user or by the program, fires `OnClick`.
class RYX_API TCheckBox : public TWinControl {
    RYX_CLASS(TCheckBox, TWinControl)
    static void Describe(TClassBuilder<TCheckBox>&);

public:
    explicit TCheckBox(const TInit& init);

    /// `taRightJustify` puts the caption right of the box.
    TLeftRight Alignment() const { return alignment_; }
    void SetAlignment(TLeftRight alignment);

    /// Whether a click can make it grayed; the program can always.
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool allow) { allowGrayed_ = allow; }

    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState state);

    /// Only `cbChecked` counts as checked.
    bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked);

    /// Moves to the next state, as a click does.
    virtual void Toggle();

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;

private:
    TLeftRight alignment_ = TLeftRight::taRightJustify;
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
    bool allowGrayed_ = false;
};

}  // namespace ryx
