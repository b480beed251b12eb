#include <ryx/platform/system/thread.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>

#include "support/reported_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace ryx {
namespace {

class TWorker : public TThread {
public:
    explicit TWorker(std::function<void(TWorker&)> work, bool* freed = nullptr)
        : work_(std::move(work)), freed_(freed) {}
    ~TWorker() override {
        Stop();
        if (freed_) *freed_ = true;
    }

    using TThread::Pause;
    using TThread::Synchronize;

protected:
    void Execute() override { work_(*this); }

private:
    std::function<void(TWorker&)> work_;
    bool* freed_;
};

void RunMessageLoopUntil(const bool& done) {
    MSG message{};
    while (!done && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
}

TEST(Thread, RunsOnlyOnceResumedAndWithItsPriority) {
    int priority = 0;
    TWorker worker([&](TWorker&) { priority = GetThreadPriority(GetCurrentThread()); });
    worker.SetPriority(TThreadPriority::tpLower);
    worker.WaitFor();
    EXPECT_TRUE(worker.Suspended());
    worker.Resume();
    worker.WaitFor();
    EXPECT_FALSE(worker.Suspended());
    EXPECT_EQ(priority, THREAD_PRIORITY_BELOW_NORMAL);

    TWorker running([&](TWorker& self) {
        self.Pause(INFINITE);
        priority = GetThreadPriority(GetCurrentThread());
    });
    running.Resume();
    running.SetPriority(TThreadPriority::tpHigher);
    running.Stop();
    EXPECT_EQ(priority, THREAD_PRIORITY_ABOVE_NORMAL);
}

TEST(Thread, SynchronizesOnTheMainThreadAndGetsItsExceptionBack) {
    DWORD ranOn = 0;
    bool caught = false;
    TWorker worker([&](TWorker& self) {
        try {
            self.Synchronize([&] {
                ranOn = GetCurrentThreadId();
                self.WaitFor();
            });
        } catch (const EInvalidOperation&) {
            caught = true;
        }
    });
    worker.Resume();
    worker.WaitFor();
    EXPECT_EQ(ranOn, GetCurrentThreadId());
    EXPECT_TRUE(caught);
}

TEST(Thread, WaitForServesOtherThreadsAndKeepsTheQuitMessage) {
    TWorker waiting([](TWorker& self) { self.Pause(INFINITE); });
    TWorker other([&](TWorker& self) { self.Synchronize([&] { waiting.Terminate(); }); });
    PostQuitMessage(7);
    waiting.Resume();
    other.Resume();
    waiting.WaitFor();

    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7U);
}

TEST(Thread, ASynchronizedCallMayRunTheMessageLoop) {
    bool otherServed = false;
    TWorker other([&](TWorker& self) { self.Synchronize([&] { otherServed = true; }); });
    TWorker pumping([&](TWorker& self) {
        self.Synchronize([&] {
            other.Resume();
            RunMessageLoopUntil(otherServed);
        });
    });
    pumping.Resume();
    pumping.WaitFor();
    EXPECT_TRUE(otherServed);
}

TEST(Thread, MayBeLetGoInsideItsOwnSynchronizedCall) {
    bool freed = false;
    std::unique_ptr<TThread> worker;
    const auto tick = [&] {
        EXPECT_TRUE(worker->IsSynchronizing());
        worker->Terminate();
        TThread::FreeOnTerminate(std::move(worker));
    };
    const auto work = [&](TWorker& self) {
        while (!self.Terminated()) self.Synchronize(tick);
    };
    worker = std::make_unique<TWorker>(work, &freed);
    worker->Resume();
    RunMessageLoopUntil(freed);
    EXPECT_TRUE(freed);
}

TEST(Thread, ThoseLetGoAreStoppedAtTheEnd) {
    bool freed = false;
    auto worker = std::make_unique<TWorker>([](TWorker& self) { self.Pause(INFINITE); }, &freed);
    worker->Resume();
    TThread::FreeOnTerminate(std::move(worker));
    EXPECT_FALSE(freed);
    TThread::StopReleasedThreads();
    EXPECT_TRUE(freed);
}

TEST(Thread, TellsOfItsEndOnceOnTheMainThread) {
    const DWORD mainThread = GetCurrentThreadId();
    std::string log;
    const auto note = [&](std::string name) {
        return [&log, name, mainThread](TObject*) { log += GetCurrentThreadId() == mainThread ? name : "elsewhere"; };
    };

    bool done = false;
    TWorker looped([](TWorker&) {});
    looped.OnTerminate = [&, handler = note("looped ")](TObject* sender) {
        handler(sender);
        done = true;
    };
    looped.Resume();
    RunMessageLoopUntil(done);

    TWorker waited([](TWorker&) {});
    waited.OnTerminate = note("waited ");
    waited.Resume();
    waited.WaitFor();
    waited.WaitFor();

    // One that was let go is still there for its handler, which forgets it.
    TThread* released = nullptr;
    bool freed = false;
    auto worker = std::make_unique<TWorker>([](TWorker&) {}, &freed);
    worker->OnTerminate = [&](TObject* sender) {
        log += sender == released && !freed ? "released" : "gone";
        released = nullptr;
    };
    released = worker.get();
    worker->Resume();
    TThread::FreeOnTerminate(std::move(worker));
    RunMessageLoopUntil(freed);

    TWorker never([](TWorker&) {});
    never.OnTerminate = note("never");
    EXPECT_EQ(log, "looped waited released");
    EXPECT_EQ(released, nullptr);
}

TEST(Thread, AHandlerMayFreeTheThreadThatItOwnsAndItsFailureIsStillReported) {
    for (const bool byTheLoop : {true, false}) {
        bool freed = false;
        auto worker = std::make_unique<TWorker>([](TWorker&) { throw Exception("failed"); }, &freed);
        worker->OnTerminate = [&worker](TObject*) { worker.reset(); };
        worker->Resume();
        const std::string errors = test::ReportedErrors([&] {
            if (byTheLoop) {
                RunMessageLoopUntil(freed);
            } else {
                worker->WaitFor();
            }
        });
        EXPECT_TRUE(freed) << byTheLoop;
        EXPECT_EQ(errors, "failed") << byTheLoop;
    }
}

TEST(Thread, TellsNothingOfItsEndWhenDeletedOrStoppedAtTheEndFirst) {
    std::string log;
    bool freed = false;
    auto ended = std::make_unique<TWorker>([](TWorker&) {}, &freed);
    ended->OnTerminate = [&log](TObject*) { log += "ended "; };
    ended->Resume();
    ended.reset();
    EXPECT_TRUE(freed);

    auto released = std::make_unique<TWorker>([](TWorker& self) { self.Pause(INFINITE); });
    released->OnTerminate = [&log](TObject*) { log += "released "; };
    released->Resume();
    TThread::FreeOnTerminate(std::move(released));
    TThread::StopReleasedThreads();

    // Neither is heard of later either.
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    EXPECT_EQ(log, "");
}

TEST(Thread, FreedInsideItsOwnSynchronizedCallIsReportedAndEnded) {
    std::unique_ptr<TWorker> worker;
    bool reachedTheEnd = false;
    worker = std::make_unique<TWorker>([&](TWorker& self) {
        self.Synchronize([&] { worker.reset(); });
        reachedTheEnd = true;
    });
    worker->Resume();
    const std::string errors = test::ReportedErrors([&] {
        MSG message{};
        while (worker && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    });
    EXPECT_EQ(errors, "A thread cannot be freed inside its own synchronized call");
    EXPECT_FALSE(reachedTheEnd);
}

TEST(Thread, FailureIsReportedOnceOnTheMainThread) {
    static int reports;
    static const DWORD mainThread = GetCurrentThreadId();
    reports = 0;
    SetExceptionReporter([](TObject*) { reports += GetCurrentThreadId() == mainThread ? 1 : 100; });
    TWorker worker([](TWorker&) { throw Exception("failed"); });
    worker.Resume();
    worker.WaitFor();
    worker.WaitFor();
    SetExceptionReporter(nullptr);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace ryx
