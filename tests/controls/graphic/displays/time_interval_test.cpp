/*
 * Checks how a duration and its end time follow each other while the faked time stands still or is
 * moved on. The interval takes the current time when it is created or changed and adds its
 * duration to get the end.
 */
#include <ryx/controls/graphic/displays/time_interval.h>

#include "support/test_bed.h"
#include "wall_clock.h"

namespace ryx::test {
namespace {

class TimeInterval : public testing::Test {
protected:
    TTimeParts Duration() const { return {Interval.Hour(), Interval.Minute(), Interval.Second()}; }
    TTimeParts End() const { return DecodeTime(Interval.EndTime()); }

    // Must come before the interval, which reads the time at its creation.
    TWallClock Wall;
    TRYXTimeInterval Interval;
};

TEST_F(TimeInterval, ItEndsOneDurationAfterItsLastChange) {
    EXPECT_EQ(Duration(), TTimeParts(0, 1, 0));
    EXPECT_EQ(End(), TTimeParts(15, 1, 45));

    Wall.Advance(5000);
    Interval.SetHour(2);
    // 15:00:50 plus 2:01:00.
    EXPECT_EQ(End(), TTimeParts(17, 1, 50));

    Wall.Advance(5000);
    Interval.SetEnabled(true);
    Wall.Advance(5000);
    // Enabling it the first time restarts it at 15:00:55; doing so again changes nothing and
    // leaves the end alone.
    Interval.SetEnabled(true);
    EXPECT_EQ(End(), TTimeParts(17, 1, 55));
}

TEST_F(TimeInterval, AnEndToComeGivesTheDuration) {
    Interval.SetEndTime(Date() + EncodeTime(16, 30, 0, 500));
    // From 15:00:45 it is 1:29:15.5, and the half second is dropped.
    EXPECT_EQ(Duration(), TTimeParts(1, 29, 15));
}

TEST_F(TimeInterval, AnEndInThePastSetsTheMinutesToOne) {
    // The minutes are already at one, so nothing changes and the past end stays. After
    // SetMinute(7) the same call does change them, which sets a new end one minute from now.
    Interval.SetEndTime(Date());
    EXPECT_EQ(Interval.EndTime(), Date());

    Interval.SetMinute(7);
    Interval.SetEndTime(Date());
    EXPECT_EQ(Duration(), TTimeParts(0, 1, 0));
    EXPECT_EQ(End(), TTimeParts(15, 1, 45));
}

TEST_F(TimeInterval, ADurationThatIsNoTimeOfDayRaises) {
    EXPECT_THROW(Interval.SetSecond(60), EConvertError);
    EXPECT_EQ(End(), TTimeParts(15, 1, 45));
}

}  // namespace
}  // namespace ryx::test
