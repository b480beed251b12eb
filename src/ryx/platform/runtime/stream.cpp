#include <ryx/platform/runtime/stream.h>

#include <ryx/platform/runtime/exception.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace ryx {
namespace {

constexpr std::int64_t kMaxMemorySize = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kCopyChunk = 16384;

std::int64_t CheckPosition(std::int64_t position) {
    if (position < 0) throw EStreamError(SSeekError);
    return position;
}

std::size_t CheckAvailable(const TStream& stream, std::int64_t count) {
    if (count < 0 || count > std::min(stream.Remaining(), kMaxMemorySize)) throw EReadError(SReadError);
    return static_cast<std::size_t>(count);
}

std::size_t ReadAndAdvance(TByteView bytes, std::int64_t& position, void* buffer, std::size_t count) {
    if (count == 0 || position >= std::ssize(bytes)) return 0;
    const TByteView rest = bytes.subspan(static_cast<std::size_t>(position));
    count = std::min(count, rest.size());
    std::memcpy(buffer, rest.data(), count);
    position += static_cast<std::int64_t>(count);
    return count;
}

}  // namespace

TStream::~TStream() = default;

std::int64_t TStream::Remaining() const {
    return std::max<std::int64_t>(Size() - Position(), 0);
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    if (count != 0 && Read(buffer, count) != count) throw EReadError(SReadError);
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError(SWriteError);
}

TBytes TStream::ReadBytes(std::int64_t count) {
    TBytes bytes(CheckAvailable(*this, count));
    ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

std::string TStream::ReadText(std::int64_t count) {
    std::string text(CheckAvailable(*this, count), '\0');
    ReadBuffer(text.data(), text.size());
    return text;
}

void TStream::CopyFrom(TStream& source, std::int64_t count) {
    if (count < 0 || count > source.Remaining()) throw EReadError(SReadError);
    std::array<std::uint8_t, kCopyChunk> chunk;
    while (count > 0) {
        const auto size = static_cast<std::size_t>(std::min<std::int64_t>(count, kCopyChunk));
        source.ReadBuffer(chunk.data(), size);
        WriteBuffer(chunk.data(), size);
        count -= static_cast<std::int64_t>(size);
    }
}

void TStream::CopyFrom(TStream& source) {
    source.SetPosition(0);
    CopyFrom(source, source.Size());
}

TMemoryStream::TMemoryStream(TBytes bytes) : bytes_(std::move(bytes)) {}

TMemoryStream::TMemoryStream(std::string_view text) : bytes_(text.begin(), text.end()) {}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    return ReadAndAdvance(bytes_, position_, buffer, count);
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (count == 0 || std::cmp_greater(count, kMaxMemorySize - position_)) return 0;
    const std::int64_t end = position_ + static_cast<std::int64_t>(count);
    if (end > Size()) SetSize(end);
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ = end;
    return count;
}

void TMemoryStream::SetPosition(std::int64_t position) {
    position_ = CheckPosition(position);
}

void TMemoryStream::SetSize(std::int64_t size) {
    if (size < 0 || size > kMaxMemorySize) throw EWriteError(SWriteError);
    bytes_.resize(static_cast<std::size_t>(size));
    position_ = std::min(position_, size);
}

std::size_t TViewStream::Read(void* buffer, std::size_t count) {
    return ReadAndAdvance(bytes_, position_, buffer, count);
}

void TViewStream::SetPosition(std::int64_t position) {
    position_ = CheckPosition(position);
}

}  // namespace ryx
