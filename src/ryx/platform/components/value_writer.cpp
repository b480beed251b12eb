/*
 * Encodes values by appending a tag and its content to `bytes_`, in the layout that `TValueReader`
 * takes apart. The tag functions choose the smallest tag that can hold a value, and the write
 * methods build on that choice.
 */
#include <ryx/platform/components/value_writer.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include <utility>

namespace ryx {

using enum TValueType;

TValueType IntegerTag(int value) {
    // 127 gives `vaInt8`, 128 and -129 give `vaInt16`, and 40000 gives `vaInt32`.
    if (std::in_range<std::int8_t>(value)) return vaInt8;
    return std::in_range<std::int16_t>(value) ? vaInt16 : vaInt32;
}

TValueType StringTag(std::string_view text) {
    return std::in_range<std::uint8_t>(text.size()) ? vaString : vaLString;
}

TValueType IdentTag(std::string_view ident) {
    if (SameText(ident, "False")) return vaFalse;
    if (SameText(ident, "True")) return vaTrue;
    return SameText(ident, "nil") ? vaNil : vaIdent;
}

void TValueWriter::Write(const void* buffer, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(buffer);
    bytes_.insert(bytes_.end(), first, first + count);
}

void TValueWriter::WriteName(std::string_view name) {
    if (!std::in_range<std::uint8_t>(name.size())) throw EWriteError("The name is too long");
    bytes_.push_back(static_cast<std::uint8_t>(name.size()));
    Write(name.data(), name.size());
}

void TValueWriter::WriteInteger(int value) {
    WriteInteger(value, IntegerTag(value));
}

void TValueWriter::WriteInteger(int value, TValueType tag) {
    // Relies on the integer tags being ordered by width. 200 with `vaInt8` throws, as it needs
    // `vaInt16`; 5 with `vaInt32` is allowed and takes four bytes.
    if (tag < IntegerTag(value) || tag > vaInt32) throw EWriteError("The number is out of range");
    WriteValue(tag);
    // Copies the first bytes of the `int` as they lie in memory, which are its low bytes on a
    // little-endian machine.
    Write(&value, tag == vaInt8 ? sizeof(std::int8_t) : tag == vaInt16 ? sizeof(std::int16_t) : sizeof(std::int32_t));
}

void TValueWriter::WriteFloat(long double value) {
    WriteValue(vaExtended);
    const TExtendedBytes bytes = FloatToExtended(value);
    Write(bytes.data(), bytes.size());
}

void TValueWriter::WriteString(std::string_view text) {
    // A short string has a one-byte length, so 255 bytes still fit it and 256 go into a block with
    // a four-byte length.
    if (StringTag(text) == vaLString) return WriteBlock(vaLString, AsBytes(text));
    WriteValue(vaString);
    WriteName(text);
}

void TValueWriter::WriteIdent(std::string_view ident) {
    const TValueType tag = IdentTag(ident);
    WriteValue(tag);
    if (tag == vaIdent) WriteName(ident);
}

void TValueWriter::WriteBinary(TByteView data) {
    WriteBlock(vaBinary, data);
}

void TValueWriter::WriteBlock(TValueType tag, TByteView data) {
    // Checked before the tag is written, so data that is refused leaves `bytes_` as it was.
    if (!std::in_range<std::int32_t>(data.size())) throw EWriteError("The data is too large");
    const auto size = static_cast<std::int32_t>(data.size());
    WriteValue(tag);
    Write(&size, sizeof size);
    Write(data.data(), data.size());
}

}  // namespace ryx
