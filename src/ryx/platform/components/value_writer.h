#pragma once

#include <ryx/platform/components/filer.h>
#include <ryx/platform/runtime/stream.h>

#include <string_view>

namespace ryx {

/// The tags that `TValueWriter` gives to an integer, a text and an identifier.
RYX_API TValueType IntegerTag(int value);
RYX_API TValueType StringTag(std::string_view text);
RYX_API TValueType IdentTag(std::string_view ident);

/// Collects the tagged values of a binary form file, each in its shortest form.
class RYX_API TValueWriter {
public:
    /// Writes a tag alone.
    void WriteValue(TValueType type) { bytes_.push_back(static_cast<std::uint8_t>(type)); }

    void WriteBoolean(bool value) { WriteValue(value ? TValueType::vaTrue : TValueType::vaFalse); }
    void WriteChar(char value) { WriteString({&value, 1}); }
    void WriteInteger(int value);
    void WriteFloat(long double value);
    void WriteString(std::string_view text);
    /// "False", "True" and "nil" get their own tags.
    void WriteIdent(std::string_view ident);
    void WriteBinary(TByteView data);

    /// With a given tag, which must be able to hold the value.
    void WriteInteger(int value, TValueType tag);
    void WriteBlock(TValueType tag, TByteView data);

    void WriteListBegin() { WriteValue(TValueType::vaList); }
    void WriteListEnd() { WriteValue(TValueType::vaNull); }

    /// These write no tag: bytes, and a name after its one-byte length. A longer name raises `EWriteError`.
    void Write(const void* buffer, std::size_t count);
    void WriteName(std::string_view name);

    /// All that has been written.
    const TBytes& Bytes() const { return bytes_; }

private:
    TBytes bytes_;
};

}  // namespace ryx
