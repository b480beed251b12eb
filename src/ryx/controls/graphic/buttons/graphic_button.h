#pragma once

#include <ryx/controls/graphic/buttons/content_part.h>
#include <ryx/controls/graphic/buttons/drop_down_part.h>
#include <ryx/controls/graphic/buttons/repeat_part.h>
#include <ryx/foundation/controls/base_control.h>

namespace ryx {

/// The base of the buttons that have no window: states, hot tracking, repeated clicks, option groups, the drop-down
/// menu and accelerators. It paints nothing; a descendant paints a face for `State`, then calls `DrawGlyphAndText`.
///
/// With `RepeatedClick` the first click comes at the press, and none at the release. With a `DropDownMenu` a press
/// opens the menu instead of clicking.
class RYX_API TRYXBaseGraphicButton : public TRYXBaseControl,
                                      public TRYXContentPart,
                                      public TRYXRepeatPart,
                                      public TRYXDropDownPart {
    RYX_CLASS(TRYXBaseGraphicButton, TRYXBaseControl)
    static void Describe(TClassBuilder<TRYXBaseGraphicButton>&);

public:
    explicit TRYXBaseGraphicButton(const TInit& init);

    TRYXButtonState State() const { return state_; }

    /// Whether the pointer is on the button. Changing it fires `OnMouseEnter` or `OnMouseExit`.
    bool MouseOver() const override { return mouseOver_; }
    void SetMouseOver(bool over);

    /// Whether the pointer puts the button into `bsMouseOver`.
    bool AllowMouseOver() const { return allowMouseOver_; }
    void SetAllowMouseOver(bool allow) { allowMouseOver_ = allow; }

    /// Whether the button answers the mouse only on its face, as `VerifyTransparency` outlines it.
    bool AllowTransparency() const { return allowTransparency_; }
    void SetAllowTransparency(bool allow) { allowTransparency_ = allow; }

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool CheckOptimized() override;

    void SetNumGlyphs(TRYXNumGlyphs count) override;

    /// Whether the button has no `ImageList`.
    bool HasIML() const { return !ImageList(); }

    /// With `EnterColorChange`, the colour of the caption while the button is hot or pressed.
    TColor EnterColor() const { return enterColor_; }
    void SetEnterColor(TColor color) { ChangeTo(enterColor_, color); }
    bool EnterColorChange() const { return enterColorChange_; }
    void SetEnterColorChange(bool change) { ChangeTo(enterColorChange_, change); }

    /// Whether the hint window closes when the pointer leaves.
    bool HideHint() const { return hideHint_; }
    void SetHideHint(bool hide) { hideHint_ = hide; }

    /// Of the siblings that share a `GroupIndex` other than 0, at most one is `Pressed`. Without `AllowAllUp`, only
    /// pressing another releases it.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow);

    /// The menu opens only from an arrow at the right edge. The button grows by the arrow's width.
    bool DropDownCombo() const { return dropDownCombo_; }
    void SetDropDownCombo(bool combo);
    int DropdownComboWidth() const { return comboWidth_; }
    void SetDropdownComboWidth(int width);

    /// Opens the menu, if there is one, and returns when it has closed.
    void DropDown();
    bool GetDroppedState() const { return state_ == TRYXButtonState::bsDropDownOpen; }

protected:
    /// Enters a state, and repaints if that can change the look.
    void StateChange(TRYXButtonState state);

    /// Whether a point is on the face. Here the face is the whole button.
    virtual bool VerifyTransparency(int x, int y);

    /// Runs ten times a second while the button is hot, to catch a pointer that has left unannounced.
    virtual void VerifyMouseOver(TObject* sender);

    /// Whether the face has another colour, or another form, in `bsMouseOver` than in `bsUp`. If neither, and glyph and
    /// caption stay the same too, hovering repaints nothing.
    virtual bool ShapeButtonColorChange() const { return false; }
    virtual bool HasHotFace() const { return false; }

    /// Hears that `MouseOver` has changed, for a face that depends on it.
    virtual void MouseOverChanged() {}

    /// Draws them as `ButtonLayout` arranges them in `rect`, for the current state.
    void DrawGlyphAndText(TCanvas& canvas, const TRect& rect);

    /// Whether the arrow of `DropDownCombo` shows, and where.
    bool HasComboPart() const { return DropDownMenu() && dropDownCombo_; }
    TRect ComboRect() const;

    /// Whether the state is one in which glyph and caption move right and down.
    bool IsSunk() const;

    /// Tells the siblings in the group about this button.
    void InformOptionSet();

    void MouseEnter() override;
    void MouseExit() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    /// Takes the glyph from the image list.
    void GetIMLChange(TObject* sender) override;
    void DropDownChanged() override { GetChange(nullptr); }
    HPALETTE GetPalette() override;
    void Dispatch(TMessage& message) override;

private:
    void ShowChange();

    void EnterState(TRYXButtonState state);
    /// The state without the pointer, and the way straight into it.
    TRYXButtonState RestingState() const;
    void Rest();
    bool LooksAlike(TRYXButtonState a, TRYXButtonState b) const;
    bool HasHotGlyph() const;
    void EnabledChanged();

    bool IsOnFace(TPoint point);
    bool IsPointerOnFace();
    /// `SetMouseOver` without its events.
    void NoteMouseOver(bool over);
    TRYXButtonState StateAfterMove(bool inside) const;

    void Press();
    void ReleaseOnFace();
    void EndHold();
    void CancelPress();
    bool TakeAccelerator(WPARAM key);
    void ClickAsIfHot();
    void SiblingPressed(const TMessage& message);

    TRYXPoolTimer watch_{*this, {this, &TRYXBaseGraphicButton::VerifyMouseOver}};
    TColor enterColor_ = clCaptionText;
    int comboWidth_ = 12;
    int groupIndex_ = 0;
    TRYXButtonState state_ = TRYXButtonState::bsUp;
    TRYXButtonState previousState_ = TRYXButtonState::bsUp;  ///< What the button returns to when it stops being hot.
    bool allowAllUp_ = false;
    bool allowMouseOver_ = false;
    bool allowTransparency_ = true;
    bool dropDownCombo_ = false;
    bool enterColorChange_ = false;
    bool held_ = false;  ///< A left press began on the button and has not ended.
    bool hideHint_ = true;
    bool mouseOver_ = false;
    bool pressed_ = false;
    bool transparent_ = false;
};

}  // namespace ryx
