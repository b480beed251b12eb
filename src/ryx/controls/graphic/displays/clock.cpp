/*
 * Runs and draws a clock whose timer, through `Tick`, also ends the countdown and drives the
 * alarm. `mode_` selects the text that `GetDigitalText` builds, while the hands ignore it.
 * `GetChange` drops the kept face when it may be out of date, and `Redisplay` corrects the size
 * before it asks for a new picture. `Paint` lays digits and then hands over the kept face, or
 * draws the bevel and digits alone for a `DigitalOnly` clock. While a form loads, nothing is
 * painted and the size waits for `Loaded`.
 */
#include <ryx/controls/graphic/displays/clock.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXClockMode;
using enum TRYXClockOption;

constexpr int kTickInterval = 1000;

/// A larger face is drawn anew each time, to spare the memory.
constexpr int kMaxCachedPixels = 2048 * 2048;

/// Not the user's time format, in which five seconds may read "12:00:05 AM".
std::string DurationText(TDateTime duration) {
    // A `TDateTime` counts in days, so a duration of 0.0625 reads "01:30:00"; `nn` stands for
    // minutes.
    return FormatDateTime("hh:nn:ss", duration);
}

std::string DateText(TDateTime date) {
    // `DayOfWeek` counts from 1 for Sunday, the array of names from 0.
    return FormatSettings().ShortDayNames.at(DayOfWeek(date) - 1) + " " + DateToStr(date);
}

}  // namespace

