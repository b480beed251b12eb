#pragma once

#include <ryx/foundation/core/timer_pool.h>

namespace ryx {

class TRYXApplication;

/// A component's hold on one of the timers of `RYXApplication`. Make it a member:
///
///     TRYXPoolTimer blink_{*this, {this, &TLamp::Blink}};
///
/// It starts without an ident, and then all but `Acquire` and `Start` do nothing. It may be stopped, released or
/// destroyed at any time: also from its own tick, and after the library has stopped. It gives the ident back when its
/// owner begins to be destroyed, and takes none from then on.
class RYX_API TRYXPoolTimer : public TComponentPart {
public:
    /// `owner` is pinned while `handler` runs.
    TRYXPoolTimer(TComponent& owner, TNotifyEvent handler) : TComponentPart(owner), handler_(std::move(handler)) {}
    ~TRYXPoolTimer() { Release(); }

    TRYXPoolTimer(const TRYXPoolTimer&) = delete;
    TRYXPoolTimer& operator=(const TRYXPoolTimer&) = delete;

    /// Takes an ident, with the timer switched off; with an ident already, it is `SetInterval`. Raises
    /// `EOutOfResources` when none is free, and `Exception` unless `interval` is a positive multiple of 50 ms. Does
    /// nothing once the owner is being destroyed.
    void Acquire(int interval);
    /// `Acquire` for a holder that can do without the timer: false, and no exception, when none is free.
    bool TryAcquire(int interval);
    /// Gives the ident back.
    void Release();
    bool IsAcquired() const { return Item() != nullptr; }

    /// `Acquire`, and switches the timer on.
    void Start(int interval);
    /// Switches the timer off, and keeps the ident.
    void Stop() { SetEnabled(false); }

    bool Enabled() const;
    void SetEnabled(bool enabled);

    /// 0 without an ident. A value that is no multiple of 50 ms is ignored.
    int Interval() const;
    void SetInterval(int interval);

private:
    void HolderDestroying() override { Release(); }
    TRYXTimerItem* Item() const;

    TNotifyEvent handler_;
    TWeakPtr<TRYXApplication> application_;  ///< The one that gave the ident.
    TRYXTimerIdent ident_ = 0;
};

}  // namespace ryx
