#include <ryx/foundation/core/timer_pool.h>

#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/package.h>
#include <ryx/platform/components/data_module.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

class TimerPool : public testing::Test {
protected:
    TimerPool() { HoldTimers(true); }

    std::string After(int milliseconds) {
        AdvanceTime(milliseconds);
        return Log.Take();
    }

    TEventLog Log;
    std::unique_ptr<TRYXTimerPool> Pool = Create<TRYXTimerPool>(50);
};

TEST_F(TimerPool, TimersShareOneWindowsTimerAndEachAdditionRestartsThem) {
    EXPECT_EQ(Pool->AddTimer(7, 100, Log.Handler("slow")), 0);
    EXPECT_EQ(After(90), "");
    EXPECT_EQ(Pool->AddTimer(3, 50, Log.Handler("fast")), 1);
    EXPECT_EQ(After(99), "fast");
    EXPECT_EQ(After(101), "slow, fast, fast, slow, fast");

    Pool->GetTimer(7)->SetEnabled(false);
    Pool->RemoveTimer(3);
    Pool->RemoveTimer(99);
    EXPECT_EQ(After(200), "");
    EXPECT_EQ(Pool->ActiveTimers(), 0);
    EXPECT_EQ(RunningTimerCount(), 1);
    Pool->RemoveTimer(7);
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(TimerPool, TicksByTheRealClock) {
    HoldTimers(false);
    int calls = 0;
    Pool->AddTimer(1, 50, [&] { ++calls; });
    EXPECT_TRUE(PumpUntil([&] { return calls >= 2; }));
}

TEST_F(TimerPool, ALimitedTimerStopsDuringItsLastCall) {
    Pool->OnTimer = [&](TObject*, TRYXTimerIdent ident, int counter) {
        Log.Add(std::to_string(counter) + (Pool->GetTimer(ident)->Enabled() ? "" : " last"));
    };
    Pool->AddTimerExt(5, 50, 3, true, nullptr);
    EXPECT_EQ(After(500), "1, 2, 3 last");

    TRYXTimerItem& item = *Pool->GetTimer(5);
    item.SetEnabled(true);
    EXPECT_EQ(After(50), "1");
    item.SetCallCount(0);
    item.SetEnabled(true);
    EXPECT_EQ(After(500), "");
    item.SetCallCount(-9);
    EXPECT_EQ(item.CallCount(), -1);
}

TEST_F(TimerPool, RefusesWhatDoesNotFit) {
    Pool->AddTimer(1, 100, Log.Handler("tick"));
    EXPECT_THAT([&] { Pool->AddTimer(1, 100, nullptr); }, ThrowsMessage<Exception>(StrEq(SListIndexError.Text())));
    for (const int interval : {75, 25, 0, -50}) {
        EXPECT_THAT([&] { Pool->AddTimer(2, interval, nullptr); },
                    ThrowsMessage<Exception>(StrEq("Interval not compatible with MinInterval property!")));
    }
    EXPECT_EQ(Pool->Count(), 1);
    EXPECT_THROW(TRYXTimerItem(nullptr, 1), EInvalidOperation);

    Pool->GetTimer(1)->SetInterval(75);
    EXPECT_EQ(After(100), "tick");
    Pool->GetTimer(1)->SetInterval(0);
    EXPECT_EQ(After(100), "tick, tick");
}

TEST_F(TimerPool, AHandlerThatRemovesTimersCostsTheOthersNoCall) {
    Pool->AddTimer(1, 50, [&] {
        Pool->RemoveTimer(1);
        Pool->RemoveTimer(3);
    });
    Pool->AddTimer(2, 50, Log.Handler("kept"));
    Pool->AddTimer(3, 50, Log.Handler("removed"));
    EXPECT_EQ(After(50), "kept");
}

TEST_F(TimerPool, AHandlerMayFreeThePool) {
    Pool->AddTimer(1, 50, [&] { Pool.reset(); });
    Pool->AddTimer(2, 50, Log.Handler("late"));
    EXPECT_EQ(After(100), "");
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(TimerPool, AnErrorIsReportedAndDisturbsNoTimer) {
    Pool->AddTimer(1, 100, [] { throw Exception("boom"); });
    Pool->AddTimer(2, 100, Log.Handler("tick"));
    EXPECT_EQ(ReportedErrors([] { AdvanceTime(200); }), "boom, boom");
    EXPECT_EQ(Log.Take(), "tick, tick");
}

TEST_F(TimerPool, NoTickBeginsInsideAHandler) {
    Pool->AddTimer(1, 50, [&] {
        Log.Add("tick");
        FireTimers();
    });
    EXPECT_EQ(After(50), "tick");
}

TEST_F(TimerPool, MinIntervalComesFromTheDesignerOrAFormFile) {
    const auto designed = Create<TDataModule>();
    auto& pool = designed->Make<TRYXTimerPool>();
    pool.SetName("Pool");
    pool.SetMinInterval(20);
    EXPECT_EQ(pool.MinInterval(), 1000);

    designed->SetDesigning(true);
    pool.SetMinInterval(20);
    pool.AddTimer(1, 40, nullptr);
    EXPECT_EQ(RunningTimerCount(), 0);
    EXPECT_EQ(RoundTrip(*designed)->Component<TRYXTimerPool>("Pool").MinInterval(), 20);
}

using ApplicationTimers = TimerPool;

TEST_F(ApplicationTimers, TheLowestFreeOf250IdentsIsHandedOut) {
    TRYXApplication& application = RYXApplication();
    EXPECT_THROW(application.AddTimer(75, nullptr), Exception);
    for (int ident = 0xFD01; ident <= 0xFDFA; ++ident) ASSERT_EQ(application.AddTimer(50, nullptr), ident);
    EXPECT_EQ(application.AddTimer(50, nullptr), 0);

    TRYXPoolTimer timer(*Pool, nullptr);
    EXPECT_THAT([&] { timer.Start(50); }, ThrowsMessage<EOutOfResources>(StrEq(SNoTimers.Text())));

    application.TimerPool().AddTimer(0xFD00, 50, nullptr);
    for (const TRYXTimerIdent ident : {0, 0xFD00, 0xFDFB, 0xFD09, 0xFD05}) application.RemoveTimer(ident);
    EXPECT_EQ(application.TimerPool().Count(), 249);
    EXPECT_EQ(application.AddTimer(50, nullptr), 0xFD05);
}

TEST_F(ApplicationTimers, ATimerThatWindowsRefusesLeavesNothingBehind) {
    RYXApplication().AddTimer(50, Log.Handler("first"));
    {
        const TFakeCall<decltype(SetTimer)> refusal("SetTimer", [](auto...) { return 0U; });
        EXPECT_THROW(RYXApplication().AddTimer(50, Log.Handler("refused")), EOutOfResources);
    }
    EXPECT_EQ(After(50), "first");
    EXPECT_EQ(RYXApplication().AddTimer(50, nullptr), 0xFD02);
}

class TBlinker : public TComponent {
public:
    TBlinker(const TInit& init, TEventLog& log) : TComponent(init), log_(log) {}
    ~TBlinker() override { log_.Add("gone"); }

    TRYXPoolTimer Timer{*this, {this, &TBlinker::Blink}};
    TNotifyEvent OnBlink;

private:
    void Blink() {
        OnBlink(this);
        log_.Add("blink");
    }

    TEventLog& log_;
};

using PoolTimer = TimerPool;

TEST_F(PoolTimer, HoldsOneIdentFromAcquireToRelease) {
    const auto blinker = Create<TBlinker>(Log);
    TRYXPoolTimer& timer = blinker->Timer;
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.IsAcquired());

    timer.Acquire(50);
    EXPECT_EQ(After(100), "");
    timer.Start(100);
    EXPECT_EQ(After(200), "blink, blink");
    timer.Stop();
    EXPECT_EQ(After(200), "");
    EXPECT_EQ(RYXApplication().TimerPool().Count(), 1);

    timer.Release();
    const TRYXTimerIdent reused = RYXApplication().AddTimer(50, nullptr);
    timer.Release();
    EXPECT_EQ(reused, 0xFD01);
    EXPECT_NE(RYXApplication().GetTimer(reused), nullptr);
}

TEST_F(PoolTimer, ItsOwnerOutlivesTheTickThatFreesIt) {
    auto blinker = Create<TBlinker>(Log);
    blinker->OnBlink = [&] { blinker.reset(); };
    blinker->Timer.Start(50);
    EXPECT_EQ(After(200), "blink");
    EXPECT_EQ(RunningTimerCount(), 0);
    // Its memory goes when the message loop next turns.
    Pump();
    EXPECT_EQ(Log.Take(), "gone");
}

TEST_F(PoolTimer, AnOwnerThatIsFreedButPinnedIsNotCalled) {
    auto blinker = Create<TBlinker>(Log);
    blinker->Timer.Start(50);
    {
        const TPin pin(blinker.get());
        blinker.reset();
        EXPECT_EQ(After(200), "");
    }
    Pump();
    EXPECT_EQ(Log.Take(), "gone");
}

TEST_F(PoolTimer, OutlivesTheLibraryWithoutTouchingTheNextRun) {
    auto blinker = Create<TBlinker>(Log);
    blinker->Timer.Start(50);
    Finalize();
    blinker->Timer.Stop();
    EXPECT_FALSE(blinker->Timer.IsAcquired());

    Initialize();
    RYXApplication().AddTimer(50, Log.Handler("next run"));
    blinker.reset();
    EXPECT_EQ(After(50), "gone, next run");
}

}  // namespace
}  // namespace ryx::test
