/*
 * Drives a test by random steps from one seed and checks for a fault after each. Steps draw their
 * choices from the generator they are handed, so the same seed repeats the run.
 */
#include "support/random_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>

namespace ryx::test {
namespace {

constexpr std::size_t kStepsShown = 30;

}  // namespace

unsigned ReplayableSeed() {
    // Text that doesn't start with a number gives seed 0.
    if (const char* given = std::getenv("RYX_SEED")) return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void RunRandomSteps(unsigned seed, int count, const std::function<std::string(std::mt19937&)>& step,
                    const std::function<std::string()>& fault) {
    std::mt19937 random(seed);
    std::deque<std::string> last;
    for (int number = 1; number <= count; ++number) {
        last.push_back(step(random));
        // Only the latest 30 steps are kept: a fault at step 50 shows steps 21 to 50.
        if (last.size() > kStepsShown) last.pop_front();
        const std::string wrong = fault();
        if (wrong.empty()) continue;
        std::string history;
        for (const std::string& each : last) history += "\n  " + each;
        // `FAIL` also returns, so no step runs after the first fault.
        FAIL() << "seed " << seed << " (RYX_SEED), step " << number << ": " << wrong << "\nthe last steps:" << history;
    }
}

}  // namespace ryx::test
