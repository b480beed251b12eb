#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstdint>

// A small generator of pseudo-random numbers, for games, tips of the day and the like; never for secrets. Its state is
// the seed alone, so a program that sets the seed gets the same numbers again. Use it from the main thread.

namespace ryx {

/// A whole number from 0 up to `range` less one; 0 when `range` is 0 or less.
RYX_API int Random(int range);

/// A number from 0 up to, but not including, 1.
RYX_API long double Random();

/// Seeds the generator from the clock. A program starts with the seed 0.
RYX_API void Randomize();

RYX_API std::uint32_t RandSeed();
RYX_API void SetRandSeed(std::uint32_t seed);

}  // namespace ryx
