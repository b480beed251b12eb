#include <ryx/platform/system/hidden_window.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/resource_stream.h>

namespace ryx {
namespace {

constexpr const char* kClassName = "RYXHiddenWindow";
constexpr int kSelfSlot = 0;

HWND OpenWindow(WNDPROC procedure) {
    WNDCLASSA type{};
    type.lpfnWndProc = procedure;
    type.cbWndExtra = sizeof(LONG_PTR);
    type.hInstance = LibraryModule();
    type.lpszClassName = kClassName;
    RegisterClassA(&type);  // fails harmlessly while another hidden window lives

    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  type.hInstance, nullptr);
    if (!window) throw EOutOfResources(SOutOfResources);
    return window;
}

}  // namespace

THiddenWindow::THiddenWindow(TWndMethod handler, TComponent* receiver)
    : handler_(std::move(handler)), receiver_(receiver), handle_(OpenWindow(WindowProc)) {
    SetWindowLongPtrA(handle_, kSelfSlot, reinterpret_cast<LONG_PTR>(this));
}

THiddenWindow::~THiddenWindow() {
    if (handle_) {
        SetWindowLongPtrA(handle_, kSelfSlot, 0);
        DestroyWindow(handle_);
    }
    UnregisterClassA(kClassName, LibraryModule());  // succeeds for the last one
}

void THiddenWindow::DefaultHandler(TMessage& message) const {
    message.Result = DefWindowProcA(handle_, message.Msg, message.WParam, message.LParam);
}

LRESULT CALLBACK THiddenWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<THiddenWindow*>(GetWindowLongPtrA(window, kSelfSlot));
    if (self && msg == WM_NCDESTROY) self->handle_ = nullptr;
    if (!self || !self->handle_ || (self->receiver_ && self->receiver_->IsFreed())) {
        return DefWindowProcA(window, msg, wParam, lParam);
    }

    TMessage message{msg, wParam, lParam};
    const TPin pin(self->receiver_);
    Guarded(self->receiver_, [&] { self->handler_(message); });
    return message.Result;
}

}  // namespace ryx
