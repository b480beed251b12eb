#include <ryx/platform/runtime/random.h>

#include <ryx/platform/runtime/win32.h>

namespace ryx {
namespace {

// A linear congruential generator over 32 bits; these factors give it the full period.
constexpr std::uint32_t kMultiplier = 1664525;
constexpr std::uint32_t kIncrement = 1013904223;
constexpr long double kTwoToThe32 = 4294967296.0L;

constinit std::uint32_t seed = 0;

std::uint32_t Next() {
    seed = seed * kMultiplier + kIncrement;
    return seed;
}

}  // namespace

int Random(int range) {
    if (range <= 0) return 0;
    // The high bits of the product: the low bits of such a generator repeat after a short while.
    return static_cast<int>((static_cast<std::uint64_t>(Next()) * static_cast<std::uint32_t>(range)) >> 32);
}

long double Random() {
    return Next() / kTwoToThe32;
}

void Randomize() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    seed = static_cast<std::uint32_t>(counter.QuadPart) ^ GetTickCount();
}

std::uint32_t RandSeed() {
    return seed;
}

void SetRandSeed(std::uint32_t value) {
    seed = value;
}

}  // namespace ryx
