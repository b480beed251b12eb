/*
 * Fires a handler at intervals through one of two engines. In thread mode a worker pauses, then
 * runs the handler itself or has the main thread run it; otherwise a multimedia timer posts
 * WM_TIMER to a hidden window, whose procedure runs it. Changes that affect the running engine go
 * through UpdateTimer, which stops the old one before it starts another. The worker holds a plain
 * reference to the timer, so Stop must end it or let go of it before the timer goes.
 */
#include <ryx/foundation/system/hi_timer.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/application.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kMaxInterval = 65535;

TIMECAPS DevicePeriods() {
    TIMECAPS periods{};
    return timeGetDevCaps(&periods, sizeof periods) == TIMERR_NOERROR ? periods : TIMECAPS{1, kMaxInterval};
}

/// Runs on the system's timer thread.
void CALLBACK PostTick(UINT timerId, UINT, DWORD_PTR window, DWORD_PTR, DWORD_PTR) noexcept {
    PostMessageA(reinterpret_cast<HWND>(window), WM_TIMER, timerId, 0);
}

void DropTicks(HWND window) {
    for (MSG tick; PeekMessageA(&tick, window, WM_TIMER, WM_TIMER, PM_REMOVE);) {
        // The exit code is posted again, or the program's message loop would miss its end.
        if (tick.message == WM_QUIT) return PostQuitMessage(static_cast<int>(tick.wParam));  // It passes any filter.
    }
}

}  // namespace

/// Once it is terminated it no longer touches its timer, which may be gone.
class TRYXHiTimer::TRYXThreadedTimer : public TThread {
public:
    explicit TRYXThreadedTimer(TRYXHiTimer& timer) : timer_(timer), interval_(timer.interval_) {}
    ~TRYXThreadedTimer() override { Stop(); }

protected:
    void Execute() override {
        // The pause comes first, and the handler's time adds to it: an interval of 100 ms and a
        // handler of 30 ms give a tick about every 130 ms.
        while (Pause(static_cast<unsigned>(interval_)) && !Application().Terminated()) {
            if (timer_.synchronize_) {
                Synchronize([this] { TickOnMainThread(); });
            } else {
                timer_.Timer();
            }
        }
    }

private:
    void TickOnMainThread() {
        // Stop may have let go of this thread while the call was under way. The timer may then be
        // gone, so this test comes before any use of it.
        if (Terminated()) return;
        const TPin pin(&timer_);
        timer_.Timer();
    }

    TRYXHiTimer& timer_;
    int interval_;
};

void TRYXHiTimer::Describe(TClassBuilder<TRYXHiTimer>& timer) {
    timer.Publish("About");
    timer.Property("Enabled", &TRYXHiTimer::Enabled, &TRYXHiTimer::SetEnabled).Default(false);
    timer.Property("Interval", &TRYXHiTimer::Interval, &TRYXHiTimer::SetInterval)
        .Default(kDefaultInterval)
        .Range(0, kMaxInterval);
    timer.Property("OnTimer", &TRYXHiTimer::OnTimer, &TRYXHiTimer::SetOnTimer);
    timer.Property("Synchronize", &TRYXHiTimer::Synchronize, &TRYXHiTimer::SetSynchronize).Default(true);
    timer.Property("UseThread", &TRYXHiTimer::UseThread, &TRYXHiTimer::SetUseThread).Default(true);
    timer.Property("ThreadPriority", &TRYXHiTimer::ThreadPriority, &TRYXHiTimer::SetThreadPriority)
        .Default(TThreadPriority::tpNormal);
}

// Clamps where SetInterval falls back: 70000 gives 65535 here but 1000 there. The raised timer
// resolution lasts as long as the object and must be given back with the same value.
TRYXHiTimer::TRYXHiTimer(const TInit& init, int interval)
    : TRYXComponent(init), periods_(DevicePeriods()), interval_(std::clamp(interval, 0, kMaxInterval)) {
    timeBeginPeriod(periods_.wPeriodMin);
}

