#pragma once

#include <ryx/platform/system/message.h>

namespace ryx {

class TComponent;

/// An invisible top-level window, for timers, notifications and broadcasts. It may be destroyed from its own handler.
class RYX_API THiddenWindow {
public:
    /// `handler` gets every message from now until the destructor starts, and gives those that it does not know to
    /// `DefaultHandler`. While it runs, `receiver` is pinned; what it throws is reported with `receiver` as the sender.
    /// Throws `EOutOfResources` when Windows has no window to give.
    explicit THiddenWindow(TWndMethod handler, TComponent* receiver = nullptr);
    ~THiddenWindow();

    THiddenWindow(const THiddenWindow&) = delete;
    THiddenWindow& operator=(const THiddenWindow&) = delete;

    HWND Handle() const { return handle_; }

    void DefaultHandler(TMessage& message) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;

    TWndMethod handler_;
    TComponent* receiver_;
    HWND handle_;
};

}  // namespace ryx
