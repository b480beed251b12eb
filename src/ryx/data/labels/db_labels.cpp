#include <ryx/data/labels/db_labels.h>

#include <ryx/data/base/field_integer.h>

namespace ryx {

// ---- TRYXDBSimpleLabel

void TRYXDBSimpleLabel::Describe(TClassBuilder<TRYXDBSimpleLabel>& label) {
    using T = TRYXDBSimpleLabel;
    label.Amend("ShowAccelChar").Default(false);
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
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
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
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
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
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
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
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
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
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

void TRYXDBLEDLabel::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBLEDLabel::DataChange(TObject*) {
    SetCaption(FieldLEDText());
}

}  // namespace ryx
