#include <ryx/foundation/core/timer_pool.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>
#include <climits>

namespace ryx {
namespace {

constexpr UINT_PTR kWindowsTimer = 1;
constexpr int kLongestMinInterval = 65535;

}  // namespace

TRYXTimerItem::TRYXTimerItem(TRYXTimerPool* pool, TRYXTimerIdent ident) : pool_(pool), ident_(ident) {
    if (!pool_) throw EInvalidOperation("TRYXTimerItem: Invalid Owner or List");
    divisor_ = std::max(1, interval_ / pool_->MinInterval());
}

void TRYXTimerItem::SetEnabled(bool enabled) {
    if (enabled && callCount_ == 0) return;
    if (SetField(enabled_, enabled)) calls_ = 0;
}

void TRYXTimerItem::SetInterval(int interval) {
    const int step = pool_->MinInterval();
    if (interval == interval_ || interval < 0 || interval % step != 0) return;
    interval_ = std::max(interval, step);
    divisor_ = interval_ / step;
    calls_ = 0;
}

void TRYXTimerItem::SetCallCount(int count) {
    callCount_ = std::max(count, kNoLimit);
    if (callCount_ == 0) enabled_ = false;
}

void TRYXTimerItem::Timer() {
    if (!enabled_ || (receiver_ && !receiver_->Get())) return;
    calls_ = calls_ == INT_MAX ? 0 : calls_ + 1;
    if (calls_ == callCount_) enabled_ = false;

    const TPin pin(receiver_ ? receiver_->Get() : nullptr);
    if (OnTimer) {
        OnTimer(pool_);
    } else {
        pool_->OnTimer(pool_, ident_, calls_);
    }
}

void TRYXTimerPool::Describe(TClassBuilder<TRYXTimerPool>& pool) {
    pool.Publish("About");
    pool.Property("MinInterval", &TRYXTimerPool::MinInterval, &TRYXTimerPool::SetMinInterval)
        .As("TRYXTimerInterval")
        .Range(1, kLongestMinInterval)
        .Default(kDefaultMinInterval);
    pool.Event("OnTimer", &TRYXTimerPool::OnTimer);
}

TRYXTimerPool::TRYXTimerPool(const TInit& init, int minInterval)
    : TRYXComponent(init), minInterval_(std::clamp(minInterval, 1, kLongestMinInterval)) {}

void TRYXTimerPool::BeforeDestruction() {
    ClearTimers();
    window_.reset();
    Inherited::BeforeDestruction();
}

void TRYXTimerPool::SetMinInterval(int interval) {
    if (IsLoading() || IsDesigning()) minInterval_ = std::clamp(interval, 1, kLongestMinInterval);
}

int TRYXTimerPool::AddTimer(TRYXTimerIdent ident, int interval, TNotifyEvent onTimer) {
    if (GetTimer(ident)) throw Exception(SListIndexError);
    if (interval < minInterval_ || interval % minInterval_ != 0) throw Exception(IDS_INTERVALNOTFIT);

    auto item = std::make_shared<TRYXTimerItem>(this, ident);
    item->SetInterval(interval);
    item->OnTimer = std::move(onTimer);
    RestartTicks();
    items_.push_back(std::move(item));
    return Count() - 1;
}

int TRYXTimerPool::AddTimerExt(TRYXTimerIdent ident, int interval, int callCount, bool enabled, TNotifyEvent onTimer) {
    const int index = AddTimer(ident, interval, std::move(onTimer));
    items_.back()->SetCallCount(callCount);
    items_.back()->SetEnabled(enabled);
    return index;
}

void TRYXTimerPool::RemoveTimer(TRYXTimerIdent ident) {
    const int index = IndexOf(ident);
    if (index < 0) return;

    // The item goes last, since what its handler has captured may call back into the pool as it is destroyed.
    const auto place = items_.begin() + index;
    const std::shared_ptr<TRYXTimerItem> item = std::move(*place);
    items_.erase(place);
    item->SetEnabled(false);
    if (items_.empty()) StopTicks();
}

void TRYXTimerPool::ClearTimers() {
    while (!items_.empty()) RemoveTimer(items_.back()->Ident());
}

int TRYXTimerPool::ActiveTimers() const {
    return static_cast<int>(std::ranges::count_if(items_, &TRYXTimerItem::Enabled));
}

int TRYXTimerPool::IndexOf(TRYXTimerIdent ident) const {
    const auto found = std::ranges::find(items_, ident, &TRYXTimerItem::Ident);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

TRYXTimerItem* TRYXTimerPool::GetTimer(TRYXTimerIdent ident) const {
    const int index = IndexOf(ident);
    return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
}

void TRYXTimerPool::RestartTicks() {
    if (IsDesigning()) return;
    if (!window_) window_.emplace(TWndMethod(this, &TRYXTimerPool::WndProc), this);
    if (!SetTimer(window_->Handle(), kWindowsTimer, static_cast<UINT>(minInterval_), nullptr)) {
        throw EOutOfResources(SNoTimers);
    }
    nextTick_ = 1;
}

void TRYXTimerPool::StopTicks() {
    if (window_) KillTimer(window_->Handle(), kWindowsTimer);
}

void TRYXTimerPool::WndProc(TMessage& message) {
    if (message.Msg == WM_TIMER) {
        Tick();
    } else {
        window_->DefaultHandler(message);
    }
}

void TRYXTimerPool::Tick() {
    if (ticking_) return;
    const TScopedValue ticking(ticking_, true);
    const std::int64_t tick = nextTick_++;

    // Handlers may add and remove timers, so this walks a copy. A removed timer is disabled.
    for (const auto& item : std::vector(items_)) {
        if (tick % item->divisor_ == 0) Guarded(this, [&item] { item->Timer(); });
    }
}

}  // namespace ryx
