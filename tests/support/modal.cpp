/*
 * Deals with modal windows by timer, because the call that opens one doesn't return to the test
 * until it closes, while its message loop still runs timer callbacks. A callback looks for a
 * window of this thread that takes input and wasn't visible when the object was made. Answers
 * queue up, and the oldest takes one window and retires; closers stack up, and the newest acts at
 * each tick until it is destroyed.
 */
#include "support/modal.h"

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/form.h>

#include "support/pump.h"
#include "support/runner/timers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace ryx::test {
namespace {

constexpr UINT kPollInterval = 10;
constexpr int kMessageBoxText = 0xFFFF;
constexpr ULONG_PTR kMenuClass = 0x8000;

std::vector<TModalAnswer*> waiting;

// Erasing alone would keep the vector's memory, a block that outlives the test and could look like
// a leak to the runner.
void StopWaiting(TModalAnswer* answer) {
    std::erase(waiting, answer);
    waiting.shrink_to_fit();
}

std::vector<HWND> VisibleWindows() {
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) -> BOOL {
        if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// An open popup menu doesn't become the active window, so it is known by its class.
bool TakesInput(HWND window) {
    return window == GetActiveWindow() || GetClassLongPtrA(window, GCW_ATOM) == kMenuClass;
}

std::string TextOf(HWND window) {
    std::array<char, 4096> text{};
    if (window) GetWindowTextA(window, text.data(), text.size());
    return text.data();
}

void PressButton(HWND window, int button) {
    if (auto* form = dynamic_cast<TForm*>(FindControl(window))) {
        form->SetModalResult(button);
    } else {
        SendMessageA(window, WM_COMMAND, button, 0);
    }
}

}  // namespace

TModalAnswer::TModalAnswer(int button) : TModalAnswer([button](HWND window) { PressButton(window, button); }) {}

TModalAnswer::TModalAnswer(std::function<void(HWND)> action)
    : action_(std::move(action)), earlierWindows_(VisibleWindows()), timer_(SetPrivateTimer(kPollInterval, Poll)) {
    waiting.push_back(this);
}

// A timer of 0 means that Answer has run.
TModalAnswer::~TModalAnswer() {
    if (!timer_) return;
    KillTimer(nullptr, timer_);
    StopWaiting(this);
    ADD_FAILURE() << "No modal window opened";
}

void TModalAnswer::Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (waiting.empty()) return;
    TModalAnswer& next = *waiting.front();
    for (const HWND window : VisibleWindows()) {
        if (TakesInput(window) && std::ranges::count(next.earlierWindows_, window) == 0) return next.Answer(window);
    }
}

// The timer and the queue entry go first: the action may run messages, and another Poll would
// answer the same window twice. The texts are read before the action because it closes the window.
void TModalAnswer::Answer(HWND window) {
    KillTimer(nullptr, std::exchange(timer_, 0));
    StopWaiting(this);
    caption_ = TextOf(window);
    text_ = TextOf(GetDlgItem(window, kMessageBoxText));

    // The action may open a window for the next answer, which must not take this one for its own.
    for (TModalAnswer* later : waiting) later->earlierWindows_.push_back(window);

    std::optional<TPumpPause> pause;
    if (!FindControl(window)) pause.emplace();
    Guarded(nullptr, [&] { action_(window); });
}

namespace {

std::vector<TModalCloser*> closers;

}  // namespace

TModalCloser::TModalCloser(int button)
    : earlierWindows_(VisibleWindows()), button_(button), timer_(SetPrivateTimer(kPollInterval, Poll)) {
    closers.push_back(this);
}

TModalCloser::~TModalCloser() {
    KillTimer(nullptr, timer_);
    std::erase(closers, this);
    closers.shrink_to_fit();
}

void TModalCloser::Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (closers.empty()) return;
    const TModalCloser& closer = *closers.back();
    // The handles are collected beforehand, so closing a window doesn't disturb the loop.
    for (const HWND window : VisibleWindows()) {
        if (!TakesInput(window) || std::ranges::count(closer.earlierWindows_, window) > 0) continue;
        if (GetClassLongPtrA(window, GCW_ATOM) == kMenuClass) {
            EndMenu();
        } else {
            PressButton(window, closer.button_);
        }
    }
}

}  // namespace ryx::test
