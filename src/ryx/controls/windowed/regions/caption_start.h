#pragma once

#include <ryx/platform/runtime/stream.h>

#include <cstdint>

// The stored place of a region push button's caption, the form files' "CaptionStart".

namespace ryx {

/// The bottom left corner of the caption; x = -1 means that none is set.
struct TRYXCaptionStart {
    std::int32_t X = -1;
    std::int32_t Y = -1;

    bool operator==(const TRYXCaptionStart&) const = default;
};

/// The bytes of the value: x and then y, each a signed 32-bit integer, low byte first.
inline constexpr std::int64_t kRYXCaptionStartSize = 8;

/// Reads what remains of `stream`. Raises `EReadError` unless that is exactly one value, and then reads nothing.
RYX_API TRYXCaptionStart RYXReadCaptionStart(TStream& stream);
RYX_API void RYXWriteCaptionStart(TStream& stream, TRYXCaptionStart start);

}  // namespace ryx
