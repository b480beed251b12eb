/*
 * Checks that the generator repeats from a seed, keeps within its range and spreads its values.
 * The seed is shared state, so the tests set it before they draw.
 */
#include <ryx/platform/runtime/random.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ryx {
namespace {

std::vector<int> Draws(std::uint32_t seed, int range, int count) {
    SetRandSeed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random(range));
    return draws;
}

TEST(Random, RepeatsFromTheSameSeedAndStaysInRange) {
    const std::vector<int> first = Draws(42, 10, 1000);
    EXPECT_EQ(Draws(42, 10, 1000), first);
    EXPECT_NE(Draws(43, 10, 1000), first);

    std::array<int, 10> hits{};
    for (const int draw : first) {
        // These must be assertions that end the test, because the draw is used as an index just
        // below.
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 10);
        ++hits[draw];
    }
    for (const int count : hits) EXPECT_GT(count, 50);  // each of the ten should come about 100 times

    // A range of 1 or less leaves only 0 as a result.
    for (const int range : {0, -5, 1}) EXPECT_EQ(Draws(7, range, 20), std::vector<int>(20, 0)) << range;
}

TEST(Random, GivesFractionsBelowOne) {
    SetRandSeed(0xFFFFFFFF);
    // Both start at the opposite end of the range, so the first draw replaces them.
    long double least = 1;
    long double most = 0;
    for (int i = 0; i < 1000; ++i) {
        const long double value = Random();
        least = std::min(least, value);
        most = std::max(most, value);
    }
    EXPECT_GE(least, 0);
    EXPECT_LT(least, 0.01L);
    EXPECT_LT(most, 1);
    EXPECT_GT(most, 0.99L);
}

TEST(Random, RandomizeLeavesAKnownSeed) {
    for (const std::uint32_t known : {0u, 12345u}) {
        SetRandSeed(known);
        Randomize();
        EXPECT_NE(RandSeed(), known) << known;
    }
}

}  // namespace
}  // namespace ryx
