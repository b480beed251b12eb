/*
 * Reads a mask into a list of items, one per text position, and answers from that list. The
 * constructor is the one place that knows the mask's syntax; the other methods are const and go by
 * an item's rule and character. `Allows` judges one character and `Fits` runs it over a text, with
 * the letter tests and the user rule handed in on each call.
 */
#include <ryx/controls/windowed/edits/mask_rules.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXMaskRule;

constexpr char kEscape = '\\';

// A character without a rule of its own takes over `previous`, which may be `Literal`: in "0\-x0"
// both "-" and "x" become literals, while in "0x" the "x" takes a digit.
TRYXMaskRule RuleOf(char c, TRYXMaskRule previous) {
    switch (c) {
        case 'a': return Lower;
        case 'A': return Upper;
        case 'b': return Letter;
        case '0': return Digit;
        case '9': return NonZero;
        case 'c': return LetterOrDigit;
        case 'r': return User;
        case 'v': return Sign;
        case '1': return Bit;
        case '8': return DigitOrSpace;
        default: return previous;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

TRYXMask::TRYXMask(std::string_view mask) {
    items_.reserve(mask.size());
    TRYXMaskRule previous = None;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // A backslash at the very end has nothing to escape, so it becomes an item under the rule
        // before it.
        if (mask[i] == kEscape && i + 1 < mask.size()) {
            items_.push_back({mask[++i], Literal});
        } else {
            items_.push_back({mask[i], RuleOf(mask[i], previous)});
        }
        previous = items_.back().Rule;
    }
}

std::string TRYXMask::Template() const {
    std::string text;
    text.reserve(items_.size());
    for (const TItem& item : items_) text += item.Rule == Literal ? item.Char : ' ';
    return text;
}

TRYXMaskRule TRYXMask::RuleAt(int pos) const {
    // Positions outside the mask give `None`, so `Allows` refuses them and `IsLiteralAt` is false
    // there.
    return pos >= 1 && pos <= Length() ? items_[static_cast<std::size_t>(pos - 1)].Rule : None;
}

char TRYXMask::CharAt(int pos) const {
    return pos >= 1 && pos <= Length() ? items_[static_cast<std::size_t>(pos - 1)].Char : ' ';
}

bool TRYXMask::Allows(int pos, char c, const TRYXCharTests& tests, const TRYXUserRule& userRule) const {
    switch (RuleAt(pos)) {
        case None: return false;
        case Literal: return c == CharAt(pos);
        case Lower: return tests.IsAlpha(c) && tests.IsLower(c);
        case Upper: return tests.IsAlpha(c) && tests.IsUpper(c);
        case Letter: return tests.IsAlpha(c);
        case Digit: return IsDigit(c);
        case NonZero: return c >= '1' && c <= '9';
        case LetterOrDigit: return tests.IsAlphaNumeric(c);
        // An empty `std::function` throws when called, so without a user rule the position refuses
        // the character.
        case User: return userRule && userRule(c, pos);
        case Sign: return c == '+' || c == '-';
        case Bit: return c == '0' || c == '1';
        case DigitOrSpace: return IsDigit(c) || c == ' ';
    }
    return false;
}

bool TRYXMask::Fits(std::string_view text, const TRYXCharTests& tests, const TRYXUserRule& userRule) const {
    if (std::ssize(text) > Length()) return false;
    for (int pos = 1; pos <= std::ssize(text); ++pos) {
        const char c = text[static_cast<std::size_t>(pos - 1)];
        // With the mask "00\-0", " 1-" fits although it is short and has a gap, but "12 " does
        // not: position 3 needs its "-".
        if (!Allows(pos, c, tests, userRule) && !(c == ' ' && !IsLiteralAt(pos))) return false;
    }
    return true;
}

std::string TRYXMask::Blanks(int start, int length) const {
    std::string blanks;
    // The end is counted from `start` as given, before it is raised to 1. For "00\-0", start 2 and
    // length 5 give min(7, 5) = 5, so positions 2 to 4 yield " - ".
    const int end = std::min(start + std::max(length, 0), Length() + 1);
    for (int pos = std::max(start, 1); pos < end; ++pos) blanks += IsLiteralAt(pos) ? CharAt(pos) : ' ';
    return blanks;
}

std::string TRYXMask::Display(std::string_view text, char blank) const {
    std::string shown;
    shown.reserve(items_.size());
    for (int pos = 1; pos <= Length(); ++pos) {
        const bool typed = pos <= std::ssize(text);
        const char c = typed ? text[static_cast<std::size_t>(pos - 1)] : blank;
        // A space that is itself a literal stays a space. Past the end of the text even a literal
        // shows as blank: "1" under "0\-0" gives "1__".
        shown += typed && c == ' ' && !IsLiteralAt(pos) ? blank : c;
    }
    return shown;
}

}  // namespace ryx
