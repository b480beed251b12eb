#pragma once

#include <ryx/controls/graphic/displays/clock_dial.h>
#include <ryx/controls/graphic/displays/clock_hand.h>
#include <ryx/controls/graphic/displays/led.h>
#include <ryx/controls/graphic/displays/time_interval.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/foundation/core/pool_timer.h>

#include <string>

namespace ryx {

/// What the digital text shows. The hands always show the time of day.
RYX_ENUM(TRYXClockMode, cmNormal, cmDate, cmStopwatch, cmCountdown, cmAlarm);

RYX_ENUM(TRYXClockOption, coShowDigital, coShowAnalog, coEnableAlarm, co24Hour);
using TRYXClockOptions = TSet<TRYXClockOption>;

/// A clock with hands, LED digits or both, which is also a stopwatch, a countdown and an alarm. It ticks once a second,
/// but not while it is disabled or in a designer.
class RYX_API TRYXClock : public TRYXGraphicControl {
    RYX_CLASS(TRYXClock, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXClock>&);

public:
    /// For `DigitalPosX`, centred; for `DigitalPosY`, hanging from the middle of the dial.
    static constexpr int kAutomaticPos = -1;
    static constexpr int kMaxRepeatAlarm = 65535;

    /// Raises `EOutOfResources` when the application has no timer left.
    explicit TRYXClock(const TInit& init);

    /// Raises `Exception` unless hands or digits are shown. Taking the hands away moves the digits to the top left.
    TRYXClockOptions Options() const { return options_; }
    void SetOptions(TRYXClockOptions options);

    /// A change stops the countdown and the stopwatch, without their events.
    TRYXClockMode Mode() const { return mode_; }
    void SetMode(TRYXClockMode mode);

    TRYXClockStyle Style() const { return scale_.Style; }
    void SetStyle(TRYXClockStyle style) { ChangeTo(scale_.Style, style); }

    /// The marks of `csWin95`: small ones for the minutes, big ones for the hours.
    TColor ColorSmallTick() const { return scale_.SmallTick; }
    void SetColorSmallTick(TColor color) { ChangeTo(scale_.SmallTick, color); }
    TColor ColorSmallTickShade() const { return scale_.SmallTickShade; }
    void SetColorSmallTickShade(TColor color) { ChangeTo(scale_.SmallTickShade, color); }
    TColor ColorBigTick() const { return scale_.BigTick; }
    void SetColorBigTick(TColor color) { ChangeTo(scale_.BigTick, color); }
    TColor ColorBigTickShade() const { return scale_.BigTickShade; }
    void SetColorBigTickShade(TColor color) { ChangeTo(scale_.BigTickShade, color); }

    TRYXClockHand& HourHand() { return hourHand_; }
    const TRYXClockHand& HourHand() const { return hourHand_; }
    void SetHourHand(const TRYXClockHand& hand) { hourHand_.Assign(hand); }
    TRYXClockHand& MinuteHand() { return minuteHand_; }
    const TRYXClockHand& MinuteHand() const { return minuteHand_; }
    void SetMinuteHand(const TRYXClockHand& hand) { minuteHand_.Assign(hand); }
    TRYXClockHand& SecondHand() { return secondHand_; }
    const TRYXClockHand& SecondHand() const { return secondHand_; }
    void SetSecondHand(const TRYXClockHand& hand) { secondHand_.Assign(hand); }

    /// The look of the digits, and the colour behind them.
    TRYXLED& Digital() { return digital_; }
    const TRYXLED& Digital() const { return digital_; }
    void SetDigital(const TRYXLED& digital) { digital_.Assign(digital); }
    TColor DigitalColor() const { return digitalColor_; }
    void SetDigitalColor(TColor color) { ChangeTo(digitalColor_, color); }

    /// Whether the clock is nothing but its digits, and takes their size, whatever the `Options`.
    bool DigitalOnly() const { return digitalOnly_; }
    void SetDigitalOnly(bool digitalOnly) { ChangeTo(digitalOnly_, digitalOnly); }

    /// The top left corner of the digits inside the bevel, or `kAutomaticPos`.
    int DigitalPosX() const { return digitalPos_.X; }
    void SetDigitalPosX(int x) { ChangeTo(digitalPos_.X, x); }
    int DigitalPosY() const { return digitalPos_.Y; }
    void SetDigitalPosY(int y) { ChangeTo(digitalPos_.Y, y); }

