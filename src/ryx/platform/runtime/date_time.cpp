#include <ryx/platform/runtime/date_time.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/numbers.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ryx {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year(1899) / 12 / 30;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year(9999) / 12 / 31;
constexpr int kMillisecondsPerDay = 86'400'000;

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

/// Reaches `kMillisecondsPerDay` in the last half millisecond of a day.
int MillisecondsIntoDay(TDateTime value) {
    return Round(static_cast<long double>(std::fabs(value - std::trunc(value))) * kMillisecondsPerDay);
}

chrono::sys_days DayOf(TDateTime value) {
    const std::int64_t days = std::int64_t{Trunc(value)} + MillisecondsIntoDay(value) / kMillisecondsPerDay;
    return std::clamp(kEpoch + chrono::days(days), kFirstDay, kLastDay);
}

}  // namespace

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    return static_cast<TDateTime>((chrono::sys_days(date) - kEpoch).count());
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond) {
    if (!InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59) || !InRange(millisecond, 0, 999)) {
        return std::nullopt;
    }
    return static_cast<TDateTime>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / kMillisecondsPerDay;
}

TDateTime EncodeDate(int year, int month, int day) {
    if (const auto date = TryEncodeDate(year, month, day)) return *date;
    throw EConvertError(Format(SInvalidDate, Format("%d-%.2d-%.2d", year, month, day)));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (const auto time = TryEncodeTime(hour, minute, second, millisecond)) return *time;
    throw EConvertError(Format(SInvalidTime, Format("%d:%.2d:%.2d.%.3d", hour, minute, second, millisecond)));
}

TDateTime CombineDateTime(TDateTime date, TDateTime time) {
    const double day = std::trunc(date);
    const double fraction = std::fabs(time - std::trunc(time));
    return day < 0 ? day - fraction : day + fraction;
}

TDateParts DecodeDate(TDateTime value) {
    const chrono::year_month_day date(DayOf(value));
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

TTimeParts DecodeTime(TDateTime value) {
    const int milliseconds = MillisecondsIntoDay(value) % kMillisecondsPerDay;
    const int seconds = milliseconds / 1000;
    return {seconds / 3600, seconds / 60 % 60, seconds % 60, milliseconds % 1000};
}

int DayOfWeek(TDateTime value) {
    return static_cast<int>(chrono::weekday(DayOf(value)).c_encoding()) + 1;
}

bool IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DaysInMonth(int year, int month) {
    if (!InRange(month, 1, 12)) return 0;
    const auto last = chrono::year_month_day_last(chrono::year(year), chrono::month_day_last(chrono::month(month)));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace ryx
