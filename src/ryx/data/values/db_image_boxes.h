#pragma once

#include <ryx/controls/windowed/combos/image_combo_box.h>
#include <ryx/controls/windowed/combos/image_list_box.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The image combo box bound to an integer field that holds the index of the chosen item. A null field, or one whose
/// number names no item, chooses none.
///
/// Choosing an item puts the record into edit mode; on a field or data set that cannot be changed the choice is
/// refused, and the box shows the stored item again. Leaving the box writes the index into the record; an item that
/// the program chooses is shown, but not written.
class RYX_API TRYXDBImageComboBox : public TRYXCustomImageComboBox, public TRYXFieldLink {
    RYX_CLASS(TRYXDBImageComboBox, TRYXCustomImageComboBox)
    static void Describe(TClassBuilder<TRYXDBImageComboBox>&);

public:
    explicit TRYXDBImageComboBox(const TInit& init);

    /// The link's: a read-only box never edits the record.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

protected:
    /// The field's item; -1 without a field, for a null one, or for a number that names no item.
    int GetFieldValue() override;
    void Change() override;
    /// Escape gives back the stored item, unless the list is dropped down.
    void KeyDown(WORD& key, TShiftState shift) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);
    void Command(TMessage& message);
    void Exit(TMessage& message);
};

/// The image list box bound to an integer field that holds the index of the chosen item, as the image combo box is.
/// Choosing an item with the mouse or the keys puts the record into edit mode, or is refused as there.
class RYX_API TRYXDBImageListBox : public TRYXCustomImageListBox, public TRYXFieldLink {
    RYX_CLASS(TRYXDBImageListBox, TRYXCustomImageListBox)
    static void Describe(TClassBuilder<TRYXDBImageListBox>&);

public:
    explicit TRYXDBImageListBox(const TInit& init);

    /// The link's: a read-only box never edits the record.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

protected:
    /// As the image combo box's.
    int GetFieldValue() override;
    /// Escape gives back the stored item.
    void KeyDown(WORD& key, TShiftState shift) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);
    void Command(TMessage& message);
    void Exit(TMessage& message);
};

}  // namespace ryx
