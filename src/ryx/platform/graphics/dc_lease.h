#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstdint>

namespace ryx {

/// The base of what holds a device context only while it is in use. A lease ends with the message during which it
/// began, or when it is the least recently used of too many.
class RYX_API TDCLease {
public:
    TDCLease(const TDCLease&) = delete;
    TDCLease& operator=(const TDCLease&) = delete;

    /// Ends every lease that is not locked. Inside a `TDCLeaseScope` it does nothing, since the handler that opened a
    /// modal loop may still be using its own.
    static void EndAll();

protected:
    TDCLease() = default;
    /// The derived class calls `EndLease` in its own destructor.
    ~TDCLease() = default;

    /// Begins the lease, or marks it as just used.
    void RenewLease();
    void EndLease();

    /// Gives the device context back.
    virtual void LeaseEnded() = 0;
    virtual bool IsLeaseLocked() const = 0;
    /// Runs at the end of a message that used the device context but did not begin the lease, or whose lease is
    /// locked: what that message set on the device context, beyond the canvas's own settings, may be undone here.
    virtual void LeaseOutlived() {}

private:
    friend class TDCLeaseScope;

    static void EndThoseAfter(std::uint64_t moment);
    static void MakeRoom();

    TDCLease* older_ = nullptr;
    std::uint64_t began_ = 0;  ///< 0 while there is no lease.
    std::uint64_t used_ = 0;
};

/// Ends the leases that began during its life, and leaves those of the code round it alone.
class RYX_API TDCLeaseScope {
public:
    TDCLeaseScope();
    ~TDCLeaseScope();

    TDCLeaseScope(const TDCLeaseScope&) = delete;
    TDCLeaseScope& operator=(const TDCLeaseScope&) = delete;

private:
    std::uint64_t began_;
};

}  // namespace ryx
