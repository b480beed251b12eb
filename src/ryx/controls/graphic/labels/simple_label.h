#pragma once

#include <ryx/controls/graphic/labels/base_label.h>

namespace ryx {

/// What a click on a label does: open a web or mail address, start a program or document, nothing, or only fire
/// `OnClick`. All but `jmNone` look like a link.
RYX_ENUM(TRYXJumpModes, jmInternet, jmApplication, jmNone, jmCustom);

/// A label with a 3D effect that can act as a link.
class RYX_API TRYXCustomSimpleLabel : public TRYXBaseLabel {
    RYX_CLASS(TRYXCustomSimpleLabel, TRYXBaseLabel)
    static void Describe(TClassBuilder<TRYXCustomSimpleLabel>&);

public:
    explicit TRYXCustomSimpleLabel(const TInit& init);

    TRYX3DCaption& Font3D() { return font3D_; }
    const TRYX3DCaption& Font3D() const { return font3D_; }
    void SetFont3D(const TRYX3DCaption& effect) { font3D_.Assign(effect); }

    /// What the link opens. While it is blank the text is opened: in `jmInternet`, only if it is a web or mail address.
    const std::string& Jump() const { return jump_; }
    void SetJump(const std::string& jump) { jump_ = jump; }

    /// Changes the font and the cursor. An address that cannot be opened disables the label and leaves `jmNone`.
    TRYXJumpModes JumpMode() const { return jumpMode_; }
    void SetJumpMode(TRYXJumpModes mode);

    /// The colours of a link that has been pressed, and of one that has not.
    TColor ActiveColor() const { return activeColor_; }
    void SetActiveColor(TColor color) { activeColor_ = color; }
    TColor InActiveColor() const { return inActiveColor_; }
    void SetInActiveColor(TColor color);

    bool JumpUnderline() const { return jumpUnderline_; }
    void SetJumpUnderline(bool underline);

    /// How often the link has been pressed.
    int GetCounter() const { return presses_; }
    /// Gives the label the look of a link that has never been pressed.
    void ResetCounter();

    void Click() override;

protected:
    std::optional<TSize> WantedSize() override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DefineProperties(TFiler& filer) override;
    void Loaded() override;

private:
    void Underline(bool on);
    void OpenAddress();
    bool HasJump() const;

    TRYX3DCaption font3D_;
    std::string jump_;
    TColor activeColor_ = clPurple;
    TColor inActiveColor_ = clBlue;
    int presses_ = 0;
    TRYXJumpModes jumpMode_ = TRYXJumpModes::jmNone;
    bool jumpUnderline_ = true;
    bool useAsJump_ = false;  ///< The link of older form files, which is `ActiveColor` only while pressed.
};

/// The simple label with a caption and the link properties.
class RYX_API TRYXSimpleLabel : public TRYXCustomSimpleLabel {
    RYX_CLASS(TRYXSimpleLabel, TRYXCustomSimpleLabel)
    static void Describe(TClassBuilder<TRYXSimpleLabel>&);

public:
    explicit TRYXSimpleLabel(const TInit& init) : TRYXCustomSimpleLabel(init) {}
};

}  // namespace ryx
