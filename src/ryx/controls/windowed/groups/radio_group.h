#pragma once

#include <ryx/controls/windowed/buttons/radio_button.h>
#include <ryx/controls/windowed/groups/button_group.h>

namespace ryx {

/// A group of radio buttons, one for each line of `Items`, of which `ItemIndex` is the checked one.
class RYX_API TRYXCustomRadioGroup : public TRYXCustomButtonGroup {
    RYX_CLASS(TRYXCustomRadioGroup, TRYXCustomButtonGroup)
    static void Describe(TClassBuilder<TRYXCustomRadioGroup>&);

public:
    explicit TRYXCustomRadioGroup(const TInit& init);

    /// -1 when no button is checked. A value beyond the buttons selects the last one, and one below -1 is -1. Setting
    /// it fires no event.
    int ItemIndex() const { return StoredValue(); }
    void SetItemIndex(int index);

protected:
    void SetButtonCount(int count) override;
    void UpdateButtons() override;
    int ValueAfterButtonChange(const TRYXButtonControl& button, int index) const override;
    void ItemsChanged() override;
};

/// The radio group of the palette.
class RYX_API TRYXRadioGroup : public TRYXCustomRadioGroup {
    RYX_CLASS(TRYXRadioGroup, TRYXCustomRadioGroup)
    static void Describe(TClassBuilder<TRYXRadioGroup>&);

public:
    explicit TRYXRadioGroup(const TInit& init) : TRYXCustomRadioGroup(init) {}
};

/// A button of a radio group. It asks the group whether the user may change it, and hands the group its keys and its
/// mouse, with the button's own coordinates.
class RYX_API TRYXRadioGroupButton : public TRYXRadioButton {
    RYX_CLASS(TRYXRadioGroupButton, TRYXRadioButton)
    static void Describe(TClassBuilder<TRYXRadioGroupButton>&);

public:
    explicit TRYXRadioGroupButton(const TInit& init);

    bool CanModify() override;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    /// The group arranges its buttons; they do not scale with the form.
    void ChangeScale(int, int) override {}
    void DoEnter() override;
    void KeyPress(char& key) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyUp(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    TRYXCustomRadioGroup* Group() const { return dynamic_cast<TRYXCustomRadioGroup*>(Owner()); }
};

}  // namespace ryx
