#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/ui/control.h>

#include <cstdint>
#include <string>

namespace ryx {

/// Measures the time from `Start` to `Stop` with the performance counter, or with the tick count where there is none.
/// While it runs it can show the hourglass, and a control's caption can show `Caption` and then the time measured.
class RYX_API TRYXStopWatch : public TRYXComponent {
    RYX_CLASS(TRYXStopWatch, TRYXComponent)
    static void Describe(TClassBuilder<TRYXStopWatch>&);

public:
    using TRYXComponent::TRYXComponent;

    /// Shown before the time, and alone while the watch runs.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    /// The decimals of the time shown.
    std::uint8_t Digits() const { return digits_; }
    void SetDigits(std::uint8_t digits) { digits_ = digits; }
    /// Shown after the time.
    const std::string& Suffix() const { return suffix_; }
    void SetSuffix(const std::string& suffix) { suffix_ = suffix; }
    /// Disabled while the watch runs; its caption shows the watch.
    TControl* Control() const { return control_; }
    void SetControl(TControl* control);
    bool WaitCursor() const { return waitCursor_; }
    void SetWaitCursor(bool wait) { waitCursor_ = wait; }

    /// Stops a watch that is running, and starts it again from 0.
    void Start();
    /// The seconds since `Start`, or 0 when it never ran. The watch stays started: another `Stop` measures again from
    /// the same start.
    long double Stop();
    long double Elapsed() const { return elapsed_; }

    /// The seconds of the last `Stop`, with `Digits` decimals and the locale's separators.
    std::string GetTimeString() const;
    /// `Caption`, the time and `Suffix`.
    std::string GetDisplayCaption() const;

protected:
    void BeforeDestruction() override;

private:
    std::string caption_ = "Time: ";
    std::string suffix_;
    TWeakPtr<TControl> control_;
    long double elapsed_ = 0;
    std::int64_t startCount_ = 0;
    std::uint8_t digits_ = 2;
    bool waitCursor_ = false;
    bool running_ = false;
    /// Between `Start` and `Stop`: the cursor and the control show the watch.
    bool showing_ = false;
    bool usesCounter_ = false;
};

}  // namespace ryx
