/*
 * Drives the page's moving parts: `Start` sets off the timer, whose ticks advance the counter, and
 * the stopwatch, which the two published handlers then start and stop.
 */
#pragma once

#include <ryx/controls/graphic/displays/clock.h>
#include <ryx/controls/graphic/displays/led_label.h>
#include <ryx/foundation/core/pool_timer.h>

#include "page.h"

namespace ryx::gallery {

/// Runs the stopwatch and the counters. The clocks run by themselves.
class TClockPage : public TPage {
    RYX_CLASS(TClockPage, TPage)
    static void Describe(TClassBuilder<TClockPage>&);

public:
    using TPage::TPage;

private:
    void Start(TObject*) {
        timer_.Start(100);
        StartWatch(nullptr);
    }

    void StartWatch(TObject*) { Component<TRYXClock>("Watch").StartStpWatch(); }
    void StopWatch(TObject*) { Component<TRYXClock>("Watch").EndStpWatch(); }

    void Count(TObject*) {
        auto& counter = Component<TRYXLEDLabel>("Counter");
        // Wraps to stay within five digits: 99,999 is followed by 0.
        counter.SetValue((counter.Value() + 1) % 100'000);
    }

    // Bound to `Count` here in code, which is why `Describe` does not publish that method.
    TRYXPoolTimer timer_{*this, {this, &TClockPage::Count}};
};

inline void TClockPage::Describe(TClassBuilder<TClockPage>& page) {
    page.Method("Start", &TClockPage::Start);
    page.Method("StartWatch", &TClockPage::StartWatch);
    page.Method("StopWatch", &TClockPage::StopWatch);
}

}  // namespace ryx::gallery
