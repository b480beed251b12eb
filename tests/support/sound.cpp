/*
 * Builds wave files out of nested RIFF chunks, and reads or empties the recording whose path the
 * environment names.
 */
#include "support/sound.h"

#include <ryx/platform/runtime/stream.h>
#include <ryx/platform/runtime/win32.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ryx::test {
namespace {

const char* Recording() {
    const char* path = std::getenv("RYX_PLAYED_SOUND");
    if (!path) throw std::runtime_error("Sound is recorded only under ./dev test");
    return path;
}

std::string Chunk(std::string_view tag, std::string_view contents) {
    TMemoryStream chunk;
    chunk.WriteText(tag);
    chunk.WriteValue(static_cast<std::uint32_t>(contents.size()));
    chunk.WriteText(contents);
    // A chunk of odd length is followed by a padding byte that its size does not count: 3 samples
    // give a size of 3 and 4 bytes.
    if (contents.size() % 2 != 0) chunk.WriteValue('\0');
    return chunk.Text();
}

}  // namespace

std::string WaveFile(std::string_view samples) {
    constexpr DWORD kRate = 8000;
    TMemoryStream format;
    // One channel of 8 bits makes a block of one byte, so the bytes per second equal the sample
    // rate.
    format.WriteValue(PCMWAVEFORMAT{{WAVE_FORMAT_PCM, 1, kRate, kRate, 1}, 8});
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format.Text()) + Chunk("data", samples));
}

std::string PlayedSamples() {
    std::ifstream file(Recording(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void ForgetPlayedSamples() {
    std::ofstream(Recording(), std::ios::trunc);
}

}  // namespace ryx::test
