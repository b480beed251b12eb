/*
 * Ties a container to the links that listen to it: the container lists its links, and each link
 * points back through `sender_`. Registering sets both ends and unregistering clears both, so
 * either side can go first. While a walk is under way, a link that leaves is replaced by a null so
 * that positions hold, and the last walk to end sweeps the nulls out.
 */
#include <ryx/foundation/containers/change_link.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {

void TRYXChangeLink::Describe(TClassBuilder<TRYXChangeLink>&) {}

TRYXChangeLink::~TRYXChangeLink() {
    if (sender_) sender_->UnRegisterChanges(*this);
}

void TRYXChangeLink::Change() {
    OnChange(sender_);
}

void TRYXBaseContainer::Describe(TClassBuilder<TRYXBaseContainer>&) {}

TRYXBaseContainer::~TRYXBaseContainer() {
    // Links are left only when a descendant's constructor threw.
    for (TRYXChangeLink* link : links_) link->sender_ = nullptr;
}

void TRYXBaseContainer::BeforeDestruction() {
    while (!links_.empty()) {
        TRYXChangeLink* link = links_.back();
        links_.pop_back();
        if (!link) continue;
        // The link is off the list and has no sender before its handler runs, so the handler can
        // register it elsewhere without touching this list.
        link->sender_ = nullptr;
        Guarded(this, [link] { link->OnSenderFreed(); });
    }
    Inherited::BeforeDestruction();
}

void TRYXBaseContainer::RegisterChanges(TRYXChangeLink& link) {
    if (link.sender_) link.sender_->UnRegisterChanges(link);
    if (IsDestroying()) return;
    links_.push_back(&link);
    link.sender_ = this;
}

void TRYXBaseContainer::UnRegisterChanges(TRYXChangeLink& link) {
    if (link.sender_ != this) return;
    link.sender_ = nullptr;
    *std::ranges::find(links_, &link) = nullptr;
    if (walks_ == 0) std::erase(links_, nullptr);
}

void TRYXBaseContainer::Change() {
    const TPin pin(this);
    {
        ++walks_;
        const TFinally endWalk([this] {
            if (--walks_ == 0) std::erase(links_, nullptr);
        });
        const std::size_t count = links_.size();
        // Links that a handler adds lie past `count` and wait for the next change. The current
        // size is checked as well, since `BeforeDestruction` may shorten the list mid-walk.
        for (std::size_t i = 0; i < std::min(count, links_.size()); ++i) {
            if (links_[i]) links_[i]->Change();
        }
    }
    Inherited::Change();
}

}  // namespace ryx