void TRYXClock::Describe(TClassBuilder<TRYXClock>& clock) {
    using T = TRYXClock;
    const TRYXClockScale scale;
    clock.Publish("About", "Bevel");
    // `ParentColor` is not published, so a colour that a form file left out would come back as the parent's.
    clock.Publish("Color").NoDefault();
    // A value equal to its default is not written to a form file, so each default must match what
    // a new clock starts with. The scale's come from a fresh `TRYXClockScale`, just as `scale_`
    // does; the others repeat the initialisers in the class and must be changed together with
    // them.
    clock.Property("ColorSmallTick", &T::ColorSmallTick, &T::SetColorSmallTick).Default(scale.SmallTick);
    clock.Property("ColorSmallTickShade", &T::ColorSmallTickShade, &T::SetColorSmallTickShade)
        .Default(scale.SmallTickShade);
    clock.Property("ColorBigTick", &T::ColorBigTick, &T::SetColorBigTick).Default(scale.BigTick);
    clock.Property("ColorBigTickShade", &T::ColorBigTickShade, &T::SetColorBigTickShade).Default(scale.BigTickShade);
    clock.Property("Digital", &T::Digital, &T::SetDigital);
    clock.Property("DigitalColor", &T::DigitalColor, &T::SetDigitalColor).Default(clBlack);
    clock.Property("DigitalOnly", &T::DigitalOnly, &T::SetDigitalOnly).Default(false);
    clock.Property("DigitalShowSecs", &T::DigitalShowSecs, &T::SetDigitalShowSecs).Default(true);
    clock.Property("DigitalPosX", &T::DigitalPosX, &T::SetDigitalPosX).Default(kAutomaticPos);
    clock.Property("DigitalPosY", &T::DigitalPosY, &T::SetDigitalPosY).Default(kAutomaticPos);
    clock.Publish("Enabled");
    clock.Property("HourHand", &T::HourHand, &T::SetHourHand);
    clock.Property("MinuteHand", &T::MinuteHand, &T::SetMinuteHand);
    clock.Property("Mode", &T::Mode, &T::SetMode).Default(cmNormal);
    clock.Property("Options", &T::Options, &T::SetOptions).Default(TRYXClockOptions{coShowAnalog, co24Hour});
    clock.Property("RepeatAlarm", &T::RepeatAlarm, &T::SetRepeatAlarm).Range(0, kMaxRepeatAlarm).Default(10);
    clock.Property("SecondHand", &T::SecondHand, &T::SetSecondHand);
    clock.Property("Stopwatch", &T::Stopwatch).As("TDateTime");
    clock.Property("Style", &T::Style, &T::SetStyle).Default(scale.Style);
    clock.Property("CustomDateTimeFormat", &T::CustomDateTimeFormat, &T::SetCustomDateTimeFormat).NoDefault();
    clock.Property("UseCustomDateTime", &T::UseCustomDateTime, &T::SetUseCustomDateTime).Default(false);
    clock.Event("OnAlarm", &T::OnAlarm);
    clock.Event("OnCountdownStart", &T::OnCountdownStart);
    clock.Event("OnCountdownEnd", &T::OnCountdownEnd);
    clock.Event("OnStopWatchStart", &T::OnStopWatchStart);
    clock.Event("OnStopWatchEnd", &T::OnStopWatchEnd);
    clock.Publish("DragCursor", "DragMode", "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick",
                  "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                  "OnStartDrag");
}

TRYXClock::TRYXClock(const TInit& init) : TRYXGraphicControl(init) {
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    DisableTransMode();
    Watch(digital_, hourHand_, minuteHand_, secondHand_);
    timer_.Start(kTickInterval);
}

// `Redisplay` leaves the size alone while properties are still arriving, so it is settled here,
// once they are all known.
void TRYXClock::Loaded() {
    Inherited::Loaded();
    CorrectBounds();
    Invalidate();
}

void TRYXClock::SetOptions(TRYXClockOptions options) {
    if (options == options_) return;
    // The check comes before anything is stored, so a refused set leaves the clock as it was.
    // `options_ - options` below is what is being taken away.
    if (!options.ContainsAny({coShowDigital, coShowAnalog})) throw Exception(IDS_MUSTSHOWONE);
    // A form file has given the position already.
    if ((options_ - options).Contains(coShowAnalog) && !IsLoading()) digitalPos_ = {};
    ChangeTo(options_, options);
}

void TRYXClock::SetMode(TRYXClockMode mode) {
    if (mode == mode_) return;
    // Setting the current mode again returns above and so stops nothing. Stopping a stopwatch that
    // already stands keeps its result.
    countdown_.SetEnabled(false);
    StopStopwatch();
    mode_ = mode;
    Redisplay();
}

void TRYXClock::SetCustomDateTimeFormat(const std::string& format) {
    if (SetField(customFormat_, format) && useCustomFormat_) GetChange(nullptr);
}

void TRYXClock::SetRepeatAlarm(int ticks) {
    repeatAlarm_ = std::clamp(ticks, 0, kMaxRepeatAlarm);
}

// The digits are not part of the kept face, so a change in them spares it. Any other sender, null
// included, has it drawn anew.
void TRYXClock::GetChange(TObject* sender) {
    if (sender != &digital_) face_.Clear();
    Redisplay();
}

void TRYXClock::Redisplay() {
    // A change reported in the middle of `Paint` must not resize the clock that is being painted.
    if (!IsLoading() && !PaintingFlag()) CorrectBounds();
    InvalidateControl();
}

void TRYXClock::Dispatch(TMessage& message) {
    // The face that is kept goes before the inherited handling repaints in the new colour.
    if (message.Msg == CM_COLORCHANGED) face_.Clear();
    Inherited::Dispatch(message);
    if (message.Msg == CM_ENABLEDCHANGED) {
        timer_.SetEnabled(Enabled());
        GetChange(nullptr);
    }
}

void TRYXClock::StartStpWatch() {
    mode_ = cmStopwatch;
    stopwatchRunning_ = true;
    stopwatch_ = Now();
    OnStopWatchStart(this);
}

void TRYXClock::EndStpWatch() {
    StopStopwatch();
    OnStopWatchEnd(this);
}

void TRYXClock::StopStopwatch() {
    // The reading has to be taken while `stopwatchRunning_` is still true; the other way round,
    // the start time would be kept as the result. A start at 0.5 that is stopped at 0.50125 leaves
    // 0.00125 days, shown as "S 00:01:48".
    stopwatch_ = StopwatchReading();
    stopwatchRunning_ = false;
}

TDateTime TRYXClock::StopwatchReading() const {
    // If the system clock is set back behind the start, the reading stays at zero.
    return stopwatchRunning_ ? std::max(Now() - stopwatch_, 0.0) : stopwatch_;
}

void TRYXClock::StartCountdown() {
    countdown_.SetEnabled(true);
    mode_ = cmCountdown;
    OnCountdownStart(this);
}

void TRYXClock::EndCountdown() {
    countdown_.SetEnabled(false);
    mode_ = cmNormal;
    OnCountdownEnd(this);
}

void TRYXClock::Alarm() {
    // The count is filled only when the alarm begins. `ContinueAlarm` calls this method again on
    // later ticks, and filling it each time would keep the alarm from ending.
    if (SetField(alarmActive_, true)) alarmTicksLeft_ = repeatAlarm_;
    digital_.BeginFlash();
    OnAlarm(this);
}

void TRYXClock::EndAlarm() {
    digital_.EndFlash();
    // `Now() >= alarmTime_` stays true once the time has passed, so leaving `cmAlarm` is what
    // keeps the next tick from raising the alarm again.
    SetMode(cmNormal);
    alarmActive_ = false;
}

void TRYXClock::Tick(TObject*) {
    if (IsDesigning()) return;
    if (countdown_.Enabled() && Enabled() && Now() >= countdown_.EndTime()) {
        EndCountdown();
        if (options_.Contains(coEnableAlarm)) Alarm();
    }
    // An alarm that the countdown has just raised goes on to its first repeat in this same tick;
    // one raised below waits for the next.
    if (alarmActive_) return ContinueAlarm();
    // Ticks seldom hit the exact moment, hence `>=`. A time already past sets the alarm off at the
    // next tick, and the initial `alarmTime_`, the start of the day, is such a time.
    if (mode_ == cmAlarm && options_.Contains(coEnableAlarm) && Now() >= alarmTime_) Alarm();
    Redisplay();
}

void TRYXClock::ContinueAlarm() {
    // With `repeatAlarm_` at 3, `OnAlarm` fires once at the start and again on three ticks, as the
    // count goes 2, 1, 0. With 0 the count drops to -1, and the alarm ends without another call.
    --alarmTicksLeft_;
    Redisplay();
    if (repeatAlarm_ != 0) Alarm();
    if (alarmTicksLeft_ <= 0) EndAlarm();
}

std::string TRYXClock::GetDigitalText() const {
    if (!Enabled()) return "--- NA ---";
    switch (mode_) {
        case cmNormal: break;
        case cmDate: return DateText(Now());
        case cmStopwatch: return "S " + DurationText(StopwatchReading());
        case cmCountdown: {
            const TDateTime left = countdown_.EndTime() - Now();
            return left > 0 ? "C " + DurationText(left) : "C 00:00:00";
        }
        case cmAlarm: return (options_.Contains(coEnableAlarm) ? "A " : "NA ") + TimeText(alarmTime_);
    }
    return TimeText(Now());
}

std::string TRYXClock::TimeText(TDateTime time) const {
    std::string format = digitalShowSecs_ ? "hh:mm:ss" : "hh:mm";
    if (useCustomFormat_) format = customFormat_;
    // The `a/p` mark also turns `hh` into a 12-hour count, in a custom format too: 15:04:05
    // becomes "03:04:05 p". `mm` means minutes here because it follows `hh`.
    if (!options_.Contains(co24Hour)) format += " a/p";
    return FormatDateTime(format, time);
}

TSize TRYXClock::DigitalSize(const std::string& text) const {
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), kMaxCoordinate));
    return {length * digital_.GetWidth(), digital_.GetHeight()};
}

