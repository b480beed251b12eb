#include <ryx/platform/runtime/buffered_stream.h>

#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <cstring>

namespace ryx {
namespace {

constexpr std::int64_t kPieceSize = 65536;

}  // namespace

TByteView TBufferedStream::Ahead() {
    if (position_ < pieceStart_ || position_ - pieceStart_ >= std::ssize(piece_)) {
        source_.SetPosition(position_);
        pieceStart_ = position_;
        piece_.resize(static_cast<std::size_t>(std::min(Remaining(), kPieceSize)));
        piece_.resize(source_.Read(piece_.data(), piece_.size()));
    }
    return TByteView(piece_).subspan(static_cast<std::size_t>(position_ - pieceStart_));
}

std::size_t TBufferedStream::Read(void* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const TByteView ahead = Ahead();
        if (ahead.empty()) break;
        const std::size_t size = std::min(count - done, ahead.size());
        std::memcpy(static_cast<std::uint8_t*>(buffer) + done, ahead.data(), size);
        done += size;
        position_ += static_cast<std::int64_t>(size);
    }
    return done;
}

void TBufferedStream::SetPosition(std::int64_t position) {
    if (position < 0) throw EStreamError(SSeekError);
    position_ = position;
}

}  // namespace ryx
