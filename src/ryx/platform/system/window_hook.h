#pragma once

#include <ryx/platform/system/message.h>

namespace ryx {

class TComponent;

/// Sees the messages of a window of this thread before its window procedure does.
///
/// The hooks of one window form a chain, newest first. Any of them may be destroyed at any time, even from its own
/// handler, and may outlive the window. Code that replaces the window procedure by itself can come before or after.
class RYX_API TWindowHook {
public:
    /// `handler` gets every message but `WM_NCDESTROY`, and passes on those that it does not swallow with `CallNext`.
    /// While it runs, `receiver` is pinned; what it throws is reported with `receiver` as the sender. Throws
    /// `EInvalidOperation` unless `window` is a window of this thread.
    TWindowHook(HWND window, TWndMethod handler, TComponent* receiver = nullptr);
    ~TWindowHook();

    TWindowHook(const TWindowHook&) = delete;
    TWindowHook& operator=(const TWindowHook&) = delete;

    /// Null once the window has been destroyed.
    HWND Window() const { return window_; }

    /// Gives the message to the next older hook or, after the last, to the window. This hook may be gone afterwards.
    void CallNext(TMessage& message) const;

private:
    static LRESULT CALLBACK ChainProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    static void Deliver(HWND window, const TWindowHook* hook, TMessage& message);
    void Unlink();

    HWND window_;
    TWndMethod handler_;
    TComponent* receiver_;
    TWindowHook* newer_ = nullptr;
    TWindowHook* older_ = nullptr;
};

}  // namespace ryx
