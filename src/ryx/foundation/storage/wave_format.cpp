/*
 * Reads the facts in a WAV header and rebuilds a WAV file in memory whose lengths match the bytes
 * really there. `RYXGetWaveStreamInfo` reads a fixed layout from the front of a stream, while
 * `PlayableWave` searches a byte view chunk by chunk, so it also finds a format that is not the
 * first chunk. Both rely on the same marks and on `TFormatFields`.
 */
#include <ryx/foundation/storage/wave_format.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

constexpr std::string_view kRiffMark = "RIFF";
constexpr std::string_view kWaveMark = "WAVE";
constexpr std::string_view kFormatMark = "fmt ";
constexpr std::string_view kDataMark = "data";

constexpr std::size_t kMarkSize = 4;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::uint16_t kPcmTag = 1;

/// The fields with which every format chunk begins.
struct TFormatFields {
    std::uint16_t Tag;
    std::uint16_t Channels;
    std::int32_t SampleRate;
    std::int32_t BytesPerSecond;
    std::uint16_t BlockAlign;
    std::uint16_t Bits;
};
// The fields are read as one block of raw bytes, so padding would shift them against the file.
static_assert(sizeof(TFormatFields) == 16);

bool TakeMark(TStream& stream, std::string_view mark) {
    return stream.ReadText(kMarkSize) == mark;
}

TRYXChannelMode ChannelModeOf(int channels) {
    using enum TRYXChannelMode;
    if (channels == 1) return cmMono;
    return channels == 2 ? cmStereo : cmUnknown;
}

std::optional<TRYXWaveInfo> ReadHeader(TStream& stream) {
    if (!TakeMark(stream, kRiffMark)) return std::nullopt;
    const auto size = stream.ReadValue<std::int32_t>();
    if (!TakeMark(stream, kWaveMark) || !TakeMark(stream, kFormatMark)) return std::nullopt;
    // The chunk's length is only stepped over; the 16 bytes after it are taken as the fields
    // whatever it says.
    stream.ReadValue<std::uint32_t>();
    const auto fields = stream.ReadValue<TFormatFields>();
    return TRYXWaveInfo{.Size = size,
                        .SampleRate = fields.SampleRate,
                        .ChannelMode = ChannelModeOf(fields.Channels),
                        .Format = fields.Tag == kPcmTag ? TRYXWaveFormat::wfPCM : TRYXWaveFormat::wfUnknown,
                        .Bits = fields.Bits};
}

/// As much of the first chunk with that mark as the file really holds.
std::optional<TByteView> FindChunk(TByteView file, std::string_view mark) {
    // Skips the file header without checking its marks. A file under 12 bytes leaves nothing, and
    // the loop does not run.
    TByteView rest = file.subspan(std::min(file.size(), kFileHeaderSize));
    while (rest.size() >= kChunkHeaderSize) {
        TViewStream header(rest);
        const bool found = TakeMark(header, mark);
        rest = rest.subspan(kChunkHeaderSize);
        // A length beyond the end is cut: 1000 claimed with 600 left gives 600.
        const std::size_t length = std::min<std::size_t>(header.ReadValue<std::uint32_t>(), rest.size());
        if (found) return rest.first(length);
        // Chunks start at even offsets, so a length of 5 skips 6 bytes. The outer limit covers a
        // last chunk without its pad byte.
        rest = rest.subspan(std::min(length + length % 2, rest.size()));
    }
    return std::nullopt;
}

/// Whether a player neither divides by zero nor reads beyond the chunk.
bool IsSoundFormat(TByteView chunk) {
    if (chunk.size() < sizeof(TFormatFields)) return false;
    TViewStream stream(chunk);
    const auto fields = stream.ReadValue<TFormatFields>();
    if (fields.Channels == 0 || fields.BlockAlign == 0 || fields.SampleRate <= 0 || fields.BytesPerSecond <= 0)
        return false;
    if (fields.Tag == kPcmTag) return true;
    // Other formats follow the fields with a 2-byte count of extra bytes: 16 bytes are too few, 18
    // with a count of 0 will do.
    if (std::cmp_less(stream.Remaining(), sizeof(std::uint16_t))) return false;
    const auto extraBytes = stream.ReadValue<std::uint16_t>();
    return extraBytes <= stream.Remaining();
}

// The pad byte is not counted: 5 bytes are stored with length 5 but take 14 with header and pad.
void WriteChunk(TStream& stream, std::string_view mark, TByteView contents) {
    stream.WriteText(mark);
    stream.WriteValue(static_cast<std::uint32_t>(contents.size()));
    stream.WriteBytes(contents);
    if (contents.size() % 2 != 0) stream.WriteValue<std::uint8_t>(0);
}

}  // namespace

std::optional<TRYXWaveInfo> RYXGetWaveStreamInfo(TStream& stream) {
    if (stream.Size() == 0) return std::nullopt;
    try {
        const auto info = ReadHeader(stream);
        // Reached on a mismatch too, so a stream that is no WAV file is also rewound.
        stream.SetPosition(0);
        return info;
    } catch (const EStreamError&) {
        throw EErrorCheckingWave("GetWaveData: " + SFOpenError.Text());
    }
}

TBytes PlayableWave(TByteView file) {
    const auto format = FindChunk(file, kFormatMark);
    const auto samples = FindChunk(file, kDataMark);
    if (!format || !samples || !IsSoundFormat(*format)) return {};

    TMemoryStream body;
    body.WriteText(kWaveMark);
    WriteChunk(body, kFormatMark, *format);
    WriteChunk(body, kDataMark, *samples);
    TMemoryStream playable;
    // The body must be complete first, since its length goes before it. A 16-byte format and 100
    // bytes of samples make a body of 4 + 24 + 108 = 136, and a file of 144.
    WriteChunk(playable, kRiffMark, body.Bytes());
    return playable.Bytes();
}

}  // namespace ryx
