/*
 * Keeps a duration and an end time in step. Changing `Enabled` or a part of the duration moves the
 * end to one duration from now, while setting an end still to come derives the duration from the
 * time left.
 */
#include <ryx/controls/graphic/displays/time_interval.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kMaxPart = 65535;

}  // namespace

void TRYXTimeInterval::Describe(TClassBuilder<TRYXTimeInterval>& interval) {
    using T = TRYXTimeInterval;
    interval.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(false);
    interval.Property("EndTime", &T::EndTime, &T::SetEndTime).As("TDateTime").Stored(&T::Enabled);
    interval.Property("Hour", &T::Hour, &T::SetHour).Range(0, kMaxPart).Default(0);
    interval.Property("Minute", &T::Minute, &T::SetMinute).Range(0, kMaxPart).Default(1);
    interval.Property("Second", &T::Second, &T::SetSecond).Range(0, kMaxPart).Default(0);
}

void TRYXTimeInterval::SetEnabled(bool enabled) {
    if (!SetField(enabled_, enabled)) return;
    Restart();
    Change();
}

void TRYXTimeInterval::SetPart(int& part, int value) {
    if (!SetField(part, std::clamp(value, 0, kMaxPart))) return;
    // Comes before `Change`, so that whoever is told of the change finds the new end time.
    Restart();
    Change();
}

void TRYXTimeInterval::SetEndTime(TDateTime endTime) {
    if (!SetField(endTime_, endTime)) return;
    const TDateTime left = endTime - Now();
    if (left <= 0) return SetMinute(1);
    // `TDateTime` counts in days, so 0.5 left gives an `Hour` of 12.
    duration_ = DecodeTime(left);
    Change();
}

void TRYXTimeInterval::Restart() {
    endTime_ = Now() + EncodeTime(duration_.Hour, duration_.Minute, duration_.Second);
}

}  // namespace ryx
