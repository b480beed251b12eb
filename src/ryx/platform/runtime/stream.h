#pragma once

#include <ryx/platform/runtime/export.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ryx {

using TBytes = std::vector<std::uint8_t>;
using TByteView = std::span<const std::uint8_t>;

inline TByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(TByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// What can be stored as its own bytes: numbers, enumerations and plain records of them.
template <class T>
concept StreamValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory.");

/// A sequence of bytes with a position.
class RYX_API TStream {
public:
    virtual ~TStream();

    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    /// These move as many bytes as they can, and return how many that was.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;

    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;

    /// The position may lie beyond the end; a write there fills the gap with zeros. A negative one throws
    /// `EStreamError`.
    virtual void SetPosition(std::int64_t position) = 0;

    /// The number of bytes between the position and the end.
    std::int64_t Remaining() const;

    /// Moves all `count` bytes, or throws `EReadError`.
    void ReadBuffer(void* buffer, std::size_t count);

    /// Moves all `count` bytes, or throws `EWriteError`.
    void WriteBuffer(const void* buffer, std::size_t count);

    /// Throw `EReadError`, before anything is allocated, when `count` is negative or more than what is left. So a
    /// length may come straight from a file.
    TBytes ReadBytes(std::int64_t count);
    std::string ReadText(std::int64_t count);

    void WriteBytes(TByteView bytes) { WriteBuffer(bytes.data(), bytes.size()); }
    void WriteText(std::string_view text) { WriteBuffer(text.data(), text.size()); }

    /// Reads a little-endian value.
    template <StreamValue T>
    T ReadValue() {
        T value{};
        ReadBuffer(&value, sizeof value);
        return value;
    }

    template <StreamValue T>
    void WriteValue(T value) {
        WriteBuffer(&value, sizeof value);
    }

    /// Copies `count` bytes from the position of `source`; 0 copies nothing.
    void CopyFrom(TStream& source, std::int64_t count);

    /// Copies the whole of `source`, from its start.
    void CopyFrom(TStream& source);

protected:
    TStream() = default;
};

/// A stream that holds its bytes in memory and grows as it is written.
class RYX_API TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(TBytes bytes);
    explicit TMemoryStream(std::string_view text);

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Size() const override { return std::ssize(bytes_); }
    std::int64_t Position() const override { return position_; }
    void SetPosition(std::int64_t position) override;

    /// Cuts the stream or adds zeros. A position beyond the new end moves to it.
    void SetSize(std::int64_t size);
    void Clear() { SetSize(0); }

    /// The contents. They stay where they are until the stream grows.
    const TBytes& Bytes() const { return bytes_; }
    std::uint8_t* Memory() { return bytes_.data(); }
    std::string Text() const { return std::string(AsText(bytes_)); }

private:
    TBytes bytes_;
    std::int64_t position_ = 0;
};

/// Reads bytes that belong to someone else and outlive the stream. It cannot be written.
class RYX_API TViewStream : public TStream {
public:
    explicit TViewStream(TByteView bytes) : bytes_(bytes) {}
    explicit TViewStream(std::string_view text) : bytes_(AsBytes(text)) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    std::int64_t Size() const override { return std::ssize(bytes_); }
    std::int64_t Position() const override { return position_; }
    void SetPosition(std::int64_t position) override;

    TByteView Bytes() const { return bytes_; }

private:
    TByteView bytes_;
    std::int64_t position_ = 0;
};

}  // namespace ryx
