/*
 * Answers GetLocalTime from a stored time that moves only through Advance.
 */
#pragma once

#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/win32.h>

#include "support/fake_call.h"

namespace ryx::test {

/// Makes `Now` stand still, at first on Friday 15 March 2024 at 15:00:45.
class TWallClock {
public:
    // A date counts in days, so milliseconds become a fraction of one.
    void Advance(int milliseconds) { now_ += milliseconds / 86'400'000.0; }

private:
    void Read(SYSTEMTIME& clock) const {
        const auto word = [](int value) { return static_cast<WORD>(value); };
        const auto [year, month, day] = DecodeDate(now_);
        const auto [hour, minute, second, millisecond] = DecodeTime(now_);
        // The third field, the day of the week, is left at 0.
        clock = {word(year), word(month), 0, word(day), word(hour), word(minute), word(second), word(millisecond)};
    }

    TDateTime now_ = EncodeDate(2024, 3, 15) + EncodeTime(15, 0, 45);
    // The handler keeps a pointer to this object and reads the time stored above.
    TFakeCall<decltype(GetLocalTime)> call_{"GetLocalTime", [this](SYSTEMTIME* clock) { Read(*clock); }};
};

}  // namespace ryx::test
