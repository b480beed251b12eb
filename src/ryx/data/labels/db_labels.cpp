#include <ryx/data/labels/db_labels.h>

#include <ryx/data/base/field_integer.h>

namespace ryx {

// ---- TRYXDBSimpleLabel

void TRYXDBSimpleLabel::Describe(TClassBuilder<TRYXDBSimpleLabel>& label) {
    using T = TRYXDBSimpleLabel;
    label.Amend("ShowAccelChar").Default(false);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Event("OnDataChange", &T::OnDataChange);
}

TRYXDBSimpleLabel::TRYXDBSimpleLabel(const TInit& init)
    : TRYXCustomSimpleLabel(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetShowAccelChar(false);
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    Link().OnDataChange = {this, &TRYXDBSimpleLabel::DataChange};
}

std::string TRYXDBSimpleLabel::GetLabelText() const {
    return PaintingCopy() ? FieldText() : Caption();
}

void TRYXDBSimpleLabel::SetName(const std::string& name) {
    Inherited::SetName(name);
    if (IsDesigning() && !IsLoading()) SetCaption(FieldText());
}

void TRYXDBSimpleLabel::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBSimpleLabel::DataChange(TObject* sender) {
    SetCaption(FieldText());
    Fire(OnDataChange, sender);
}

// ---- TRYXDBLabel

void TRYXDBLabel::Describe(TClassBuilder<TRYXDBLabel>& label) {
    using T = TRYXDBLabel;
    PublishEffectProperties(label);
    label.Amend("ShowAccelChar").Default(false);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Event("OnDataChange", &T::OnDataChange);
}

TRYXDBLabel::TRYXDBLabel(const TInit& init) : TRYXCustomLabel(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetShowAccelChar(false);
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    Link().OnDataChange = {this, &TRYXDBLabel::DataChange};
}

std::string TRYXDBLabel::GetLabelText() const {
    return PaintingCopy() ? FieldText() : Caption();
}

void TRYXDBLabel::SetName(const std::string& name) {
    Inherited::SetName(name);
    if (IsDesigning() && !IsLoading()) SetCaption(FieldText());
}

void TRYXDBLabel::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBLabel::DataChange(TObject* sender) {
    SetCaption(FieldText());
    Fire(OnDataChange, sender);
}

// ---- TRYXDBLabelFill

void TRYXDBLabelFill::Describe(TClassBuilder<TRYXDBLabelFill>& label) {
    using T = TRYXDBLabelFill;
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
}

TRYXDBLabelFill::TRYXDBLabelFill(const TInit& init)
    : TRYXCustomLabelFill(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    Link().OnDataChange = {this, &TRYXDBLabelFill::DataChange};
}

std::string TRYXDBLabelFill::GetLabelText() const {
    return PaintingCopy() ? FieldText() : Caption();
}

void TRYXDBLabelFill::SetName(const std::string& name) {
    Inherited::SetName(name);
    if (IsDesigning() && !IsLoading()) SetCaption(FieldText());
}

void TRYXDBLabelFill::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBLabelFill::DataChange(TObject*) {
    SetCaption(FieldText());
}

// ---- TRYXDBGraphicLabel

void TRYXDBGraphicLabel::Describe(TClassBuilder<TRYXDBGraphicLabel>& label) {
    using T = TRYXDBGraphicLabel;
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Publish("DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu", "ShowHint", "Visible");
    label.Event("OnDataChange", &T::OnDataChange);
}

TRYXDBGraphicLabel::TRYXDBGraphicLabel(const TInit& init)
    : TRYXCustomGraphicLabel(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    Link().OnDataChange = {this, &TRYXDBGraphicLabel::DataChange};
}

std::string TRYXDBGraphicLabel::GetLabelText() const {
    return PaintingCopy() ? FieldText() : Caption();
}

void TRYXDBGraphicLabel::SetName(const std::string& name) {
    Inherited::SetName(name);
    if (IsDesigning() && !IsLoading()) SetCaption(FieldText());
}

void TRYXDBGraphicLabel::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBGraphicLabel::DataChange(TObject* sender) {
    SetCaption(FieldText());
    Fire(OnDataChange, sender);
}

// ---- TRYXDBLEDLabel

void TRYXDBLEDLabel::Describe(TClassBuilder<TRYXDBLEDLabel>& label) {
    using T = TRYXDBLEDLabel;
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
}

TRYXDBLEDLabel::TRYXDBLEDLabel(const TInit& init)
    : TRYXLEDCustomLabel(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    Link().OnDataChange = {this, &TRYXDBLEDLabel::DataChange};
}

std::string TRYXDBLEDLabel::FieldLEDText() const {
    if (Style() == TRYXLEDStyle::lsInteger && Field()) return ValueString(FieldInteger(Field()));
    return FieldText();
}

std::string TRYXDBLEDLabel::GetLabelText() const {
    return PaintingCopy() ? FieldLEDText() : Caption();
}

void TRYXDBLEDLabel::SetName(const std::string& name) {
    Inherited::SetName(name);
    if (IsDesigning() && !IsLoading()) SetCaption(FieldText());
}

void TRYXDBLEDLabel::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

/// `Style` and `Digits` change how the field reads.
void TRYXDBLEDLabel::GetChange(TObject* sender) {
    if (Field() && !IsLoading()) SetCaption(FieldLEDText());
    Inherited::GetChange(sender);
}

void TRYXDBLEDLabel::DataChange(TObject*) {
    SetCaption(FieldLEDText());
}

}  // namespace ryx
