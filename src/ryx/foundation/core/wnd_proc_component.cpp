#include <ryx/foundation/core/wnd_proc_component.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>

namespace ryx {

void TRYXWndProcComponent::Describe(TClassBuilder<TRYXWndProcComponent>& component) {
    component.Declare("Enabled", &TRYXWndProcComponent::Enabled, &TRYXWndProcComponent::SetEnabled).Default(true);
    component.Declare("HandleApp", &TRYXWndProcComponent::HandleApp, &TRYXWndProcComponent::SetHandleApp)
        .Default(false);
}

TRYXWndProcComponent::TRYXWndProcComponent(const TInit& init) : TRYXComponent(init) {
    if (const TForm* form = GetOwnerForm()) ownerStyle_ = form->FormStyle();
}

void TRYXWndProcComponent::Loaded() {
    Inherited::Loaded();
    if (!IsDesigning()) Init();
}

void TRYXWndProcComponent::BeforeDestruction() {
    RestoreWndProc();
    Inherited::BeforeDestruction();
}

void TRYXWndProcComponent::SetEnabled(bool enabled) {
    if (!SetField(enabled_, enabled) || IsDesigning()) return;
    if (enabled) {
        Init();
    } else {
        RestoreState();
    }
}

void TRYXWndProcComponent::SetHandleApp(bool handle) {
    if (IsDesigning() || IsLoading()) handleApp_ = handle;
}

void TRYXWndProcComponent::Init() {
    if (enabled_) NewWndProc();
}

void TRYXWndProcComponent::SilentRemove() {
    RestoreWndProc();
    SetEnabled(false);
}

TForm* TRYXWndProcComponent::GetOwnerForm() const {
    return dynamic_cast<TForm*>(Owner());
}

HWND TRYXWndProcComponent::GetOwnerHandle() const {
    auto* owner = dynamic_cast<TWinControl*>(Owner());
    if (!owner) return nullptr;
    try {
        HWND window = owner->Handle();
        const TForm* form = GetOwnerForm();
        return form && ownerStyle_ == TFormStyle::fsMDIForm && !useFrame_ ? form->ClientHandle() : window;
    } catch (const Exception&) {
        return nullptr;
    }
}

bool TRYXWndProcComponent::ValidOwner() const {
    const auto* owner = dynamic_cast<const TWinControl*>(Owner());
    return owner && owner->HandleAllocated() && !IsLoading() && !IsDestroying();
}

bool TRYXWndProcComponent::NewWndProc() {
    if (hooked_ || IsDesigning()) return false;
    HWND window = GetOwnerHandle();
    if (!window) return false;
    try {
        if (!hook_ || hook_->Window() != window) {
            hook_.emplace(window, TWndMethod(this, &TRYXWndProcComponent::Receive), this);
        }
        if (handleApp_) {
            hookedApplication_ = &Application();
            hookedApplication_->HookMainWindow({this, &TRYXWndProcComponent::ReceiveForApplication});
        }
        hooked_ = true;
    } catch (const Exception&) {
        RestoreWndProc();
    }
    return hooked_;
}

void TRYXWndProcComponent::RestoreWndProc() {
    if (hookedApplication_) hookedApplication_->UnhookMainWindow({this, &TRYXWndProcComponent::ReceiveForApplication});
    hookedApplication_ = nullptr;
    hooked_ = false;
    windowDestroying_ = false;
    DropIdleHook();
}

void TRYXWndProcComponent::DropIdleHook() {
    if (!hooked_ && messagesUnderWay_ == 0) hook_.reset();
}

void TRYXWndProcComponent::Receive(TMessage& message) {
    ++messagesUnderWay_;
    const TFinally arrive([this] {
        --messagesUnderWay_;
        DropIdleHook();
    });
    if (hooked_ && !windowDestroying_) {
        WndProc(message);
    } else {
        hook_->CallNext(message);
    }
}

void TRYXWndProcComponent::WndProc(TMessage& message) {
    if (message.Msg == WM_DESTROY && hooked_) {
        windowDestroying_ = true;
        if (ownerStyle_ == TFormStyle::fsMDIChild) RestoreWndProc();
    }
    if (hook_) hook_->CallNext(message);
}

void TRYXWndProcComponent::ReceiveForApplication(TMessage& message, bool& handled) {
    const TPin pin(this);
    handled = AppWndProc(message);
}

bool TRYXWndProcComponent::AppWndProc(TMessage&) {
    return true;
}

}  // namespace ryx
