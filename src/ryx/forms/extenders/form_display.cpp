#include <ryx/forms/extenders/form_display.h>

#include <ryx/foundation/base/window_handle.h>
#include <ryx/foundation/drawing/alignment.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/screen.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXFormDisplayPosition;

/// The style of a form that shows inside the display.
constexpr LONG kEmbeddedStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

TRYXAlignment AlignmentOf(TRYXFormDisplayPosition position) {
    return static_cast<TRYXAlignment>(static_cast<int>(position));
}

void FocusIfItCan(TWinControl& control) {
    if (control.CanFocus()) control.SetFocus();
}

}  // namespace

void TRYXFormDisplay::Describe(TClassBuilder<TRYXFormDisplay>& display) {
    using T = TRYXFormDisplay;
    display.Publish("About", "Align", "Bevel", "Color", "Ctl3D", "DragCursor", "DragMode", "Enabled", "Font",
                    "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    display.Publish("TabStop").Default(false);
    display.Publish("Visible");
    display.Property("FormName", &T::FormName, &T::SetFormName);
    display.Property("Position", &T::Position, &T::SetPosition).Default(fdpClient);
    display.Property("SaveResources", &T::SaveResources, &T::SetSaveResources).Default(false);
    display.Property("UseResForms", &T::UseResForms, &T::SetUseResForms).Default(false);
    display.Event("OnChanging", &T::OnChanging);
    display.Event("OnChange", &T::OnChange);
    PublishPanelEvents(display);
}

TRYXFormDisplay::TRYXFormDisplay(const TInit& init) : TRYXCustomBevelPanel(init) {
    Bevel().SetMode(TRYXBevelMode::bmWindows);
    SetTabStop(false);
}

void TRYXFormDisplay::BeforeDestruction() {
    // The forms that others own stay theirs, without a window inside this one.
    for (TForm* form : {form_.Get()}) {
        if (form && form->Owner() != this) LetGo(*form);
    }
    for (const TWeakPtr<TForm>& form : forms_) {
        if (form && form->Owner() != this) LetGo(*form);
    }
    Inherited::BeforeDestruction();
}

void TRYXFormDisplay::LetGo(TForm& form) {
    form.Hide();
    form.SetAlign(TAlign::alNone);
    if (form.Parent() == this) form.SetParent(nullptr);
    RYXFreeResources(&form);
}

bool TRYXFormDisplay::Holds(const TForm& form) const {
    // The form that the display sits on, directly or through the windows of shown forms, cannot go inside it.
    HWND mine = ExistingHandle();
    HWND theirs = form.ExistingHandle();
    return IsInside(form) || (mine && theirs && IsChild(theirs, mine));
}

void TRYXFormDisplay::Embed(TForm& form) {
    HWND window = form.Handle();
    SetWindowLongA(window, GWL_STYLE, kEmbeddedStyle);
    SetWindowLongA(window, GWL_EXSTYLE, 0);
    ::SetParent(window, Handle());
}

// The executed form.

bool TRYXFormDisplay::Execute(TForm* form) {
    if (!form) throw Exception("TRYXFormDisplay: Form not instanced!");
    if (form == form_.Get() || Holds(*form)) return false;
    UnLoad();
    if (IsDestroying()) return false;
    const TFinally show([form] {
        form->Show();
        FocusIfItCan(*form);
    });
    form->Hide();
    if (!useResForms_) form->SetParent(this);
    form->SetIsControl(true);
    Embed(*form);
    form->SetBoundsRect(BeveledRect());
    form->BringToFront();
    form_ = form;
    formName_ = form->Name();
    executed_ = true;
    return true;
}

TForm* TRYXFormDisplay::ExecuteEnh(const TClass& formClass) {
    auto* form = dynamic_cast<TForm*>(&Make(formClass));
    if (!form) return nullptr;
    return Execute(form) ? form : nullptr;
}

void TRYXFormDisplay::Hide() {
    TForm* form = form_;
    if (!form) return;
    form->SetAlign(TAlign::alNone);
    form->Hide();
    if (saveResources_) RYXFreeResources(form);
    Forget();
}

void TRYXFormDisplay::UnLoad() {
    TForm* form = form_;
    if (!form) return;
    Forget();
    form->Free();
}

void TRYXFormDisplay::Forget() {
    form_ = nullptr;
    formName_.clear();
    executed_ = false;
}

void TRYXFormDisplay::SetFormName(const std::string& name) {
    if (name == FormName()) return;
    if (IsLoading() || IsDesigning()) {
        formName_ = name;
        executed_ = false;
        return;
    }
    if (name.empty()) return UnLoad();
    const std::vector<TForm*>& forms = Screen().Forms();
    const auto found = std::ranges::find_if(forms, [&name](const TForm* form) { return form->Name() == name; });
    if (found != forms.end()) Execute(*found);
}

// The list.

TForm* TRYXFormDisplay::GetForms(int index) const {
    return index >= 0 && index < Count() ? forms_[index].Get() : nullptr;
}

int TRYXFormDisplay::GetFormIndex(const TForm* form) const {
    if (!form) return -1;
    const auto found = std::ranges::find_if(forms_, [form](const TWeakPtr<TForm>& each) { return each == form; });
    return found == forms_.end() ? -1 : static_cast<int>(found - forms_.begin());
}

int TRYXFormDisplay::AddForm(TForm& form, bool show) {
    forms_.emplace_back(&form);
    const int index = Count() - 1;
    if (!useResForms_) form.SetParent(this);
    form.Hide();
    form.SetIsControl(true);
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBorderIcons({});
    form.SetPosition(TPosition::poDefault);
    form.SetTabStop(false);
    if (show) {
        SetActiveFormIndex(index);
    } else if (saveResources_) {
        RYXFreeResources(&form);
    }
    return index;
}

TForm& TRYXFormDisplay::AddFormClass(const TClass& formClass, bool show) {
    auto& form = dynamic_cast<TForm&>(Make(formClass));
    AddForm(form, show);
    return form;
}

void TRYXFormDisplay::HideForm(TForm* form) {
    if (form && GetFormIndex(form) == activeFormIndex_) HideActiveForm();
}

void TRYXFormDisplay::HideActiveForm() {
    // By its place, not its first place: a form may be in the list twice. A freed one left a gap to step off.
    if (TForm* form = ActiveForm()) {
        form->SetAlign(TAlign::alNone);
        form->Hide();
        if (saveResources_) RYXFreeResources(form);
    }
    activeFormIndex_ = -1;
}

void TRYXFormDisplay::PlaceActiveForm() {
    TForm* form = ActiveForm();
    if (!form) return;
    if (position_ == fdpClient && !useResForms_) {
        form->SetAlign(TAlign::alClient);
        return;
    }
    // A form that keeps its own parent would be aligned to that parent: it is fitted into the display by hand.
    form->SetAlign(TAlign::alNone);
    if (position_ == fdpClient) return form->SetBoundsRect(BeveledRect());
    form->SetBoundsRect(RYXAlignRect(AlignmentOf(position_), form->ClientRect(), BeveledRect()));
}

void TRYXFormDisplay::SetActiveFormIndex(int index) {
    if (activeFormIndex_ >= 0 && !ActiveForm()) activeFormIndex_ = -1;
    if (index == activeFormIndex_ || index < -1 || index >= Count()) return;
    if (OnChanging) {
        bool cancel = false;
        if (!Fire(OnChanging, this, GetForms(index), cancel) || cancel) return;
    }
    HideActiveForm();
    activeFormIndex_ = index;
    TForm* form = ActiveForm();
    if (!form) return;
    Embed(*form);
    PlaceActiveForm();
    form->BringToFront();
    form->Show();
    FocusIfItCan(*form);
    Fire(OnChange, this);
}

void TRYXFormDisplay::SetActiveForm(TForm* form) {
    const int index = GetFormIndex(form);
    if (index >= 0) SetActiveFormIndex(index);
}

TForm* TRYXFormDisplay::FindNextForm(TForm* form, bool goForward) const {
    const int start = GetFormIndex(form);
    if (start < 0) return nullptr;
    const int step = goForward ? 1 : -1;
    for (int index = start + step; index >= 0 && index < Count(); index += step) {
        if (TForm* next = GetForms(index)) return next;
    }
    return nullptr;
}

void TRYXFormDisplay::SelectNextForm(bool goForward) {
    SetActiveForm(FindNextForm(ActiveForm(), goForward));
}

void TRYXFormDisplay::MoveForm(TForm* form, int index) {
    const int from = GetFormIndex(form);
    if (from < 0) return;
    const int active = activeFormIndex_;
    if (active >= 0) HideActiveForm();
    TWeakPtr<TForm> moved = forms_[from];
    forms_.erase(forms_.begin() + from);
    forms_.insert(forms_.begin() + std::clamp(index, 0, Count()), moved);
    SetActiveFormIndex(active);
}

void TRYXFormDisplay::RemoveForm(TForm* form, bool freeIt) {
    if (!form) return RemoveGaps();
    const int index = GetFormIndex(form);
    if (index < 0) return;
    if (index == activeFormIndex_) HideForm(form);
    forms_.erase(forms_.begin() + index);
    // The active form keeps its place in the list.
    if (index < activeFormIndex_) --activeFormIndex_;
    if (freeIt) form->Free();
}

void TRYXFormDisplay::RemoveGaps() {
    const auto gap = [](const TWeakPtr<TForm>& form) { return !form; };
    if (activeFormIndex_ >= 0 && !ActiveForm()) activeFormIndex_ = -1;
    // The active form keeps its place in the list.
    if (activeFormIndex_ > 0) {
        activeFormIndex_ -= static_cast<int>(std::count_if(forms_.begin(), forms_.begin() + activeFormIndex_, gap));
    }
    std::erase_if(forms_, gap);
}

void TRYXFormDisplay::SetPosition(TRYXFormDisplayPosition position) {
    if (!SetField(position_, position)) return;
    if (TForm* form = ActiveForm()) {
        form->SetAlign(position_ == fdpClient && !useResForms_ ? TAlign::alClient : TAlign::alNone);
        Realign();
    }
}

// Keeping the forms in place.

void TRYXFormDisplay::FitForms() {
    if (IsDesigning()) return;
    if (ActiveForm()) {
        Realign();
    } else if (TForm* form = form_) {
        form->SetBoundsRect(BeveledRect());
    }
}

void TRYXFormDisplay::AlignControls(TControl* control, TRect& rect) {
    Inherited::AlignControls(control, rect);
    if (!IsDesigning() && (position_ != fdpClient || useResForms_)) PlaceActiveForm();
}

void TRYXFormDisplay::Resize() {
    Inherited::Resize();
    FitForms();
}

void TRYXFormDisplay::GetChange(TObject* sender) {
    Inherited::GetChange(sender);
    if (!IsLoading()) FitForms();
}

void TRYXFormDisplay::Dispatch(TMessage& message) {
    Inherited::Dispatch(message);
    if (message.Msg != WM_SETFOCUS || !TabStop()) return;
    TForm* form = ActiveForm();
    if (form && form->ActiveControl()) FocusIfItCan(*form);
}

}  // namespace ryx
