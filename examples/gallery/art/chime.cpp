/*
 * Synthesizes bell strokes as 16-bit mono samples, wraps them in a WAV file built in memory, and
 * loads that into the wave.
 */
#include "art/chime.h"

#include <ryx/platform/runtime/stream.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace ryx::gallery {
namespace {

using TSample = std::int16_t;

constexpr int kRate = 22050;
constexpr int kBetweenStrokes = kRate / 8;
constexpr int kRinging = kRate * 3 / 4;
constexpr double kLoudness = 7000;

double Bell(double pitch, double seconds) {
    const double phase = 2 * std::numbers::pi * pitch * seconds;
    // The difference is 0 at the start and rises within milliseconds, which avoids a click; then
    // the slow term lets the bell fade.
    const double envelope = std::exp(-7 * seconds) - std::exp(-400 * seconds);
    return envelope * (std::sin(phase) + std::sin(2 * phase) / 4);
}

std::vector<TSample> Strike(std::initializer_list<double> pitches) {
    // Three pitches give 3 * 2756 + 16537 = 24805 samples.
    std::vector<TSample> samples(pitches.size() * kBetweenStrokes + kRinging);
    int start = 0;
    for (const double pitch : pitches) {
        // Strokes overlap and are summed. One stays below 7000 * 1.25 = 8750 and fades to about
        // 0.42 of that by the next, so the sum stays near 15000 at most, within 16 bits.
        for (int i = 0; i < kRinging; ++i)
            samples[start + i] += static_cast<TSample>(kLoudness * Bell(pitch, 1.0 * i / kRate));
        start += kBetweenStrokes;
    }
    return samples;
}

}  // namespace

void ComposeChime(TRYXWave& wave, std::initializer_list<double> pitches) {
    const std::vector<TSample> samples = Strike(pitches);
    const auto size = static_cast<std::uint32_t>(samples.size() * sizeof(TSample));
    const PCMWAVEFORMAT format{{WAVE_FORMAT_PCM, 1, kRate, kRate * sizeof(TSample), sizeof(TSample)}, 16};
    // WAVE, the format chunk and the data header take 4 + 8 + 16 + 8 bytes.
    constexpr std::uint32_t kHeadersAfterLength = 36;

    TMemoryStream file;
    file.WriteText("RIFF");
    file.WriteValue<std::uint32_t>(kHeadersAfterLength + size);
    file.WriteText("WAVEfmt ");
    file.WriteValue<std::uint32_t>(sizeof format);
    file.WriteBuffer(&format, sizeof format);
    file.WriteText("data");
    file.WriteValue(size);
    file.WriteBuffer(samples.data(), size);

    // Writing has left the position at the end.
    file.SetPosition(0);
    wave.LoadFromStream(file);
}

}  // namespace ryx::gallery
