#pragma once

#include <ryx/platform/components/persistent.h>

namespace ryx {

/// A group of settings that a component owns, such as a bevel or a gradient. It tells its owner when one changes.
class RYX_API TRYXObject : public TPersistent {
    RYX_CLASS(TRYXObject, TPersistent)
    static void Describe(TClassBuilder<TRYXObject>&);

public:
    /// Announces a change. Here it fires `OnChange`, except during an update.
    virtual void Change();

    /// Hears of a change in one of the object's own parts, and announces it as its own.
    virtual void GetChange(TObject* sender);

    /// Changes between these two are not announced, nor remembered. They do not nest: the first `Endupdate` ends the
    /// update.
    void BeginUpdate() { updating_ = true; }
    void Endupdate(bool announce);
    bool IsUpdating() const { return updating_; }

    TNotifyEvent OnChange;

protected:
    /// The whole of most setters: stores a value that differs, and announces it.
    template <class T, class Value>
    void ChangeTo(T& field, Value&& value) {
        if (SetField(field, std::forward<Value>(value))) Change();
    }

    /// Leads the `OnChange` of each part to `GetChange`.
    template <class... Parts>
    void Watch(Parts&... parts) {
        ((parts.OnChange = {this, &TRYXObject::GetChange}), ...);
    }

private:
    bool updating_ = false;
};

}  // namespace ryx
