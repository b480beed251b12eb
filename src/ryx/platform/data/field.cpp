/*
 * Implements the base of all fields, which describes a column but holds no value: Value and
 * SetValue go to the data set, which keeps the values in its records. The conversions here know
 * only text and null and raise a type mismatch for the rest. Changes to label, width or visibility
 * are reported to the data set as deLayoutChange, while name and size can change only while it is
 * closed.
 */
#include <ryx/platform/data/field.h>

#include <ryx/platform/data/data_set.h>
#include <ryx/platform/data/data_texts.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {

void TField::Describe(TClassBuilder<TField>& field) {
    field.Property("DisplayLabel", &TField::DisplayLabel, &TField::SetDisplayLabel);
    field.Property("DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth).NoDefault();
    field.Property("FieldName", &TField::FieldName, &TField::SetFieldName);
    // Not stored, because the index is no member of its own: it follows from the field's place in
    // the data set's Fields().
    field.Property("Index", &TField::Index, &TField::SetIndex).Stored(false);
    field.Property("ReadOnly", &TField::ReadOnly, &TField::SetReadOnly).Default(false);
    field.Property("Required", &TField::Required, &TField::SetRequired).Default(false);
    field.Property("Visible", &TField::Visible, &TField::SetVisible).Default(true);
    field.Event("OnChange", &TField::OnChange);
    field.Event("OnGetText", &TField::OnGetText);
    field.Event("OnSetText", &TField::OnSetText);
    field.Event("OnValidate", &TField::OnValidate);
}

TField::TField(const TInit& init) : TField(init, TFieldType::ftUnknown) {}

TField::TField(const TInit& init, TFieldType type) : TComponent(init), dataType_(type) {}

void TField::SetFieldName(const std::string& name) {
    if (dataSet_ && dataSet_->Active()) throw EDatabaseError(SDataSetOpen);
    fieldName_ = name;
}

int TField::Index() const {
    if (!dataSet_) return -1;
    const auto& fields = dataSet_->Fields();
    return static_cast<int>(std::ranges::find(fields, this) - fields.begin());
}

void TField::SetIndex(int index) {
    if (dataSet_) dataSet_->MoveField(*this, index);
}

void TField::SetSize(int size) {
    if (dataSet_ && dataSet_->Active()) throw EDatabaseError(SDataSetOpen);
    size_ = std::max(size, 0);
}

void TField::SetDisplayLabel(const std::string& label) {
    if (SetField(displayLabel_, label) && dataSet_) dataSet_->DataEvent(TDataEvent::deLayoutChange);
}

void TField::SetDisplayWidth(int width) {
    // The width is clamped before it is compared, so -5 on a field whose width is 0 changes
    // nothing and sends no event.
    if (SetField(displayWidth_, std::max(width, 0)) && dataSet_) dataSet_->DataEvent(TDataEvent::deLayoutChange);
}

void TField::SetVisible(bool visible) {
    if (SetField(visible_, visible) && dataSet_) dataSet_->DataEvent(TDataEvent::deLayoutChange);
}

bool TField::CanModify() const {
    return !readOnly_ && dataSet_ && dataSet_->CanModify();
}

bool TField::IsValidChar(char) const {
    return true;
}

const TFieldValue& TField::Value() const {
    // The result is a reference, so a field without a data set needs a null value that outlives
    // the call.
    static const TFieldValue null;
    return dataSet_ ? dataSet_->FieldValue(*this) : null;
}

void TField::SetValue(TFieldValue value) {
    if (!dataSet_) throw EDatabaseError(SNotEditing);
    dataSet_->SetFieldValue(*this, std::move(value));
}

bool TField::IsNull() const {
    return ryx::IsNull(Value());
}

void TField::Clear() {
    SetValue({});
}

void TField::SetText(const std::string& text) {
    if (OnSetText) {
        // The handler takes the place of SetAsString: unless it sets a value itself, the field
        // keeps the old one.
        Fire(OnSetText, this, text);
    } else {
        SetAsString(text);
    }
}

// With a handler, GetText is not called: text starts out empty, and a handler that leaves it so
// yields an empty text. The cast is there because Fire and the sender argument need a field that
// is not const.
std::string TField::ProvideText(bool displayText) const {
    if (!OnGetText) return GetText(displayText);
    std::string text;
    auto* self = const_cast<TField*>(this);
    self->Fire(OnGetText, self, text, displayText);
    return text;
}

std::string TField::GetText(bool) const {
    return AsString();
}

// A null value reads as an empty text, so callers who must tell the two apart have to ask IsNull.
std::string TField::AsString() const {
    const TFieldValue& value = Value();
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (ryx::IsNull(value)) return {};
    RaiseMismatch("String");
}

void TField::SetAsString(const std::string& text) {
    SetValue(text);
}

// Null reads as 0, and likewise as 0 or false in the other getters below; a value that is not null
// raises.
int TField::AsInteger() const {
    if (IsNull()) return 0;
    RaiseMismatch("Integer");
}

void TField::SetAsInteger(int) {
    RaiseMismatch("Integer");
}

double TField::AsFloat() const {
    if (IsNull()) return 0;
    RaiseMismatch("Float");
}

void TField::SetAsFloat(double) {
    RaiseMismatch("Float");
}

bool TField::AsBoolean() const {
    if (IsNull()) return false;
    RaiseMismatch("Boolean");
}

void TField::SetAsBoolean(bool) {
    RaiseMismatch("Boolean");
}

TDateTime TField::AsDateTime() const {
    if (IsNull()) return 0;
    RaiseMismatch("DateTime");
}

void TField::SetAsDateTime(TDateTime) {
    RaiseMismatch("DateTime");
}

void TField::RaiseMismatch(std::string_view type) const {
    throw EDatabaseError(Format(SFieldTypeMismatch, fieldName_, type));
}

void TField::RaiseInvalid(const TResourceString& text, std::string_view value) const {
    throw EDatabaseError(Format(text, value, fieldName_));
}

// Takes the next name from a list separated by semicolons and moves position behind it. For "Id;
// Name" the first call gives "Id" and position 3, the second "Name" and position 8, the end. As
// "A;;B" gives an empty name in the middle, a loop should end when position reaches the size, not
// at an empty name.
std::string ExtractFieldName(std::string_view names, std::size_t& position) {
    if (position >= names.size()) {
        position = names.size();
        return {};
    }
    const std::size_t end = std::min(names.find(';', position), names.size());
    std::string name = Trim(names.substr(position, end - position));
    position = end < names.size() ? end + 1 : end;
    return name;
}

}  // namespace ryx
