/*
 * Runs a one-millisecond TRYXHiTimer through starting, stopping, freeing and changing it, also
 * from inside its own tick. The parameterized tests do this once with a worker thread and once
 * with a multimedia timer. Start installs a handler that counts ticks and notes their thread, and
 * Reaches pumps messages until enough have come, because synchronized ticks run on the main
 * thread.
 */
#include <ryx/foundation/system/hi_timer.h>

#include <ryx/foundation/base/delay.h>
#include <ryx/platform/runtime/exception.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Time enough for many ticks, if the timer were running.
void LetTimePass() {
    RYXWait(30);
}

/// Returns once a worker's tick is waiting in the queue.
void AwaitPendingTick() {
    // PM_NOREMOVE leaves the tick in the queue, so it is still pending when the caller goes on.
    MSG message{};
    const UINT request = RegisterWindowMessageA("RYXSynchronize");
    while (!PeekMessageA(&message, nullptr, request, request, PM_NOREMOVE)) Sleep(1);
}

class HiTimer : public testing::Test {
protected:
    void Start(const std::function<void()>& onTick = [] {}) {
        Timer->SetOnTimer([this, onTick] {
            TickThread = GetCurrentThreadId();
            // Counting comes before onTick and nothing follows it, so that a test's handler may
            // free the timer.
            ++Ticks;
            onTick();
        });
        Timer->SetEnabled(true);
    }

    bool Reaches(int ticks) {
        return PumpUntil([&] { return Ticks >= ticks; });
    }

    std::atomic<int> Ticks = 0;
    std::atomic<DWORD> TickThread = 0;
    // Declared last and so destroyed first: the counters outlive the timer whose handler writes to
    // them.
    std::unique_ptr<TRYXHiTimer> Timer = Create<TRYXHiTimer>(1);
};

