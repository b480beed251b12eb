#pragma once

#include <ryx/foundation/core/pool_timer.h>
#include <ryx/foundation/system/hi_timer.h>

namespace ryx {

/// What drives a moving picture: a timer of the application's pool, a multimedia timer, or a thread.
RYX_ENUM(TRYXTimerMode, tmGlobalTimer, tmHiTimer, tmThreaded);

/// The timer of a control that lets its user choose the kind. Every kind ticks on the main thread. It lets go of its
/// timer when its owner begins to be destroyed, and `Start` does nothing from then on.
class RYX_API TRYXFrameTimer : public TComponentPart {
public:
    static constexpr int kMinInterval = 1;
    static constexpr int kMaxInterval = 65535;

    /// Takes a pool timer, and raises `EOutOfResources` when none is free. `owner` is pinned while `onTick` runs.
    TRYXFrameTimer(TComponent& owner, TNotifyEvent onTick, int interval);

    /// Exchanges the timer for a stopped one of that kind; if there is none to be had, nothing changes. Going to the
    /// pool rounds `Interval` up to a multiple of the pool's period.
    TRYXTimerMode Mode() const { return mode_; }
    void SetMode(TRYXTimerMode mode);

    /// In milliseconds, from the next `Start` on. A pool timer keeps its pace when this is no multiple of its period.
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    /// For `tmThreaded`, from the next `Start` on.
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority priority) { threadPriority_ = priority; }

    void Start();
    void Stop();

private:
    void HolderDestroying() override { Release(); }
    void Release();
    void TakePoolTimer();
    void MakeHiTimer(bool useThread);
    void FreeHiTimer();
    void Tick(TObject* sender);

    TNotifyEvent onTick_;
    TRYXPoolTimer poolTimer_;
    TWeakPtr<TRYXHiTimer> hiTimer_;
    int interval_;
    TRYXTimerMode mode_ = TRYXTimerMode::tmGlobalTimer;
    TThreadPriority threadPriority_ = TThreadPriority::tpNormal;
};

}  // namespace ryx
