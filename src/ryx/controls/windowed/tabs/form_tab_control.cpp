/*
 * Keeps a list of forms in step with the tabs, entry for entry, and shows at most one of them as a
 * child window. Switching runs through `SetActiveFormIndex`, which asks `OnChanging`, hides the
 * old form, shows the new one and fires `OnChange`. A tab picked by the user arrives in `Change`,
 * which passes it on and puts the tab back if the switch was refused. `activeIndex_` is the
 * authority on what is shown; the tab selection is made to follow it.
 */
#include <ryx/controls/windowed/tabs/form_tab_control.h>

#include <ryx/foundation/base/window_handle.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/control_messages.h>

#include <algorithm>
#include <exception>

namespace ryx {
namespace {

/// The window styles of a form while it is shown as a page.
constexpr LONG kPageStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

void TRYXFormTabControl::Describe(TClassBuilder<TRYXFormTabControl>& tabs) {
    using T = TRYXFormTabControl;
    tabs.Property("SaveResources", &T::SaveResources, &T::SetSaveResources).Default(false);
    tabs.Event("OnChanging", &T::OnChanging);
    DeclareAbout(tabs);
    tabs.Publish("About");
    tabs.Publish("Align", "DragCursor", "DragMode", "Enabled", "Font", "HotTrack", "MultiLine", "ParentFont",
                 "ParentShowHint", "PopupMenu", "ScrollOpposite", "ShowHint", "TabHeight", "TabOrder", "TabPosition");
    tabs.Publish("TabStop").Default(true);
    tabs.Publish("TabWidth", "Visible", "OnChange", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                 "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TRYXFormTabControl::TRYXFormTabControl(const TInit& init) : TCustomTabControl(init) {}

TForm* TRYXFormTabControl::GetForms(int index) const {
    // `CheckIndex` is called here for the exception it raises; an index past the end gives null
    // instead.
    if (index < 0) CheckIndex(index, forms_.size());
    return index < Count() ? forms_[static_cast<std::size_t>(index)] : nullptr;
}

// A form that was added twice is found at its first entry.
int TRYXFormTabControl::GetFormIndex(const TForm* form) const {
    const auto found = std::ranges::find(forms_, form);
    return found == forms_.end() ? -1 : static_cast<int>(found - forms_.begin());
}

void TRYXFormTabControl::SetActiveForm(TForm* form) {
    const int index = GetFormIndex(form);
    if (index >= 0) SetActiveFormIndex(index);
}

void TRYXFormTabControl::SetActiveFormIndex(int index) {
    if (index < -1 || index >= Count() || index == activeIndex_) return;
    bool cancel = false;
    // A false result from `Fire` ends the switch just as a veto does, before anything has changed.
    if (!Fire(OnChanging, this, index < 0 ? nullptr : forms_[static_cast<std::size_t>(index)], cancel) || cancel) {
        return;
    }
    // The handler may have taken forms out.
    if (index >= Count()) return;
    if (TForm* active = ActiveForm()) HideForm(*active);
    // Set after `HideForm`, which resets it to -1, and before `SetTabIndex`, so that a `Change`
    // caused by the new tab finds both equal and returns.
    activeIndex_ = index;
    SetTabIndex(index);
    // With -1 the old form is hidden and no tab is selected; `OnChange` is not fired.
    if (index < 0) return;
    ShowActive();
    Fire(OnChange, this);
}

// Needs a valid `activeIndex_`. The pin lets `IsFreed` still be asked after handlers have run that
// may free the form.
void TRYXFormTabControl::ShowActive() {
    TForm& form = *forms_[static_cast<std::size_t>(activeIndex_)];
    const TPin pin(&form);
    // The form shows, and takes the focus, even when making it a page fails.
    std::exception_ptr failure;
    try {
        // Asking for the handle makes the window again if it was given back. A new window has its
        // own styles, so the page styles are set at each showing, with `WS_CHILD` in place before
        // `SetParent`, as Windows expects.
        HWND window = form.Handle();
        SetWindowLongA(window, GWL_STYLE, kPageStyle);
        SetWindowLongA(window, GWL_EXSTYLE, 0);
        ::SetParent(window, Handle());
        form.SetAlign(TAlign::alClient);
        form.BringToFront();
    } catch (...) {
        failure = std::current_exception();
    }
    form.SetVisible(true);
    // The focus moves only when the control is really on screen, and goes to the form's active
    // control before the form itself.
    if (HandleAllocated() && IsWindowVisible(ExistingHandle()) && !IsLoading() && !form.IsFreed()) {
        if (TWinControl* control = form.ActiveControl(); control && control->CanFocus()) {
            control->SetFocus();
        } else if (form.CanFocus()) {
            form.SetFocus();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

// Leaves the tab selection alone; `RemoveForm` and `MoveForm` settle it with `SetTabIndex` at
// their end.
void TRYXFormTabControl::HideForm(TForm& form) {
    if (&form != ActiveForm()) return;
    form.SetAlign(TAlign::alNone);
    form.SetVisible(false);
    if (saveResources_) RYXFreeResources(&form);
    activeIndex_ = -1;
}

int TRYXFormTabControl::AddForm(TForm& form, bool activate) {
    forms_.push_back(&form);
    // So that a form which is freed elsewhere leaves its tab.
    form.FreeNotification(*this);
    form.SetParent(this);
    form.SetVisible(false);
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBorderIcons({});
    form.SetPosition(TPosition::poDefault);
    Tabs().Add(form.Caption());
    const int index = Count() - 1;
    // A veto in `OnChanging` keeps the form from being shown, but it stays listed and its index is
    // still returned.
    if (activate) {
        SetActiveFormIndex(index);
    } else if (saveResources_) {
        RYXFreeResources(&form);
    }
    return index;
}

int TRYXFormTabControl::AddFormClass(const TClass& formClass, bool activate) {
    // A class that is no form makes the cast throw `std::bad_cast`.
    auto& form = dynamic_cast<TForm&>(Make(formClass));
    return AddForm(form, activate);
}

void TRYXFormTabControl::DeleteEntry(int index) {
    // The tabs come first: their change may select a tab, and that looks at the forms.
    Tabs().Delete(index);
    forms_.erase(forms_.begin() + index);
    // With entry 3 shown, deleting entry 1 makes it entry 2. The shown entry itself is not handled
    // here, so callers set `activeIndex_` to -1 before they delete it.
    if (activeIndex_ > index) --activeIndex_;
}

void TRYXFormTabControl::RemoveForm(TForm& form, bool freeForm) {
    const int index = GetFormIndex(&form);
    if (index < 0) return;
    const TPin pin(&form);
    HideForm(form);
    DeleteEntry(index);
    // Of three forms, taking out number 2 gives min(2, 1) and shows number 1. When the last form
    // goes, the result is -1 and nothing is shown.
    SetActiveFormIndex(std::min(index, Count() - 1));
    SetTabIndex(activeIndex_);
    // The entry is gone by now, so the notification that the freeing sends finds no first entry
    // left to remove unless the form was added twice.
    if (freeForm && !form.IsFreed()) form.Free();
}

void TRYXFormTabControl::MoveForm(TForm& form, int newIndex) {
    const int index = GetFormIndex(&form);
    if (index < 0) return;
    // Checked before the lists are touched, so a bad index raises with everything in its old
    // place.
    const std::size_t target = CheckIndex(newIndex, forms_.size());
    const int remembered = activeIndex_;
    // Hiding resets `activeIndex_` to -1; without that, the call below would see the remembered
    // index as already active. Example: in A, B, C with A shown, moving A to 2 gives B, C, A, and
    // index 0 now shows B.
    if (TForm* active = ActiveForm()) HideForm(*active);
    forms_.erase(forms_.begin() + index);
    forms_.insert(forms_.begin() + static_cast<std::ptrdiff_t>(target), &form);
    Tabs().Move(index, newIndex);
    SetActiveFormIndex(remembered);
    SetTabIndex(activeIndex_);
}

TForm* TRYXFormTabControl::FindNextForm(TForm* form, bool forward) const {
    const int index = GetFormIndex(form);
    if (!form || index < 0) return nullptr;
    const int next = forward ? index + 1 : index - 1;
    return next >= 0 && next < Count() ? forms_[static_cast<std::size_t>(next)] : nullptr;
}

void TRYXFormTabControl::SelectNextForm(bool forward) {
    // With no form shown there is no neighbour either, and nothing happens.
    if (TForm* next = FindNextForm(ActiveForm(), forward)) SetActiveForm(next);
}

// The tab has already moved when this runs, since `CanChange` lets it through; the question to
// `OnChanging` comes only now.
void TRYXFormTabControl::Change() {
    if (TabIndex() == activeIndex_) return;
    SetActiveFormIndex(TabIndex());
    if (TabIndex() != activeIndex_) SetTabIndex(activeIndex_);
}

void TRYXFormTabControl::Dispatch(TMessage& message) {
    // A negative key state means the key is down. The key counts as handled even at the first or
    // last form, where no step follows.
    if (message.Msg == CM_DIALOGKEY && message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        SelectNextForm(GetKeyState(VK_SHIFT) >= 0);
        message.Result = 1;
        return;
    }
    Inherited::Dispatch(message);
}

void TRYXFormTabControl::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    const auto* form = dynamic_cast<const TForm*>(component);
    // Null, for a component that is no form, is not found either, because `AddForm` takes
    // references and the list holds no null.
    if (GetFormIndex(form) < 0) return;
    // The form is on its way out: it is neither hidden nor freed here. A form that was added twice has two entries.
    int shownAt = -1;
    // The search starts afresh after each deletion. With X, A, X and entry 2 shown, deleting entry
    // 0 moves the shown one to 1, where the next round finds it, so `shownAt` fits the shortened
    // list.
    for (int index = GetFormIndex(form); index >= 0; index = GetFormIndex(form)) {
        if (index == activeIndex_) {
            shownAt = index;
            activeIndex_ = -1;
        }
        DeleteEntry(index);
    }
    if (shownAt >= 0 && !IsDestroying()) SetActiveFormIndex(std::min(shownAt, Count() - 1));
    SetTabIndex(activeIndex_);
}

}  // namespace ryx
