#pragma once

#include <string>
#include <string_view>

namespace ryx::test {

/// A .WAV file of 8-bit mono samples, 8,000 a second.
std::string WaveFile(std::string_view samples);

/// The bytes that the wave device has been given since it was last opened, silence included. They are complete once
/// the sound has ended.
std::string PlayedSamples();

/// Forgets what has been played. Call it while nothing plays.
void ForgetPlayedSamples();

}  // namespace ryx::test
