#pragma once

#include <ryx/platform/runtime/stream.h>

#include <string>
#include <string_view>

namespace ryx {

/// Takes the words, numbers and strings of a text form file. `Is...` looks at what comes next; `Take...` takes it, or
/// raises `EReadError`. Blanks and line breaks between them are skipped.
class TFormScanner {
public:
    explicit TFormScanner(std::string_view text);

    /// The line of what was last taken or refused, and the line of what comes next.
    int Line() const { return line_; }
    int NextLine() const { return nextLine_; }

    bool AtEnd() const { return rest_.empty(); }
    bool Is(char symbol) const { return rest_.starts_with(symbol); }
    bool IsWord() const;
    bool IsString() const { return Is('\'') || Is('#'); }
    bool IsNumber() const;
    bool IsFloat() const;

    /// A word that "=" follows is the name of a property, never a keyword.
    bool IsKeyword(std::string_view keyword) const;

    /// Whether `symbol` comes next, with no blank before it.
    bool Touches(char symbol) const { return touching_ && Is(symbol); }

    bool TakeIf(char symbol);
    bool TakeKeyword(std::string_view keyword);
    void Expect(char symbol);

    /// An identifier, which may hold dots.
    std::string_view TakeWord();
    /// A word or, for a name that is none, a string. It is never empty.
    std::string TakeName();
    /// Quoted parts and character codes, continued by "+".
    std::string TakeString();
    /// Decimal, or hexadecimal after "$". Up to 32 bits, with or without a sign.
    int TakeInteger();
    long double TakeFloat();
    /// Pairs of hexadecimal digits in braces.
    TBytes TakeHex();

    /// Raises `EReadError` about what comes next.
    [[noreturn]] void Refuse(const std::string& message);

private:
    std::string_view NextWord() const;
    std::string_view NextNumber() const;
    void TakeStringParts(std::string& text);
    std::string_view Take(std::size_t count);
    void SkipBlanks();

    std::string_view rest_;
    int line_ = 1;
    int nextLine_ = 1;
    bool touching_ = false;
};

}  // namespace ryx
