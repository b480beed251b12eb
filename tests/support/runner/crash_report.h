#pragma once

#include "support/runner/stack_trace.h"

namespace ryx::test {

/// From now on a crash, a failed assertion or a hang ends the program with the running test's name and its stack.
/// A test hangs when it takes over 30 seconds, or as many as the variable RYX_TEST_TIMEOUT says.
void ReportCrashesAndHangs();

/// Starts the time that the next test may take.
void RestartWatchdog();

/// Makes `Die` call `action`, or nothing for null. It may run on any thread, and must not allocate.
void BeforeDying(void (*action)());

/// Prints what happened in which test, and where, and ends the program.
[[noreturn]] void Die(const char* what, const TStackTrace& where);

}  // namespace ryx::test
