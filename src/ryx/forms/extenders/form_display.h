#pragma once

#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/platform/ui/form.h>

#include <string>
#include <vector>

namespace ryx {

/// Where the active form of the list sits in a form display; the first nine as the `TRYXAlignment` of that name.
RYX_ENUM(TRYXFormDisplayPosition, fdpTopLeft, fdpTopCenter, fdpTopRight, fdpCenterLeft, fdpCenter, fdpCenterRight,
         fdpBottomLeft, fdpBottomCenter, fdpBottomRight, fdpClient);

/// Setting `cancel` keeps the form that is shown. `newForm` is null when none is to be shown.
using TRYXFormDisplayChangeEvent = TEvent<void(TObject* sender, TForm* newForm, bool& cancel)>;

/// A panel that shows whole forms inside itself, as pages of separately designed forms. It has two ways, which do not
/// meet: one executed form (`Execute`, `Form`, `FormName`), which it frees when another is executed or it is unloaded;
/// and a list of forms (`AddForm`, `ActiveForm`, `SelectNextForm`), which it does not own, and of which one at a time
/// shows at `Position`. A form of the list that is freed leaves a gap that the walks pass over.
///
/// A form that the display becomes the parent of gets a new window, which the hooks of its extenders do not follow:
/// hook them again once the form is in the display (`SilentRemove`, then `SetEnabled(true)`).
class RYX_API TRYXFormDisplay : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXFormDisplay, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXFormDisplay>&);

public:
    explicit TRYXFormDisplay(const TInit& init);

    /// The executed form, or null. Setting it executes it.
    TForm* Form() const { return form_; }
    void SetExecutedForm(TForm* form) { Execute(form); }

    /// The name of the executed form, empty once that form was freed elsewhere. Set in code, it executes the first form
    /// of the screen of that name, or with an empty name unloads the executed one; a name that no form has changes
    /// nothing.
    std::string FormName() const { return executed_ && !form_ ? std::string() : formName_; }
    void SetFormName(const std::string& name);

    /// Shows `form` in the display in place of the executed one, which is freed. False when it is the executed form
    /// already, the form that holds the display, or the display is going. Raises an exception for none.
    bool Execute(TForm* form);
    /// Executes a new form of that class, which the display owns; null when it did not show.
    TForm* ExecuteEnh(const TClass& formClass);
    /// Lets the executed form go without freeing it.
    void Hide();
    /// Frees the executed form.
    void UnLoad();

    /// The forms of the list; a freed one is null.
    int Count() const { return static_cast<int>(forms_.size()); }
    /// Null for an index outside the list.
    TForm* GetForms(int index) const;
    int GetFormIndex(const TForm* form) const;

    /// Adds a form, without a frame, and shows it with `show`. A form may be in the list twice. Returns its index.
    int AddForm(TForm& form, bool show);
    /// Adds a new form of that class, which the display owns.
    TForm& AddFormClass(const TClass& formClass, bool show);
    /// Takes a form out of the list, and frees it with `freeIt`. Null takes out the gaps that freed forms left.
    void RemoveForm(TForm* form, bool freeIt);
    /// Moves a form to another place in the list; the form at the active index then shows.
    void MoveForm(TForm* form, int index);
    /// Hides the form if it is the active one.
    void HideForm(TForm* form);
    /// The form next to `form` in the list, forwards or backwards, or null at the end.
    TForm* FindNextForm(TForm* form, bool goForward) const;
    void SelectNextForm(bool goForward);

    /// -1 when no form of the list shows. An index outside -1 to `Count` - 1 is ignored.
    int ActiveFormIndex() const { return activeFormIndex_; }
    void SetActiveFormIndex(int index);
    TForm* ActiveForm() const { return GetForms(activeFormIndex_); }
    /// Ignores a form that is not in the list.
    void SetActiveForm(TForm* form);

    TRYXFormDisplayPosition Position() const { return position_; }
    void SetPosition(TRYXFormDisplayPosition position);

    /// Whether hidden forms give up their windows.
    bool SaveResources() const { return saveResources_; }
    void SetSaveResources(bool save) { saveResources_ = save; }

    /// Whether the forms keep their own parent, and only their windows move into the display.
    bool UseResForms() const { return useResForms_; }
    void SetUseResForms(bool use) { useResForms_ = use; }

    void GetChange(TObject* sender) override;

    TRYXFormDisplayChangeEvent OnChanging;
    TNotifyEvent OnChange;

protected:
    void AlignControls(TControl* control, TRect& rect) override;
    void Resize() override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    bool Holds(const TForm& form) const;
    void Embed(TForm& form);
    void HideActiveForm();
    void RemoveGaps();
    void PlaceActiveForm();
    void FitForms();
    void LetGo(TForm& form);
    void Forget();

    std::vector<TWeakPtr<TForm>> forms_;
    TWeakPtr<TForm> form_;
    std::string formName_;
    /// Whether `formName_` is the name of a form that was executed, rather than one read from a form file.
    bool executed_ = false;
    int activeFormIndex_ = -1;
    TRYXFormDisplayPosition position_ = TRYXFormDisplayPosition::fdpClient;
    bool saveResources_ = false;
    bool useResForms_ = false;
};

}  // namespace ryx
