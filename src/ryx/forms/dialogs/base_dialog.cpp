#include <ryx/forms/dialogs/base_dialog.h>

#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/core/explode.h>
#include <ryx/platform/ui/button.h>

namespace ryx {

void TRYXBaseDialog::Describe(TClassBuilder<TRYXBaseDialog>& dialog) {
    using T = TRYXBaseDialog;
    dialog.Publish("About");
    dialog.Property("CaptionTitle", &T::CaptionTitle, &T::SetCaptionTitle);
    dialog.Property("CustomButton", &T::CustomButton, &T::SetCustomButton);
    dialog.Property("Effect", &T::Effect, &T::SetEffect).Default(TRYXDlgEffect::deNone);
    dialog.Property("Hints", &T::Hints, &T::SetHints);
    dialog.Property("ShowHints", &T::ShowHints, &T::SetShowHints).Default(true);
    dialog.Property("CaptionFill", &T::CaptionFill, &T::SetCaptionFill).Default(false);
    dialog.Property("Colors", &T::Colors, &T::SetColors).Default(std::uint8_t{32});
    dialog.Property("Position", &T::Position, &T::SetPosition).Default(TRYXDlgPosition::bpCenter);
    dialog.Property("RelatePos", &T::RelatePos, &T::SetRelatePos).Default(TRYXDlgPosRel::brScreen);
    dialog.Event("OnCustomize", &T::OnCustomize);
    dialog.Event("OnCustomClick", &T::OnCustomClick);
    dialog.Publish("ImageList", "ImageIndex", "ListIndex");
}

TRYXBaseDialog::TRYXBaseDialog(const TInit& init) : TRYXContainerComponent(init) {}

std::unique_ptr<TForm> TRYXBaseDialog::NewDialogForm(int fontHeight) {
    auto form = Create<TForm>();
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->Font().SetName("MS Sans Serif");
    form->Font().SetHeight(fontHeight);
    form->Font().SetColor(clWindowText);
    form->SetPixelsPerInch(96);
    return form;
}

TButton& TRYXBaseDialog::AddButton(TForm& form, const TRect& bounds, const std::string& caption, TModalResult result,
                                   int tabOrder) {
    auto& button = form.Make<TButton>();
    button.SetParent(&form);
    button.SetBoundsRect(bounds);
    button.SetCaption(caption);
    button.SetModalResult(result);
    button.SetTabOrder(tabOrder);
    return button;
}

TRYXFormStyler& TRYXBaseDialog::AddStyler(TForm& form) {
    auto& styler = form.Make<TRYXFormStyler>();
    styler.SetEnabled(false);
    using enum TRYXFormStyleOption;
    styler.SetOptions({fsAdjustRect, fsUseDefaultFont, fsUseFormCaption});
    return styler;
}

TRYXBack& TRYXBaseDialog::AddBack(TForm& form) {
    auto& back = form.Make<TRYXBack>();
    back.SetEnabled(false);
    return back;
}

bool TRYXBaseDialog::StartHints(TForm& form) const {
    if (!showHints_ || hints_.Count() == 0) return false;
    form.SetShowHint(true);
    return true;
}

void TRYXBaseDialog::GiveHint(int line, TControl& control) const {
    if (line < hints_.Count()) control.SetHint(hints_[line]);
}

TModalResult TRYXBaseDialog::BaseExecute(TForm& form, TForm* relateForm, TButton& customButton, TRYXFormStyler& styler,
                                         TRYXBack& back, const std::string& defaultCaption) {
    form.SetCaption(captionTitle_.empty() ? defaultCaption : captionTitle_);
    if (!customButton_.empty()) {
        customButton.SetCaption(customButton_);
        customButton.SetVisible(true);
        if (OnCustomClick) customButton.OnClick = OnCustomClick;
    } else {
        customButton.SetVisible(false);
    }
    if (!Fire(OnCustomize, &form)) return mrNone;

    TRect target;
    if (IsDesigning()) {
        target = RYXDlgGetTargetRect(TRYXDlgPosRel::brScreenWorkArea);
    } else if (relateForm) {
        target = relateForm->BoundsRect();
    } else {
        target = RYXDlgGetTargetRect(relatePos_);
    }
    RYXPositionWindow(form.Handle(), target, position_, false);

    switch (effect_) {
        case TRYXDlgEffect::deExplode: RYXExplodeForm(&form); break;
        case TRYXDlgEffect::deExplodeExt: RYXExplodeForm2(&form); break;
        case TRYXDlgEffect::deNone: break;
    }

    if (captionFill_) styler.SetColors(colors_);
    styler.SetOptions(styler.Options().With(TRYXFormStyleOption::fsCheckSystemGradient));
    styler.SetEnabled(captionFill_);

    if (ImageList()) {
        back.SetImageList(ImageList());
        back.SetListIndex(ListIndex());
        back.SetImageIndex(ImageIndex());
        back.SetEnabled(true);
    }
    return form.ShowModal();
}

}  // namespace ryx
