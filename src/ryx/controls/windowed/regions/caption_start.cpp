#include <ryx/controls/windowed/regions/caption_start.h>

#include <ryx/platform/runtime/exception.h>

namespace ryx {
namespace {

std::int32_t Int32At(const TBytes& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

void PutInt32(TBytes& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace

TRYXCaptionStart RYXReadCaptionStart(TStream& stream) {
    const std::int64_t size = stream.Remaining();
    if (size != kRYXCaptionStartSize) {
        throw EReadError("CaptionStart holds " + std::to_string(size) + " bytes, not " +
                         std::to_string(kRYXCaptionStartSize));
    }
    const TBytes bytes = stream.ReadBytes(kRYXCaptionStartSize);
    return {Int32At(bytes, 0), Int32At(bytes, 4)};
}

void RYXWriteCaptionStart(TStream& stream, TRYXCaptionStart start) {
    TBytes bytes;
    PutInt32(bytes, start.X);
    PutInt32(bytes, start.Y);
    stream.WriteBytes(bytes);
}

}  // namespace ryx
