// How a form keeps track of the focus among its controls.

#include <ryx/platform/ui/form.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/screen.h>

#include <utility>

namespace ryx {

bool TForm::Active() const {
    const TWinControl* focused = FindOwningControl(GetFocus());
    return focused && focused->IsInside(*this);
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control == this) control = nullptr;
    if (control && !(control->IsInside(*this) && (control->CanFocus() || IsLoading()))) {
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    }
    if (SetField(activeControl_, control) && Active()) FocusActiveControl();
}

void TForm::FocusControl(TWinControl& control) {
    const TPin pin(this);
    const TPin pinControl(&control);
    if (&control != this) activeControl_ = &control;
    if (Showing()) FocusActiveControl();
}

void TForm::FocusActiveControl() {
    const bool toControl = activeControl_ && activeControl_->CanFocus() && activeControl_->Showing() && !IsDesigning();
    if (HWND window = toControl ? activeControl_->Handle() : ExistingHandle()) ::SetFocus(window);
}

/// False when the focus has moved on meanwhile.
bool TForm::FocusMovedTo(TWinControl& control) {
    if (IsDestroying()) return true;
    const TPin pin(this);
    if (TForm* child = &control == this ? ActiveMDIChild() : nullptr) {
        child->FocusActiveControl();
        if (!Focused()) return false;
    }
    if (&control != this) {
        if (!IsDesigning()) activeControl_ = &control;
    } else if (activeControl_) {
        // Windows hands the focus to the form when it is activated, or when the focused window goes.
        FocusActiveControl();
        if (!Focused()) return false;
        if (activeControl_ && activeControl_->CanFocus()) return true;
    }
    const unsigned move = ++focusMoves_;
    ActivateInFrame();
    BecomeActiveForm();
    if (move != focusMoves_ || !MoveEntered(control)) return false;
    Perform(CM_FOCUSCHANGED, 0, ToParam<TControl>(&control));
    return true;
}

void TForm::BecomeActiveForm() {
    TForm* previous = Screen().activeForm_;
    if (previous == this) return;
    Screen().activeForm_ = this;
    Screen().BringForward(*this);
    if (previous) previous->Perform(CM_DEACTIVATE);
    Perform(CM_ACTIVATE);
}

/// Exits the controls that do not hold `control`, innermost first, and enters those that do, outermost first.
bool TForm::MoveEntered(TWinControl& control) {
    const unsigned move = focusMoves_;
    const auto innermost = [this]() -> TWinControl* { return entered_ ? entered_.Get() : this; };
    while (entered_ && !control.IsInside(*entered_)) {
        TWinControl* left = entered_;
        entered_ = left->Parent() == this ? nullptr : left->Parent();
        TWinControl* const outerLeaving = std::exchange(leaving_, left);
        const TWeakPtr<TWinControl> outerRetaken = std::exchange(retaken_, nullptr);
        try {
            left->Perform(CM_EXIT);
        } catch (...) {
            leaving_ = outerLeaving;
            retaken_ = outerRetaken;
            RefuseLeaving(*left);
            throw;
        }
        leaving_ = outerLeaving;
        const TWeakPtr<TWinControl> retaken = std::exchange(retaken_, outerRetaken);
        if (retaken) {
            MoveEntered(*retaken);
            return false;
        }
        if (move != focusMoves_) return false;
    }
    while (innermost() != &control) {
        TWinControl* next = &control;
        while (next && next->Parent() != innermost()) next = next->Parent();
        if (!next) return false;
        if (next == leaving_) {
            retaken_ = &control;
            return false;
        }
        entered_ = next;
        next->Perform(CM_ENTER);
        if (move != focusMoves_) return false;
    }
    return true;
}

/// A control whose exit has raised keeps the focus, and is still the one entered; or one of its own controls does, when
/// its exit handed the focus there, as a group hands it to its chosen button.
void TForm::RefuseLeaving(TWinControl& control) {
    ++focusMoves_;
    TWinControl* keeper = &control;
    if (TWinControl* active = activeControl_;
        active && active->IsInside(control) && active->HandleAllocated() && GetFocus() == active->ExistingHandle()) {
        keeper = active;
    }
    entered_ = &control;
    activeControl_ = keeper;
    if (keeper->HandleAllocated() && GetFocus() != keeper->ExistingHandle()) ::SetFocus(keeper->ExistingHandle());
    // Those between were left on the way out; they are entered again, outermost first.
    const unsigned move = focusMoves_;
    while (entered_ != keeper && move == focusMoves_) {
        TWinControl* next = keeper;
        while (next->Parent() != entered_) next = next->Parent();
        entered_ = next;
        next->Perform(CM_ENTER);
    }
}

void TForm::ControlLeaving(const TWinControl& control) {
    if (entered_ && entered_->IsInside(control)) entered_ = control.Parent() == this ? nullptr : control.Parent();
    if (activeControl_ && activeControl_->IsInside(control)) SetActiveControl(nullptr);
}

bool TForm::MoveFocusByKey(WPARAM key) {
    if (GetKeyState(VK_MENU) < 0) return false;
    TWinControl* next = nullptr;
    if (key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
        next = FindNextControl(activeControl_, GetKeyState(VK_SHIFT) >= 0, true, false);
    } else if (key >= VK_LEFT && key <= VK_DOWN && activeControl_ && activeControl_->Parent()) {
        next = activeControl_->Parent()->FindNextControl(activeControl_, key == VK_RIGHT || key == VK_DOWN, true, true);
    }
    if (next) next->SetFocus();
    return next != nullptr;
}

}  // namespace ryx