TPoint TRYXClock::DigitalCorner(int width) const {
    if (digitalOnly_) return {BevelExt(), BevelExt()};
    const auto place = [this](int position, int automatic) {
        return position == kAutomaticPos ? automatic : BevelExt() + ClampCoordinate(position);
    };
    // The automatic place is measured from the edge of the control, a given one from inside the
    // bevel. In a clock of 100 by 80, a text 60 wide starts at 50 - 30 = 20 across and 40 down.
    return {place(digitalPos_.X, Width() / 2 - width / 2), place(digitalPos_.Y, std::min(Width(), Height()) / 2)};
}

std::optional<TSize> TRYXClock::WantedSize() {
    // The parent would undo the size of an aligned clock, and each paint would bring the next.
    if (!digitalOnly_ || Align() != TAlign::alNone) return std::nullopt;
    const TSize digits = DigitalSize(GetDigitalText());
    // The extra column makes up for the one that `PictureRect` leaves to the parent.
    return TSize{digits.Width + DblBevelExt() + 1, digits.Height + DblBevelExt()};
}

void TRYXClock::Paint() {
    if (!Visible() || PaintingFlag() || IsLoading()) return;
    // A clock that has just changed its size skips this paint, since its new size brings another.
    if (CorrectBounds() || PictureRect().Empty()) return;
    const TScopedValue painting(PaintingFlag(), true);
    const TClipScope clip(Canvas().Handle(), PictureRect());

    if (digitalOnly_) {
        Bevel().PaintBevel(Canvas(), PictureRect(), false);
        return PaintDigital();
    }
    PaintCachedFace();
    if (options_.Contains(coShowDigital)) PaintDigital();
    if (options_.Contains(coShowAnalog)) PaintHands();
}

void TRYXClock::PaintCachedFace() {
    const TSize size = PictureRect().Size();
    if (size.Width * size.Height > kMaxCachedPixels) return PaintFace(Canvas());
    // An emptied face has no size and `Paint` has ruled out an empty picture, so this one test
    // catches both a dropped face and a resized clock.
    if (face_.Size() != size) {
        face_ = TBitmap(size);
        PaintFace(face_.Canvas());
    }
    Canvas().Draw(0, 0, face_);
}

// Whatever is drawn here is kept between paints, so a change to it must clear `face_`, as
// `GetChange` and `Dispatch` do.
void TRYXClock::PaintFace(TCanvas& canvas) const {
    canvas.Brush().Set(Color());
    canvas.FillRect(PictureRect());
    Bevel().PaintBevel(canvas, PictureRect(), false);
    if (options_.Contains(coShowAnalog)) Dial().PaintScale(canvas, scale_);
}

void TRYXClock::PaintDigital() {
    const std::string text = GetDigitalText();
    const TSize size = DigitalSize(text);
    digital_.SetBackColor(digitalColor_);
    digital_.PaintLED(Canvas(), {DigitalCorner(size.Width), size}, text, Enabled());
}

void TRYXClock::PaintHands() {
    // No tick moves the hands on while the clock is disabled or in a designer, so a real time
    // would go stale there.
    const TTimeParts time = Enabled() && !IsDesigning() ? DecodeTime(Now()) : TTimeParts();
    Dial().PaintHands(Canvas(), time, hourHand_, minuteHand_, secondHand_);
}

}  // namespace ryx
