#include <ryx/foundation/core/pool_timer.h>

#include <ryx/foundation/core/ryx_application.h>

namespace ryx {

void TRYXPoolTimer::Acquire(int interval) {
    if (!TryAcquire(interval) && !Holder().IsDestroying()) throw EOutOfResources(SNoTimers);
}

bool TRYXPoolTimer::TryAcquire(int interval) {
    if (IsAcquired()) {
        SetInterval(interval);
        return true;
    }
    Release();
    if (Holder().IsDestroying()) return false;
    TRYXApplication& application = RYXApplication();
    ident_ = application.AddTimerExt(interval, TRYXTimerItem::kNoLimit, false, handler_);
    if (ident_ == 0) return false;
    application_ = &application;
    Item()->SetReceiver(Holder());
    return true;
}

void TRYXPoolTimer::Release() {
    if (application_) application_->RemoveTimer(ident_);
    application_ = nullptr;
}

void TRYXPoolTimer::Start(int interval) {
    Acquire(interval);
    SetEnabled(true);
}

bool TRYXPoolTimer::Enabled() const {
    const TRYXTimerItem* item = Item();
    return item && item->Enabled();
}

void TRYXPoolTimer::SetEnabled(bool enabled) {
    if (TRYXTimerItem* item = Item()) item->SetEnabled(enabled);
}

int TRYXPoolTimer::Interval() const {
    const TRYXTimerItem* item = Item();
    return item ? item->Interval() : 0;
}

void TRYXPoolTimer::SetInterval(int interval) {
    if (TRYXTimerItem* item = Item()) item->SetInterval(interval);
}

TRYXTimerItem* TRYXPoolTimer::Item() const {
    return application_ ? application_->GetTimer(ident_) : nullptr;
}

}  // namespace ryx