class HiTimerInEitherMode : public HiTimer, public testing::WithParamInterface<bool> {
protected:
    HiTimerInEitherMode() { Timer->SetUseThread(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(UseThread, HiTimerInEitherMode, testing::Bool());

TEST_P(HiTimerInEitherMode, TicksOnTheMainThreadUntilItIsDisabled) {
    // Enabled without a handler first, so Start has to hand one to a running timer and enable it a
    // second time.
    Timer->SetEnabled(true);
    Start();
    ASSERT_TRUE(Reaches(3));
    EXPECT_EQ(TickThread, GetCurrentThreadId());

    Sleep(10);  // Lets a tick queue up.
    // Sleep pumps no messages, so a queued tick hasn't been counted yet; if disabling left it in
    // the queue, it could still raise the count later.
    const int ticks = Ticks;
    Timer->SetEnabled(false);
    LetTimePass();
    EXPECT_EQ(Ticks, ticks);
}

TEST_P(HiTimerInEitherMode, ATickMayDisableIt) {
    Start([this] { Timer->SetEnabled(false); });
    ASSERT_TRUE(Reaches(1));
    LetTimePass();
    EXPECT_EQ(Ticks, 1);
}

TEST_P(HiTimerInEitherMode, ATickMayFreeIt) {
    Start([this] { Timer.reset(); });
    ASSERT_TRUE(Reaches(1));
    LetTimePass();
    EXPECT_EQ(Ticks, 1);
}

TEST_P(HiTimerInEitherMode, ATickMaySwitchTheMode) {
    Start([this] { Timer->SetUseThread(!Timer->UseThread()); });
    EXPECT_TRUE(Reaches(5));
}

TEST_P(HiTimerInEitherMode, ATickIsNotEnteredTwice) {
    Start([this] {
        // Later ticks return at once; a tick entered during the first one's wait would already
        // have raised the count to 2.
        if (Ticks > 1) return;
        LetTimePass();
        EXPECT_EQ(Ticks, 1);
    });
    EXPECT_TRUE(Reaches(2));
}

TEST_P(HiTimerInEitherMode, NeverRunsInADesigner) {
    Timer->SetDesigning(true);
    Start();
    LetTimePass();
    EXPECT_EQ(Ticks, 0);
}

TEST_P(HiTimerInEitherMode, ReportsWhatATickThrows) {
    const auto tick = [this] {
        if (Ticks == 1) throw Exception("Broken");
    };
    const std::string errors = ReportedErrors([&] {
        Start(tick);
        EXPECT_TRUE(Reaches(GetParam() ? 1 : 2));  // A thread ends with the error; a multimedia timer goes on.
        Timer.reset();
    });
    EXPECT_EQ(errors, "Broken");
}

TEST_F(HiTimer, WithoutSynchronizeTicksOnItsOwnThread) {
    std::atomic<int> priority = 0;
    Timer->SetSynchronize(false);
    Timer->SetThreadPriority(TThreadPriority::tpLowest);
    Start([&priority] { priority = GetThreadPriority(GetCurrentThread()); });
    EXPECT_TRUE(Reaches(2));
    // Ends the worker before its results are compared and before priority, which the handler holds
    // by reference, goes out of scope.
    Timer.reset();
    EXPECT_NE(TickThread, GetCurrentThreadId());
    EXPECT_EQ(priority, THREAD_PRIORITY_LOWEST);
}

TEST_F(HiTimer, StopsWithoutWaitingOutItsInterval) {
    Timer->SetInterval(60000);  // Longer than a test may take.
    Start();
    LetTimePass();
    Timer->SetEnabled(false);
    EXPECT_EQ(Ticks, 0);
}

TEST_F(HiTimer, APendingTickIsDroppedByAStop) {
    // The handler would stop the timer too, but the count of zero shows that it never ran.
    Start([this] { Timer->SetEnabled(false); });
    AwaitPendingTick();
    Timer.reset();
    EXPECT_EQ(Ticks, 0);
}

TEST_F(HiTimer, MayBeFreedByAnotherTimerWhileItStops) {
    auto victim = Create<TRYXHiTimer>(1);
    std::atomic<bool> inTick = false;
    victim->SetSynchronize(false);
    victim->SetOnTimer([&] {
        inTick = true;
        while (Ticks == 0) Sleep(1);
    });
    victim->SetEnabled(true);
    while (!inTick) Sleep(1);

    Start([&victim] { victim.reset(); });
    // Changing the interval has to wait for the victim's tick, which spins until Ticks changes.
    // The other timer's tick runs during that wait: it raises Ticks, which releases the worker,
    // and then frees the victim inside its own SetInterval.
    victim->SetInterval(2);
    EXPECT_EQ(victim, nullptr);
    // The handler refers to the local victim, so the timer must be gone before the test returns.
    Timer.reset();
}

TEST_F(HiTimer, AnIntervalOfZeroComesOnlyFromTheConstructor) {
    for (const int impossible : {0, -1, 65536}) {
        // A valid interval in between shows that 1000 is set anew each time and not left from the
        // round before.
        Timer->SetInterval(5);
        Timer->SetInterval(impossible);
        EXPECT_EQ(Timer->Interval(), 1000);
    }

    Timer = Create<TRYXHiTimer>(0);
    Timer->SetUseThread(false);
    Start();
    LetTimePass();
    EXPECT_EQ(Ticks, 0);

    // Replaces the counting handler, so it counts for itself: ticks 1 and 2 keep the timer
    // enabled, and tick 3 disables it.
    Timer->SetOnTimer([this] { Timer->SetEnabled(++Ticks < 3); });
    Timer->SetUseThread(true);
    EXPECT_TRUE(Reaches(3));
}

TEST_F(HiTimer, SaysWhenWindowsGrantsNoTimer) {
    const TFakeCall<decltype(timeSetEvent)> none("timeSetEvent", [](auto...) { return 0U; });
    Timer->SetUseThread(false);
    EXPECT_THROW(Start(), EOutOfResources);
}

TEST_F(HiTimer, TicksDoNotPileUpBehindASlowHandler) {
    Timer->SetUseThread(false);
    Timer->SetInterval(20);
    Start([] { Sleep(45); });
    EXPECT_TRUE(Reaches(3));  // Were the queue never to run empty, this would not return.
}

TEST_F(HiTimer, StoresWhatDiffersFromItsDefaults) {
    EXPECT_EQ(FormText(*Create<TRYXHiTimer>()), "object TRYXHiTimer\nend\n");

    Timer->SetEnabled(true);
    Timer->SetSynchronize(false);
    Timer->SetUseThread(false);
    Timer->SetThreadPriority(TThreadPriority::tpIdle);
    EXPECT_EQ(FormText(*RoundTrip(*Timer)), R"(object TRYXHiTimer
  Enabled = True
  Interval = 1
  Synchronize = False
  UseThread = False
  ThreadPriority = tpIdle
end
)");
}

}  // namespace
}  // namespace ryx::test
