#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/runtime/date_time.h>

namespace ryx {

/// The duration of a countdown, a minute at first, and the time at which it ends.
class RYX_API TRYXTimeInterval : public TRYXObject {
    RYX_CLASS(TRYXTimeInterval, TRYXObject)
    static void Describe(TClassBuilder<TRYXTimeInterval>&);

public:
    TRYXTimeInterval() { Restart(); }

    /// Whether the countdown runs. A change makes it end one duration from now.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// A change makes it end one duration from now. The setters raise `EConvertError`, but keep the value, when the
    /// three are not a time of day.
    int Hour() const { return duration_.Hour; }
    void SetHour(int hour) { SetPart(duration_.Hour, hour); }
    int Minute() const { return duration_.Minute; }
    void SetMinute(int minute) { SetPart(duration_.Minute, minute); }
    int Second() const { return duration_.Second; }
    void SetSecond(int second) { SetPart(duration_.Second, second); }

    /// A time to come makes the duration what is left until then. One that has passed sets `Minute` to 1.
    TDateTime EndTime() const { return endTime_; }
    void SetEndTime(TDateTime endTime);

private:
    void SetPart(int& part, int value);
    void Restart();

    TTimeParts duration_{.Minute = 1};
    TDateTime endTime_ = 0;
    bool enabled_ = false;
};

}  // namespace ryx
