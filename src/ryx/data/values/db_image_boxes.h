#pragma once

#include <ryx/controls/windowed/combos/image_combo_box.h>
#include <ryx/controls/windowed/combos/image_list_box.h>
#include <ryx/data/base/field_link.h>
#include <ryx/platform/data/field.h>

namespace ryx {

/// What both image boxes are: an image box `Base` bound to an integer field that holds the index of the chosen item.
/// A null field, or one whose number names no item, chooses none. A published box derives from it and names `Base` as
/// its parent, since this has no class descriptor of its own.
template <class Base>
class TRYXDBItemIndexBox : public Base, public TRYXFieldLink {
public:
    explicit TRYXDBItemIndexBox(const TInit& init) : Base(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
        Link().OnDataChange = {this, &TRYXDBItemIndexBox::DataChange};
        Link().OnUpdateData = {this, &TRYXDBItemIndexBox::UpdateData};
    }

    /// The link's: a read-only box never edits the record.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

protected:
    /// The field's item; -1 without a field, for a null one, or for a number that names no item.
    int GetFieldValue() override {
        const TField* field = Field();
        if (!field || field->IsNull()) return -1;
        const int item = field->AsInteger();
        return item >= 0 && item < this->Items().Count() ? item : -1;
    }

    /// Puts the record into edit mode for the item that the user has just chosen, and tells whether it stays chosen.
    /// When the record refuses, the box shows the stored item again. Going into edit mode may show the field again,
    /// so the choice is kept across it.
    bool EditForChoice() {
        const int chosen = this->ItemIndex();
        if (!Link().Edit() && Field()) {
            Link().Reset();
            return false;
        }
        this->SetItemIndex(chosen);
        return true;
    }

private:
    void DataChange(TObject*) { this->SetItemIndex(GetFieldValue()); }

    void UpdateData(TObject*) {
        if (TField* field = Field()) field->SetAsInteger(this->ItemIndex());
    }
};

/// The image combo box bound to an integer field that holds the index of the chosen item.
///
/// Choosing an item puts the record into edit mode; on a field or data set that cannot be changed the choice is
/// refused, and the box shows the stored item again. Leaving the box writes the index into the record; an item that
/// the program chooses is shown, but not written.
class RYX_API TRYXDBImageComboBox : public TRYXDBItemIndexBox<TRYXCustomImageComboBox> {
    RYX_CLASS(TRYXDBImageComboBox, TRYXCustomImageComboBox)
    static void Describe(TClassBuilder<TRYXDBImageComboBox>&);

public:
    explicit TRYXDBImageComboBox(const TInit& init);

protected:
    void Change() override;
    /// Escape gives back the stored item, unless the list is dropped down.
    void KeyDown(WORD& key, TShiftState shift) override;
    void Dispatch(TMessage& message) override;

private:
    void Command(TMessage& message);
    void Exit(TMessage& message);
};

/// The image list box bound to an integer field that holds the index of the chosen item, as the image combo box is.
/// Choosing an item with the mouse or the keys puts the record into edit mode, or is refused as there.
class RYX_API TRYXDBImageListBox : public TRYXDBItemIndexBox<TRYXCustomImageListBox> {
    RYX_CLASS(TRYXDBImageListBox, TRYXCustomImageListBox)
    static void Describe(TClassBuilder<TRYXDBImageListBox>&);

public:
    using TRYXDBItemIndexBox::TRYXDBItemIndexBox;

protected:
    /// Escape gives back the stored item.
    void KeyDown(WORD& key, TShiftState shift) override;
    void Dispatch(TMessage& message) override;

private:
    void Command(TMessage& message);
    void Exit(TMessage& message);
};

}  // namespace ryx
