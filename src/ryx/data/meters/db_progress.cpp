#include <ryx/data/meters/db_progress.h>

#include <ryx/data/base/field_integer.h>

#include <algorithm>

namespace ryx {
namespace {

/// What both meters show for their field.
TRYXPercent FieldPercent(const TRYXBaseMeter& meter, const TField* field, bool percentMode) {
    if (!field) return 0;
    const int value = FieldInteger(field);
    return percentMode ? std::clamp(value, 0, TRYXBaseMeter::kFull) : meter.GetPercentValue(value);
}

}  // namespace

// ---- TRYXDBProgress

void TRYXDBProgress::Describe(TClassBuilder<TRYXDBProgress>& progress) {
    using T = TRYXDBProgress;
    progress.Property("DataSource", &T::DataSource, &T::SetDataSource);
    progress.Property("DataField", &T::DataField, &T::SetDataField);
    progress.Property("PercentMode", &T::PercentMode, &T::SetPercentMode).Default(true);
    progress.Event("OnDataChange", &T::OnDataChange);
}

TRYXDBProgress::TRYXDBProgress(const TInit& init)
    : TRYXCustomProgress(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBProgress::DataChange};
}

void TRYXDBProgress::SetPercentMode(bool percentMode) {
    if (!SetField(percentMode_, percentMode)) return;
    if (Field()) SetPosition(GetFieldValue());
}

TRYXPercent TRYXDBProgress::GetFieldValue() const {
    return FieldPercent(*this, Field(), percentMode_);
}

TRYXPercent TRYXDBProgress::GetDrawValue() const {
    return PaintingCopy() ? GetFieldValue() : Position();
}

void TRYXDBProgress::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBProgress::DataChange(TObject* sender) {
    SetPosition(GetFieldValue());
    Fire(OnDataChange, sender);
}

// ---- TRYXDBProgressFill

void TRYXDBProgressFill::Describe(TClassBuilder<TRYXDBProgressFill>& progress) {
    using T = TRYXDBProgressFill;
    progress.Property("DataSource", &T::DataSource, &T::SetDataSource);
    progress.Property("DataField", &T::DataField, &T::SetDataField);
    progress.Property("PercentMode", &T::PercentMode, &T::SetPercentMode).Default(true);
    progress.Event("OnDataChange", &T::OnDataChange);
}

TRYXDBProgressFill::TRYXDBProgressFill(const TInit& init)
    : TRYXCustomProgressFill(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBProgressFill::DataChange};
}

void TRYXDBProgressFill::SetPercentMode(bool percentMode) {
    if (!SetField(percentMode_, percentMode)) return;
    if (Field()) SetPosition(GetFieldValue());
}

TRYXPercent TRYXDBProgressFill::GetFieldValue() const {
    return FieldPercent(*this, Field(), percentMode_);
}

TRYXPercent TRYXDBProgressFill::GetDrawValue() const {
    return PaintingCopy() ? GetFieldValue() : Position();
}

void TRYXDBProgressFill::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBProgressFill::DataChange(TObject* sender) {
    SetPosition(GetFieldValue());
    Fire(OnDataChange, sender);
}

}  // namespace ryx
