#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ryx {

/// What a mask edit accepts: a whole number or an unsigned one in any base from 2 to 36, a float, an amount of money,
/// a date, a time, or text shaped by a character mask.
RYX_ENUM(TRYXMaskType, meInteger, meWord, meFloat, meCurrency, meDate, meTime, meMask);

/// What a position of a mask accepts.
enum class TRYXMaskRule : int {
    None = -1,          ///< Nothing: before any rule, or past the mask.
    Literal = 0,        ///< Only the mask's own character.
    Lower = 1,          ///< "a": a lower-case letter.
    Upper = 2,          ///< "A": an upper-case letter.
    Letter = 3,         ///< "b": any letter.
    Digit = 4,          ///< "0": "0" to "9".
    NonZero = 5,        ///< "9": "1" to "9".
    LetterOrDigit = 6,  ///< "c".
    User = 7,           ///< "r": what the edit's user rule allows.
    Sign = 8,           ///< "v": "+" or "-".
    Bit = 9,            ///< "1": "0" or "1".
    DigitOrSpace = 10,  ///< "8".
};

/// The letters are the language's, so the edit asks the system; a test may ask something else.
struct TRYXCharTests {
    bool (*IsAlpha)(char);
    bool (*IsLower)(char);
    bool (*IsUpper)(char);
    bool (*IsAlphaNumeric)(char);
};

/// Whether character `c` may stand at text position `at`.
using TRYXUserRule = std::function<bool(char c, int at)>;

/// A character mask, read once. Each item is one position of the text, counted from 1: a backslash and the character
/// after it stand for that character alone; "a", "A", "b", "0", "9", "c", "r", "v", "1" and "8" take input; any other
/// character takes input by the rule of the item before it, and at the start by none.
class RYX_API TRYXMask {
public:
    explicit TRYXMask(std::string_view mask);

    int Length() const { return static_cast<int>(items_.size()); }

    /// The empty text of the mask: the literals in their places, a space at each input position.
    std::string Template() const;

    /// `None` outside 1 .. `Length`.
    TRYXMaskRule RuleAt(int pos) const;
    bool IsLiteralAt(int pos) const { return RuleAt(pos) == TRYXMaskRule::Literal; }

    /// The mask's character at `pos`, the literal itself for a literal; a space outside the mask.
    char CharAt(int pos) const;

    bool Allows(int pos, char c, const TRYXCharTests& tests, const TRYXUserRule& userRule) const;

    /// Whether `text` is no longer than the mask and each of its characters is allowed where it stands, or is a space
    /// at an input position (one not filled in yet).
    bool Fits(std::string_view text, const TRYXCharTests& tests, const TRYXUserRule& userRule) const;

    /// What Delete leaves of `length` characters from `start` on: a space for each input position, the literal of each
    /// literal one. It stops at the end of the mask.
    std::string Blanks(int start, int length) const;

    /// The text as it shows: a space at an input position, and each position past the end of the text, shows `blank`.
    std::string Display(std::string_view text, char blank) const;

private:
    struct TItem {
        char Char;
        TRYXMaskRule Rule;
    };

    std::vector<TItem> items_;
};

}  // namespace ryx
