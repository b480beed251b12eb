/*
 * Tracks the current leases in a linked list, newest first, dated by a counter that each renewal
 * advances. `RenewLease` links a lease in, after ending the stalest unlocked one at the limit.
 * `EndAll` and closing scopes end unlocked leases begun after a given count.
 */
#include <ryx/platform/graphics/dc_lease.h>

namespace ryx {
namespace {

constexpr int kMaxLeases = 24;

constinit TDCLease* newest = nullptr;
constinit std::uint64_t now = 0;
constinit int openScopes = 0;

}  // namespace

void TDCLease::RenewLease() {
    used_ = ++now;
    if (began_ != 0) return;
    // Runs before this lease is linked in, so it cannot be picked itself.
    MakeRoom();
    began_ = used_;
    older_ = newest;
    newest = this;
}

void TDCLease::EndLease() {
    if (began_ == 0) return;
    began_ = 0;
    TDCLease** link = &newest;
    while (*link != this) link = &(*link)->older_;
    *link = older_;
    LeaseEnded();
}

void TDCLease::MakeRoom() {
    int count = 0;
    TDCLease* stalest = nullptr;
    for (TDCLease* lease = newest; lease; lease = lease->older_) {
        if (lease->IsLeaseLocked()) continue;
        ++count;
        if (!stalest || lease->used_ < stalest->used_) stalest = lease;
    }
    if (count >= kMaxLeases) stalest->EndLease();
}

// With `moment` 7, an unlocked lease begun at 8 ends; one begun at 5 and used at 9 only gets
// `LeaseOutlived`.
void TDCLease::EndThoseAfter(std::uint64_t moment) {
    for (TDCLease* lease = newest; lease;) {
        TDCLease* older = lease->older_;
        if (lease->began_ > moment && !lease->IsLeaseLocked()) {
            lease->EndLease();
        } else if (lease->used_ > moment) {
            lease->LeaseOutlived();
        }
        lease = older;
    }
}

void TDCLease::EndAll() {
    if (openScopes == 0) EndThoseAfter(0);
}

TDCLeaseScope::TDCLeaseScope() : began_(now) {
    ++openScopes;
}

TDCLeaseScope::~TDCLeaseScope() {
    --openScopes;
    TDCLease::EndThoseAfter(began_);
}

}  // namespace ryx
