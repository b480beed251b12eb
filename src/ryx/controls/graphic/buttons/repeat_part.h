#pragma once

#include <ryx/controls/graphic/parts/auto_repeat.h>
#include <ryx/platform/ui/control.h>

#include <cstdint>

namespace ryx {

/// Lets a button, with or without a window, click again and again while the mouse holds it down.
class RYX_API TRYXRepeatPart {
public:
    /// Whether a held button clicks every `RepeatingInterval` ms, which must be a multiple of 50.
    bool RepeatedClick() const { return enabled_; }
    void SetRepeatedClick(bool repeat);
    std::uint16_t RepeatingInterval() const { return interval_; }
    void SetRepeatingInterval(std::uint16_t interval) { interval_ = interval; }

    /// Whether the pointer is on the button. The clicks pause while it is not.
    virtual bool MouseOver() const = 0;

protected:
    explicit TRYXRepeatPart(TControl& button);
    ~TRYXRepeatPart() = default;

    /// Here it calls `Click`.
    virtual void DoRepeatedClick();

    /// Does nothing without `RepeatedClick`. Raises as `TRYXAutoRepeat::Start` does.
    void StartRepeating();
    void StopRepeating() { repeat_.Stop(); }

    template <class T>
    static void PublishRepeating(TClassBuilder<T>& button) {
        button.Property("RepeatedClick", &T::RepeatedClick, &T::SetRepeatedClick).Default(false);
        button.Property("RepeatingInterval", &T::RepeatingInterval, &T::SetRepeatingInterval).Default(kInterval);
    }

private:
    static constexpr std::uint16_t kInterval = 100;

    void ExecuteRepeatedClick();

    TControl& button_;
    TRYXAutoRepeat repeat_;
    std::uint16_t interval_ = kInterval;
    bool enabled_ = false;
};

}  // namespace ryx
