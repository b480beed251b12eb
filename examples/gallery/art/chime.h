#pragma once

#include <ryx/foundation/storage/wave.h>

#include <initializer_list>

namespace ryx::gallery {

/// Gives `wave` the sound of bells of these pitches, in hertz, struck one after the other.
void ComposeChime(TRYXWave& wave, std::initializer_list<double> pitches);

}  // namespace ryx::gallery
