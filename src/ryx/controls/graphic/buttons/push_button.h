#pragma once

#include <ryx/controls/graphic/buttons/content_part.h>
#include <ryx/controls/graphic/buttons/drop_down_part.h>
#include <ryx/controls/graphic/buttons/repeat_part.h>
#include <ryx/foundation/controls/base_control.h>
#include <ryx/platform/ui/button.h>

namespace ryx {

/// The first three of `TRYXUserButtonStyle`.
RYX_ENUM(TRYXNormalButtonStyle, nbsAutoDetect, nbsWin31, nbsWin40);

/// Windows' push button, painted by the library: in any colour, with a glyph, repeated clicks and a drop-down menu.
///
/// With `RepeatedClick` it also clicks at the release. With a `DropDownMenu` a click opens the menu after `OnClick`,
/// and gives the form no `ModalResult`.
class RYX_API TRYXCustomButton : public TButton,
                                 public TRYXAbout,
                                 public TRYXImagePart,
                                 public TRYXContentPart,
                                 public TRYXRepeatPart,
                                 public TRYXDropDownPart {
    RYX_CLASS(TRYXCustomButton, TButton)
    static void Describe(TClassBuilder<TRYXCustomButton>&);

public:
    explicit TRYXCustomButton(const TInit& init);

    TRYXNormalButtonStyle Style() const { return style_; }
    void SetStyle(TRYXNormalButtonStyle style);

    using TRYXContentPart::GlyphKind;
    using TRYXContentPart::SetGlyphKind;

    /// The look that was last painted: `bsUp`, `bsDown` or `bsDisabledUp`.
    TRYXButtonState State() const { return state_; }

    /// Whether the hint window closes when the pointer leaves.
    bool HideHint() const { return hideHint_; }
    void SetHideHint(bool hide) { hideHint_ = hide; }

    bool MouseOver() const override { return mouseOver_; }

    /// Opens the menu, if there is one, and returns when it has closed.
    void DropDown();

    void Click() override;

protected:
    /// Hears of a move or a resize, but not while loading.
    virtual void BoundsChange(TRYXBoundsChangeStates) {}
    void BoundsChanged(const TRect& before) override;

    /// `OnMouseEnter` does not fire while the button is held down, also when the pointer comes back to it, nor while
    /// it is disabled.
    void MouseEnter() override;
    void MouseExit() override;

    void GetIMLChange(TObject* sender) override;
    void SetButtonStyle(bool isDefault) override;
    void CreateParams(TCreateParams& params) const override;
    HPALETTE GetPalette() override;
    void Dispatch(TMessage& message) override;

private:
    void GetChange(TObject* sender);
    void MeasureItem(MEASUREITEMSTRUCT& item) const;
    void DrawItem(const DRAWITEMSTRUCT& item);
    void ShowPushed(bool pushed);

    void React(UINT msg);
    void LeftButtonWentDown();

    TRYXNormalButtonStyle style_ = TRYXNormalButtonStyle::nbsAutoDetect;
    TRYXButtonState state_ = TRYXButtonState::bsUp;
    bool active_ = false;  ///< Enter would click it.
    bool dropped_ = false;
    bool hideHint_ = true;
    bool mouseOver_ = false;
};

/// The library's push button.
class RYX_API TRYXButton : public TRYXCustomButton {
    RYX_CLASS(TRYXButton, TRYXCustomButton)
    static void Describe(TClassBuilder<TRYXButton>&);

public:
    explicit TRYXButton(const TInit& init) : TRYXCustomButton(init) {}
};

}  // namespace ryx
