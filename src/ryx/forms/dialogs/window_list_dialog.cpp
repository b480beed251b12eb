/*
 * Runs a modal box listing the application's forms and shows the one the user picks. `ExecuteEnh`
 * builds the box, `FillList` fills it by asking `OnList` and then `Offers` about each form, and
 * the list's handlers keep the OK button in step with the selection. Handlers can free forms or
 * the dialog itself at several points, so forms are held through weak pointers and looked up again
 * after each call out.
 */
#include <ryx/forms/dialogs/window_list_dialog.h>

#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/list_box.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>

namespace ryx {

void TRYXWindowListDlg::Describe(TClassBuilder<TRYXWindowListDlg>& dialog) {
    using T = TRYXWindowListDlg;
    dialog.Property("Description", &T::Description, &T::SetDescription);
    dialog.Property("Options", &T::Options, &T::SetOptions).Default(TRYXWLOptions{TRYXWLOption::wlAddInVisible});
    dialog.Event("OnList", &T::OnList);
    dialog.Event("OnShow", &T::OnShow);
}

TRYXWindowListDlg::TRYXWindowListDlg(const TInit& init) : TRYXBaseDialog(init) {}

// A form has to pass every test, and each option that is set lifts one of them. With the default
// set, which holds only `wlAddInVisible`, a hidden plain form is offered, but the main form is
// not, nor is a form whose caption is just spaces.
bool TRYXWindowListDlg::Offers(const TForm& form) const {
    using enum TRYXWLOption;
    if (!options_.Contains(wlAddInVisible) && !form.Visible()) return false;
    if (!options_.Contains(wlAddDialogForms) && form.BorderStyle() == TFormBorderStyle::bsDialog) return false;
    if (!options_.Contains(wlAddMainForm) && &form == Application().MainForm()) return false;
    if (!options_.Contains(wlAddParentForm) && &form == Owner()) return false;
    if (!options_.Contains(wlAddNoCaptionForms) && RYXTrim(form.Caption()).empty()) return false;
    return true;
}

bool TRYXWindowListDlg::FillList(const TForm& box) {
    // A handler may free forms, so each is looked at only while it is still there.
    std::vector<TWeakPtr<TForm>> forms(Screen().Forms().begin(), Screen().Forms().end());
    for (const TWeakPtr<TForm>& each : forms) {
        TForm* form = each;
        if (!form) continue;
        // The box being filled starts out refused. A handler may turn that round, but `Offers`
        // still has to agree.
        bool accept = form != &box;
        // A false result means that this dialog is gone, so the members must not be used for
        // another form.
        if (OnList && !Fire(OnList, this, form, accept)) return false;
        form = each;
        if (!form || !list_ || !accept || !Offers(*form)) continue;
        // The item and the weak pointer are added together, so an item's index in the list is also
        // its index in `listed_`.
        list_->Items().AddObject(form->Caption(), form);
        listed_.emplace_back(form);
    }
    return true;
}

bool TRYXWindowListDlg::ExecuteEnh(TForm* ownerForm) {
    // Declared ahead of `forget`, the pin is let go after it, once the members have been cleared.
    const TPin running(this);
    auto form = NewDialogForm(-12);
    selectedForm_ = nullptr;
    listed_.clear();
    const TFinally forget([this] {
        okButton_ = nullptr;
        list_ = nullptr;
        listed_.clear();
    });

    TButton& ok = AddButton(*form, Bounds(300, 24, 86, 24), "OK", mrOk, 0);
    ok.SetDefault(true);
    TButton& cancel = AddButton(*form, Bounds(300, 51, 86, 24), SCancelButton, mrCancel, 1);
    cancel.SetCancel(true);
    // Never visible here, yet still made, because `GiveHint` and `BaseExecute` both take it.
    TButton& custom = AddButton(*form, Bounds(300, 85, 86, 24), "", mrNone, 2);
    custom.SetVisible(false);

    auto& list = form->Make<TListBox>();
    list.SetParent(form.get());
    list.SetBounds(6, 25, 287, 227);
    list.SetItemHeight(13);
    list.SetTabOrder(3);
    auto& caption = form->Make<TLabel>();
    caption.SetParent(form.get());
    caption.SetBounds(6, 10, caption.Width(), caption.Height());
    caption.SetAutoSize(true);
    caption.SetTransparent(true);
    caption.SetCaption(RYXEmpty(description_) ? IDS_WLDESC.Text() : description_);
    caption.SetFocusControl(&list);

    TRYXFormStyler& styler = AddStyler(*form);
    TRYXBack& back = AddBack(*form);
    // From the bounds above, 300 + 86 + 7 = 393 wide and 25 + 227 + 6 = 258 high.
    form->SetClientSize({ok.Left() + ok.Width() + 7, list.Top() + list.Height() + 6});
    if (StartHints(*form)) {
        GiveHint(0, ok);
        GiveHint(1, custom);
        GiveHint(2, cancel);
    }

    // Set before `FillList`, which adds through `list_` and would skip each form while that is
    // null.
    okButton_ = &ok;
    list_ = &list;
    if (!FillList(*form)) return false;
    // With nothing listed, OK stays disabled and no item is selected, so the run can only end
    // without a pick.
    ok.SetEnabled(list.Items().Count() > 0);
    if (ok.Enabled()) list.SetItemIndex(0);
    ok.OnClick = {this, &TRYXWindowListDlg::okClick};
    list.OnClick = {this, &TRYXWindowListDlg::lbClick};
    list.OnDblClick = {this, &TRYXWindowListDlg::lbDblClick};

    if (BaseExecute(*form, ownerForm, custom, styler, back, IDS_WLCAPTION) != mrOk || list.ItemIndex() < 0) {
        return false;
    }
    // The picked form may have gone while the box was open, and another one may have taken its address.
    const auto index = static_cast<std::size_t>(list.ItemIndex());
    TForm* picked = index < listed_.size() ? listed_[index].Get() : nullptr;
    if (!picked) return false;
    // Set before `OnShow` is asked, so its handler can already read `SelectedForm`. It stays set
    // when the handler refuses.
    selectedForm_ = picked;
    bool accept = true;
    if (OnShow && !Fire(OnShow, this, picked, accept)) return false;
    // The weak pointer is tested again because the handler may have freed the form, which `picked`
    // alone would not tell.
    if (!accept || !selectedForm_) return false;
    if (picked->WindowState() == TWindowState::wsMinimized) picked->SetWindowState(TWindowState::wsNormal);
    picked->Show();
    return true;
}

void TRYXWindowListDlg::okClick(TObject*) {
    // A double click comes through here too, so one made with no item selected leaves the box
    // open.
    if (!okButton_ || !list_ || list_->ItemIndex() < 0) return;
    if (TForm* box = list_->ParentForm()) box->SetModalResult(mrOk);
}

void TRYXWindowListDlg::lbClick(TObject*) {
    if (okButton_ && list_) okButton_->SetEnabled(list_->ItemIndex() >= 0);
}

void TRYXWindowListDlg::lbDblClick(TObject* sender) {
    okClick(sender);
}

}  // namespace ryx
