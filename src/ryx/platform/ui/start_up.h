#pragma once

#include <span>
#include <string>

namespace ryx {

/// One step of starting the library, and what undoes it. Either may be null.
struct TStartStep {
    void (*Start)() = nullptr;
    void (*Stop)() = nullptr;
};

/// Takes the steps in order. When one throws, undoes those already taken, the last first, reports the failure through
/// `ReportStartFailure`, and lets the exception go on.
void StartInOrder(std::span<const TStartStep> steps);

/// Undoes all the steps, the last first.
void StopInOrder(std::span<const TStartStep> steps);

/// Says on standard error, and in a message box, that the program cannot start, and why.
void ReportStartFailure(const std::string& reason);

}  // namespace ryx
