#pragma once

#include <ryx/forms/dialogs/base_dialog.h>
#include <ryx/platform/runtime/date_time.h>

#include <string>

namespace ryx {

class TRYXCalendar;

/// Lets the user pick a date from a month calendar. The date is offered as text in the short date format.
class RYX_API TRYXCalendarDlg : public TRYXBaseDialog {
    RYX_CLASS(TRYXCalendarDlg, TRYXBaseDialog)
    static void Describe(TClassBuilder<TRYXCalendarDlg>&);

public:
    explicit TRYXCalendarDlg(const TInit& init);

    /// The date held, at first the moment of creation. A text that is no date holds the present moment, and raises
    /// nothing.
    std::string Date() const;
    void SetDate(const std::string& text);
    TDateTime DateValue() const { return date_; }

    bool StartWithActualDate() const { return startWithActualDate_; }
    void SetStartWithActualDate(bool start) { startWithActualDate_ = start; }
    /// Whether a "Current date" button takes the calendar to today.
    bool ActualDateButton() const { return actualDateButton_; }
    void SetActualDateButton(bool show) { actualDateButton_ = show; }
    /// Kept for form files: a double click on a day always closes the box with OK.
    bool CloseOnDblClick() const { return closeOnDblClick_; }
    void SetCloseOnDblClick(bool close) { closeOnDblClick_ = close; }

    bool Execute() override { return ExecuteEnh(nullptr); }
    /// True when the box was closed with OK, which makes the picked day the date, without a time of day. The box goes
    /// over `ownerForm`, or else where `RelatePos` says.
    bool ExecuteEnh(TForm* ownerForm);

    /// While a box with the "Current date" button is open, its calendar; else null.
    TRYXCalendar* Calendar() const;

protected:
    /// The handlers of the "Current date" button and of the calendar's double click.
    void DoOnActualDateClick(TObject* sender);
    void DoOnDblClick(TObject* sender);

private:
    TWeakPtr<TRYXCalendar> calendar_;
    TDateTime date_;
    bool startWithActualDate_ = false;
    bool actualDateButton_ = false;
    bool closeOnDblClick_ = false;
};

}  // namespace ryx
