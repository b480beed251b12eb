#include <ryx/platform/runtime/text.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace ryx {
namespace {

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    if (!SameText(text.substr(0, prefix.size()), prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperCase(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerCase(c);
    return result;
}

int CompareText(std::string_view a, std::string_view b) noexcept {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        const int order = static_cast<unsigned char>(UpperCase(a[i])) - static_cast<unsigned char>(UpperCase(b[i]));
        if (order != 0) return order;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string Trim(std::string_view text) {
    return TrimRight(WithoutLeadingBlanks(text));
}

std::string TrimLeft(std::string_view text) {
    return std::string(WithoutLeadingBlanks(text));
}

std::string TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool IsValidIdent(std::string_view text) noexcept {
    if (text.empty() || IsDigit(text.front())) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; });
}

std::string IntToHex(std::int64_t value, int digits) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    auto bits = static_cast<std::uint64_t>(value);
    if (value < 0 && value >= INT_MIN) bits = static_cast<std::uint32_t>(bits);

    std::string reversed;
    do {
        reversed += kDigits[bits % kDigits.size()];
        bits /= kDigits.size();
    } while (bits != 0 || std::ssize(reversed) < digits);
    return {reversed.rbegin(), reversed.rend()};
}

std::optional<int> TryStrToInt(std::string_view text) noexcept {
    text = WithoutLeadingBlanks(text);
    const bool negative = SkipPrefix(text, "-");
    if (!negative) SkipPrefix(text, "+");
    const bool hex = SkipPrefix(text, "$") || SkipPrefix(text, "0x");

    std::uint32_t magnitude = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, hex ? 16 : 10);
    if (error != std::errc() || stop != end) return std::nullopt;

    const std::uint32_t limit = std::uint32_t{INT_MAX} + (negative ? 1 : 0);
    if (!hex && magnitude > limit) return std::nullopt;
    return static_cast<int>(negative ? 0U - magnitude : magnitude);
}

int StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) return *value;
    throw EConvertError(Format(SInvalidInteger, text));
}

int StrToIntDef(std::string_view text, int fallback) noexcept {
    return TryStrToInt(text).value_or(fallback);
}

}  // namespace ryx
