#pragma once

#include <ryx/controls/windowed/edits/custom_edit.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The single-line edit bound to one field of a data set.
///
/// While it has the focus and the field can be changed, it shows the field's `Text` (the form in which it is typed);
/// otherwise its `DisplayText`. It takes typing only while the record is being edited: the first key that would
/// change the text puts the data set into edit mode, and Escape gives back the stored value. Leaving the edit writes
/// the text into the record; a text that the field refuses keeps the focus here, selected, and the error goes on to
/// the caller.
class RYX_API TRYXDBEdit : public TRYXCustomEdit, public TRYXFieldLink {
    RYX_CLASS(TRYXDBEdit, TRYXCustomEdit)
    static void Describe(TClassBuilder<TRYXDBEdit>&);

public:
    explicit TRYXDBEdit(const TInit& init);

    /// Fires after the edit has shown the field again, with the link as sender (the edit itself when the designer
    /// loads it).
    TNotifyEvent OnDataChange;

protected:
    void Loaded() override;
    bool BeforeChangeText() override;
    void ChangedText(int at) override;
    void GetCommandKey(WORD& key, TShiftState shift) override;
    void DrawText(int at) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void EditingChange(TObject* sender);
    void UpdateData(TObject* sender);
    void Enter(TMessage& message);
    void Exit(TMessage& message);
};

}  // namespace ryx
