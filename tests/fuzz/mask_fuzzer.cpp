// Any mask that a user types reads, and any text is judged against it, within the mask's own length.

#include <ryx/controls/windowed/edits/mask_rules.h>
#include <ryx/controls/windowed/edits/mask_values.h>

#include "memory_limit.h"
#include "standing_clock.h"

#include <cstdlib>

namespace ryx {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool InRange(char c, char first, char last) {
    return c >= first && c <= last;
}

/// Letters of plain ASCII, since the system's are not at hand here.
constexpr TRYXCharTests kAscii{
    [](char c) { return InRange(c, 'a', 'z') || InRange(c, 'A', 'Z'); },
    [](char c) { return InRange(c, 'a', 'z'); },
    [](char c) { return InRange(c, 'A', 'Z'); },
    [](char c) { return InRange(c, 'a', 'z') || InRange(c, 'A', 'Z') || InRange(c, '0', '9'); },
};

/// The first byte tells how long the mask is; the rest is a text to put in it.
void Check(std::string_view input) {
    if (input.empty()) return;
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(input[0]), input.size() - 1);
    const std::string_view mask = input.substr(1, length);
    const std::string_view text = input.substr(1 + length);

    const TRYXMask rules(mask);
    Require(rules.Length() <= std::ssize(mask));
    const std::string blank = rules.Template();
    Require(std::ssize(blank) == rules.Length());
    Require(rules.Fits(blank, kAscii, nullptr));
    Require(std::ssize(rules.Display(text, '_')) == rules.Length());

    const TRYXUserRule odd = [&](char c, int at) {
        Require(at >= 1 && at <= rules.Length());
        return (c + at) % 2 != 0;
    };
    if (rules.Fits(text, kAscii, odd)) {
        for (int pos = 1; pos <= std::ssize(text); ++pos) {
            const char c = text[static_cast<std::size_t>(pos - 1)];
            Require(rules.Allows(pos, c, kAscii, odd) || (c == ' ' && !rules.IsLiteralAt(pos)));
        }
    }
    const int start = text.empty() ? 1 : static_cast<unsigned char>(text[0]) - 64;
    const int count = text.size() < 2 ? 1 : static_cast<unsigned char>(text[1]) - 64;
    Require(std::ssize(rules.Blanks(start, count)) <= rules.Length());

    // The same text as a number that a user typed, in a base from the mask's length.
    const int base = kMinNumberBase + static_cast<int>(length % (kMaxNumberBase - kMinNumberBase + 1));
    try {
        MaskTextToInt(text, base);
        MaskTextToFloat(text, base, '.');
    } catch (const EConvertError&) {
        Require(base == 10);
    }
}

}  // namespace
}  // namespace ryx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
