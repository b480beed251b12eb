#pragma once

#include <ryx/controls/windowed/buttons/button_control.h>

namespace ryx {

/// A radio button drawn from a strip of four glyph cells. Checking it unchecks every other one of the kit in the same
/// parent; taking the focus checks it. It is a tab stop only while checked, so that Tab enters a set of them at the
/// checked one. It has no change event.
class RYX_API TRYXRadioButton : public TRYXButtonControl {
    RYX_CLASS(TRYXRadioButton, TRYXButtonControl)
    static void Describe(TClassBuilder<TRYXRadioButton>&);

public:
    explicit TRYXRadioButton(const TInit& init);

    bool Checked() const { return checked_; }

    bool GetChecked() const override { return checked_; }
    void SetChecked(bool checked) override;

protected:
    void CreateStandardGlyph() override;
    /// `flag` 1 draws the button unchecked and 2 checked, whatever its state.
    TRect DrawItem(TCanvas& canvas, bool draw, int flag) override;
    void GetIMLChange(TObject* sender) override;
    void DoEnter() override;
    void Dispatch(TMessage& message) override;

private:
    bool checked_ = false;
};

}  // namespace ryx
