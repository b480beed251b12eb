#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/stream.h>

#include <cstdint>
#include <optional>

namespace ryx {

/// The data is not a WAV file.
RYX_EXCEPTION(EInvalidWave, Exception);
/// The data ends inside the header of a WAV file.
RYX_EXCEPTION(EErrorCheckingWave, Exception);

RYX_ENUM(TRYXChannelMode, cmMono, cmStereo, cmUnknown);
RYX_ENUM(TRYXWaveFormat, wfPCM, wfUnknown);

/// What the header of a WAV file says.
struct TRYXWaveInfo {
    int Size = 0;  ///< The length of the file without its first 8 bytes.
    int SampleRate = 0;
    TRYXChannelMode ChannelMode{};
    TRYXWaveFormat Format{};
    std::uint16_t Bits = 0;  ///< For each sample.

    bool operator==(const TRYXWaveInfo&) const = default;
};

/// Reads a header at the stream's position, then moves the stream to 0. Gives nothing unless it is that of a WAV file
/// whose first chunk is the format. Raises `EErrorCheckingWave`.
RYX_API std::optional<TRYXWaveInfo> RYXGetWaveStreamInfo(TStream& stream);

/// The format and the samples of `file` as a WAV file in which every length is true; empty when it lacks either.
/// Windows plays from memory without being told how much there is, so it must get nothing else.
RYX_API TBytes PlayableWave(TByteView file);

}  // namespace ryx
