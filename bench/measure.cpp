#include "measure.h"

#include <ryx/platform/ui/application.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace ryx::bench {
namespace {

using TClock = std::chrono::steady_clock;

/// A case runs for this long, or for as long as this many rounds take.
constexpr std::chrono::seconds kMinDuration{2};
constexpr std::size_t kMinRounds = 11;

double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Whatever the last run has left in the queue is not charged to this one.
double RunAlone(const TRun& run) {
    Application().ProcessMessages();
    return run();
}

}  // namespace

double Time(const std::function<void()>& work) {
    const auto start = TClock::now();
    work();
    GdiFlush();
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

TRun TimeOnTop(HWND window, std::function<void()> work) {
    return [window, work = std::move(work)] {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // What it uncovers is painted now, rather than during the run.
        UpdateWindow(window);
        Application().ProcessMessages();
        return Time(work);
    };
}

TFigures Compare(const TRun& ours, const TRun& baseline) {
    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    for (const auto end = TClock::now() + kMinDuration; ourTimes.size() < kMinRounds || TClock::now() < end;) {
        ourTimes.push_back(RunAlone(ours));
        baselineTimes.push_back(RunAlone(baseline));
    }
    return {Median(ourTimes), Median(baselineTimes)};
}

}  // namespace ryx::bench
