#pragma once

#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/stream.h>

#include <string>
#include <string_view>

namespace ryx {

/// Reads the tagged values of a binary form file. Data that is cut short, or of another type than the one asked for,
/// raises `EReadError`. The views that it returns point into the bytes, which must outlive it.
class RYX_API TValueReader {
public:
    explicit TValueReader(TByteView bytes) : bytes_(bytes) {}

    /// The type of the next value. `NextValue` leaves it unread; `ReadValue` takes the tag alone.
    TValueType NextValue() const;
    TValueType ReadValue();

    bool ReadBoolean();
    char ReadChar();
    int ReadInteger();
    /// Takes an integer too.
    long double ReadFloat();
    std::string ReadString();
    /// Gives "False", "True" and "nil" for the values that have tags of their own.
    std::string_view ReadIdent();
    TByteView ReadBinary();

    void ReadListBegin();
    bool EndOfList() const { return NextByte() == 0; }
    void ReadListEnd();

    void SkipValue();

    /// These read what has no tag: bytes, and a name after its one-byte length.
    void Read(void* buffer, std::size_t count);
    std::string_view ReadName();

    /// Takes the tag, which must be `type`.
    void Expect(TValueType type);

    /// Takes the first bytes of a form file.
    void ReadSignature();

    std::size_t Position() const { return position_; }

private:
    std::uint8_t NextByte() const;
    TByteView Take(std::size_t count);
    template <class T>
    T TakeValue();
    void SkipValue(int depth);
    void SkipItem(int depth);

    TByteView bytes_;
    std::size_t position_ = 0;
};

}  // namespace ryx
