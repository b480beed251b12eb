// The local clock and the system's times, apart from the calendar arithmetic, which needs no system.

#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {
namespace {

SYSTEMTIME LocalClock() {
    SYSTEMTIME clock{};
    GetLocalTime(&clock);
    return clock;
}

TDateTime DateOf(const SYSTEMTIME& clock) {
    return EncodeDate(clock.wYear, clock.wMonth, clock.wDay);
}

TDateTime TimeOf(const SYSTEMTIME& clock) {
    return EncodeTime(clock.wHour, clock.wMinute, clock.wSecond, clock.wMilliseconds);
}

}  // namespace

TDateTime Now() {
    const SYSTEMTIME clock = LocalClock();
    return DateOf(clock) + TimeOf(clock);
}

TDateTime SystemTimeToDateTime(const SYSTEMTIME& value) {
    return CombineDateTime(DateOf(value), TimeOf(value));
}

std::string FormatDateTime(std::string_view pattern, const SYSTEMTIME& value, const TFormatSettings& settings) {
    return FormatDateTime(pattern, SystemTimeToDateTime(value), settings);
}

TDateTime Date() {
    return DateOf(LocalClock());
}

TDateTime Time() {
    return TimeOf(LocalClock());
}

}  // namespace ryx
