/*
 * Runs the application's message loop by hand, once in `Pump` or repeatedly in `PumpUntil`, while
 * a shared count of pauses can switch `Pump` off.
 */
#include "support/pump.h"

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/mouse.h>

#include "support/runner/timers.h"

#include <chrono>

namespace ryx::test {
namespace {

// A count and not a flag, so that pauses can be nested: pumping resumes when the last one ends.
int pauses = 0;

}  // namespace

TPumpPause::TPumpPause() {
    ++pauses;
}

TPumpPause::~TPumpPause() {
    --pauses;
}

void Pump() {
    if (pauses > 0) return;
    Application().ProcessMessages();

    // What an idle application does: a control may have moved under the resting mouse.
    Mouse().UpdateHover();
    // Handles what the hover update may have queued.
    Application().ProcessMessages();
}

bool PumpUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    constexpr milliseconds kStep(5);
    const auto deadline = steady_clock::now() + seconds(10);

    for (Pump(); !condition(); Pump()) {
        if (steady_clock::now() > deadline) return false;
        // Waits on no handles, so it returns on new input or after 5 ms, which spares the
        // processor a busy loop.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kStep.count(), QS_ALLINPUT);
        CatchUpTimers(kStep.count());
    }
    return true;
}

}  // namespace ryx::test
