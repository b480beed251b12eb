// Any bytes are either refused as compressed data or expanded, and any bytes survive being compressed.

#include <ryx/foundation/storage/compressed_block.h>
#include <ryx/foundation/storage/data_block.h>
#include <ryx/platform/runtime/exception.h>

#include "memory_limit.h"

#include <algorithm>
#include <cstdlib>

namespace ryx {
namespace {

// Holds for empty input too. The reader must also stop exactly at the end of the block, or
// Remaining() isn't zero.
void CheckRoundTrip(TByteView bytes) {
    TMemoryStream packed;
    WriteDataBlock(packed, bytes, true);
    packed.SetPosition(0);
    if (!std::ranges::equal(ReadDataBlock(packed, true), bytes) || packed.Remaining() != 0) std::abort();
}

void CheckAsBlock(TByteView block) {
    TBytes bytes;
    try {
        // EReadError is the one accepted refusal; any other exception escapes and ends the run.
        bytes = RYXLZRWDecompress(block);
    } catch (const EReadError&) {
        return;
    }
    // However the input is made up, one block may not expand beyond this limit.
    if (bytes.size() > kMaxBlockSource) std::abort();
    CheckRoundTrip(bytes);
}

void CheckAsStream(TByteView image) {
    try {
        TViewStream stream(image);
        // The result is dropped, as damaged input has nothing to be compared with.
        ReadDataBlock(stream, true);
    } catch (const EReadError&) {
        return;
    }
}

}  // namespace
}  // namespace ryx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::CheckRoundTrip({data, size});
    ryx::CheckAsBlock({data, size});
    ryx::CheckAsStream({data, size});
    return 0;
}
