#include <ryx/controls/graphic/parts/frame_timer.h>

#include <ryx/foundation/core/ryx_application.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kPoolPeriod = TRYXApplication::kTimerStep;

int PoolInterval(int interval) {
    const int periods = (interval + kPoolPeriod - 1) / kPoolPeriod;
    return std::min(periods, TRYXFrameTimer::kMaxInterval / kPoolPeriod) * kPoolPeriod;
}

}  // namespace

TRYXFrameTimer::TRYXFrameTimer(TComponent& owner, TNotifyEvent onTick, int interval)
    : TComponentPart(owner), onTick_(std::move(onTick)), poolTimer_(owner, onTick_), interval_(interval) {
    TakePoolTimer();
}

void TRYXFrameTimer::SetMode(TRYXTimerMode mode) {
    if (mode == mode_ || Holder().IsDestroying()) return;
    if (mode == TRYXTimerMode::tmGlobalTimer) {
        TakePoolTimer();
        FreeHiTimer();
    } else {
        Release();
        MakeHiTimer(mode == TRYXTimerMode::tmThreaded);
    }
    mode_ = mode;
}

void TRYXFrameTimer::SetInterval(int interval) {
    interval_ = std::clamp(interval, kMinInterval, kMaxInterval);
}

void TRYXFrameTimer::Start() {
    if (hiTimer_) {
        hiTimer_->SetInterval(interval_);
        hiTimer_->SetThreadPriority(threadPriority_);
        hiTimer_->SetEnabled(true);
    } else {
        poolTimer_.SetInterval(interval_);
        poolTimer_.SetEnabled(true);
    }
}

void TRYXFrameTimer::Stop() {
    hiTimer_ ? hiTimer_->SetEnabled(false) : poolTimer_.Stop();
}

void TRYXFrameTimer::Release() {
    poolTimer_.Release();
    FreeHiTimer();
}

void TRYXFrameTimer::TakePoolTimer() {
    poolTimer_.Acquire(PoolInterval(interval_));
    interval_ = poolTimer_.Interval();
}

void TRYXFrameTimer::MakeHiTimer(bool useThread) {
    hiTimer_ = &Holder().Make<TRYXHiTimer>();
    hiTimer_->SetUseThread(useThread);
    hiTimer_->SetOnTimer({this, &TRYXFrameTimer::Tick});
}

void TRYXFrameTimer::FreeHiTimer() {
    if (hiTimer_) hiTimer_->Free();
}

void TRYXFrameTimer::Tick(TObject* sender) {
    Announce(onTick_, sender);
}

}  // namespace ryx
