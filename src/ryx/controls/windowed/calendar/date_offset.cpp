#include <ryx/controls/windowed/calendar/date_offset.h>

#include <ryx/platform/runtime/exception.h>

#include <cstdint>

namespace ryx {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

/// The first and the last day that a date can name.
constexpr std::int64_t kFirstDay = -693'593;
constexpr std::int64_t kLastDay = 2'958'465;

/// Division that rounds down, and its remainder, which is never negative.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

std::int64_t FloorMod(std::int64_t value, std::int64_t by) {
    return value - FloorDiv(value, by) * by;
}

/// The date, when its year lies in 1 to 9999; raises otherwise, or when the month lacks the day.
TDateTime EncodeIn(std::int64_t year, int month, int day) {
    if (year < 1 || year > 9999) throw EConvertError("The date lies outside the years 1 to 9999");
    return EncodeDate(static_cast<int>(year), month, day);
}

}  // namespace

TDateTime RYXOffsetDateTime(TDateTime dateTime, int years, int months, int days, int hours, int minutes, int seconds,
                            int subSeconds) {
    const TTimeParts time = DecodeTime(dateTime);
    // The time of day with every offset below a day, in milliseconds, then taken apart into whole days and the rest.
    const std::int64_t wholeSeconds = std::int64_t{seconds} + subSeconds / 100;
    std::int64_t ms = ((std::int64_t{time.Hour} * 60 + time.Minute) * 60 + time.Second) * 1000 + time.Millisecond;
    ms += subSeconds % 100 + wholeSeconds * 1000 + std::int64_t{minutes} * 60'000 + std::int64_t{hours} * 3'600'000;

    const TDateParts date = DecodeDate(dateTime);
    const std::int64_t day =
        static_cast<std::int64_t>(EncodeDate(date.Year, date.Month, date.Day)) + days + FloorDiv(ms, kMsPerDay);
    if (day < kFirstDay || day > kLastDay) throw EConvertError("The date lies outside the years 1 to 9999");
    const TDateParts moved = DecodeDate(static_cast<TDateTime>(day));

    // The months, then the years, each to a date of its own: the day must exist in the month that the months reach,
    // and again in that month of the final year.
    const std::int64_t monthIndex = std::int64_t{moved.Year} * 12 + (moved.Month - 1) + months;
    const int month = static_cast<int>(FloorMod(monthIndex, 12)) + 1;
    EncodeIn(FloorDiv(monthIndex, 12), month, moved.Day);
    const TDateTime target = EncodeIn(FloorDiv(monthIndex, 12) + years, month, moved.Day);

    const std::int64_t rest = FloorMod(ms, kMsPerDay);
    return CombineDateTime(target, EncodeTime(static_cast<int>(rest / 3'600'000), static_cast<int>(rest / 60'000 % 60),
                                              static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000)));
}

void CalcCelebrationDays(TRYXDateList&, int) {}

}  // namespace ryx
