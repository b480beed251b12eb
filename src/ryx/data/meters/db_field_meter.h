#pragma once

#include <ryx/controls/graphic/meters/meter.h>
#include <ryx/data/base/field_integer.h>
#include <ryx/data/base/field_link.h>

#include <algorithm>

namespace ryx {

/// What every data-aware meter is: a meter `Base` that holds a field link and shows the field's number as its
/// percentage. It never writes to the field. A published meter derives from it and names `Base` as its parent, since
/// this has no class descriptor of its own.
template <class Base>
class TRYXDBFieldMeter : public Base, public TRYXFieldLink {
public:
    explicit TRYXDBFieldMeter(const TInit& init) : Base(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
        this->SetControlStyle(TControlStyleFlag::csReplicatable, true);
        Link().OnDataChange = {this, &TRYXDBFieldMeter::DataChange};
    }

    /// Whether the field holds the percentage itself (beyond 0 to 100 it is taken as the nearer end), or a value in
    /// the range from `MinValue` to `MaxValue`.
    bool PercentMode() const { return percentMode_; }
    void SetPercentMode(bool percentMode) {
        if (!SetField(percentMode_, percentMode)) return;
        if (Field()) this->SetPosition(GetFieldValue());
    }

    /// The field's value as a percentage, in the present mode.
    TRYXPercent GetFieldValue() const {
        if (!Field()) return 0;
        const int value = FieldInteger(Field());
        return percentMode_ ? std::clamp(value, 0, TRYXBaseMeter::kFull) : this->GetPercentValue(value);
    }

    /// Fires after the meter has shown the field again, with the link as sender (the meter itself when the designer
    /// loads it).
    TNotifyEvent OnDataChange;

protected:
    TRYXPercent GetDrawValue() const override { return PaintingCopy() ? GetFieldValue() : this->Position(); }

    void Loaded() override {
        Base::Loaded();
        if (this->IsDesigning()) DataChange(this);
    }

private:
    void DataChange(TObject* sender) {
        this->SetPosition(GetFieldValue());
        this->Fire(OnDataChange, sender);
    }

    bool percentMode_ = true;
};

}  // namespace ryx
