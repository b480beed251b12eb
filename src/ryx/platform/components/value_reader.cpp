/*
 * Decodes the tagged values of a binary form from a byte view through one cursor, `position_`.
 * Reading goes through `Take`, which checks the remaining length and moves the cursor, while
 * `NextByte` looks at the byte ahead without moving it. A typed reader takes the tag first, then
 * the bytes that the tag calls for. After a wrong tag the cursor stays past it, so a caller that
 * may meet several types has to look with `NextValue` first.
 */
#include <ryx/platform/components/value_reader.h>

#include <ryx/platform/runtime/exception.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TValueType;

[[noreturn]] void RaiseWrongType() {
    throw EReadError("Invalid property value");
}

}  // namespace

std::uint8_t TValueReader::NextByte() const {
    if (position_ == bytes_.size()) throw EReadError(SReadError);
    return bytes_[position_];
}

TByteView TValueReader::Take(std::size_t count) {
    // Compared by subtraction, since `position_ + count` could overflow; `position_` cannot pass
    // the size, so the difference does not wrap. With 8 bytes and the cursor at 6, a count of 2
    // gives the last two, and 3 throws with the cursor unmoved.
    if (count > bytes_.size() - position_) throw EReadError(SReadError);
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

// Copies the bytes into a local value, so they need no alignment in the view. They are taken in
// the machine's own byte order.
template <class T>
T TValueReader::TakeValue() {
    T value{};
    Read(&value, sizeof value);
    return value;
}

void TValueReader::Read(void* buffer, std::size_t count) {
    std::ranges::copy(Take(count), static_cast<std::uint8_t*>(buffer));
}

std::string_view TValueReader::ReadName() {
    return AsText(Take(TakeValue<std::uint8_t>()));
}

void TValueReader::ReadSignature() {
    if (AsText(Take(kFormSignature.size())) != kFormSignature) throw EReadError("Invalid stream format");
}

TValueType TValueReader::NextValue() const {
    return static_cast<TValueType>(NextByte());
}

TValueType TValueReader::ReadValue() {
    return TakeValue<TValueType>();
}

void TValueReader::Expect(TValueType type) {
    if (ReadValue() != type) RaiseWrongType();
}

bool TValueReader::ReadBoolean() {
    const TValueType type = ReadValue();
    if (type != vaTrue && type != vaFalse) RaiseWrongType();
    return type == vaTrue;
}

char TValueReader::ReadChar() {
    const std::string text = ReadString();
    if (text.size() != 1) RaiseWrongType();
    return text.front();
}

int TValueReader::ReadInteger() {
    switch (ReadValue()) {
        case vaInt8: return TakeValue<std::int8_t>();
        case vaInt16: return TakeValue<std::int16_t>();
        case vaInt32: return TakeValue<std::int32_t>();
        default: RaiseWrongType();
    }
}

long double TValueReader::ReadFloat() {
    // Only looks at the tag, because `ReadInteger` has to take it itself.
    if (NextValue() != vaExtended) return ReadInteger();
    ReadValue();
    TExtendedBytes bytes{};
    Read(bytes.data(), bytes.size());
    return ExtendedToFloat(bytes);
}

std::string TValueReader::ReadString() {
    switch (ReadValue()) {
        case vaString: return std::string(ReadName());
        case vaLString: return std::string(AsText(Take(TakeValue<std::uint32_t>())));
        default: RaiseWrongType();
    }
}

std::string_view TValueReader::ReadIdent() {
    switch (ReadValue()) {
        case vaIdent: return ReadName();
        case vaFalse: return "False";
        case vaTrue: return "True";
        case vaNil: return "nil";
        default: RaiseWrongType();
    }
}

TByteView TValueReader::ReadBinary() {
    Expect(vaBinary);
    return Take(TakeValue<std::uint32_t>());
}

void TValueReader::ReadListBegin() {
    Expect(vaList);
}

void TValueReader::ReadListEnd() {
    Expect(vaNull);
}

void TValueReader::SkipValue() {
    SkipValue(0);
}

// Passes over one value by the length that its tag implies or that the data states. `depth` goes
// through `Deeper` at each step into a list or a collection.
void TValueReader::SkipValue(int depth) {
    switch (ReadValue()) {
        case vaFalse:
        case vaTrue:
        case vaNil: break;
        case vaInt8: Take(sizeof(std::int8_t)); break;
        case vaInt16: Take(sizeof(std::int16_t)); break;
        case vaInt32: Take(sizeof(std::int32_t)); break;
        case vaExtended: Take(kExtendedSize); break;
        case vaString:
        case vaIdent: ReadName(); break;
        case vaBinary:
        case vaLString: Take(TakeValue<std::uint32_t>()); break;
        case vaSet:
            while (!EndOfList()) ReadName();
            ReadListEnd();
            break;
        case vaList:
            while (!EndOfList()) SkipValue(Deeper(depth));
            ReadListEnd();
            break;
        case vaCollection:
            while (!EndOfList()) SkipItem(Deeper(depth));
            ReadListEnd();
            break;
        default: RaiseWrongType();
    }
}

// An item is a list of names, each followed by a value. The zero length of an empty name is also
// the zero byte that ends the list, so no `ReadListEnd` follows.
void TValueReader::SkipItem(int depth) {
    ReadListBegin();
    while (!ReadName().empty()) SkipValue(depth);
}

}  // namespace ryx