TRYXHiTimer::~TRYXHiTimer() {
    timeEndPeriod(periods_.wPeriodMin);
}

// Ticks end here, before any destructor runs, since Timer is virtual and must not meet a
// half-destroyed object. The window goes only after the timer that posts to it.
void TRYXHiTimer::BeforeDestruction() {
    Stop();
    enabled_ = false;
    window_.reset();
    Inherited::BeforeDestruction();
}

void TRYXHiTimer::SetEnabled(bool enabled) {
    if (enabled_.exchange(enabled) != enabled) UpdateTimer();
}

void TRYXHiTimer::SetInterval(int interval) {
    if (interval == interval_) return;
    const bool possible = interval >= MinPeriod() && interval <= std::min(MaxPeriod(), kMaxInterval);
    interval_ = possible ? interval : kDefaultInterval;
    UpdateTimer();
}

void TRYXHiTimer::SetOnTimer(TNotifyEvent handler) {
    Stop();  // The thread may be reading the old handler.
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void TRYXHiTimer::SetUseThread(bool useThread) {
    if (SetField(useThread_, useThread)) UpdateTimer();
}

void TRYXHiTimer::SetThreadPriority(TThreadPriority priority) {
    if (SetField(threadPriority_, priority) && useThread_) UpdateTimer();
}

void TRYXHiTimer::Timer() {
    onTimer_(this);
}

void TRYXHiTimer::UpdateTimer() {
    if (IsDesigning()) return;
    Stop();
    // Tested after Stop, whose wait may run code that begins to destroy this timer.
    if (IsDestroying()) return;

    if (useThread_) window_.reset();
    if (!enabled_ || !onTimer_) return;
    if (useThread_) {
        StartThread();
    } else {
        StartMultimediaTimer();
    }
}

/// The wait for the thread runs the ticks of other timers, which may start or free this one: callers pin it.
void TRYXHiTimer::Stop() {
    // Repeats because a handler that runs during the wait may have started a new worker.
    while (std::unique_ptr<TThread> worker = std::move(worker_)) {
        worker->Terminate();
        if (worker->IsSynchronizing()) {
            TThread::FreeOnTerminate(std::move(worker));  // It is waiting for this very call to return.
        } else {
            worker->WaitFor();
        }
    }
    // Ticks already posted stay in the queue; WndProc turns away those whose id is not the present
    // timerId_.
    if (timerId_ != 0) timeKillEvent(std::exchange(timerId_, 0));
}

void TRYXHiTimer::StartThread() {
    auto worker = std::make_unique<TRYXThreadedTimer>(*this);
    worker->SetPriority(threadPriority_);
    worker->Resume();
    worker_ = std::move(worker);
}

void TRYXHiTimer::StartMultimediaTimer() {
    if (interval_ == 0) return;
    if (!window_) window_.emplace(TWndMethod(this, &TRYXHiTimer::WndProc), this);

    const auto period = static_cast<UINT>(interval_);
    timerId_ = timeSetEvent(period, period, PostTick, reinterpret_cast<DWORD_PTR>(window_->Handle()),
                            TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    // After a restart from inside the handler, the new timer's ticks count even before that
    // handler returns.
    busy_ = false;
    if (timerId_ == 0) throw EOutOfResources(SNoTimers);
}

void TRYXHiTimer::WndProc(TMessage& message) {
    if (message.Msg != WM_TIMER || message.WParam != timerId_) return window_->DefaultHandler(message);
    // Reached when the handler itself processes messages, as a dialog box does.
    if (busy_) return;
    const TScopedValue busy(busy_, true);
    // The unsigned difference taken below stays right when the clock wraps: from 0xFFFFFFF0 to
    // 0x10 is 32 ms.
    const DWORD start = timeGetTime();
    Timer();
    // The ticks behind a slow one would pile up for good, and keep input and painting waiting.
    if (window_ && timeGetTime() - start >= static_cast<DWORD>(interval_)) DropTicks(window_->Handle());
}

}  // namespace ryx
