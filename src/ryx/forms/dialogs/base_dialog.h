#pragma once

#include <ryx/forms/base/show_effect.h>
#include <ryx/foundation/controls/container_component.h>
#include <ryx/foundation/core/placement.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/form.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ryx {

class TButton;
class TRYXBack;
class TRYXFormStyler;

/// The base of the dialogs that build their form in code each time they run, show it modally and free it again. It
/// holds what they share: the caption, an extra button, the effect with which the form appears, a gradient caption, a
/// background image from `ImageList`, where the form is placed, and the hints of its controls.
class RYX_API TRYXBaseDialog : public TRYXContainerComponent {
    RYX_CLASS(TRYXBaseDialog, TRYXContainerComponent)
    static void Describe(TClassBuilder<TRYXBaseDialog>&);

public:
    explicit TRYXBaseDialog(const TInit& init);

    /// The form's caption; while it is empty, the dialog's own.
    const std::string& CaptionTitle() const { return captionTitle_; }
    void SetCaptionTitle(const std::string& caption) { captionTitle_ = caption; }

    /// The caption of an extra button, which `OnCustomClick` answers; while it is empty, there is no such button.
    const std::string& CustomButton() const { return customButton_; }
    void SetCustomButton(const std::string& caption) { customButton_ = caption; }

    TRYXDlgEffect Effect() const { return effect_; }
    void SetEffect(TRYXDlgEffect effect) { effect_ = effect; }

    /// The hints of the form's controls, a line each, in the order that each dialog gives.
    TStrings& Hints() { return hints_; }
    const TStrings& Hints() const { return hints_; }
    void SetHints(const TStrings& hints) { hints_.Assign(hints); }
    bool ShowHints() const { return showHints_; }
    void SetShowHints(bool show) { showHints_ = show; }

    /// Whether the form's caption is painted as a gradient of `Colors` steps.
    bool CaptionFill() const { return captionFill_; }
    void SetCaptionFill(bool fill) { captionFill_ = fill; }
    std::uint8_t Colors() const { return colors_; }
    void SetColors(std::uint8_t colors) { colors_ = colors; }

    /// Where the form goes in the rectangle that `RelatePos` names. A form given to the run wins over `RelatePos`.
    TRYXDlgPosition Position() const { return position_; }
    void SetPosition(TRYXDlgPosition position) { position_ = position; }
    TRYXDlgPosRel RelatePos() const { return relatePos_; }
    void SetRelatePos(TRYXDlgPosRel relative) { relatePos_ = relative; }

    /// Runs the dialog: true when the user confirmed. Here it does nothing.
    virtual bool Execute() { return false; }

    /// Fires with the built form, just before it is placed and shown; it may change the form.
    TNotifyEvent OnCustomize;
    /// Becomes the extra button's `OnClick`.
    TNotifyEvent OnCustomClick;

protected:
    /// Applies the shared settings to a built form and shows it modally: the caption (`defaultCaption` while
    /// `CaptionTitle` is empty), the extra button, `OnCustomize`, the place (over `relateForm` when there is one), the
    /// effect, the styler and the background. Returns the modal result, or `mrNone` when a handler freed the dialog.
    TModalResult BaseExecute(TForm& form, TForm* relateForm, TButton& customButton, TRYXFormStyler& styler,
                             TRYXBack& back, const std::string& defaultCaption);

    /// A form for a dialog: a dialog frame, "MS Sans Serif" of that height in the window text's colour, laid out for
    /// 96 pixels per inch.
    static std::unique_ptr<TForm> NewDialogForm(int fontHeight);

    /// A push button on `form`.
    static TButton& AddButton(TForm& form, const TRect& bounds, const std::string& caption, TModalResult result,
                              int tabOrder);

    /// The styler and the background that every built form carries, both disabled until `BaseExecute`.
    static TRYXFormStyler& AddStyler(TForm& form);
    static TRYXBack& AddBack(TForm& form);

    /// Switches the form's hints on and tells whether `Hints` are to be given at all.
    bool StartHints(TForm& form) const;
    /// Gives `control` line `line` of `Hints`, when there is such a line.
    void GiveHint(int line, TControl& control) const;

private:
    TStringList hints_;
    std::string captionTitle_;
    std::string customButton_;
    TRYXDlgEffect effect_ = TRYXDlgEffect::deNone;
    TRYXDlgPosition position_ = TRYXDlgPosition::bpCenter;
    TRYXDlgPosRel relatePos_ = TRYXDlgPosRel::brScreen;
    std::uint8_t colors_ = 32;
    bool showHints_ = true;
    bool captionFill_ = false;
};

}  // namespace ryx
