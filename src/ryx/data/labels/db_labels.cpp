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

TRYXDBSimpleLabel::TRYXDBSimpleLabel(const TInit& init) : TRYXDBFieldLabel(init) {
    SetShowAccelChar(false);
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

TRYXDBLabel::TRYXDBLabel(const TInit& init) : TRYXDBFieldLabel(init) {
    SetShowAccelChar(false);
}

// ---- TRYXDBLabelFill

void TRYXDBLabelFill::Describe(TClassBuilder<TRYXDBLabelFill>& label) {
    using T = TRYXDBLabelFill;
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
}

// ---- TRYXDBGraphicLabel

void TRYXDBGraphicLabel::Describe(TClassBuilder<TRYXDBGraphicLabel>& label) {
    using T = TRYXDBGraphicLabel;
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
    label.Publish("DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu", "ShowHint", "Visible");
    label.Event("OnDataChange", &T::OnDataChange);
}

// ---- TRYXDBLEDLabel

void TRYXDBLEDLabel::Describe(TClassBuilder<TRYXDBLEDLabel>& label) {
    using T = TRYXDBLEDLabel;
    label.Property("DataSource", &T::DataSource, &T::SetDataSource);
    label.Property("DataField", &T::DataField, &T::SetDataField);
}

std::string TRYXDBLEDLabel::FieldCaption() const {
    if (Style() == TRYXLEDStyle::lsInteger && Field()) return ValueString(FieldInteger(Field()));
    return FieldText();
}

/// `Style` and `Digits` change how the field reads.
void TRYXDBLEDLabel::GetChange(TObject* sender) {
    if (Field() && !IsLoading()) SetCaption(FieldCaption());
    Inherited::GetChange(sender);
}

}  // namespace ryx
