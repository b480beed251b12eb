#include <ryx/platform/system/window_hook.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>

// A chain lives in its hooks and in two properties of the window. So when someone has subclassed the window above it,
// and it cannot be taken out, it can stay behind empty without holding any memory.

namespace ryx {
namespace {

constexpr const char* kNewestHook = "RYXNewestHook";
constexpr const char* kProcedureBelow = "RYXProcedureBelow";

/// A chain answers this message with the message's own number.
UINT ProbeMessage() {
    static const UINT message = RegisterWindowMessageA("RYXHookProbe");
    return message;
}

TWindowHook* NewestHook(HWND window) {
    return static_cast<TWindowHook*>(GetPropA(window, kNewestHook));
}

WNDPROC ProcedureBelow(HWND window) {
    return reinterpret_cast<WNDPROC>(GetPropA(window, kProcedureBelow));
}

bool IsOnTop(HWND window, WNDPROC chain) {
    return GetWindowLongPtrA(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(chain);
}

/// One who subclassed the window earlier and has put back what they found has cut the chain off. Only a message tells
/// that from one who sits above it.
bool IsInstalled(HWND window, WNDPROC chain) {
    if (!ProcedureBelow(window)) return false;
    return IsOnTop(window, chain) || SendMessageA(window, ProbeMessage(), 0, 0) == static_cast<LRESULT>(ProbeMessage());
}

void Install(HWND window, WNDPROC chain) {
    if (!SetPropA(window, kProcedureBelow, reinterpret_cast<HANDLE>(GetWindowLongPtrA(window, GWLP_WNDPROC)))) {
        throw EOutOfResources(SOutOfResources);
    }
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain));
}

/// Returns the procedure that was below the chain.
WNDPROC Uninstall(HWND window) {
    HANDLE below = RemovePropA(window, kProcedureBelow);
    if (below) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(below));
    return reinterpret_cast<WNDPROC>(below);
}

LRESULT Call(WNDPROC procedure, HWND window, const TMessage& message) {
    return CallWindowProcA(procedure ? procedure : DefWindowProcA, window, message.Msg, message.WParam, message.LParam);
}

}  // namespace

TWindowHook::TWindowHook(HWND window, TWndMethod handler, TComponent* receiver)
    : window_(window), handler_(std::move(handler)), receiver_(receiver) {
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
        throw EInvalidOperation("Only a window of this thread can be hooked");
    }
    if (!IsInstalled(window, ChainProc)) Install(window, ChainProc);
    older_ = NewestHook(window);
    if (older_) older_->newer_ = this;
    SetPropA(window, kNewestHook, this);
}

TWindowHook::~TWindowHook() {
    HWND window = window_;
    if (!window) return;
    Unlink();
    if (!NewestHook(window) && IsOnTop(window, ChainProc)) Uninstall(window);
}

void TWindowHook::CallNext(TMessage& message) const {
    if (window_) Deliver(window_, older_, message);
}

void TWindowHook::Unlink() {
    if (NewestHook(window_) == this) {
        if (older_) {
            SetPropA(window_, kNewestHook, older_);
        } else {
            RemovePropA(window_, kNewestHook);
        }
    }
    if (newer_) newer_->older_ = older_;
    if (older_) older_->newer_ = newer_;
    newer_ = older_ = nullptr;
    window_ = nullptr;
}

void TWindowHook::Deliver(HWND window, const TWindowHook* hook, TMessage& message) {
    while (hook && hook->receiver_ && hook->receiver_->IsFreed()) hook = hook->older_;
    if (!hook) {
        message.Result = Call(ProcedureBelow(window), window, message);
        return;
    }
    const TPin pin(hook->receiver_);
    Guarded(hook->receiver_, [&] { hook->handler_(message); });
}

LRESULT CALLBACK TWindowHook::ChainProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    if (msg == ProbeMessage()) return static_cast<LRESULT>(msg);

    TMessage message{msg, wParam, lParam};
    if (msg == WM_NCDESTROY) {
        while (TWindowHook* hook = NewestHook(window)) hook->Unlink();
        return Call(Uninstall(window), window, message);
    }
    Deliver(window, NewestHook(window), message);
    return message.Result;
}

}  // namespace ryx
