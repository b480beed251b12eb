/*
 * Produces one damaged file per call of `Next`: it copies a random valid file and applies one to
 * four changes to the copy. Form texts are mostly changed by lines and values, other files by
 * bytes. Every choice draws from the shared generator, so an added or dropped draw alters all
 * results after it.
 */
#include "mutator.h"

#include "support/hex.h"

#include <array>
#include <cctype>
#include <climits>

namespace ryx::test {
namespace {

constexpr std::size_t kMostChanges = 4;
constexpr std::size_t kLongestStretch = 32;
constexpr std::string_view kAssignment = " = ";

/// Where sizes, counts and offsets tend to go wrong.
constexpr auto kNumbers =
    std::to_array({0,    1,     -1,    2,     3,      16,    100,   127,     128,     255,         256,     1000,
                   4096, 10000, 32767, 32768, -32768, 65535, 65536, 1 << 24, 1 << 30, INT_MAX - 1, INT_MAX, INT_MIN});

/// What follows the " = " of a line; empty when it has none.
std::string_view ValueIn(std::string_view line) {
    const std::size_t at = line.find(kAssignment);
    if (at == std::string_view::npos) return {};
    line.remove_prefix(at + kAssignment.size());
    return line.substr(0, line.find_first_of("\r\n"));
}

}  // namespace

std::string TMutator::Next() {
    std::string file = AnyFile();
    // Seven in eight form texts are changed by lines; the rest get byte changes, which may break
    // the syntax itself.
    const bool byLines = file.starts_with("object ") && Below(8) != 0;
    // An erasure can leave nothing, and `Below(0)` would divide by zero, so the loop stops at an
    // empty file.
    for (std::size_t left = 1 + Below(kMostChanges); left > 0 && !file.empty(); --left)
        byLines ? ChangeLines(file) : ChangeBytes(file);
    return file;
}

std::int32_t TMutator::AnyNumber() {
    // The random shift varies the magnitude: by 0 it keeps all 32 bits, by 28 it leaves -8 to 7,
    // by 31 only 0 or -1.
    return Below(4) == 0 ? static_cast<std::int32_t>(random_()) >> Below(32) : kNumbers[Below(kNumbers.size())];
}

TMutator::TPart TMutator::AnyBytes(std::string_view file) {
    // Only the start is sure to lie inside the file. The length may overrun, which `erase` and
    // `replace` cut off at the end.
    return {Below(file.size()), 1 + Below(kLongestStretch)};
}

TMutator::TPart TMutator::AnyLine(std::string_view text) {
    const std::size_t inside = Below(text.size());
    // A line includes its break. In "a\nbc\n", position 3 gives start 2 and length 3, so "bc\n"; a
    // last line without a break ends with the text.
    const std::size_t start = inside == 0 ? 0 : text.rfind('\n', inside - 1) + 1;
    return {start, std::min(text.find('\n', inside), text.size() - 1) + 1 - start};
}

void TMutator::ChangeBytes(std::string& file) {
    const auto [at, length] = AnyBytes(file);
    switch (Below(8)) {
        case 0: file.erase(at, length); break;
        case 1: {
            const std::string& donor = AnyFile();
            const TPart gift = AnyBytes(donor);
            // Half the time the donor's stretch is inserted, otherwise it overwrites as many bytes
            // as its length.
            file.replace(at, Below(2) * gift.Length, donor, gift.At, gift.Length);
            break;
        }
        case 2:
        case 3: file[at] = static_cast<char>(file[at] ^ 1 << Below(CHAR_BIT)); break;
        case 4: file[at] = static_cast<char>(random_()); break;
        default: {
            const std::size_t width = std::size_t{1} << Below(3);
            // Overwrites 1, 2 or 4 bytes. Near the end fewer are left to replace, so the file
            // grows: width 4 at the last byte adds three.
            file.replace(at, width, Int32(AnyNumber()), 0, width);
        }
    }
}

/// A value of the same type, as far as its spelling tells.
std::string TMutator::OtherValue(std::string_view value, std::string_view text) {
    if (value == "True") return "False";
    if (value == "False") return "True";
    if (value.starts_with('\'') && value.ends_with('\''))
        return '\'' + std::string(Below(3) * 300, "W&% "[Below(4)]) + '\'';
    // `front` needs a value that is not empty, which `ChangeLines` checks before it calls.
    if (!std::isalpha(static_cast<unsigned char>(value.front()))) return std::to_string(AnyNumber());

    // The names of one enumeration begin alike.
    const std::string alike = std::string(kAssignment).append(value.substr(0, 2));
    // The search starts at a random place, so "alClient" may become any later value that starts
    // with "al", or stay as it is when none follows.
    const std::size_t other = text.find(alike, Below(text.size()));
    return std::string(other == std::string_view::npos ? value : ValueIn(text.substr(other)));
}

void TMutator::ChangeLines(std::string& text) {
    const TPart place = AnyLine(text);
    const std::string_view line = std::string_view(text).substr(place.At, place.Length);
    const std::string_view value = ValueIn(line);
    const std::size_t choice = Below(8);
    if (choice == 0) {
        text.erase(place.At, place.Length);
    } else if (choice == 1) {
        // `line` points into `text`, which the insertion shifts or reallocates, so a copy is
        // inserted.
        text.insert(AnyLine(text).At, std::string(line));
    } else if (!value.empty()) {
        text.replace(value.data() - text.data(), value.size(), OtherValue(value, text));
    }
}

}  // namespace ryx::test
