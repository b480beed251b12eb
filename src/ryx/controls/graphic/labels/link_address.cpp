#include <ryx/controls/graphic/labels/link_address.h>

#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr std::string_view kMailScheme = "mailto:";

bool StartsWith(std::string_view text, std::string_view start) {
    return SameText(text.substr(0, start.size()), start);
}

/// Such a character would end the argument in the command line of the program that opens the address.
bool BreaksOut(char c) {
    return c == '"' || static_cast<unsigned char>(c) < ' ';
}

/// A blank would end the argument too, where that program's command line does not quote it.
std::string WithBlanksEscaped(std::string_view address) {
    std::string escaped;
    for (const char& c : address) escaped += c == ' ' ? "%20" : std::string_view(&c, 1);
    return escaped;
}

bool IsMailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size()) return false;
    return text.find_first_of(" /\\:?<>") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> RYXLinkAddress(std::string_view text) {
    const std::string address = Trim(text);
    if (std::ranges::any_of(address, BreaksOut)) return std::nullopt;
    for (const std::string_view scheme : {"http://", "https://", "ftp://"}) {
        if (StartsWith(address, scheme)) return WithBlanksEscaped(address);
    }
    const std::string mailbox = address.substr(StartsWith(address, kMailScheme) ? kMailScheme.size() : 0);
    if (IsMailAddress(mailbox)) return std::string(kMailScheme) + mailbox;
    if (StartsWith(address, "www.")) return "http://" + WithBlanksEscaped(address);
    return std::nullopt;
}

}  // namespace ryx
