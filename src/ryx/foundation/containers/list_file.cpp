#include <ryx/foundation/containers/list_file.h>

#include <ryx/foundation/containers/list_item.h>
#include <ryx/foundation/storage/typed_stream.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>

#include <array>

namespace ryx {
namespace {

using enum TRYXListItemClassType;

struct TKindNames {
    std::string_view Signature;
    std::string_view ListSuffix;
    std::string_view ItemSuffix;
};

/// In the order of `TRYXListItemClassType`.
constexpr std::array<TKindNames, kEnumCount<TRYXListItemClassType>> kKinds = {{
    {"RYXIML30", "iml", "iml"},
    {"RYXBML30", "bml", "bmp"},
    {"RYXWVL30", "wvl", "wav"},
    {"RYXSLL30", "sll", "txt"},
    {"RYXRTL30", "rtl", "rtf"},
    {},
}};

constexpr int kSignatureLength = 8;
constexpr std::int64_t kIntegerSize = sizeof(std::int32_t);

std::string Suffix(std::string_view letters, bool withDot) {
    return (withDot && !letters.empty() ? "." : "") + std::string(letters);
}

}  // namespace

std::string RYXICGetSuffix(TRYXListItemClassType kind, bool withDot) {
    return Suffix(kKinds.at(Ord(kind)).ListSuffix, withDot);
}

std::string RYXICGetItemSuffix(TRYXListItemClassType kind, bool withDot) {
    return Suffix(kKinds.at(Ord(kind)).ItemSuffix, withDot);
}

std::string_view ListSignature(TRYXListItemClassType kind) {
    return kKinds.at(Ord(kind)).Signature;
}

TRYXListItemClassType ReadListSignature(TStream& stream) {
    std::array<char, 1 + kSignatureLength> bytes{};
    if (stream.Read(bytes.data(), bytes.size()) < bytes.size() || bytes[0] != kSignatureLength) return icInvalid;
    const std::string_view signature(&bytes[1], kSignatureLength);
    for (const TRYXListItemClassType kind : EnumValues<TRYXListItemClassType>()) {
        if (signature == ListSignature(kind)) return kind;
    }
    return icInvalid;
}

void RaiseWrongFileKind(std::string_view name) {
    throw Exception(SFOpenError.Text() + ": " + std::string(name));
}

TRYXListFileInfo RYXListGetFileType(const std::string& fileName) {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    TRYXListFileInfo info{.Kind = ReadListSignature(file), .Count = 0, .Offsets = {}};
    if (info.Kind != icInvalid || file.Remaining() >= kIntegerSize) info.Count = stReadInteger(file);
    if (info.Kind == icInvalid) return info;

    TMemoryStream table(file.ReadBytes(info.Count * kIntegerSize));
    while (table.Remaining() > 0) info.Offsets.push_back(stReadInteger(table));
    return info;
}

void RYXListGetItemFromStream(TStream& stream, const TRYXItemOffsets& offsets, int index, TRYXListItem& item) {
    const int offset = offsets[CheckIndex(index, offsets.size())];
    if (offset < 0 || offset >= stream.Size()) throw EReadError(SReadError);
    stream.SetPosition(offset);
    item.LoadFromStream(stream);
}

void RYXListGetItemFromFile(const std::string& fileName, TRYXListItemClassType kind, int index, TRYXListItem& item) {
    const TRYXListFileInfo info = RYXListGetFileType(fileName);
    if (info.Kind != kind) RaiseWrongFileKind(fileName);
    RYXListGetItemFromFile(fileName, info.Offsets, index, item);
}

void RYXListGetItemFromFile(const std::string& fileName, const TRYXItemOffsets& offsets, int index,
                            TRYXListItem& item) {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    RYXListGetItemFromStream(file, offsets, index, item);
}

}  // namespace ryx
