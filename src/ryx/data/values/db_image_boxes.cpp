/*
 * Binds a combo box and a list box of images to an integer field that holds the chosen item's
 * index. The template base in the header owns the traffic with the field; the code here feeds it
 * the user's actions. In both boxes a changed selection goes through EditForChoice first, then to
 * the inherited handling, and ends with the link marked modified, without which leaving the box
 * would write nothing. Escape resets the link, and CM_EXIT writes a pending choice before the
 * inherited class handles the exit.
 */
#include <ryx/data/values/db_image_boxes.h>

#include <ryx/platform/ui/control_messages.h>

namespace ryx {

// The combo box

void TRYXDBImageComboBox::Describe(TClassBuilder<TRYXDBImageComboBox>& combo) {
    using T = TRYXDBImageComboBox;
    combo.Publish("About", "Options", "Delimiter", "Font3D", "ImageList", "ListIndex", "Layout", "DefaultItem",
                  "ImagesOnly");
    combo.Publish("Items").Stored(&T::ItemsStored);
    combo.Publish("Multiline", "Align", "Color", "Ctl3D", "DragCursor", "DragMode");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font", "ImeMode", "ImeName", "ItemHeight");
    combo.Publish("MaxLength").Default(0);
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Sorted", "TabOrder");
    combo.Publish("TabStop").Default(true);
    combo.Publish("Visible");
    combo.Property("DataSource", &T::DataSource, &T::SetDataSource);
    combo.Property("DataField", &T::DataField, &T::SetDataField);
    combo.Property("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    combo.Publish("OnSelect", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag", "OnEnter",
                  "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove",
                  "OnMouseUp", "OnStartDrag");
}

TRYXDBImageComboBox::TRYXDBImageComboBox(const TInit& init) : TRYXDBItemIndexBox(init) {
    // Lets a grid of controls paint copies of the box for its other records, for which
    // GetFieldValue supplies the item of the record being painted.
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
}

void TRYXDBImageComboBox::Change() {
    // The mark comes first, so whatever the inherited Change sets off already finds the link
    // modified. It counts only inside UserInput, which Command provides; an item set by the
    // program is shown but not written.
    ModifiedByUser();
    Inherited::Change();
}

void TRYXDBImageComboBox::KeyDown(WORD& key, TShiftState shift) {
    // While the list is dropped down, Escape closes it.
    if (key == VK_ESCAPE && !DroppedDown()) {
        Link().Reset();
        // Clearing the key keeps the inherited handler from acting on an Escape that has already
        // been used.
        key = 0;
    }
    Inherited::KeyDown(key, shift);
}

void TRYXDBImageComboBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        // The parent window receives WM_COMMAND from Windows and sends it back to the control
        // under this number.
        case CN_COMMAND: return Command(message);
        case CM_EXIT: return Exit(message);
        default: return Inherited::Dispatch(message);
    }
}

/// Windows has changed the selection already when it tells of it, which it does only for the user's choice: a choice
/// that the record refuses is undone by showing the field again.
void TRYXDBImageComboBox::Command(TMessage& message) {
    // Other notifications, such as the list opening, pass through even when the record cannot be
    // changed.
    if (HIWORD(message.WParam) != CBN_SELCHANGE) return Inherited::Dispatch(message);
    // With item 2 stored and item 5 chosen, a refusal shows 2 again and the message ends here, so
    // the inherited class never hears of 5. On success 5 is selected once more, even if Edit
    // showed 2 in between. Without a field the answer is true, and the box works as an unbound
    // one.
    if (!EditForChoice()) return;
    UserInput([&] { Inherited::Dispatch(message); });
}

void TRYXDBImageComboBox::Exit(TMessage& message) {
    UpdateOnExit([this] {
        SelectAll();
        SetFocus();
    });
    Inherited::Dispatch(message);
}

// The list box

void TRYXDBImageListBox::Describe(TClassBuilder<TRYXDBImageListBox>& box) {
    using T = TRYXDBImageListBox;
    box.Publish("About", "Delimiter", "Options", "Font3D", "ImageList", "ListIndex", "Layout", "DefaultItem",
                "Transparent", "ImagesOnly");
    box.Publish("Items").Stored(&T::ItemsStored);
    box.Publish("Multiline", "Align");
    box.Publish("BorderStyle").Default(TBorderStyle::bsSingle);
    box.Publish("Color").Default(clWindow);
    box.Publish("Columns").Default(0);
    box.Publish("Ctl3D", "DragCursor", "DragMode", "Enabled");
    box.Publish("ExtendedSelect").Default(true);
    box.Publish("Font", "ImeMode", "ImeName");
    box.Publish("IntegralHeight").Default(false);
    box.Publish("ItemHeight");
    box.Publish("MultiSelect").Default(false);
    box.Publish("ParentColor").Default(false);
    box.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint");
    box.Publish("Sorted").Default(false);
    box.Publish("TabOrder");
    box.Publish("TabStop").Default(true);
    box.Publish("TabWidth").Default(0);
    box.Publish("Visible");
    box.Property("DataSource", &T::DataSource, &T::SetDataSource);
    box.Property("DataField", &T::DataField, &T::SetDataField);
    box.Property("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    box.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag", "OnEnter", "OnExit",
                "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                "OnStartDrag");
}

void TRYXDBImageListBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND: return Command(message);
        case CM_EXIT: return Exit(message);
        default: return Inherited::Dispatch(message);
    }
}

void TRYXDBImageListBox::KeyDown(WORD& key, TShiftState shift) {
    // A list box has nothing to close, so here Escape resets the link without a condition.
    if (key == VK_ESCAPE) {
        Link().Reset();
        key = 0;
    }
    Inherited::KeyDown(key, shift);
}

/// A choice reaches the record as the image combo box's does: edit mode first, keeping the chosen item, then the
/// mark that the value changed. Windows tells only of the user's choice.
void TRYXDBImageListBox::Command(TMessage& message) {
    if (HIWORD(message.WParam) != LBN_SELCHANGE) return Inherited::Dispatch(message);
    if (!EditForChoice()) return;
    Inherited::Dispatch(message);
    // Marked directly, since this class has no Change override to do it as the combo box does. The
    // line is reached only for a choice that EditForChoice has let stand, so a refused one is
    // never written on exit.
    Link().Modified();
}

void TRYXDBImageListBox::Exit(TMessage& message) {
    // There is no edit text to select here, so taking back the focus is enough when the field
    // refuses the index.
    UpdateOnExit([this] { SetFocus(); });
    Inherited::Dispatch(message);
}

}  // namespace ryx
