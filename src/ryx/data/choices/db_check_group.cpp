/*
 * Shows the bits of an integer field as check buttons and writes them back as one number.
 * `DataChange` loads the bits into the group, a click marks the link modified, and `UpdateData`
 * stores the group's value when the link asks for it.
 */
#include <ryx/data/choices/db_check_group.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

void TRYXDBCheckGroup::Describe(TClassBuilder<TRYXDBCheckGroup>& group) {
    using T = TRYXDBCheckGroup;
    group.Property("DataField", &T::DataField, &T::SetDataField);
    group.Property("DataSource", &T::DataSource, &T::SetDataSource);
    group.Declare("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    group.Publish("ParentCtl3D");
}

TRYXDBCheckGroup::TRYXDBCheckGroup(const TInit& init)
    : TRYXCustomCheckGroup(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    Link().OnDataChange = {this, &TRYXDBCheckGroup::DataChange};
    Link().OnUpdateData = {this, &TRYXDBCheckGroup::UpdateData};
}

/// A field that holds no integer shows no button checked, as a null field does, rather than stopping the scroll.
int TRYXDBCheckGroup::FieldBits() const {
    const TField* field = Field();
    if (!field || field->IsNull()) return 0;
    try {
        // A field value of 5 is 4 + 1, so it stands for buttons 2 and 0.
        return field->AsInteger();
    } catch (const EDatabaseError&) {
        return 0;
    }
}

void TRYXDBCheckGroup::DataChange(TObject*) {
    SetValue(FieldBits());
}

void TRYXDBCheckGroup::UpdateData(TObject*) {
    if (TField* field = Field()) field->SetAsInteger(Value());
}

int TRYXDBCheckGroup::GetFieldValue() const {
    // While a copy is painted for another record, `Value` still belongs to the current one, so the
    // bits are read straight from the field.
    return PaintingCopy() ? FieldBits() : Value();
}

bool TRYXDBCheckGroup::CanModify() {
    return Link().Edit();
}

void TRYXDBCheckGroup::Click() {
    Inherited::Click();
    // Without this mark the link would not know that there is a value to write when the focus
    // leaves.
    Link().Modified();
}

void TRYXDBCheckGroup::KeyPress(char& key) {
    Inherited::KeyPress(key);
    switch (key) {
        case '\b':
        case ' ': Link().Edit(); break;
        case '\x1b': Link().Reset(); break;
        default: break;
    }
}

void TRYXDBCheckGroup::Dispatch(TMessage& message) {
    if (message.Msg == CM_EXIT) UpdateOnExit([this] { SetFocus(); });
    Inherited::Dispatch(message);
}

}  // namespace ryx
