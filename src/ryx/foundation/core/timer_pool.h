#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/system/hidden_window.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ryx {

class TRYXTimerPool;

/// Names a timer within its pool.
using TRYXTimerIdent = std::uint16_t;

using TRYXTimerPoolEvent = TEvent<void(TObject* sender, TRYXTimerIdent ident, int counter)>;

/// One timer of a `TRYXTimerPool`, which makes and owns it.
class RYX_API TRYXTimerItem : public TObject {
public:
    static constexpr int kNoLimit = -1;

    /// Raises `EInvalidOperation` without a pool.
    TRYXTimerItem(TRYXTimerPool* pool, TRYXTimerIdent ident);

    TRYXTimerIdent Ident() const { return ident_; }

    /// Enabling starts the count of calls afresh. It is refused while `CallCount` is 0.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// In milliseconds. 0 means the pool's `MinInterval`; a value that is no multiple of that is ignored.
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    /// The number of calls after which the timer disables itself, or `kNoLimit`.
    int CallCount() const { return callCount_; }
    void SetCallCount(int count);

    /// The component that the handler works on. It is pinned during each call, and once it is freed the calls end.
    void SetReceiver(TComponent& receiver) { receiver_ = &receiver; }

    /// One call, if the timer is enabled. The handler may remove the timer.
    void Timer();

    /// The sender is the pool. Without a handler, the pool's `OnTimer` fires.
    TNotifyEvent OnTimer;

private:
    friend class TRYXTimerPool;

    TRYXTimerPool* pool_;
    std::optional<TWeakPtr<TComponent>> receiver_;
    int interval_ = 1000;
    int divisor_ = 1;  ///< The timer fires on the ticks whose number is a multiple of this.
    int callCount_ = kNoLimit;
    int calls_ = 0;
    TRYXTimerIdent ident_;
    bool enabled_ = true;
};

/// Lets many timers share one timer of Windows, which ticks from the first `AddTimer` until no timer is left. No tick
/// begins while a handler is running, and none at all in a designer.
class RYX_API TRYXTimerPool : public TRYXComponent {
    RYX_CLASS(TRYXTimerPool, TRYXComponent)
    static void Describe(TClassBuilder<TRYXTimerPool>&);

public:
    explicit TRYXTimerPool(const TInit& init, int minInterval = kDefaultMinInterval);

    /// The milliseconds between two ticks. It can be set only in a designer or by a form file.
    int MinInterval() const { return minInterval_; }
    void SetMinInterval(int interval);

    /// Adds an enabled timer and returns its index. The intervals of all timers begin anew. Raises, and adds nothing,
    /// when the ident is in use, when `interval` is no positive multiple of `MinInterval`, or when Windows has no
    /// timer.
    int AddTimer(TRYXTimerIdent ident, int interval, TNotifyEvent onTimer);
    int AddTimerExt(TRYXTimerIdent ident, int interval, int callCount, bool enabled, TNotifyEvent onTimer);

    /// An unknown ident is no error.
    void RemoveTimer(TRYXTimerIdent ident);
    void ClearTimers();

    int Count() const { return static_cast<int>(items_.size()); }
    /// How many timers are enabled.
    int ActiveTimers() const;

    /// -1 and null for an unknown ident.
    int IndexOf(TRYXTimerIdent ident) const;
    TRYXTimerItem* GetTimer(TRYXTimerIdent ident) const;

    bool HasTimerProc() const { return static_cast<bool>(OnTimer); }

    /// Fires for each timer that has no handler of its own. `counter` counts its calls from 1.
    TRYXTimerPoolEvent OnTimer;

protected:
    void BeforeDestruction() override;

private:
    static constexpr int kDefaultMinInterval = 1000;

    void RestartTicks();
    void StopTicks();
    void WndProc(TMessage& message);
    void Tick();

    std::vector<std::shared_ptr<TRYXTimerItem>> items_;  ///< Shared only with the tick that is running.
    std::optional<THiddenWindow> window_;
    std::int64_t nextTick_ = 1;
    int minInterval_;
    bool ticking_ = false;
};

}  // namespace ryx
