#pragma once

#include <functional>

namespace ryx::test {

/// Lets the application handle every message that is waiting, paint included.
void Pump();

/// Handles messages, and lets real time pass for the timers, until `condition` holds. False if it does not within ten
/// seconds. For what another thread or the system does; for a timer, `AdvanceTime` is quicker.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

/// While one lives `Pump` does nothing, so input stays in the queue: for a message loop of the system's own, as in
/// dragging a window, which must find all of its input waiting.
class TPumpPause {
public:
    TPumpPause();
    ~TPumpPause();

    TPumpPause(const TPumpPause&) = delete;
    TPumpPause& operator=(const TPumpPause&) = delete;
};

}  // namespace ryx::test
