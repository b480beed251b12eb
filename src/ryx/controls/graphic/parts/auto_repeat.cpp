#include <ryx/controls/graphic/parts/auto_repeat.h>

namespace ryx {

TRYXAutoRepeat::TRYXAutoRepeat(TComponent& owner, TNotifyEvent handler)
    : owner_(owner), handler_(std::move(handler)), timer_(owner, {this, &TRYXAutoRepeat::Tick}) {}

void TRYXAutoRepeat::Start(int interval, int extraDelay) {
    if (Running()) return;
    interval_ = interval;
    timer_.Start(interval + extraDelay);
}

void TRYXAutoRepeat::Tick() {
    if (timer_.Interval() != interval_) timer_.SetInterval(interval_);
    try {
        handler_(&owner_);
    } catch (...) {
        Stop();
        throw;
    }
}

}  // namespace ryx
