#pragma once

#include <ryx/platform/runtime/export.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text routines that do not depend on the locale: only the letters A to Z have a case here.

namespace ryx {

constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
    return UpperCase(c) >= 'A' && UpperCase(c) <= 'Z';
}

RYX_API std::string UpperCase(std::string_view text);
RYX_API std::string LowerCase(std::string_view text);

/// Orders two texts without regard to case: below zero when `a` comes first, zero when they are the same.
RYX_API int CompareText(std::string_view a, std::string_view b) noexcept;

inline bool SameText(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

/// Orders the keys of a map or set without regard to case.
struct TTextLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return CompareText(a, b) < 0; }
};

/// These remove blanks and control characters.
RYX_API std::string Trim(std::string_view text);
RYX_API std::string TrimLeft(std::string_view text);
RYX_API std::string TrimRight(std::string_view text);

/// Whether `text` is a letter or underscore followed by letters, digits and underscores.
RYX_API bool IsValidIdent(std::string_view text) noexcept;

/// Upper-case hexadecimal with at least `digits` digits. A negative value shows its two's complement, in 32 bits if it
/// fits.
RYX_API std::string IntToHex(std::int64_t value, int digits);

/// Reads leading blanks, a sign, and decimal digits or hexadecimal ones after "$" or "0x"; nothing may follow.
/// Hexadecimal may use all 32 bits: "$FFFFFFFF" is -1.
RYX_API std::optional<int> TryStrToInt(std::string_view text) noexcept;

/// Like `TryStrToInt`, but throws `EConvertError`.
RYX_API int StrToInt(std::string_view text);

RYX_API int StrToIntDef(std::string_view text, int fallback) noexcept;

}  // namespace ryx
