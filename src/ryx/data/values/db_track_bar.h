#pragma once

#include <ryx/controls/windowed/track/track_bar.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The track bar bound to an integer field: its thumb stands at the field's value, clamped to the range, and at
/// `MinValue` without a field.
///
/// A key, a press or a drag moves the thumb only once the record is in edit mode; on a field or data set that cannot
/// be changed they are ignored. Merely moving the mouse over the bar edits nothing, and Escape gives back the stored
/// position. Leaving the bar writes its position into the record; a position that the program changes (a new range)
/// is shown, but not written.
class RYX_API TRYXDBTrackBar : public TRYXCustomTrackBar, public TRYXFieldLink {
    RYX_CLASS(TRYXDBTrackBar, TRYXCustomTrackBar)
    static void Describe(TClassBuilder<TRYXDBTrackBar>&);

public:
    explicit TRYXDBTrackBar(const TInit& init);

    /// The link's: a read-only bar never edits the record.
    bool ReadOnly() const { return Link().ReadOnly(); }
    void SetReadOnly(bool readOnly) { Link().SetReadOnly(readOnly); }

    /// While a copy is painted, the field's value (0 without a field), kept within the range; otherwise `Position`.
    int GetPosition() const override;

protected:
    void Change() override;
    void Paint() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void DoMouseWheel(int x, int y, int delta) override;
    void DoEnter() override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void UpdateData(TObject* sender);
    /// Runs a handler of the user's input once the record is in edit mode; otherwise drops the input.
    template <class Handler>
    void InEditMode(Handler&& handler);
};

}  // namespace ryx
