// The "CaptionStart" of the region push button: exactly eight bytes give a point that is written back as the same
// bytes; any other length is refused, and nothing of it is read.

#include <ryx/controls/windowed/regions/caption_start.h>
#include <ryx/platform/runtime/exception.h>

#include "memory_limit.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    const ryx::TByteView bytes{data, size};
    ryx::TViewStream stream(bytes);
    try {
        const ryx::TRYXCaptionStart start = ryx::RYXReadCaptionStart(stream);
        if (size != ryx::kRYXCaptionStartSize || stream.Remaining() != 0) std::abort();
        ryx::TMemoryStream written;
        ryx::RYXWriteCaptionStart(written, start);
        if (!std::ranges::equal(written.Bytes(), bytes)) std::abort();
    } catch (const ryx::EReadError&) {
        if (size == ryx::kRYXCaptionStartSize || stream.Position() != 0) std::abort();
    }
    return 0;
}
