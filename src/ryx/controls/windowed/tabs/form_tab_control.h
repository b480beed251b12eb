#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/tab_control.h>

#include <vector>

namespace ryx {

/// Asked before `newForm` is shown; null when no form is to be shown. Setting `cancel` keeps the form that is shown.
using TRYXFormDisplayChangeEvent = TEvent<void(TObject* sender, TForm* newForm, bool& cancel)>;

/// A tab control whose tabs stand for whole forms. Each added form becomes a borderless child window that fills the
/// control while its tab is selected; the tab reads the form's caption as it was when the form was added. Ctrl+Tab and
/// Ctrl+Shift+Tab step through the forms, without wrapping round. A form that is freed elsewhere leaves its tab.
class RYX_API TRYXFormTabControl : public TCustomTabControl, public TRYXAbout {
    RYX_CLASS(TRYXFormTabControl, TCustomTabControl)
    static void Describe(TClassBuilder<TRYXFormTabControl>&);

public:
    explicit TRYXFormTabControl(const TInit& init);

    /// Whether a form that is not shown gives its window back, to be made again when it is shown.
    bool SaveResources() const { return saveResources_; }
    void SetSaveResources(bool save) { saveResources_ = save; }

    /// Adds `form` at the end and returns its index. With `activate` it is shown as well.
    int AddForm(TForm& form, bool activate);
    /// Makes a form of `formClass`, owned by the control, and adds it.
    int AddFormClass(const TClass& formClass, bool activate);
    /// Takes `form` out, and shows the form that then stands at its place, or the last. With `freeForm` it is freed.
    void RemoveForm(TForm& form, bool freeForm);
    /// Moves `form` to `newIndex`; the form that then stands where the shown one stood is shown.
    void MoveForm(TForm& form, int newIndex);
    /// Hides `form`, when it is the one shown.
    void HideForm(TForm& form);

    /// The form after or before `form`; null when there is none or `form` is not listed.
    TForm* FindNextForm(TForm* form, bool forward) const;
    void SelectNextForm(bool forward);

    /// Null while none is shown. Setting a form that is not listed does nothing.
    TForm* ActiveForm() const { return activeIndex_ < 0 ? nullptr : GetForms(activeIndex_); }
    void SetActiveForm(TForm* form);

    /// -1 while none is shown. An index outside -1 to `Count` - 1 changes nothing.
    int ActiveFormIndex() const { return activeIndex_; }
    void SetActiveFormIndex(int index);

    int Count() const { return static_cast<int>(forms_.size()); }
    /// Null at or past the end; a negative index raises `EListError`.
    TForm* GetForms(int index) const;
    int GetFormIndex(const TForm* form) const;

    TRYXFormDisplayChangeEvent OnChanging;

protected:
    bool CanChange() override { return true; }
    void Change() override;
    void Dispatch(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    /// Deletes entry `index` and its tab.
    void DeleteEntry(int index);
    /// Shows the form at the active index as the control's child window.
    void ShowActive();

    bool saveResources_ = false;
    std::vector<TForm*> forms_;  ///< Not owned; each has been asked for a free notification.
    int activeIndex_ = -1;
};

}  // namespace ryx
