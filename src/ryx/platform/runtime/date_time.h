#pragma once

#include <ryx/platform/runtime/export.h>

#include <optional>

struct _SYSTEMTIME;

namespace ryx {

/// Days since 30 December 1899; the fraction is the time of day. Before that day the fraction still counts forward:
/// -1.25 is 29 December 1899 at six in the morning.
using TDateTime = double;

/// A date taken apart. Months and days count from 1.
struct TDateParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;

    bool operator==(const TDateParts&) const = default;
};

/// A time of day taken apart.
struct TTimeParts {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    bool operator==(const TTimeParts&) const = default;
};

/// The local clock: both date and time, the date alone, and the time alone.
RYX_API TDateTime Now();
RYX_API TDateTime Date();
RYX_API TDateTime Time();

/// Empty unless the day exists and the year is from 1 to 9999.
RYX_API std::optional<TDateTime> TryEncodeDate(int year, int month, int day);

/// Empty unless the time is from 0:00:00.000 to 23:59:59.999.
RYX_API std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond = 0);

/// Like the two above, but they throw `EConvertError`.
RYX_API TDateTime EncodeDate(int year, int month, int day);
RYX_API TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);

/// The given time on the given day; right also for days before 1900, where adding is not.
RYX_API TDateTime CombineDateTime(TDateTime date, TDateTime time);

/// A system time's date and time. Throws `EConvertError` for a year after 9999.
RYX_API TDateTime SystemTimeToDateTime(const _SYSTEMTIME& value);

/// These round to the millisecond. A value outside the years 1 to 9999 counts as the nearest day inside.
RYX_API TDateParts DecodeDate(TDateTime value);
RYX_API TTimeParts DecodeTime(TDateTime value);

/// From 1 for Sunday to 7 for Saturday.
RYX_API int DayOfWeek(TDateTime value);

/// By the Gregorian rule, also for years before it was made.
RYX_API bool IsLeapYear(int year);

/// From 28 to 31; 0 for a month outside 1 to 12.
RYX_API int DaysInMonth(int year, int month);

}  // namespace ryx
