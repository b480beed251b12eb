#pragma once

#include <ryx/platform/runtime/win32.h>

#include <functional>
#include <string>

namespace ryx::bench {

/// What one case found, in the unit of its line of the table.
struct TFigures {
    double Ours = 0;
    double Baseline = 0;
    std::string Remark = {};
};

/// One run of a case. It returns the milliseconds that count, so that it can prepare and tidy up off the clock.
using TRun = std::function<double()>;

/// The milliseconds that `work` takes.
double Time(const std::function<void()>& work);

/// A run that times `work` after it has put the top-level `window` above the others, off the clock. Two windows that
/// are measured by turns may overlap, and the one below would have less to show.
TRun TimeOnTop(HWND window, std::function<void()> work);

/// The medians of both. They take turns, so that a busy spell of the machine falls on both alike.
TFigures Compare(const TRun& ours, const TRun& baseline);

}  // namespace ryx::bench
