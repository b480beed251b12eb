#include <ryx/forms/system/control_hook.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {

void TRYXHookComponent::Describe(TClassBuilder<TRYXHookComponent>& hook) {
    using T = TRYXHookComponent;
    hook.Publish("About");
    hook.Property("Control", &T::Control, &T::SetControl);
    hook.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
}

void TRYXHookComponent::SetControl(TWinControl* control) {
    if (control == control_.Get()) return;
    RestoreState();
    control_ = control;
    if (!control) return;
    control->FreeNotification(*this);
    if (control->HandleAllocated()) Init();
}

void TRYXHookComponent::SetEnabled(bool enabled) {
    if (!SetField(enabled_, enabled) || IsDesigning()) return;
    if (enabled) {
        Init();
    } else {
        RestoreState();
    }
}

void TRYXHookComponent::Init() {
    if (enabled_) NewWndProc();
}

void TRYXHookComponent::RestoreState() {
    RestoreWndProc();
}

void TRYXHookComponent::Loaded() {
    Inherited::Loaded();
    if (!IsDesigning()) Init();
}

void TRYXHookComponent::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == control_.Get()) SetControl(nullptr);
}

void TRYXHookComponent::BeforeDestruction() {
    RestoreWndProc();
    restoring_ = true;
    control_ = nullptr;
    Inherited::BeforeDestruction();
}

bool TRYXHookComponent::NewWndProc() {
    if (!control_ || hook_ || IsDesigning() || IsDestroying()) return false;
    restoring_ = false;
    try {
        hook_.emplace(control_->Handle(), TWndMethod(this, &TRYXHookComponent::Receive), this);
        return true;
    } catch (const Exception&) {
        // A control that cannot have a window is simply not hooked.
        hook_.reset();
        return false;
    }
}

void TRYXHookComponent::RestoreWndProc() {
    restoring_ = true;
    hook_.reset();
    restoring_ = false;
}

void TRYXHookComponent::Receive(TMessage& message) {
    if (restoring_) return;
    WndProc(message);
}

void TRYXHookComponent::WndProc(TMessage& message) {
    if (!hook_) return;
    hook_->CallNext(message);
    if (message.Msg != WM_DESTROY) return;
    // The control has had its own WM_DESTROY; a window made for it afresh is not hooked again.
    RestoreWndProc();
    if (IsDestroying()) {
        restoring_ = true;
    } else {
        control_ = nullptr;
    }
}

void TRYXFMDrop::Describe(TClassBuilder<TRYXFMDrop>& drop) {
    using T = TRYXFMDrop;
    drop.Property("CharCase", &T::CharCase, &T::SetCharCase).Default(TRYXCharCase::ccNormal);
    drop.Event("OnFMDragDrop", &T::OnFMDragDrop);
}

void TRYXFMDrop::Init() {
    Inherited::Init();
    if (Enabled() && HasControl() && !IsDesigning() && IsHooked()) DragAcceptFiles(Control()->Handle(), TRUE);
}

void TRYXFMDrop::RestoreState() {
    if (!IsDesigning() && !IsDestroying() && HasControl() && Control()->HandleAllocated()) {
        DragAcceptFiles(Control()->Handle(), FALSE);
    }
    Inherited::RestoreState();
}

void TRYXFMDrop::WndProc(TMessage& message) {
    if (message.Msg != WM_DROPFILES) return Inherited::WndProc(message);
    if (OnFMDragDrop) RYXFireFileDrop(reinterpret_cast<HDROP>(message.WParam), CharCase(), this, OnFMDragDrop);
    Inherited::WndProc(message);
    // The control takes drops because this component asked for them; a control frees none itself.
    RYXFinishFileDrop(message);
}

}  // namespace ryx
