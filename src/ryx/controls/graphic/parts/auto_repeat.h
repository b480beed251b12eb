#pragma once

#include <ryx/foundation/core/pool_timer.h>

namespace ryx {

/// Repeats a click while a button is held. It holds a timer of the pool only for that long, and stops when it or its
/// owner is destroyed, or its handler raises. The holder stops it on release, on losing the mouse, and on being
/// disabled.
class RYX_API TRYXAutoRepeat {
public:
    /// `owner` is pinned while `handler` runs, and is its sender.
    TRYXAutoRepeat(TComponent& owner, TNotifyEvent handler);

    /// The first repeat comes after `extraDelay` and one `interval`. Does nothing while running, and raises as
    /// `TRYXPoolTimer::Acquire` does.
    void Start(int interval, int extraDelay = 0);
    void Stop() { timer_.Release(); }
    bool Running() const { return timer_.IsAcquired(); }

private:
    void Tick();

    TComponent& owner_;
    TNotifyEvent handler_;
    TRYXPoolTimer timer_;
    int interval_ = 0;
};

}  // namespace ryx
