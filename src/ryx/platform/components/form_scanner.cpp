/*
 * Cuts the text of a form file into words, numbers, strings and symbols for a parser that tests
 * what comes next and then takes it. rest_ holds the unread text and begins at the next item or is
 * empty: the constructor and Take both end by skipping blanks, so the tests can look at its front
 * without moving. Take keeps the line of the taken item apart from that of the next one, so that
 * an error can name the right line. Words are returned as views into the caller's text, which must
 * outlive them.
 */
#include <ryx/platform/components/form_scanner.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace ryx {
namespace {

constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

/// What some editors put before a text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsWordPart(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '.';
}

template <class Predicate>
std::string_view Leading(std::string_view text, Predicate predicate) {
    return {text.begin(), std::ranges::find_if_not(text, predicate)};
}

/// Empty unless all of `digits` is a number that fits.
template <class Unsigned>
std::optional<Unsigned> ParseDigits(std::string_view digits, int base) {
    Unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    // from_chars stops at the first character that is no digit, so "12x" is caught by comparing
    // the end; an empty text and an overflow are caught by ec.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

TFormScanner::TFormScanner(std::string_view text) : rest_(text) {
    if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
    SkipBlanks();
}

void TFormScanner::SkipBlanks() {
    const std::string_view blanks = Leading(rest_, IsBlank);
    nextLine_ += static_cast<int>(std::ranges::count(blanks, '\n'));
    touching_ = blanks.empty();
    rest_.remove_prefix(blanks.size());
}

std::string_view TFormScanner::Take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    // Copied before SkipBlanks moves nextLine_ on to the line of the next item.
    line_ = nextLine_;
    SkipBlanks();
    return taken;
}

void TFormScanner::Refuse(const std::string& message) {
    // At the end there is no next item to blame, so the line of the last one taken stays.
    if (!AtEnd()) line_ = nextLine_;
    throw EReadError(message);
}

bool TFormScanner::TakeIf(char symbol) {
    if (!Is(symbol)) return false;
    Take(1);
    return true;
}

void TFormScanner::Expect(char symbol) {
    if (!TakeIf(symbol)) Refuse(std::string{'"', symbol, '"'} + " expected");
}

bool TFormScanner::IsWord() const {
    return !AtEnd() && (IsLetter(rest_.front()) || Is('_'));
}

std::string_view TFormScanner::NextWord() const {
    return Leading(rest_, IsWordPart);
}

std::string_view TFormScanner::TakeWord() {
    if (!IsWord()) Refuse("A name expected");
    return Take(NextWord().size());
}

bool TFormScanner::IsKeyword(std::string_view keyword) const {
    if (!SameText(NextWord(), keyword)) return false;
    const std::string_view after = rest_.substr(keyword.size());
    return !after.substr(Leading(after, IsBlank).size()).starts_with('=');
}

bool TFormScanner::TakeKeyword(std::string_view keyword) {
    if (!IsKeyword(keyword)) return false;
    Take(keyword.size());
    return true;
}

std::string TFormScanner::TakeName() {
    std::string name = IsString() ? TakeString() : std::string(TakeWord());
    // Refuse would report the line of the next item, but the empty name has been taken already.
    if (name.empty()) throw EReadError("A name expected");
    return name;
}

std::string TFormScanner::TakeString() {
    std::string text;
    TakeStringParts(text);
    while (TakeIf('+')) TakeStringParts(text);
    return text;
}

void TFormScanner::TakeStringParts(std::string& text) {
    if (!IsString()) Refuse("A string expected");
    do {
        if (Is('#')) {
            const std::string_view digits = Leading(rest_.substr(1), IsDigit);
            const auto code = ParseDigits<std::uint8_t>(digits, kDecimal);
            if (!code) Refuse("A character code from 0 to 255 expected");
            text += static_cast<char>(*code);
            Take(1 + digits.size());
        } else {
            const std::size_t close = rest_.find_first_of("'\r\n", 1);
            if (close == std::string_view::npos || rest_[close] != '\'') Refuse("The string is not closed");
            text += Take(close + 1).substr(1, close - 1);
            // A quote right after the closing one is a doubled quote: 'It''s' is read as It, a
            // quote, and then s in the next round.
            if (Touches('\'')) text += '\'';
        }
    } while (touching_ && IsString());
}

bool TFormScanner::IsNumber() const {
    return !AtEnd() && (IsDigit(rest_.front()) || Is('-') || Is('$'));
}

std::string_view TFormScanner::NextNumber() const {
    // Takes in more than a number can hold, so that 12ab is refused whole rather than split into
    // 12 and ab.
    return Leading(rest_, [](char c) { return IsWordPart(c) || c == '$' || c == '-' || c == '+'; });
}

bool TFormScanner::IsFloat() const {
    if (!IsNumber()) return false;
    const std::string_view number = NextNumber();
    // The E in $1E is a hexadecimal digit, so a number with $ is never a float.
    return number.find('$') == std::string_view::npos && number.find_first_of(".Ee") != std::string_view::npos;
}

int TFormScanner::TakeInteger() {
    const std::string_view number = NextNumber();
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(negative ? 1 : 0);
    const auto size = digits.starts_with('$') ? ParseDigits<std::uint32_t>(digits.substr(1), kHexadecimal)
                                              : ParseDigits<std::uint32_t>(digits, kDecimal);
    if (!size || (negative && !std::in_range<int>(-std::int64_t{*size}))) {
        Refuse("'" + std::string(number) + "' is not an integer of 32 bits");
    }
    Take(number.size());
    // Values above INT_MAX keep their 32 bits: 4294967295 becomes -1. Negative ones go down to
    // -2147483648, and -$10 gives -16.
    return static_cast<int>(negative ? 0U - *size : *size);
}

long double TFormScanner::TakeFloat() {
    return StrToFloat(Take(NextNumber().size()), TFormatSettings{});
}

TBytes TFormScanner::TakeHex() {
    Expect('{');
    TBytes bytes;
    while (!TakeIf('}')) {
        // The two digits of a pair must stand together, as in {0A FF}; blanks may only separate
        // pairs.
        const auto byte = rest_.size() < 2 ? std::nullopt : ParseDigits<std::uint8_t>(rest_.substr(0, 2), kHexadecimal);
        if (!byte) Refuse("Two hexadecimal digits or \"}\" expected");
        bytes.push_back(*byte);
        Take(2);
    }
    return bytes;
}

}  // namespace ryx
