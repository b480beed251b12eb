#pragma once

#include <ryx/controls/windowed/combos/color_combo_box.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The colour combo box bound to a field that holds a colour as an integer. A null field selects no colour.
///
/// Choosing a colour puts the record into edit mode; on a field or data set that cannot be changed the choice is
/// refused, and the box shows the stored colour again. Leaving the box writes the colour into the record; a colour that
/// the program changes (a new list) is shown, but not written.
class RYX_API TRYXDBColorComboBox : public TRYXCustomColorComboBox, public TRYXFieldLink {
    RYX_CLASS(TRYXDBColorComboBox, TRYXCustomColorComboBox)
    static void Describe(TClassBuilder<TRYXDBColorComboBox>&);

public:
    explicit TRYXDBColorComboBox(const TInit& init);

    /// The link's: a read-only box never edits the record.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

protected:
    /// The field's colour; `clNone` without a field or for a null one.
    TColor GetColorValue() override;
    void Change() override;
    /// Escape gives back the stored colour, unless the list is dropped down.
    void KeyDown(WORD& key, TShiftState shift) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);
    void Command(TMessage& message);
    void Exit(TMessage& message);
};

}  // namespace ryx
