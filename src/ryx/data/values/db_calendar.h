#pragma once

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/data/base/field_link.h>

namespace ryx {

/// The month calendar bound to a date field.
///
/// Clicking a day, a key or a button of the header that moves the date first puts the record into edit mode; on a
/// field or data set that cannot be changed the date stays, while `OnKeyDown` still hears the key. Without a field
/// the keys and the buttons move the date as in a plain calendar. Escape gives back the stored date. The date picked
/// reaches the record as the focus leaves the calendar, or when the record is posted; the field's time of day stays
/// as it was. A date that the field refuses keeps the focus here.
class RYX_API TRYXDBCalendar : public TRYXCustomCalendar, public TRYXFieldLink {
    RYX_CLASS(TRYXDBCalendar, TRYXCustomCalendar)
    static void Describe(TClassBuilder<TRYXDBCalendar>&);

public:
    explicit TRYXDBCalendar(const TInit& init);

    /// Fires after the calendar has shown the field again, with the link as sender (the calendar itself when the
    /// designer loads it); also without a field.
    TNotifyEvent OnDataChange;

protected:
    void DoDateChange() override;
    void Loaded() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void Dispatch(TMessage& message) override;

private:
    void DataChange(TObject* sender);
    void EditingChange(TObject* sender);
    void UpdateData(TObject* sender);
    /// Has a header button move the date only where `MayMove`.
    void GuardButton(TRYXSpeedButton& button);
    /// Without a field always; with one, once the record is in edit mode.
    bool MayMove();
    /// Runs what the user did to move the date, and marks a moved date as changed.
    template <class Move>
    void MoveDate(Move&& move);
    void Exit(TMessage& message);
};

}  // namespace ryx
