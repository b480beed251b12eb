/*
 * Runs a clock control against a faked wall clock and checks its dial, its digits, and its alarm,
 * countdown and stopwatch. Two times are in play: the wall clock says what time it is, and the
 * stepped timer time makes the control tick and look at it. Waiting moves both, in that order,
 * while moving the wall clock alone goes unnoticed until the next tick. Events end up as words in
 * the log, and the dial is checked through the bounds and counts of colours that no other part
 * uses.
 */
#include <ryx/controls/graphic/displays/clock.h>

#include <ryx/controls/graphic/displays/led_label.h>

#include "support/test_bed.h"
#include "wall_clock.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXClockMode;
using enum TRYXClockOption;

/// The dial has its centre at (104, 104) and a radius of 100.
class Clock : public TFormTest {
protected:
    Clock() {
        Subject.OnAlarm = Log.Handler("alarm");
        Subject.OnCountdownStart = Log.Handler("countdown");
        Subject.OnCountdownEnd = Log.Handler("zero");
        Subject.OnStopWatchStart = Log.Handler("start");
        Subject.OnStopWatchEnd = Log.Handler("stop");
    }

    /// The wall clock runs a little ahead, so that no tick falls exactly on a deadline.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The wall clock moves first, so the tick that follows already sees the new time. A
            // deadline 2 seconds away is thus met at the second tick, when 2002 ms have gone by.
            Wall.Advance(1001);
            AdvanceTime(1000);
        }
    }

    void SetAlarmIn(int seconds) {
        // Shows digits without a dial, so that a count of the digit colour tells whether they are
        // lit.
        Subject.SetOptions({coShowDigital, coEnableAlarm, co24Hour});
        Subject.SetAlarmTime(Now() + EncodeTime(0, 0, seconds));
        Subject.SetMode(cmAlarm);
    }

    TSnapshot Shown() { return Subject; }

    // Declared before the control, so that the faked time is in place when the clock is created.
    TWallClock Wall;
    TRYXClock& Subject = Make<TRYXClock>(Bounds(0, 0, 208, 208));
};

TEST_F(Clock, TheHandsFollowTheTime) {
    // Hands one pixel thick give exact bounds.
    Subject.SetHourHand({clRed, 1});
    Subject.SetMinuteHand({clBlue, 1});
    Subject.SecondHand().SetColor(clYellow);
    Subject.SecondHand().SetVisible(false);
    // At 15:00:45 the hour hand points right, from 10 pixels behind the centre to 50 before it;
    // the end pixel itself is not drawn, so the right bound is 154. The minute hand is 60 long and
    // points straight up, since it ignores the 45 seconds.
    EXPECT_EQ(Shown().BoundsOf(clRed), TRect(94, 104, 154, 105));
    EXPECT_EQ(Shown().BoundsOf(clBlue), TRect(104, 45, 105, 115));
    EXPECT_EQ(Shown().Count(clYellow), 0);

    Subject.SecondHand().SetVisible(true);
    EXPECT_EQ(Shown().BoundsOf(clYellow), TRect(35, 104, 115, 105));
    // 45 seconds later it is 15:01:30, and the second hand, 70 long, has gone from pointing left
    // to pointing down.
    Wait(45);
    EXPECT_EQ(Shown().BoundsOf(clYellow), TRect(104, 94, 105, 174));
}

