#pragma once

#include <ryx/controls/graphic/buttons/button_content.h>
#include <ryx/controls/graphic/parts/auto_repeat.h>
#include <ryx/foundation/controls/base_control.h>
#include <ryx/platform/ui/button.h>

#include <cstdint>

namespace ryx {

/// The first three of `TRYXUserButtonStyle`.
RYX_ENUM(TRYXNormalButtonStyle, nbsAutoDetect, nbsWin31, nbsWin40);

/// Windows' push button, painted by the library: in any colour, with a glyph, repeated clicks and a drop-down menu.
class RYX_API TRYXCustomButton : public TButton, public TRYXAbout, public TRYXImageUser, public TRYXButtonContent {
    RYX_CLASS(TRYXCustomButton, TButton)

public:
    explicit TRYXCustomButton(const TInit& init);

    TRYXNormalButtonStyle Style() const { return style_; }
    void SetStyle(TRYXNormalButtonStyle style);

    using TRYXButtonContent::GlyphKind;
    using TRYXButtonContent::SetGlyphKind;

    /// The look that was last painted: `bsUp`, `bsDown` or `bsDisabledUp`.
    TRYXButtonState State() const { return state_; }

    /// Whether the hint window closes when the pointer leaves.
    bool HideHint() const { return hideHint_; }
    void SetHideHint(bool hide) { hideHint_ = hide; }

    /// Clicks every `RepeatingInterval` ms, a multiple of 50, while the mouse holds it down, and also at the release.
    bool RepeatedClick() const { return repeatedClick_; }
    void SetRepeatedClick(bool repeat);
    std::uint16_t RepeatingInterval() const { return repeatingInterval_; }
    void SetRepeatingInterval(std::uint16_t interval) { repeatingInterval_ = interval; }

    /// A click opens this menu after `OnClick`, and gives the form no `ModalResult`. Not owned, and dropped when it is
    /// freed.
    TPopupMenu* DropDownMenu() const;
    void SetDropDownMenu(TPopupMenu* menu);

    /// The menu opens below the button or, with `DropDownRight`, beside it; `DropDownIndent` moves it along that edge.
    bool DropDownRight() const { return dropDownRight_; }
    void SetDropDownRight(bool right) { dropDownRight_ = right; }
    int DropDownIndent() const { return dropDownIndent_; }
    void SetDropDownIndent(int indent) { dropDownIndent_ = indent; }

    /// Opens the menu, if there is one, and returns when it has closed.
    void DropDown();

    void Click() override;
    void SetBounds(int left, int top, int width, int height) override;

    /// Fires before the menu opens.
    TNotifyEvent OnDropDown;
    /// Does not fire while the button is down or disabled.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

protected:
    /// Hears of a move or a resize, but not while loading.
    virtual void BoundsChange(TRYXBoundsChangeStates) {}

    /// Here it calls `Click`.
    virtual void DoRepeatedClick();

    void GetIMLChange(TObject* sender) override;
    void SetButtonStyle(bool isDefault) override;
    void CreateParams(TCreateParams& params) const override;
    HPALETTE GetPalette() override;
    void Dispatch(TMessage& message) override;
    void DefineProperties(TFiler& filer) override;
    void BeforeDestruction() override;

private:
    void GetChange(TObject* sender);
    void MeasureItem(MEASUREITEMSTRUCT& item) const;
    void DrawItem(const DRAWITEMSTRUCT& item);
    void ShowPushed(bool pushed);

    void React(UINT msg);
    void PointerEntered();
    void PointerLeft();
    void StartRepeating();
    void ExecuteRepeatedClick();

    TRYXAutoRepeat repeat_{*this, {this, &TRYXCustomButton::ExecuteRepeatedClick}};
    TWeakPtr<TPopupMenu> dropDownMenu_;
    int dropDownIndent_ = 0;
    std::uint16_t repeatingInterval_ = 100;
    TRYXNormalButtonStyle style_ = TRYXNormalButtonStyle::nbsAutoDetect;
    TRYXButtonState state_ = TRYXButtonState::bsUp;
    bool active_ = false;  ///< Enter would click it.
    bool dropDownRight_ = false;
    bool dropped_ = false;
    bool hideHint_ = true;
    bool mouseOver_ = false;
    bool repeatedClick_ = false;
};

/// The library's push button.
class RYX_API TRYXButton : public TRYXCustomButton {
    RYX_CLASS(TRYXButton, TRYXCustomButton)

public:
    explicit TRYXButton(const TInit& init) : TRYXCustomButton(init) {}
};

}  // namespace ryx
