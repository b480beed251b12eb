/*
 * Keeps a colour combo box and an integer field in step through the field link. The link calls
 * DataChange to show the field's colour and UpdateData to write the selected one. A choice by the
 * user arrives as CN_COMMAND, and Command gets the record into edit mode before the inherited
 * handling runs, so that Change can mark the link modified. On CM_EXIT the changed colour is
 * written to the record.
 */
#include <ryx/data/values/db_color_combo_box.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

void TRYXDBColorComboBox::Describe(TClassBuilder<TRYXDBColorComboBox>& combo) {
    using T = TRYXDBColorComboBox;
    combo.Publish("About", "CustomColors", "DlgOptions", "DlgHelpContext", "DisplayStyle", "Options");
    combo.Publish("Color").Default(clWindow);
    combo.Publish("Ctl3D", "DragMode", "DragCursor");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font");
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                  "Visible");
    combo.Publish("Sorted").Default(false);
    combo.Property("DataSource", &T::DataSource, &T::SetDataSource);
    combo.Property("DataField", &T::DataField, &T::SetDataField);
    combo.Property("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    combo.Publish("OnSelect", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
                  "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag",
                  "OnBeforeDialogShow", "OnAfterDialogShow");
    combo.Publish("TabStop").Default(true);
}

TRYXDBColorComboBox::TRYXDBColorComboBox(const TInit& init)
    : TRYXCustomColorComboBox(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    Link().OnDataChange = {this, &TRYXDBColorComboBox::DataChange};
    Link().OnUpdateData = {this, &TRYXDBColorComboBox::UpdateData};
}

TColor TRYXDBColorComboBox::GetColorValue() {
    const TField* field = Field();
    // Null needs an answer of its own, since 0 is a real colour, black.
    if (!field || field->IsNull()) return clNone;
    // The signed number is taken bit for bit, so a system colour survives: -2147483643 becomes
    // 0x80000005.
    return TColor(static_cast<std::uint32_t>(field->AsInteger()));
}

void TRYXDBColorComboBox::DataChange(TObject*) {
    // A refresh while the list is open leaves the user's highlighted item alone.
    if (!DroppedDown()) SetSelectedColor(GetColorValue());
}

void TRYXDBColorComboBox::UpdateData(TObject*) {
    if (TField* field = Field()) field->SetAsInteger(static_cast<int>(SelectedColor()));
}

void TRYXDBColorComboBox::Change() {
    Inherited::Change();
    // Command runs the user's choice inside UserInput, which lets this call tell it from a colour
    // set by the program.
    ModifiedByUser();
}

void TRYXDBColorComboBox::KeyDown(WORD& key, TShiftState shift) {
    // While the list is dropped down, Escape closes it.
    if (key == VK_ESCAPE && !DroppedDown()) {
        Link().Reset();
        key = 0;
    }
    Inherited::KeyDown(key, shift);
}

void TRYXDBColorComboBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND: return Command(message);
        case CM_EXIT: return Exit(message);
        default: return Inherited::Dispatch(message);
    }
}

/// Windows has changed the selection already when it tells of it, which it does only for the user's choice, while the
/// text still names the colour before: a choice that the record refuses is undone by choosing that colour's item
/// again.
void TRYXDBColorComboBox::Command(TMessage& message) {
    const bool selected = HIWORD(message.WParam) == CBN_SELCHANGE;
    // In this branch the inherited class hears of no notification, whatever its kind; only a
    // changed selection on a bound box has something to undo.
    if (!Field() || !Link().CanModify()) {
        if (Field() && selected) SetItemIndex(Items().IndexOf(Text()));
        return;
    }
    if (!selected) return Inherited::Dispatch(message);
    // Going into edit mode may show the field again.
    const TColor chosen = SelectedColor();
    if (!Link().Edit()) return SetItemIndex(Items().IndexOf(Text()));
    // With red stored and blue chosen, Edit may have brought red back through DataChange; this
    // selects blue again before the inherited handling runs.
    SetSelectedColor(chosen);
    UserInput([&] { Inherited::Dispatch(message); });
}

void TRYXDBColorComboBox::Exit(TMessage& message) {
    // The steps passed here take the focus back, with the text selected, when the field refuses
    // the colour.
    UpdateOnExit([this] {
        SelectAll();
        SetFocus();
    });
    Inherited::Dispatch(message);
}

}  // namespace ryx
