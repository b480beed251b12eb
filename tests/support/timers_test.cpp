/*
 * Checks that held timers fire only through `AdvanceTime` and `FireTimers`, with callbacks that
 * write to the fixture's log.
 */
#include "support/runner/timers.h"
#include "support/event_log.h"

#include <gtest/gtest.h>

namespace ryx::test {
namespace {

class Timers : public testing::Test {
protected:
    Timers() {
        // A timer procedure gets no pointer of the caller's, so the callbacks find the fixture
        // through this static.
        current = this;
        HoldTimers(true);
    }

    static void CALLBACK Fast(HWND, UINT, UINT_PTR, DWORD) { current->log.Add("fast"); }
    static void CALLBACK Once(HWND, UINT, UINT_PTR id, DWORD) {
        current->log.Add("once");
        KillTimer(nullptr, id);
    }

    static inline Timers* current = nullptr;
    TEventLog log;
};

TEST_F(Timers, AdvanceTimeFiresTheTicksThatAreDueInOrder) {
    SetTimer(nullptr, 0, 50'000, Once);
    const UINT_PTR fast = SetTimer(nullptr, 0, 20'000, Fast);
    const DWORD start = GetTickCount();

    AdvanceTime(19'999);
    EXPECT_EQ(log.Take(), "");
    AdvanceTime(80'001);
    // 19,999 + 80,001 ms make 100,000: fast is due at 20, 40, 60, 80 and 100 seconds, once at 50,
    // between the second and third.
    EXPECT_EQ(log.Take(), "fast, fast, once, fast, fast, fast");
    EXPECT_GE(GetTickCount() - start, 100'000u);
    EXPECT_EQ(RunningTimerCount(), 1);
    KillTimer(nullptr, fast);
}

TEST_F(Timers, AHeldTimerFiresOnlyWhenAsked) {
    const UINT_PTR fast = SetTimer(nullptr, 0, 10, Fast);
    MSG message;
    // Four times the interval, so an unheld timer would have a message waiting.
    Sleep(40);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));

    FireTimers();
    EXPECT_EQ(log.Take(), "fast");

    HoldTimers(false);
    EXPECT_TRUE(GetMessageA(&message, nullptr, WM_TIMER, WM_TIMER));
    KillTimer(nullptr, fast);
}

}  // namespace
}  // namespace ryx::test
