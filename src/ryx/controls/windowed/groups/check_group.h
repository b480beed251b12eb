#pragma once

#include <ryx/controls/windowed/buttons/check_box.h>
#include <ryx/controls/windowed/groups/button_group.h>

namespace ryx {

/// A group of check boxes, one for each line of `Items`, whose states are the bits of `Value`: bit i for button i.
/// Only the first 32 buttons have a bit; the others keep the states that the user gives them.
class RYX_API TRYXCustomCheckGroup : public TRYXCustomButtonGroup {
    RYX_CLASS(TRYXCustomCheckGroup, TRYXCustomButtonGroup)
    static void Describe(TClassBuilder<TRYXCustomCheckGroup>&);

public:
    explicit TRYXCustomCheckGroup(const TInit& init);

    /// -1, the value after construction, checks none; any other value is taken as its 32 bits, so that with buttons 0
    /// to 31 all checked the value is -1 and reads as none. Bits beyond the last button stay until a button changes
    /// the value. Setting it fires no event.
    int Value() const { return StoredValue(); }
    void SetValue(int value);

    /// Checks or unchecks one button and the value follows, without an event. Outside the buttons nothing happens,
    /// and `GetItemCheck` is false.
    bool GetItemCheck(int index) const;
    void SetItemCheck(int index, bool checked);

    /// Handed to every button; see `TRYXCustomCheckBox::GlyphNumber`.
    std::uint8_t GlyphNumber() const { return glyphNumber_; }
    void SetGlyphNumber(std::uint8_t number);

protected:
    /// Checks the buttons by the value's bits.
    void UpdateValue();

    void SetButtonCount(int count) override;
    void UpdateButtons() override;
    int ValueAfterButtonChange(const TRYXButtonControl& button, int index) const override;

private:
    int ValueOfButtons() const;

    std::uint8_t glyphNumber_ = 3;
};

/// The check group of the palette.
class RYX_API TRYXCheckGroup : public TRYXCustomCheckGroup {
    RYX_CLASS(TRYXCheckGroup, TRYXCustomCheckGroup)
    static void Describe(TClassBuilder<TRYXCheckGroup>&);

public:
    explicit TRYXCheckGroup(const TInit& init) : TRYXCustomCheckGroup(init) {}
};

/// A button of a check group. It asks the group whether the user may change it, and hands the group its keys.
class RYX_API TRYXCheckGroupButton : public TRYXCheckBox {
    RYX_CLASS(TRYXCheckGroupButton, TRYXCheckBox)
    static void Describe(TClassBuilder<TRYXCheckGroupButton>&);

public:
    explicit TRYXCheckGroupButton(const TInit& init);

    bool CanModify() override;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    /// The group arranges its buttons; they do not scale with the form.
    void ChangeScale(int, int) override {}
    void KeyPress(char& key) override;
    void KeyDown(WORD& key, TShiftState shift) override;

private:
    TRYXCustomCheckGroup* Group() const { return dynamic_cast<TRYXCustomCheckGroup*>(Owner()); }
};

}  // namespace ryx
