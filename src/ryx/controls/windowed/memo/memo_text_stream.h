#pragma once

#include <ryx/platform/runtime/stream.h>

#include <string>
#include <string_view>

// A memo's text as it is kept in a file or a stream: its bytes as they stand, lines separated by CR LF, with no
// header, length, terminator or final line break added. So any file can be loaded, and saving it again gives the
// same bytes.

namespace ryx {

/// Reads from the position to the end. A stream that delivers less than it said keeps what came.
RYX_API std::string RYXReadMemoText(TStream& stream);

RYX_API void RYXWriteMemoText(TStream& stream, std::string_view text);

}  // namespace ryx
