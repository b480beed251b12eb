#include <ryx/data/edits/db_edit.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

void TRYXDBEdit::Describe(TClassBuilder<TRYXDBEdit>& edit) {
    using T = TRYXDBEdit;
    edit.Publish("AutoSize", "CustomButtons", "CustomButtonWidth", "CustomButtonStyle", "PasswordChar");
    // Whatever a form file holds, the editing state of the record sets it.
    edit.Publish("ReadOnly");
    edit.Property("DataField", &T::DataField, &T::SetDataField);
    edit.Property("DataSource", &T::DataSource, &T::SetDataSource);
    edit.Event("OnDataChange", &T::OnDataChange);
}

TRYXDBEdit::TRYXDBEdit(const TInit& init) : TRYXCustomEdit(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    SetReadOnly(true);
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBEdit::DataChange};
    Link().OnEditingChange = {this, &TRYXDBEdit::EditingChange};
    Link().OnUpdateData = {this, &TRYXDBEdit::UpdateData};
}

void TRYXDBEdit::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBEdit::DataChange(TObject* sender) {
    if (const TField* field = Field()) {
        if (Focused() && Link().CanModify()) {
            SetText(field->Text());
        } else {
            SetText(field->DisplayText());
            if (Link().Editing()) SetModified(true);
        }
    } else {
        SetText(FieldText());
    }
    Fire(OnDataChange, sender);
}

void TRYXDBEdit::EditingChange(TObject*) {
    SetReadOnly(!Link().Editing());
}

void TRYXDBEdit::UpdateData(TObject*) {
    if (TField* field = Field()) field->SetText(Text());
}

bool TRYXDBEdit::BeforeChangeText() {
    return Link().Edit();
}

void TRYXDBEdit::ChangedText(int at) {
    Inherited::ChangedText(at);
    Link().Modified();
}

/// Every key that may change the text, or move in it, first puts the record into edit mode.
void TRYXDBEdit::GetCommandKey(WORD& key, TShiftState shift) {
    if (key == VK_ESCAPE) {
        Link().Reset();
        SelectAll();
        key = 0;
    } else if (key == VK_BACK || (key >= 32 && key <= 255)) {
        Link().Edit();
    }
    Inherited::GetCommandKey(key, shift);
}

/// A copy shows the record that the fields show while it is painted, and leaves the edit's own text alone: the edit
/// on the current row may hold what the user is typing.
void TRYXDBEdit::DrawText(int at) {
    if (PaintingCopy() && Field() && !IsDesigning()) return DrawTextAs(Field()->DisplayText(), at);
    Inherited::DrawText(at);
}

void TRYXDBEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_ENTER: return Enter(message);
        case CM_EXIT: return Exit(message);
        default: return Inherited::Dispatch(message);
    }
}

/// Reading the field again while focused shows it in the form in which it is typed.
void TRYXDBEdit::Enter(TMessage& message) {
    Link().Reset();
    Inherited::Dispatch(message);
}

void TRYXDBEdit::Exit(TMessage& message) {
    UpdateOnExit([this] {
        SelectAll();
        SetFocus();
    });
    Link().Reset();
    Inherited::Dispatch(message);
}

}  // namespace ryx
