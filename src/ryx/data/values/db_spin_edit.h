#pragma once

#include <ryx/controls/windowed/spin/spin_edit.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The spin edit bound to an integer field.
///
/// It shows the field's value, clamped to its range, and takes typing only while the record is being edited: a digit,
/// Backspace, Delete, Shift+Insert, cutting, pasting, a spin button, an arrow key, Page Up or Page Down first puts the
/// data set into edit mode, and Escape gives back the stored value. A character that the field refuses beeps and is
/// dropped. Only what the user changes is written: leaving the edit, or posting the record, writes the value into the
/// record; a value that the field refuses keeps the focus here, selected. A value that the program changes (a new
/// range) is shown, but not written.
class RYX_API TRYXDBSpinEdit : public TRYXCustomSpinEdit, public TRYXFieldLink {
    RYX_CLASS(TRYXDBSpinEdit, TRYXCustomSpinEdit)
    static void Describe(TClassBuilder<TRYXDBSpinEdit>&);

public:
    explicit TRYXDBSpinEdit(const TInit& init);

    /// The link's: a read-only spin edit never edits the record. It also makes the edit box refuse typing.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly);

protected:
    void Change() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void UpClick(TObject* sender) override;
    void DownClick(TObject* sender) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void EditingChange(TObject* sender);
    void UpdateData(TObject* sender);
    void Exit(TMessage& message);
};

}  // namespace ryx
