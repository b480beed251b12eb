/*
 * Turns the text of a mask edit into numbers, dates and times, and a stored number back into text.
 * The typed getters of `TRYXMaskText` first check the type through `Require`, then hand the text
 * to the base-aware readers here or to the runtime's conversions. `StoredValue` and
 * `MaskTextOfStoredValue` are the two directions of the value kept in a form file. `TRYXMaskText`
 * merely views its text, so the string behind it has to outlive it.
 */
#include <ryx/controls/windowed/edits/mask_values.h>

#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/text.h>

#include <cmath>
#include <cstdint>

namespace ryx {
namespace {

using enum TRYXMaskType;

constexpr int kDecimal = 10;

/// The worth of a digit, whatever the base; 0 for any other character.
int DigitValue(char c) {
    // The index in `kNumberDigits` is the digit's worth: "F" gives 15, while a lower-case "f" is
    // not found and gives 0.
    const std::size_t place = kNumberDigits.find(c);
    return place == std::string_view::npos ? 0 : static_cast<int>(place);
}

void Require(const TRYXMaskText& text, TRYXMaskType type, const char* message) {
    if (text.Type != type) throw ERYXWrongDataType(message);
}

}  // namespace

bool IsNumberDigit(char c, int base) {
    // "A" has index 10, so it is a digit of base 16 but not of base 10.
    const std::size_t place = kNumberDigits.find(c);
    return c != '\0' && place != std::string_view::npos && static_cast<int>(place) < base;
}

int MaskTextToInt(std::string_view text, int base) {
    if (base == kDecimal) return StrToInt(text);
    // Unsigned arithmetic makes an overflow wrap, where a signed one would be undefined:
    // "FFFFFFFF" in base 16 comes out as -1.
    std::uint32_t value = 0;
    std::uint32_t power = 1;
    std::string_view rest = text;
    // For "-1F" in base 16 the loop adds 15 * 1 and 1 * 16, stops at the "-" with 31, and the sign
    // makes it -31.
    while (!rest.empty() && rest != "-") {
        value += static_cast<std::uint32_t>(DigitValue(rest.back())) * power;
        power *= static_cast<std::uint32_t>(base);
        rest.remove_suffix(1);
    }
    if (rest == "-") value = 0U - value;
    return static_cast<int>(value);
}

long double MaskTextToFloat(std::string_view text, int base, char separator) {
    const std::size_t point = text.find(separator);
    const std::string_view whole = text.substr(0, point);
    // An empty part or a lone "-" is caught here because `StrToInt` would get it in base 10.
    const long double integer = whole.empty() || whole == "-" ? 0 : MaskTextToInt(whole, base);
    long double fraction = 0;
    if (point != std::string_view::npos) {
        const std::string_view digits = text.substr(point + 1);
        // Working from the last digit needs no powers: for "25" in base 10, 5 / 10 = 0.5, then (2
        // + 0.5) / 10 = 0.25.
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            fraction = (DigitValue(*digit) + fraction) / base;
        }
    }
    // The sign is taken from the text, since the integer 0 read from "-0" has lost it. Adding the
    // fraction before negating matters too: "-1.5" would otherwise give -1 + 0.5 = -0.5.
    if (text.starts_with('-')) return -(std::fabs(integer) + fraction);
    return integer + fraction;
}

std::string WithoutCurrency(std::string_view text, std::string_view currency) {
    std::string rest(text);
    if (const std::size_t at = rest.find(currency); !currency.empty() && at != std::string::npos) {
        rest.erase(at, currency.size());
    }
    return rest;
}

int TRYXMaskText::AsInteger() const {
    Require(*this, meInteger, "No integer entered");
    // An empty edit counts as 0 and does not reach `StrToInt`.
    return Text.empty() ? 0 : MaskTextToInt(Text, NumberBase);
}

int TRYXMaskText::AsCardinal() const {
    Require(*this, meWord, "No word entered");
    return Text.empty() ? 0 : MaskTextToInt(Text, NumberBase);
}

long double TRYXMaskText::AsFloat() const {
    Require(*this, meFloat, "No float entered");
    return MaskTextToFloat(Text, NumberBase, Settings.DecimalSeparator);
}

TDateTime TRYXMaskText::AsDate() const {
    Require(*this, meDate, "No date entered");
    return StrToDate(Text, Settings);
}

TDateTime TRYXMaskText::AsTime() const {
    Require(*this, meTime, "No time entered");
    return StrToTime(Text, Settings);
}

double TRYXMaskText::AsCurrency() const {
    Require(*this, meCurrency, "No currency entered");
    return static_cast<double>(StrToFloat(WithoutCurrency(Text, Settings.CurrencyString), Settings));
}

long double TRYXMaskText::StoredValue() const {
    switch (Type) {
        case meFloat: return StrToFloat(Text, Settings);
        case meCurrency: {
            const std::string amount = WithoutCurrency(Text, Settings.CurrencyString);
            // An amount with nothing but its currency string is stored as 0.
            return StrToFloat(amount.empty() ? "0" : amount, Settings);
        }
        case meDate: return StrToDate(Text, Settings);
        case meTime: return StrToTime(Text, Settings);
        default: return 0;
    }
}

std::optional<std::string> MaskTextOfStoredValue(TRYXMaskType type, long double value,
                                                 const TFormatSettings& settings) {
    // Checked before the type, so a value that is not finite raises even for a type that would
    // ignore it.
    if (!std::isfinite(value)) throw EReadError("The value of DateTime is no number");
    switch (type) {
        case meFloat: return FloatToStr(value, kFloatDigits, settings);
        // The currency string goes behind the amount, since `JudgeCurrency` takes digits in front
        // of it.
        case meCurrency: return FloatToStr(value, kFloatDigits, settings) + settings.CurrencyString;
        case meDate: return DateToStr(static_cast<TDateTime>(value), settings);
        case meTime: return TimeToStr(static_cast<TDateTime>(value), settings);
        default: return std::nullopt;
    }
}

}  // namespace ryx
