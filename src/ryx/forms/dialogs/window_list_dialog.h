#pragma once

#include <ryx/forms/dialogs/base_dialog.h>

#include <string>
#include <vector>

namespace ryx {

class TListBox;

/// Which forms the window list offers besides the plain ones: hidden forms, dialog forms, the application's main form,
/// the dialog's owner, and forms without a caption.
RYX_ENUM(TRYXWLOption, wlAddInVisible, wlAddDialogForms, wlAddMainForm, wlAddParentForm, wlAddNoCaptionForms);
using TRYXWLOptions = TSet<TRYXWLOption>;

/// Asks whether `form` is to be listed, or shown; `accept` comes in with the answer so far.
using TRYXWLFormEvent = TEvent<void(TObject* sender, TForm* form, bool& accept)>;

/// Lists the application's forms by their captions and brings the one that the user picks to the front.
class RYX_API TRYXWindowListDlg : public TRYXBaseDialog {
    RYX_CLASS(TRYXWindowListDlg, TRYXBaseDialog)
    static void Describe(TClassBuilder<TRYXWindowListDlg>&);

public:
    explicit TRYXWindowListDlg(const TInit& init);

    /// The text above the list; while it is blank, "Available &Windows:".
    const std::string& Description() const { return description_; }
    void SetDescription(const std::string& text) { description_ = text; }

    TRYXWLOptions Options() const { return options_; }
    void SetOptions(TRYXWLOptions options) { options_ = options; }

    /// The form picked in the last run that ended with OK; null before, from the start of each run, and once that
    /// form has gone.
    TForm* SelectedForm() const { return selectedForm_; }

    bool Execute() override { return ExecuteEnh(nullptr); }
    /// True when a form was picked, `OnShow` let it be shown, and it was. The box goes over `ownerForm`, or else where
    /// `RelatePos` says.
    bool ExecuteEnh(TForm* ownerForm);

    /// Asked for each form as the list is filled, before the options have their say.
    TRYXWLFormEvent OnList;
    /// Asked before the picked form is shown.
    TRYXWLFormEvent OnShow;

protected:
    /// The handlers of the OK button and the list.
    void okClick(TObject* sender);
    void lbClick(TObject* sender);
    void lbDblClick(TObject* sender);

private:
    /// Fills the list; false when a handler freed the dialog.
    bool FillList(const TForm& box);
    bool Offers(const TForm& form) const;

    std::string description_;
    TRYXWLOptions options_{TRYXWLOption::wlAddInVisible};
    TWeakPtr<TForm> selectedForm_;
    TWeakPtr<TButton> okButton_;
    TWeakPtr<TListBox> list_;
    /// The listed forms, item by item, while a run is open.
    std::vector<TWeakPtr<TForm>> listed_;
};

}  // namespace ryx
