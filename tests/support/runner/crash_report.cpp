/*
 * Turns a crash, an abort or a hang into one report on standard error and then ends the process.
 * Exception handlers, a SIGABRT handler and a watchdog thread notice the trouble, and what they
 * report goes through `Die`, which does not return. The watchdog shares the `progress` event with
 * the test's thread: each signal starts its wait anew, and a wait that runs out means a hang. The
 * setup has to run on the thread that runs the tests, as it reserves stack for the caller and
 * watches it.
 */
#include "support/runner/crash_report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace ryx::test {
namespace {

constexpr DWORD kDefaultTimeoutSeconds = 30;
constexpr ULONG kStackForReport = 64 * 1024;

HANDLE progress = nullptr;
void (*lastAction)() = nullptr;

const char* DescribeFault(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION: return "access violation (a null, wild or freed pointer)";
        case EXCEPTION_ILLEGAL_INSTRUCTION: return "undefined behaviour (overflow, null, bad index, shift or value)";
        case EXCEPTION_INT_DIVIDE_BY_ZERO: return "division by zero";
        case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
        default: return nullptr;
    }
}

/// The system catches faults of its own, when it probes a pointer. Those of the program and its C library are real.
bool IsOurCode(void* address) {
    // Stays null for an address in no module, such as the target of a jump through a wild pointer,
    // and that counts as the program's own fault.
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &module);
    return !module || module == GetModuleHandleA(nullptr) || module == GetModuleHandleA("msvcrt.dll");
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* fault) {
    const char* what = DescribeFault(fault->ExceptionRecord->ExceptionCode);
    Die(what ? what : "unhandled exception", TStackTrace::Of(*fault->ContextRecord));
}

/// Sees a fault first, because the system swallows one that happens inside a window procedure.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* fault) {
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    if (DescribeFault(record.ExceptionCode) && IsOurCode(record.ExceptionAddress)) OnUnhandled(fault);
    return EXCEPTION_CONTINUE_SEARCH;
}

DWORD WINAPI Watch(void* testThread) {
    const char* setting = std::getenv("RYX_TEST_TIMEOUT");
    const DWORD seconds = setting ? std::strtoul(setting, nullptr, 10) : kDefaultTimeoutSeconds;
    while (WaitForSingleObject(progress, seconds * 1000) == WAIT_OBJECT_0) continue;

    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    // The thread has to stand still while its registers are read. It is never resumed, as `Die`
    // ends the process.
    SuspendThread(testThread);
    GetThreadContext(testThread, &context);
    Die("hang", TStackTrace::Of(context));
}

}  // namespace

void ReportCrashesAndHangs() {
    ULONG reserve = kStackForReport;
    SetThreadStackGuarantee(&reserve);
    AddVectoredExceptionHandler(TRUE, OnFirstChance);
    SetUnhandledExceptionFilter(OnUnhandled);
    std::signal(SIGABRT, [](int) { Die("abort", TStackTrace::Here()); });

    progress = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    // `GetCurrentThread` gives a pseudo handle, which in the watchdog would mean the watchdog
    // itself, so the thread is opened by its id.
    CloseHandle(
        CreateThread(nullptr, 0, Watch, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId()), 0, nullptr));
}

void RestartWatchdog() {
    SetEvent(progress);
}

void BeforeDying(void (*action)()) {
    lastAction = action;
}

void Die(const char* what, const TStackTrace& where) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::array<char, 1024> report{};
    // `snprintf` returns the uncut length, which becomes the byte count of the write, so the text
    // has to fit: two names of at most 150 characters and a trace of at most 511 leave 194 for
    // `what`.
    const int length = std::snprintf(report.data(), report.size(), "[  FATAL   ] %.150s.%.150s: %s\n%s\n",
                                     test ? test->test_suite_name() : "(no test)", test ? test->name() : "", what,
                                     where.Text().data());

    // Past the C library's streams: a suspended thread may hold their lock.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), report.data(), length, &written, nullptr);
    if (lastAction) lastAction();
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    __builtin_unreachable();
}

}  // namespace ryx::test
