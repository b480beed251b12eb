#pragma once

#include <ryx/platform/runtime/stream.h>

namespace ryx {

/// Reads another stream, from its position on, a large piece at a time: for many small reads from a file. The other
/// stream must outlive it and be left alone meanwhile. It cannot be written.
class RYX_API TBufferedStream : public TStream {
public:
    explicit TBufferedStream(TStream& source) : source_(source), size_(source.Size()), position_(source.Position()) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    std::int64_t Size() const override { return size_; }
    std::int64_t Position() const override { return position_; }
    void SetPosition(std::int64_t position) override;

private:
    /// The bytes at hand from the position on; none only at the end.
    TByteView Ahead();

    TStream& source_;
    std::int64_t size_;
    std::int64_t position_;
    TBytes piece_;
    std::int64_t pieceStart_ = 0;
};

}  // namespace ryx
