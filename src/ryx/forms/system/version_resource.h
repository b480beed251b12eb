#pragma once

#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/stream.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ryx {

/// The fixed part of a version resource.
struct TFixedFileInfo {
    static constexpr std::uint32_t kSignature = 0xFEEF04BD;

    std::uint32_t StrucVersion = 0;
    std::uint32_t FileVersionMS = 0;
    std::uint32_t FileVersionLS = 0;
    std::uint32_t ProductVersionMS = 0;
    std::uint32_t ProductVersionLS = 0;
    std::uint32_t FileFlagsMask = 0;
    std::uint32_t FileFlags = 0;
    std::uint32_t FileOS = 0;
    std::uint32_t FileType = 0;
    std::uint32_t FileSubtype = 0;
    std::uint32_t FileDateMS = 0;
    std::uint32_t FileDateLS = 0;
};

/// The version resource of a program or library, in the format of 32-bit Windows, as the version functions hand it
/// over: a tree of blocks, each with a length, a key and a value. Its texts are UTF-16.
///
/// Whatever the bytes, reading takes no more memory than they do and ends: a block that does not fit where it stands
/// ends its parent, and what was read before it stays.
class RYX_API TVersionResource {
public:
    struct TString {
        std::u16string Key;
        std::u16string Value;
    };
    struct TStringTable {
        std::u16string Name;  ///< the language and code page, as eight hexadecimal digits
        std::vector<TString> Strings;
    };

    TVersionResource() = default;
    explicit TVersionResource(TByteView bytes);

    const std::optional<TFixedFileInfo>& Fixed() const { return fixed_; }

    /// Each is a language in the low word and a code page in the high word.
    const std::vector<std::uint32_t>& Translations() const { return translations_; }

    const std::vector<TStringTable>& Tables() const { return tables_; }

    /// The value of `key` in the table `table`, both found whatever their case, up to its first zero character.
    /// None when either is missing.
    std::optional<std::u16string> Find(std::u16string_view table, std::u16string_view key) const;

private:
    void ReadStringFileInfo(TByteView children);
    void ReadVarFileInfo(TByteView children);

    std::optional<TFixedFileInfo> fixed_;
    std::vector<std::uint32_t> translations_;
    std::vector<TStringTable> tables_;
};

}  // namespace ryx
