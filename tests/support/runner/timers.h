#pragma once

// The runner knows each timer that the test's thread sets with SetTimer, so a test never has to wait for one.

#include <ryx/platform/runtime/win32.h>

namespace ryx::test {

/// Fires, in order, each tick that is due in the next `milliseconds`. `GetTickCount` and `timeGetTime` jump along.
void AdvanceTime(int milliseconds);

/// Fires each running timer once, whatever its interval.
void FireTimers();

int RunningTimerCount();

/// While timers are held, they fire only through `AdvanceTime`, `FireTimers` and `PumpUntil`, so a slow machine adds no
/// tick to what a test sees. Each test starts with timers that run by themselves.
void HoldTimers(bool hold);

/// Fires the held timers' ticks for time that has really passed.
void CatchUpTimers(int milliseconds);

/// Starts a timer that is neither counted nor held, for the test bed's own use.
UINT_PTR SetPrivateTimer(UINT milliseconds, TIMERPROC procedure);

/// For the runner: once at the start, and after each test.
void WatchTimers();
void ForgetTimers();

}  // namespace ryx::test
