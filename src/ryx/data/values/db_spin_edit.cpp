#include <ryx/data/values/db_spin_edit.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {
namespace {

constexpr char kEscape = '\x1b';

}  // namespace

void TRYXDBSpinEdit::Describe(TClassBuilder<TRYXDBSpinEdit>& edit) {
    using T = TRYXDBSpinEdit;
    edit.Property("DataSource", &T::DataSource, &T::SetDataSource);
    edit.Property("DataField", &T::DataField, &T::SetDataField);
    edit.Property("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
}

TRYXDBSpinEdit::TRYXDBSpinEdit(const TInit& init)
    : TRYXCustomSpinEdit(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    TCustomEdit::SetReadOnly(true);
    SetControlStyle(TControlStyleFlag::csReplicatable, false);
    Link().OnDataChange = {this, &TRYXDBSpinEdit::DataChange};
    Link().OnEditingChange = {this, &TRYXDBSpinEdit::EditingChange};
    Link().OnUpdateData = {this, &TRYXDBSpinEdit::UpdateData};
}

void TRYXDBSpinEdit::SetReadOnly(bool readOnly) {
    Link().SetReadOnly(readOnly);
    TCustomEdit::SetReadOnly(readOnly);
}

void TRYXDBSpinEdit::DataChange(TObject*) {
    if (const TField* field = Field()) SetValue(field->AsInteger());
}

void TRYXDBSpinEdit::EditingChange(TObject*) {
    TCustomEdit::SetReadOnly(!Link().Editing());
}

/// A number typed beyond the range is written as the edit shows it once the focus leaves: clamped.
void TRYXDBSpinEdit::UpdateData(TObject*) {
    if (TField* field = Field()) field->SetAsInteger(CheckValue(GetValue()));
}

void TRYXDBSpinEdit::Change() {
    ModifiedByUser();
    Inherited::Change();
}

/// The edit box drops these keys while it is read-only, so they put the record into edit mode before the edit box
/// sees them.
void TRYXDBSpinEdit::KeyDown(WORD& key, TShiftState shift) {
    switch (key) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_BACK:
        case VK_DELETE: Link().Edit(); break;
        case VK_INSERT:
            if (shift.Contains(TShiftKey::ssShift)) Link().Edit();
            break;
        default: break;
    }
    Inherited::KeyDown(key, shift);
}

void TRYXDBSpinEdit::KeyPress(char& key) {
    Inherited::KeyPress(key);
    if (static_cast<unsigned char>(key) >= ' ' && Field() && !Field()->IsValidChar(key)) {
        MessageBeep(0);
        key = 0;
    }
    if (key == kEscape) {
        Link().Reset();
        SelectAll();
        key = 0;
    } else if (key >= '0' && key <= '9') {
        Link().Edit();
    }
}

// Editing first: going into edit mode shows the field again, which would undo a step taken before.

void TRYXDBSpinEdit::UpClick(TObject* sender) {
    Link().Edit();
    UserInput([&] { Inherited::UpClick(sender); });
}

void TRYXDBSpinEdit::DownClick(TObject* sender) {
    Link().Edit();
    UserInput([&] { Inherited::DownClick(sender); });
}

/// The edit box changes its text as it handles a key, a character or the clipboard.
void TRYXDBSpinEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_CUT:
        case WM_PASTE: Link().Edit(); return UserInput([&] { Inherited::Dispatch(message); });
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_CLEAR:
        case WM_UNDO: return UserInput([&] { Inherited::Dispatch(message); });
        case CM_EXIT: return Exit(message);
        default: return Inherited::Dispatch(message);
    }
}

void TRYXDBSpinEdit::Exit(TMessage& message) {
    UpdateOnExit([this] {
        SelectAll();
        SetFocus();
    });
    Inherited::Dispatch(message);
}

}  // namespace ryx
