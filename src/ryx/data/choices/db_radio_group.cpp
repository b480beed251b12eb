/*
 * Keeps a string value, the selected radio button and a field in step. `value_` is the link
 * between them: the record sets it through `DataChange`, the user through `Click`, and
 * `UpdateData` writes it to the field. Because it is kept apart from the selection, a text that no
 * button stands for is still preserved.
 */
#include <ryx/data/choices/db_radio_group.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

void TRYXDBRadioGroup::Describe(TClassBuilder<TRYXDBRadioGroup>& group) {
    using T = TRYXDBRadioGroup;
    group.Property("DataField", &T::DataField, &T::SetDataField);
    group.Property("DataSource", &T::DataSource, &T::SetDataSource);
    group.Declare("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    group.Declare("Items", &T::Items, &T::SetItems);
    group.Property("Values", &T::Values, &T::SetValues);
    group.Event("OnChange", &T::OnChange);
    group.Publish("Ctl3D", "ParentCtl3D");
}

TRYXDBRadioGroup::TRYXDBRadioGroup(const TInit& init)
    : TRYXCustomRadioGroup(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    Link().OnDataChange = {this, &TRYXDBRadioGroup::DataChange};
    Link().OnUpdateData = {this, &TRYXDBRadioGroup::UpdateData};
}

// New buttons or values may make another button the one of the current value.

void TRYXDBRadioGroup::SetItems(const TStrings& items) {
    Inherited::SetItems(items);
    // `DataChange` alone would not reselect: `SetValue` returns at once while the field's text
    // equals `value_`, so the button is matched again here first.
    SelectButtonOf(value_);
    DataChange(this);
}

void TRYXDBRadioGroup::SetValues(const TStrings& values) {
    values_.Assign(values);
    SelectButtonOf(value_);
    DataChange(this);
}

std::string TRYXDBRadioGroup::GetButtonValue(int index) const {
    if (index < 0) return {};
    // With the values "1" and "" and the captions Red, Blue and Green, the buttons stand for "1",
    // "Blue" and "Green".
    if (index < values_.Count() && !values_[index].empty()) return values_[index];
    if (index < Items().Count()) return Items()[index];
    return {};
}

void TRYXDBRadioGroup::SetValue(const std::string& value) {
    if (value == value_) return;
    SelectButtonOf(value);
    value_ = value;
    // The event comes last, so that a handler already sees the new value and its button.
    Fire(OnChange, this);
}

void TRYXDBRadioGroup::SelectButtonOf(const std::string& value) {
    // Selecting a button can lead to `Click`; the flag, restored on every way out, keeps that from
    // passing for the user's choice.
    const TScopedValue setting(settingValue_, true);
    int index = -1;
    for (int i = 0; i < Items().Count() && index < 0; ++i) {
        if (GetButtonValue(i) == value) index = i;
    }
    SetItemIndex(index);
}

void TRYXDBRadioGroup::DataChange(TObject*) {
    const TField* field = Field();
    SetValue(field ? field->Text() : std::string());
}

void TRYXDBRadioGroup::UpdateData(TObject*) {
    if (TField* field = Field()) field->SetText(value_);
}

bool TRYXDBRadioGroup::CanModify() {
    return Link().Edit();
}

void TRYXDBRadioGroup::Click() {
    if (settingValue_) return;
    Inherited::Click();
    if (ItemIndex() >= 0) {
        // `value_` is still the old one here, so a data change raised by `Edit` with an unchanged
        // text ends early in `SetValue` and leaves the clicked button selected.
        Link().Edit();
        SetValue(GetButtonValue(ItemIndex()));
    }
    if (Link().Editing()) Link().Modified();
}

void TRYXDBRadioGroup::KeyPress(char& key) {
    Inherited::KeyPress(key);
    switch (key) {
        case '\b':
        case ' ': Link().Edit(); break;
        case '\x1b': Link().Reset(); break;
        default: break;
    }
}

void TRYXDBRadioGroup::Dispatch(TMessage& message) {
    if (message.Msg == CM_EXIT) Exit();
    Inherited::Dispatch(message);
}

/// A value that the field refuses keeps the focus on the selected button, or on the first.
void TRYXDBRadioGroup::Exit() {
    UpdateOnExit([this] {
        // With no button to take the focus, the group itself takes it.
        if (ButtonCount() == 0) return SetFocus();
        Button(ItemIndex() >= 0 ? ItemIndex() : 0).SetFocus();
    });
}

}  // namespace ryx
