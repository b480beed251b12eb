#pragma once

// Random tests that can be replayed: each takes a seed, prints it when it fails, and takes it back from RYX_SEED.

#include <functional>
#include <random>
#include <string>

namespace ryx::test {

/// RYX_SEED when it is given, else a new seed.
unsigned ReplayableSeed();

/// Takes `count` steps from `seed`, each of which says what it did, and after each asks `fault` what is wrong. At the
/// first fault the test fails with the seed, the number of the step, the fault and the last steps.
void RunRandomSteps(unsigned seed, int count, const std::function<std::string(std::mt19937&)>& step,
                    const std::function<std::string()>& fault);

}  // namespace ryx::test
