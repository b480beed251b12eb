#pragma once

#include <ryx/controls/windowed/calendar/date_list.h>

namespace ryx {

/// Moves a date and time by each of the offsets, from the smallest unit up. What an offset pushes past the end of its
/// unit is carried into the next, and what it takes below 0 is borrowed from it, up to the months into the years. The
/// sub-seconds count hundreds: their hundreds go to the seconds, the rest to the milliseconds. The day of the month
/// stays as it is after the days have been added. The months move the date first and the years then, so raises
/// `EConvertError` when the month that the months reach lacks that day, when the month of the final year does, or
/// when either step leaves the years 1 to 9999.
RYX_API TDateTime RYXOffsetDateTime(TDateTime dateTime, int years, int months, int days, int hours, int minutes,
                                    int seconds, int subSeconds);

/// Meant to add a year's holidays to a list of dates; it adds none.
RYX_API void CalcCelebrationDays(TRYXDateList& dates, int year);

}  // namespace ryx
