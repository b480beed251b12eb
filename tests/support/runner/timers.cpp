/*
 * Replaces the program's timer and tick count imports with functions that keep a list of the test
 * thread's timers on a clock of their own. That clock, `now`, moves only in `RunTimers`, and each
 * entry is due at a time on it. A held timer still exists in the system, but with the longest
 * interval, while its entry keeps the real one. `WatchTimers` has to come first, on the test's
 * thread, since the replacements call the system through the pointers that it fills.
 */
#include "support/runner/timers.h"

#include "support/runner/import_table.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace ryx::test {
namespace {

struct TTimerEntry {
    HWND Window;
    UINT_PTR Id;
    UINT Interval;
    TIMERPROC Procedure;
    std::int64_t Due;

    bool IsSameTimer(const TTimerEntry& other) const { return Window == other.Window && Id == other.Id; }
};

decltype(&SetTimer) setTimer = nullptr;
decltype(&KillTimer) killTimer = nullptr;
decltype(&GetTickCount) getTickCount = nullptr;
decltype(&timeGetTime) getMultimediaTime = nullptr;

DWORD testThread = 0;
std::vector<TTimerEntry> timers;
std::int64_t now = 0;
std::atomic<DWORD> skippedTime = 0;
bool held = false;

void Forget(HWND window, UINT_PTR id) {
    std::erase_if(timers, [&](const TTimerEntry& timer) { return timer.Window == window && timer.Id == id; });
}

/// A window takes its timers with it.
std::vector<TTimerEntry>& Running() {
    std::erase_if(timers, [](const TTimerEntry& timer) { return timer.Window && !IsWindow(timer.Window); });
    return timers;
}

UINT_PTR WINAPI NoteSetTimer(HWND window, UINT_PTR id, UINT interval, TIMERPROC procedure) {
    if (GetCurrentThreadId() != testThread) return setTimer(window, id, interval, procedure);

    const UINT_PTR result = setTimer(window, id, held ? USER_TIMER_MAXIMUM : interval, procedure);
    if (!result) return 0;
    if (!window) id = result;
    // An interval of 0 would never move `Due` past the end, and `RunTimers` would loop for ever.
    interval = std::max<UINT>(interval, 1);
    Forget(window, id);
    timers.push_back({window, id, interval, procedure, now + interval});
    return result;
}

BOOL WINAPI NoteKillTimer(HWND window, UINT_PTR id) {
    if (GetCurrentThreadId() == testThread) Forget(window, id);
    return killTimer(window, id);
}

void Fire(const TTimerEntry& timer) {
    const MSG tick{timer.Window, WM_TIMER, timer.Id, reinterpret_cast<LPARAM>(timer.Procedure), GetTickCount(), {}};
    DispatchMessageA(&tick);
}

// With a timer of 100 set at 0, a call for 250 fires it at 100 and 200, and leaves the clock at
// 250 and the timer due at 300.
void RunTimers(int milliseconds, bool skipClock) {
    const std::int64_t end = now + milliseconds;
    const auto moveTo = [skipClock](std::int64_t time) {
        // A timer procedure may itself advance the time, and then the clock must not go back to
        // this call's earlier times.
        if (time <= now) return;
        if (skipClock) skippedTime += static_cast<DWORD>(time - now);
        now = time;
    };
    while (!Running().empty()) {
        TTimerEntry& next = *std::ranges::min_element(timers, {}, &TTimerEntry::Due);
        if (next.Due > end) break;
        moveTo(next.Due);
        // Moved on before the tick, as the procedure may change the list and so invalidate `next`.
        next.Due += next.Interval;
        Fire(next);
    }
    moveTo(end);
}

}  // namespace

void AdvanceTime(int milliseconds) {
    RunTimers(milliseconds, true);
}

void FireTimers() {
    // A copy, because a procedure may change the list. A timer that an earlier one killed is
    // skipped, and a new one waits for the next call.
    const std::vector<TTimerEntry> due = Running();
    for (const TTimerEntry& timer : due) {
        const auto isIt = [&](const TTimerEntry& other) { return other.IsSameTimer(timer); };
        if (std::ranges::any_of(Running(), isIt)) Fire(timer);
    }
}

int RunningTimerCount() {
    return static_cast<int>(Running().size());
}

void HoldTimers(bool hold) {
    held = hold;
    for (const TTimerEntry& timer : Running()) {
        setTimer(timer.Window, timer.Id, held ? USER_TIMER_MAXIMUM : timer.Interval, timer.Procedure);
    }
}

void CatchUpTimers(int milliseconds) {
    if (held) RunTimers(milliseconds, false);
}

UINT_PTR SetPrivateTimer(UINT milliseconds, TIMERPROC procedure) {
    // A held timer would get the longest interval. `SetTimer` also lists the timer, which is why
    // it is forgotten again below.
    const bool wasHeld = std::exchange(held, false);
    const UINT_PTR id = SetTimer(nullptr, 0, milliseconds, procedure);
    held = wasHeld;
    Forget(nullptr, id);
    return id;
}

void WatchTimers() {
    testThread = GetCurrentThreadId();
    setTimer = Redirect("SetTimer", NoteSetTimer);
    killTimer = Redirect("KillTimer", NoteKillTimer);
    getTickCount = Redirect(
        "GetTickCount", +[]() -> DWORD { return getTickCount() + skippedTime; });
    getMultimediaTime = Redirect(
        "timeGetTime", +[]() -> DWORD { return getMultimediaTime() + skippedTime; });
}

void ForgetTimers() {
    // The list is emptied first, because `KillTimer` leads to `Forget`, which would otherwise
    // erase from it during the loop.
    for (const TTimerEntry& timer : std::exchange(timers, {})) KillTimer(timer.Window, timer.Id);
    held = false;
}

}  // namespace ryx::test