TEST_F(Clock, TheHourHandMovesBetweenTheHours) {
    Subject.SetHourHand({clRed, 1});
    // Only the wall clock jumps here; the tick in the next line makes the control see it.
    Wall.Advance(30 * 60'000);
    Wait(1);
    // Half past three is 105 degrees: the tip is at (152, 117), and is left out.
    EXPECT_EQ(Shown().At(151, 117), clRed);
}

TEST_F(Clock, TheScaleHasSquaresOrStrokes) {
    Subject.SetColorBigTick(clRed);
    EXPECT_TRUE(LooksLike(Shown().Part(Bounds(101, 1, 5, 5)), R"(
        CCCCC
        CRRR#
        CRRR#
        CRRR#
        #####)"));
    // Twelve hour marks with 3 by 3 coloured pixels each. The mark of the first minute, near (113,
    // 4), stays grey.
    EXPECT_EQ(Shown().Count(clRed), 12 * 9);
    EXPECT_EQ(Shown().At(113, 4), clGray);

    Subject.SetStyle(TRYXClockStyle::csSimple);
    // Bounds are relative to the part cut out: 100 + 4 is the centre column, and rows 4 to 23 make
    // a stroke of 20 pixels. The minute stroke beside it covers only rows 5 to 13.
    EXPECT_EQ(Shown().Part(Bounds(100, 0, 9, 30)).BoundsOf(clBlack), TRect(4, 4, 5, 24));
    EXPECT_EQ(Shown().Part(Bounds(110, 0, 9, 30)).BoundsOf(clBlack), TRect(3, 5, 5, 14));
}

TEST_F(Clock, TheFaceFollowsBevelSizeAndColour) {
    Subject.SetColorBigTick(clRed);
    EXPECT_EQ(Shown().BoundsOf(clRed), TRect(2, 2, 205, 205));
    // The wider bevel pushes the scale in by two pixels on each side.
    Subject.Bevel().SetBorderInnerWidth(3);
    EXPECT_EQ(Shown().BoundsOf(clRed), TRect(4, 4, 203, 203));
    // The shorter side sets the size of the dial, which stays in the middle of the width.
    Subject.SetHeight(108);
    EXPECT_EQ(Shown().BoundsOf(clRed), TRect(54, 4, 153, 103));
    Subject.SetColor(clYellow);
    EXPECT_EQ(Shown().BoundsOf(clYellow), TRect(3, 3, 204, 105));
}

TEST_F(Clock, TheTextFollowsModeAndFormat) {
    EXPECT_EQ(Subject.GetDigitalText(), "15:00:45");
    Subject.SetOptions({coShowAnalog});
    EXPECT_EQ(Subject.GetDigitalText(), "03:00:45 p");
    Subject.SetDigitalShowSecs(false);
    // Has no effect until custom formats are switched on: the next text is still the built-in one
    // without seconds. Then "dd h" gives "15 3", and the mark for the afternoon is added after it.
    Subject.SetCustomDateTimeFormat("dd h");
    EXPECT_EQ(Subject.GetDigitalText(), "03:00 p");
    Subject.SetUseCustomDateTime(true);
    EXPECT_EQ(Subject.GetDigitalText(), "15 3 p");

    Subject.SetUseCustomDateTime(false);
    Subject.SetMode(cmAlarm);
    // NA stands before the alarm time as long as the alarm option is off.
    EXPECT_EQ(Subject.GetDigitalText(), "NA 12:00 a");
    Subject.SetOptions({coShowAnalog, coEnableAlarm, co24Hour});
    EXPECT_EQ(Subject.GetDigitalText(), "A 00:00");
    Subject.SetMode(cmDate);
    EXPECT_EQ(Subject.GetDigitalText(), "Fri 3/15/2024");
}

TEST_F(Clock, TheDigitsAreCentredUnlessPlaced) {
    Subject.SetDigitalColor(clNavy);
    Subject.Bevel().SetBorderInnerWidth(3);
    EXPECT_EQ(Shown().Count(clNavy), 0);
    Subject.SetOptions({coShowAnalog, coShowDigital, co24Hour});
    // Eight characters of 19 pixels are 152 wide, and (208 - 152) / 2 = 28. With the dial shown,
    // the digits start at the height of its centre.
    EXPECT_EQ(Shown().BoundsOf(clNavy), Bounds(28, 104, 152, 28));
    Subject.SetOptions({coShowDigital, co24Hour});
    // Without the dial there is no centring, and the digits start at the inner corner of the
    // bevel. A position set by hand counts from there: 3 + 10 = 13.
    EXPECT_EQ(Shown().BoundsOf(clNavy), Bounds(3, 3, 152, 28));
    EXPECT_EQ(Shown().Count(clAqua), 0);
    Subject.SetDigitalPosY(10);
    EXPECT_EQ(Shown().BoundsOf(clNavy), Bounds(3, 13, 152, 28));
    // The offset of the bevel is added to the position, so the largest integer must not wrap round
    // to a visible place.
    Subject.SetDigitalPosX(INT_MAX);
    EXPECT_EQ(Shown().Count(clNavy), 0);
}

TEST_F(Clock, ItMustShowHandsOrDigits) {
    EXPECT_THAT([&] { Subject.SetOptions({co24Hour}); },
                testing::ThrowsMessage<Exception>("One clock style must be active!"));
    // The refused set leaves the old options as they were.
    EXPECT_EQ(Subject.Options(), (TRYXClockOptions{coShowAnalog, co24Hour}));
}

TEST_F(Clock, DigitalOnlyKeepsTheSizeOfItsText) {
    // Serves as the model for the picture. It lies below the clock, so the two do not overlap.
    auto& label = Make<TRYXLEDLabel>(Bounds(0, 250, 152, 28));
    label.SetCaption("15:00:45");
    Subject.SetDigitalOnly(true);
    EXPECT_EQ(Subject.BoundsRect(), TRect(0, 0, 153, 28));

    // A width set from outside does not last; the text decides, with 8 * 19 + 1 = 153.
    Subject.SetWidth(300);
    EXPECT_EQ(Shown().Part({0, 0, 152, 28}), TSnapshot(label));
    EXPECT_EQ(Subject.Width(), 153);

    Subject.StartStpWatch();
    Wait(1);
    // The stopwatch text, such as "S 00:00:01", has ten characters, so the control grows.
    EXPECT_EQ(Subject.Width(), 10 * 19 + 1);
}

TEST_F(Clock, TheStopwatchKeepsItsResult) {
    Subject.StartStpWatch();
    Wait(3);
    EXPECT_EQ(Subject.GetDigitalText(), "S 00:00:03");
    Wait(2);
    Subject.EndStpWatch();
    EXPECT_EQ(Log.Take(), "start, stop");

    Wait(2);
    // Ending a stopwatch that has already ended must not take the later time as the result, which
    // stays at 5 seconds and not 7.
    Subject.EndStpWatch();
    EXPECT_EQ(Subject.GetDigitalText(), "S 00:00:05");
}

TEST_F(Clock, ANewModeStopsStopwatchAndCountdownQuietly) {
    // Makes the countdown 61 seconds long. The 2 + 60 seconds waited below go past its end, yet
    // the log has neither "zero" nor "stop".
    Subject.Countdown().SetSecond(1);
    Subject.StartCountdown();
    Subject.StartStpWatch();
    Wait(2);
    Subject.SetMode(cmDate);
    Wait(60);
    Subject.SetMode(cmStopwatch);
    EXPECT_EQ(Subject.GetDigitalText(), "S 00:00:02");
    EXPECT_EQ(Log.Take(), "countdown, start");
}

TEST_F(Clock, TheCountdownRunsOutAndRaisesTheAlarmIfAllowed) {
    Subject.StartCountdown();
    EXPECT_EQ(Subject.GetDigitalText(), "C 00:01:00");
    Wait(50);
    // 50.05 seconds have gone by, and the 9.95 that remain are cut, not rounded.
    EXPECT_EQ(Subject.GetDigitalText(), "C 00:00:09");
    Wait(9);
    EXPECT_EQ(Log.Take(), "countdown");
    Wait(1);
    EXPECT_EQ(Log.Take(), "zero");
    EXPECT_EQ(Subject.Mode(), cmNormal);

    Subject.SetOptions({coShowAnalog, coEnableAlarm});
    Subject.SetRepeatAlarm(2);
    Subject.StartCountdown();
    Wait(70);
    // Two repeats mean three alarms: the first one and two more.
    EXPECT_EQ(Log.Take(), "countdown, zero, alarm, alarm, alarm");
}

TEST_F(Clock, AnAlarmRepeatsAndEndsInNormalMode) {
    for (const int repeats : {3, 10, 0}) {
        SCOPED_TRACE(repeats);
        int alarms = 0;
        Subject.OnAlarm = [&](TObject*) { ++alarms; };
        Subject.SetRepeatAlarm(repeats);
        SetAlarmIn(2);
        Wait(1);
        EXPECT_EQ(alarms, 0);
        // With 3 repeats the alarms come at ticks 2 to 5, and the mode is still cmAlarm after tick
        // 4. With none, the only alarm comes at tick 2 and the mode changes at tick 3, hence the
        // minimum of 1.
        Wait(std::max(repeats, 1));
        EXPECT_EQ(Subject.Mode(), cmAlarm);
        Wait(1);
        EXPECT_EQ(Subject.Mode(), cmNormal);
        Wait(3);
        EXPECT_EQ(alarms, repeats + 1);
    }
}

TEST_F(Clock, TheDigitsFlashDuringAnAlarm) {
    Subject.SetRepeatAlarm(4);
    SetAlarmIn(1);
    // Keeps the alarm events out of the log, which here collects only the look after each tick.
    Subject.OnAlarm = nullptr;
    for (int tick = 0; tick < 7; ++tick) {
        Wait(1);
        Log.Add(Shown().Count(clLime) > 0 ? "lit" : "dark");
    }
    EXPECT_EQ(Log.Take(), "dark, lit, dark, lit, lit, lit, lit");
}

TEST_F(Clock, AnAlarmThatWasCutShortLeavesTheNextItsFullLength) {
    Subject.SetRepeatAlarm(3);
    SetAlarmIn(1);
    Wait(3);
    // Three of the four alarms have sounded. The count must start afresh for the next alarm, or
    // that one would sound only once.
    Subject.EndAlarm();
    Wait(3);
    EXPECT_EQ(Log.Take(), "alarm, alarm, alarm");
    SetAlarmIn(1);
    Wait(9);
    EXPECT_EQ(Log.Take(), "alarm, alarm, alarm, alarm");
}

TEST_F(Clock, DisabledOrInADesignerItStandsAtTwelve) {
    SetAlarmIn(1);
    Subject.SetOptions({coShowAnalog, coEnableAlarm});
    Subject.SecondHand().SetColor(clYellow);
    const TRect atTwelve(104, 35, 105, 115);

    Subject.SetEnabled(false);
    Wait(2);
    // The wall clock says 47 seconds, but the second hand points straight up.
    EXPECT_EQ(Subject.GetDigitalText(), "--- NA ---");
    EXPECT_EQ(Shown().BoundsOf(clYellow), atTwelve);

    // Set before the control is enabled again, so that there is no moment in which it could run
    // and raise the overdue alarm.
    Subject.SetDesigning(true);
    Subject.SetEnabled(true);
    Wait(2);
    EXPECT_EQ(Shown().BoundsOf(clYellow), atTwelve);
    EXPECT_EQ(Log.Take(), "");

    Subject.SetDesigning(false);
    // The alarm was due four seconds ago and is still raised at the first tick.
    Wait(1);
    EXPECT_EQ(Log.Take(), "alarm");
}

TEST_F(Clock, FreedByItsAlarmItLeavesNoTimer) {
    // Includes the timer of the living clock, so one fewer must be left. The further ticks of the
    // wait would reach the deleted clock if its timer still ran.
    const int timers = RunningTimerCount();
    SetAlarmIn(1);
    Subject.OnAlarm = [](TObject* clock) { delete clock; };
    Wait(3);
    EXPECT_EQ(RunningTimerCount(), timers - 1);
}

TEST_F(Clock, AFormFileKeepsColourPositionHandsAndFormat) {
    // The copy is looked up by this name.
    Subject.SetName("Kitchen");
    // A system colour must come back as itself and not as the colour it stands for at the moment.
    Subject.SetColor(clWindow);
    Subject.SetOptions({coShowDigital});
    // This is the value -1 expected below; it has to survive beside a position set by hand.
    Subject.SetDigitalPosX(TRYXClock::kAutomaticPos);
    Subject.SetDigitalPosY(7);
    Subject.SetHourHand(TRYXClockHand());
    Subject.SetCustomDateTimeFormat("");

    const auto form = RoundTrip(Form());
    const auto& copy = dynamic_cast<TRYXClock&>(*form->FindComponent("Kitchen"));
    EXPECT_EQ(copy.Color(), clWindow);
    EXPECT_EQ(TPoint(copy.DigitalPosX(), copy.DigitalPosY()), TPoint(-1, 7));
    EXPECT_EQ(copy.HourHand().Color(), clBlack);
    EXPECT_EQ(copy.HourHand().Thickness(), 2);
    EXPECT_EQ(copy.CustomDateTimeFormat(), "");
}

}  // namespace
}  // namespace ryx::test
