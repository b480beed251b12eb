#include <ryx/platform/system/window_hook.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>

#include <map>
#include <mutex>
#include <utility>

// A chain lives in its hooks and in a small record for each hooked window, kept here rather than in the
// window's properties, which Wine reads through its server at each message. When someone has subclassed the window
// above it, and it cannot be taken out, the record stays behind empty until the window goes.

namespace ryx {
namespace {

struct TChainRecord {
    TWindowHook* Newest = nullptr;
    WNDPROC Below = nullptr;  ///< The procedure under the chain, while the chain is installed.
};

/// The chains of all hooked windows. A record is only read and written by its window's thread, and stays where it is
/// while others come and go; the lock guards the map itself, which every thread with hooked windows shares.
std::map<HWND, TChainRecord>& Records() {
    static std::map<HWND, TChainRecord> records;
    return records;
}

std::mutex& RecordsLock() {
    static std::mutex lock;
    return lock;
}

TChainRecord* RecordOf(HWND window) {
    const std::lock_guard guard(RecordsLock());
    const auto found = Records().find(window);
    return found == Records().end() ? nullptr : &found->second;
}

TChainRecord& MakeRecord(HWND window) {
    const std::lock_guard guard(RecordsLock());
    return Records()[window];
}

void DropRecord(HWND window) {
    const std::lock_guard guard(RecordsLock());
    Records().erase(window);
}

/// A chain answers this message with the message's own number.
UINT ProbeMessage() {
    static const UINT message = RegisterWindowMessageA("RYXHookProbe");
    return message;
}

TWindowHook* NewestHook(HWND window) {
    const TChainRecord* record = RecordOf(window);
    return record ? record->Newest : nullptr;
}

void SetNewestHook(HWND window, TWindowHook* hook) {
    if (hook) {
        MakeRecord(window).Newest = hook;
    } else if (TChainRecord* record = RecordOf(window)) {
        record->Newest = nullptr;
        if (!record->Below) DropRecord(window);
    }
}

WNDPROC ProcedureBelow(HWND window) {
    const TChainRecord* record = RecordOf(window);
    return record ? record->Below : nullptr;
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
    MakeRecord(window).Below = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain));
}

/// Returns the procedure that was below the chain.
WNDPROC Uninstall(HWND window) {
    TChainRecord* record = RecordOf(window);
    if (!record) return nullptr;
    const WNDPROC below = std::exchange(record->Below, nullptr);
    if (!record->Newest) DropRecord(window);
    if (below) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(below));
    return below;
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
    SetNewestHook(window, this);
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
    if (NewestHook(window_) == this) SetNewestHook(window_, older_);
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
