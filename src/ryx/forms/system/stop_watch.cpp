#include <ryx/forms/system/stop_watch.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/win32.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

constexpr int kFloatPrecision = 16;
constexpr long double kTicksPerSecond = 1000;

}  // namespace

void TRYXStopWatch::Describe(TClassBuilder<TRYXStopWatch>& watch) {
    using T = TRYXStopWatch;
    watch.Publish("About");
    watch.Property("Caption", &T::Caption, &T::SetCaption).As("TCaption").NoDefault();
    watch.Property("Digits", &T::Digits, &T::SetDigits).Default(std::uint8_t{2});
    watch.Property("Suffix", &T::Suffix, &T::SetSuffix);
    watch.Property("Control", &T::Control, &T::SetControl);
    watch.Property("WaitCursor", &T::WaitCursor, &T::SetWaitCursor).Default(false);
}

void TRYXStopWatch::SetControl(TControl* control) {
    control_ = control;
    if (control) control->FreeNotification(*this);
}

void TRYXStopWatch::Start() {
    if (running_) Stop();
    elapsed_ = 0;
    running_ = true;
    showing_ = true;
    if (waitCursor_) Screen().SetCursor(crHourGlass);
    if (TControl* control = control_) {
        control->SetCaption(caption_);
        control->SetEnabled(false);
    }
    LARGE_INTEGER count{};
    usesCounter_ = QueryPerformanceCounter(&count) != 0;
    startCount_ = usesCounter_ ? count.QuadPart : GetTickCount();
}

long double TRYXStopWatch::Stop() {
    if (!running_) return 0;
    if (usesCounter_) {
        LARGE_INTEGER count{};
        QueryPerformanceCounter(&count);
        elapsed_ = static_cast<long double>(count.QuadPart - startCount_) / RYXApplication().GetTimerFrequency();
    } else {
        // The tick count wraps after 49 days; the difference of two 32-bit counts does not mind.
        const auto ticks = static_cast<std::uint32_t>(GetTickCount() - static_cast<std::uint32_t>(startCount_));
        elapsed_ = ticks / kTicksPerSecond;
    }
    showing_ = false;
    if (waitCursor_) Screen().SetCursor(crDefault);
    if (TControl* control = control_) {
        control->SetCaption(GetDisplayCaption());
        control->SetEnabled(true);
    }
    return elapsed_;
}

void TRYXStopWatch::BeforeDestruction() {
    // A watch freed while it runs leaves neither the hourglass nor a disabled control behind.
    if (showing_) {
        showing_ = false;
        if (waitCursor_) Screen().SetCursor(crDefault);
        if (TControl* control = control_) control->SetEnabled(true);
    }
    Inherited::BeforeDestruction();
}

std::string TRYXStopWatch::GetTimeString() const {
    return FloatToStrF(elapsed_, TFloatFormat::ffNumber, kFloatPrecision, digits_);
}

std::string TRYXStopWatch::GetDisplayCaption() const {
    return caption_ + GetTimeString() + suffix_;
}

}  // namespace ryx
