#pragma once

#include <ryx/platform/components/event.h>

#include <utility>

namespace ryx {

/// Announces changes through `OnChange`, and holds them back during an update. A group of settings and a component
/// share it.
class RYX_API TRYXAnnouncer {
public:
    /// Announces a change. Here it fires `OnChange`, except during an update.
    virtual void Change();

    /// Hears of a change in one of its own parts, and announces it as its own.
    virtual void GetChange(TObject* sender);

    /// Changes between these two are not announced, nor remembered. They do not nest: the first `Endupdate` ends the
    /// update.
    void BeginUpdate() { updating_ = true; }
    void Endupdate(bool announce);
    bool IsUpdating() const { return updating_; }

    TNotifyEvent OnChange;

protected:
    explicit TRYXAnnouncer(TObject& self) : self_(self) {}
    ~TRYXAnnouncer() = default;

    TRYXAnnouncer(const TRYXAnnouncer&) = delete;
    TRYXAnnouncer& operator=(const TRYXAnnouncer&) = delete;

    /// Fires `OnChange` with the object as the sender.
    virtual void FireChange() { OnChange(&self_); }

    /// The whole of most setters: stores a value that differs, and announces it.
    template <class T, class Value>
    void ChangeTo(T& field, Value&& value) {
        if (SetField(field, std::forward<Value>(value))) Change();
    }

    /// Leads the `OnChange` of each part to `GetChange`.
    template <class... Parts>
    void Watch(Parts&... parts) {
        ((parts.OnChange = {this, &TRYXAnnouncer::GetChange}), ...);
    }

private:
    TObject& self_;
    bool updating_ = false;
};

}  // namespace ryx
