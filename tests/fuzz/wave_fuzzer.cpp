// Any bytes are either refused, or give a sound that a player can read while it trusts every length.

#include <ryx/foundation/storage/wave_format.h>

#include "memory_limit.h"

#include <cstdlib>

namespace ryx {
namespace {

/// Takes the next chunk, and raises when its length reaches beyond the stream.
TBytes TakeChunk(TStream& stream, std::string_view mark) {
    if (stream.ReadText(4) != mark) std::abort();
    TBytes contents = stream.ReadBytes(stream.ReadValue<std::uint32_t>());
    stream.ReadBytes(std::ssize(contents) % 2);
    return contents;
}

void Check(TByteView file) {
    try {
        TViewStream stream(file);
        if (!RYXGetWaveStreamInfo(stream)) return;
    } catch (const EErrorCheckingWave&) {
        return;
    }

    TMemoryStream playable(PlayableWave(file));
    if (playable.Size() == 0) return;
    TMemoryStream body(TakeChunk(playable, "RIFF"));
    if (body.ReadText(4) != "WAVE" || TakeChunk(body, "fmt ").size() < 16) std::abort();
    TakeChunk(body, "data");
    if (body.Remaining() != 0 || playable.Remaining() != 0) std::abort();
}

}  // namespace
}  // namespace ryx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::Check({data, size});
    return 0;
}
