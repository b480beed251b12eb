/*
 * Keeps a three-state check box and a field in step. A change of the record runs `DataChange`,
 * which derives the state from the field; a toggle puts the record into edit mode and marks the
 * link modified, and the link later calls `UpdateData` to write the state back. Leaving the box
 * forces that write.
 */
#include <ryx/data/choices/db_check_box.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {
namespace {

std::string FirstValue(std::string_view list) {
    std::size_t position = 0;
    return ExtractFieldName(list, position);
}

}  // namespace

void TRYXDBCheckBox::Describe(TClassBuilder<TRYXDBCheckBox>& box) {
    using T = TRYXDBCheckBox;
    box.Property("DataField", &T::DataField, &T::SetDataField);
    box.Property("DataSource", &T::DataSource, &T::SetDataSource);
    box.Declare("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    box.Property("ValueChecked", &T::ValueChecked, &T::SetValueCheck).NoDefault();
    box.Property("ValueUnchecked", &T::ValueUnchecked, &T::SetValueUncheck).NoDefault();
}

TRYXDBCheckBox::TRYXDBCheckBox(const TInit& init)
    : TRYXCustomCheckBox(init),
      TRYXFieldLink(static_cast<TControl&>(*this)),
      valueChecked_(STextTrue),
      valueUnchecked_(STextFalse) {
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    SetState(TCheckBoxState::cbUnchecked);
    Link().OnDataChange = {this, &TRYXDBCheckBox::DataChange};
    Link().OnUpdateData = {this, &TRYXDBCheckBox::UpdateData};
}

void TRYXDBCheckBox::SetValueCheck(const std::string& values) {
    valueChecked_ = values;
    // Matches the field against the new list at once, which also replaces a toggled state that has
    // not been written yet.
    DataChange(this);
}

void TRYXDBCheckBox::SetValueUncheck(const std::string& values) {
    valueUnchecked_ = values;
    DataChange(this);
}

bool TRYXDBCheckBox::ValueMatch(std::string_view list, std::string_view value) {
    std::size_t position = 0;
    // Each extraction moves `position` past one value: "Y;Yes" gives "Y", then "Yes", then ends.
    // An empty list never enters the loop, so it does not match even an empty text.
    while (position < list.size()) {
        if (AnsiCompareText(ExtractFieldName(list, position), value) == 0) return true;
    }
    return false;
}

TCheckBoxState TRYXDBCheckBox::GetFieldState() const {
    using enum TCheckBoxState;
    const TField* field = Field();
    if (!field) return cbUnchecked;
    if (field->IsNull()) return cbGrayed;
    if (field->DataType() == TFieldType::ftBoolean) return field->AsBoolean() ? cbChecked : cbUnchecked;
    const std::string text = field->Text();
    // The checked list is tried first, so a text that stands in both lists counts as checked.
    if (ValueMatch(valueChecked_, text)) return cbChecked;
    if (ValueMatch(valueUnchecked_, text)) return cbUnchecked;
    return cbGrayed;
}

void TRYXDBCheckBox::DataChange(TObject*) {
    SetState(GetFieldState());
}

void TRYXDBCheckBox::UpdateData(TObject*) {
    TField* field = Field();
    if (!field) return;
    // Gray must be handled before the other cases, since `GetChecked` has only two answers and
    // null would be lost.
    if (State() == TCheckBoxState::cbGrayed) {
        field->Clear();
    } else if (field->DataType() == TFieldType::ftBoolean) {
        field->SetAsBoolean(GetChecked());
    } else {
        field->SetText(FirstValue(GetChecked() ? valueChecked_ : valueUnchecked_));
    }
}

bool TRYXDBCheckBox::CanModify() {
    return Link().Edit();
}

void TRYXDBCheckBox::Toggle() {
    // When the record cannot be edited, the box keeps its state and so goes on showing the field.
    if (!Link().Edit()) return;
    Inherited::Toggle();
    Link().Modified();
}

void TRYXDBCheckBox::KeyPress(char& key) {
    Inherited::KeyPress(key);
    switch (key) {
        case '\b':
        case ' ': Link().Edit(); break;
        case '\x1b': Link().Reset(); break;
        default: break;
    }
}

void TRYXDBCheckBox::Dispatch(TMessage& message) {
    // The write comes before the inherited handling of the exit, which a refused value therefore
    // never reaches.
    if (message.Msg == CM_EXIT) UpdateOnExit([this] { SetFocus(); });
    Inherited::Dispatch(message);
}

}  // namespace ryx
