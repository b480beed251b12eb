#pragma once

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/format_settings.h>

#include "support/test_bed.h"

namespace ryx::test {

/// A calendar on the form, on February 2015, which starts on a Sunday. It has no bevel and no header, so that its
/// grid fills its 210 by 160 pixels: 7 columns of 30 pixels, and rows of 160 div 7 = 22 pixels that start 3 pixels
/// down. The locale's day and month names are two letters and "Month1" to "Month12" until the end of the test.
class TCalendarTest : public TFormTest {
protected:
    TCalendarTest();
    ~TCalendarTest() override;

    /// The middle of the cell that the grid shows at (col, row).
    TPoint CellMiddle(int col, int row) const;
    /// Repaints at once, so that the layout is the current one.
    void Paint();

    TRYXCalendar& Calendar;

private:
    TFormatSettings saved_;
};

}  // namespace ryx::test
