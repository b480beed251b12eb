/*
 * Frames a byte sequence with its length, or hands it to the compressed stream functions, which do
 * their own framing.
 */
#include <ryx/foundation/storage/data_block.h>

#include <ryx/foundation/storage/compressed_block.h>
#include <ryx/platform/runtime/exception.h>

#include <utility>

namespace ryx {

void WriteDataBlock(TStream& stream, TByteView bytes, bool compressed) {
    if (compressed) {
        TViewStream source(bytes);
        return SaveCompressedStream(source, stream, source.Size());
    }
    // Checked before anything is written, so bytes that are too many leave the stream untouched.
    if (!std::in_range<std::int32_t>(bytes.size())) throw EWriteError(SWriteError);
    stream.WriteValue(static_cast<std::int32_t>(bytes.size()));
    stream.WriteBytes(bytes);
}

TBytes ReadDataBlock(TStream& stream, bool compressed) {
    if (!compressed) return stream.ReadBytes(stream.ReadValue<std::int32_t>());
    TMemoryStream expanded;
    LoadCompressedStream(stream, expanded);
    return expanded.Bytes();
}

}  // namespace ryx
