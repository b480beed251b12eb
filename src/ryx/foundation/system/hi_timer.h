#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/system/hidden_window.h>
#include <ryx/platform/system/thread.h>

#include <atomic>
#include <memory>
#include <optional>

namespace ryx {

/// A timer with the resolution of a millisecond. It runs while it is `Enabled` and has a handler, but never in a
/// designer. Each change of a property starts the interval afresh.
///
/// Change and free it on the main thread only; a handler that runs there may do both.
class RYX_API TRYXHiTimer : public TRYXComponent {
    RYX_CLASS(TRYXHiTimer, TRYXComponent)
    static void Describe(TClassBuilder<TRYXHiTimer>&);

public:
    static constexpr int kDefaultInterval = 1000;

    /// `interval` may be 0 here: a thread then ticks without a pause, and a multimedia timer not at all.
    explicit TRYXHiTimer(const TInit& init, int interval = kDefaultInterval);
    ~TRYXHiTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// In milliseconds. A value outside `MinPeriod` to `MaxPeriod`, or above 65535, gives `kDefaultInterval`.
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    /// What the system's timer can do, in milliseconds.
    int MinPeriod() const { return static_cast<int>(periods_.wPeriodMin); }
    int MaxPeriod() const { return static_cast<int>(periods_.wPeriodMax); }

    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

    /// True: a thread waits for the interval between ticks, and an exception in the handler ends it. False: a
    /// multimedia timer posts ticks at a fixed rate, and those that arrive during a tick are dropped.
    bool UseThread() const { return useThread_; }
    void SetUseThread(bool useThread);

    /// When false, the thread runs the handler itself, which must then leave the timer alone.
    bool Synchronize() const { return synchronize_; }
    void SetSynchronize(bool synchronize) { synchronize_ = synchronize; }

    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority priority);

protected:
    /// Fires `OnTimer`.
    virtual void Timer();

    /// Stops the timer, and starts it again if it should run. Throws `EOutOfResources` when Windows grants none.
    void UpdateTimer();

    void BeforeDestruction() override;

private:
    class TRYXThreadedTimer;

    void Stop();
    void StartThread();
    void StartMultimediaTimer();
    void WndProc(TMessage& message);

    TNotifyEvent onTimer_;
    TIMECAPS periods_;
    int interval_;
    std::atomic<bool> enabled_ = false;
    std::atomic<bool> synchronize_ = true;
    bool useThread_ = true;
    TThreadPriority threadPriority_ = TThreadPriority::tpNormal;

    std::unique_ptr<TThread> worker_;
    std::optional<THiddenWindow> window_;
    UINT timerId_ = 0;
    bool busy_ = false;
};

}  // namespace ryx
