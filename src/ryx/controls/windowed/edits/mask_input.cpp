/*
 * Judges a typed key or an inserted text against a snapshot of the edit and changes nothing
 * itself. `JudgeTypedChar` picks the judge by type: numbers and amounts weigh the key against the
 * cursor and the text, while dates and times look at the key alone. `InsertionFits` does the same
 * for a whole string, which for numbers and amounts must hold the right characters and land in the
 * right place. Positions count from 1 and string indices from 0, so `At` and `CurrencyAt` convert
 * between the two.
 */
#include <ryx/controls/windowed/edits/mask_input.h>

#include <ryx/controls/windowed/edits/mask_values.h>

#include <algorithm>

namespace ryx {
namespace {

using enum TRYXMaskType;
using enum TRYXTypedChar;

bool Holds(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

/// The character at a 1-based position, or none.
char At(std::string_view text, int pos) {
    // The null character equals neither a digit nor "-", so a caller may ask about the place past
    // the end without a range check of its own.
    return pos >= 1 && pos <= std::ssize(text) ? text[static_cast<std::size_t>(pos - 1)] : '\0';
}

/// Where the currency string starts, from 1; 0 when the text lacks it.
int CurrencyAt(const TRYXMaskState& state) {
    const std::string& currency = state.Settings.CurrencyString;
    // An empty currency string would be found at index 0 of any text, so it is treated as absent
    // instead.
    const std::size_t at = currency.empty() ? std::string_view::npos : state.Text.find(currency);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

/// Typing behind the currency string, or into a text without one.
bool BehindCurrency(const TRYXMaskState& state) {
    const int at = CurrencyAt(state);
    // In "10$" the currency string "$" stands at 3: a `SelStart` of 3 is still in front of it, 4
    // is behind.
    return at == 0 || at < state.SelStart;
}

TRYXTypedChar Judge(bool accept) {
    return accept ? Accept : Reject;
}

TRYXTypedChar JudgeNumber(const TRYXMaskState& state, char key) {
    const bool digit = IsNumberDigit(key, state.NumberBase);
    const bool signed_ = Holds(state.Text, '-');
    // In "-5" a digit is refused at cursor 1, where it would land in front of the sign, and
    // accepted at 2.
    if (digit) return Judge(state.Text.empty() || At(state.Text, state.CursorPos) != '-');
    if (key == '-') {
        if (state.Type == meFloat) return Judge(state.CursorPos == 1 && !signed_);
        // The second case lets "-" replace a selected first character, which may be the old sign:
        // with the "-" of "-5" selected, the text still ends up with one.
        return Judge((state.CursorPos == 1 && !signed_) || (state.SelStart == 1 && state.SelLength >= 1));
    }
    if (state.Type == meFloat && key == state.Settings.DecimalSeparator) {
        const std::size_t sign = state.Text.find('-');
        // The separator has to land behind a sign: in "-5" it is refused at cursor 1 and accepted
        // at 2.
        const bool signBefore = sign == std::string_view::npos || static_cast<int>(sign) + 1 < state.CursorPos;
        return Judge(!Holds(state.Text, key) && signBefore);
    }
    return Reject;
}

TRYXTypedChar JudgeCurrency(const TRYXMaskState& state, char key) {
    const TFormatSettings& settings = state.Settings;
    const char separator = settings.DecimalSeparator;
    if (key >= '0' && key <= '9') {
        if (BehindCurrency(state) || At(state.Text, state.CursorPos) == '-') return Reject;
    } else if (key == '-') {
        if (state.CursorPos != 1 || Holds(state.Text, '-')) return Reject;
    } else if (key != separator || Holds(state.Text, separator)) {
        return Reject;
    }
    const int length = static_cast<int>(state.Text.size());
    const int currency = static_cast<int>(settings.CurrencyString.size());
    const std::size_t found = state.Text.find(separator);
    if (found == std::string_view::npos && state.SelStart >= length - currency - 1) return Accept;
    const int point = found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
    // A key that lands in front of the separator goes to the whole part and adds no decimal.
    if (point >= state.CursorPos) return Accept;
    // With "." and "$" and 2 decimals allowed, "1.5$" has 4 - 1 - 2 = 1 decimal and takes another
    // digit; "1.50$" has 2 and refuses.
    return Judge(length - currency - point < settings.CurrencyDecimals);
}

bool AllOf(std::string_view text, auto allowed) {
    return std::ranges::all_of(text, allowed);
}

/// A sign comes only at the front, once, and nothing goes in front of a sign that is there.
bool SignFits(const TRYXMaskState& state, std::string_view inserted) {
    // The selection has already gone from `Text`, so a "-" found here stays: "12" put before "-5"
    // would give "12-5".
    if (state.SelStart == 1 && state.Text.starts_with('-')) return false;
    const std::size_t sign = inserted.find('-');
    if (sign == std::string_view::npos) return true;
    // "-3" may go to the front of "5"; "3-" fails because its sign is not first, "--3" because of
    // the second one.
    return sign == 0 && state.SelStart == 1 && !Holds(inserted.substr(1), '-') && !Holds(state.Text, '-');
}

}  // namespace

TRYXTypedChar JudgeTypedChar(const TRYXMaskState& state, char key) {
    switch (state.Type) {
        case meInteger:
        case meFloat: return JudgeNumber(state, key);
        case meWord: return Judge(IsNumberDigit(key, state.NumberBase));
        case meCurrency: return JudgeCurrency(state, key);
        case meDate:
            if (key >= '0' && key <= '9') return Accept;
            return key == state.Settings.DateSeparator ? AddSeparator : Reject;
        case meTime:
            if (key >= '0' && key <= '9') return Accept;
            return key == state.Settings.TimeSeparator ? AddSeparator : Reject;
        // The state carries no mask to judge by.
        case meMask: return Reject;
    }
    return Reject;
}

bool InsertionFits(const TRYXMaskState& state, std::string_view inserted) {
    // Tested before the type, so that an empty insertion passes even behind the currency string,
    // where any other is refused.
    if (inserted.empty()) return true;
    const int base = state.NumberBase;
    const auto digit = [base](char c) { return IsNumberDigit(c, base); };
    const char separator = state.Settings.DecimalSeparator;
    switch (state.Type) {
        case meInteger:
            return AllOf(inserted, [&](char c) { return c == '-' || digit(c); }) && SignFits(state, inserted);
        case meWord: return AllOf(inserted, digit);
        case meFloat: {
            if (!AllOf(inserted, [&](char c) { return c == '-' || c == separator || digit(c); })) return false;
            return SignFits(state, inserted) && !(Holds(inserted, separator) && Holds(state.Text, separator));
        }
        case meCurrency:
            if (BehindCurrency(state)) return false;
            // A "-" is refused here wherever it lands; `JudgeCurrency` lets it through as a typed
            // key.
            return AllOf(inserted, [&](char c) { return (c >= '0' && c <= '9') || c == separator; });
        case meDate:
        case meTime:
        case meMask: return true;
    }
    return true;
}

}  // namespace ryx