    bool DigitalShowSecs() const { return digitalShowSecs_; }
    void SetDigitalShowSecs(bool show) { ChangeTo(digitalShowSecs_, show); }

    /// A pattern for `FormatDateTime`, for the time of day and the alarm time while `UseCustomDateTime` is set.
    const std::string& CustomDateTimeFormat() const { return customFormat_; }
    void SetCustomDateTimeFormat(const std::string& format);
    bool UseCustomDateTime() const { return useCustomFormat_; }
    void SetUseCustomDateTime(bool use) { ChangeTo(useCustomFormat_, use); }

    std::string GetDigitalText() const;

    /// Gives a `DigitalOnly` clock the size of its text, and tells whether that changed anything.
    bool CorrectBounds() { return AdjustSize(); }

    /// The time of the start while the stopwatch runs, and afterwards the time that it ran.
    TDateTime Stopwatch() const { return stopwatch_; }
    void StartStpWatch();
    /// The result stays on display until `Mode` changes.
    void EndStpWatch();

    TRYXTimeInterval& Countdown() { return countdown_; }
    const TRYXTimeInterval& Countdown() const { return countdown_; }
    /// When it has run out the clock calls `EndCountdown` and, with `coEnableAlarm`, `Alarm`.
    void StartCountdown();
    void EndCountdown();

    /// The date and time at which a clock in `cmAlarm` with `coEnableAlarm` calls `Alarm`.
    TDateTime AlarmTime() const { return alarmTime_; }
    void SetAlarmTime(TDateTime time) { alarmTime_ = time; }

    /// How many ticks an alarm lasts; each calls `Alarm` again. With 0 it ends quietly at the next.
    int RepeatAlarm() const { return repeatAlarm_; }
    void SetRepeatAlarm(int ticks);

    /// Makes the digits flash, and fires `OnAlarm`.
    virtual void Alarm();
    /// Also goes back to `cmNormal`.
    void EndAlarm();

    void GetChange(TObject* sender) override;

    TNotifyEvent OnAlarm;
    TNotifyEvent OnCountdownStart;
    TNotifyEvent OnCountdownEnd;
    TNotifyEvent OnStopWatchStart;
    TNotifyEvent OnStopWatchEnd;

protected:
    std::optional<TSize> WantedSize() override;
    void Loaded() override;
    void Paint() override;
    void Dispatch(TMessage& message) override;

private:
    void Tick(TObject* sender);
    void ContinueAlarm();
    void StopStopwatch();
    TDateTime StopwatchReading() const;
    std::string TimeText(TDateTime time) const;
    void Redisplay();

    /// All but the last column of pixels, which is left to the parent.
    TRect PictureRect() const { return {0, 0, Width() - 1, Height()}; }
    TRYXClockDial Dial() const { return {ClientRect().Size(), BevelExt()}; }
    TSize DigitalSize(const std::string& text) const;
    TPoint DigitalCorner(int width) const;

    void PaintCachedFace();
    void PaintFace(TCanvas& canvas) const;
    void PaintDigital();
    void PaintHands();

    TRYXClockOptions options_{TRYXClockOption::coShowAnalog, TRYXClockOption::co24Hour};
    TRYXClockMode mode_ = TRYXClockMode::cmNormal;

    TRYXClockScale scale_;
    TRYXClockHand hourHand_{clAqua, 5};
    TRYXClockHand minuteHand_{clTeal, 3};
    TRYXClockHand secondHand_{clBlack, 1};
    TBitmap face_;  ///< Fill, bevel and scale; emptied when one of them changes.

    TRYXLED digital_;
    TColor digitalColor_ = clBlack;
    TPoint digitalPos_{kAutomaticPos, kAutomaticPos};
    std::string customFormat_ = "hh:mm:ss";
    bool digitalOnly_ = false;
    bool digitalShowSecs_ = true;
    bool useCustomFormat_ = false;

    TDateTime stopwatch_ = 0;
    bool stopwatchRunning_ = false;
    TRYXTimeInterval countdown_;

    TDateTime alarmTime_ = Date();
    int repeatAlarm_ = 10;
    int alarmTicksLeft_ = 0;
    bool alarmActive_ = false;

    TRYXPoolTimer timer_{*this, {this, &TRYXClock::Tick}};
};

}  // namespace ryx
