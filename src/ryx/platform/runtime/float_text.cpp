/*
 * Turns floats into text and back under the caller's format settings. For output, `TDecimal` takes
 * decimal digits from `snprintf`, and rounding and layout then work on those digits, not on the
 * binary value. The sign travels separately, as a flag that `Join` puts in front. For input,
 * `TryStrToFloat` eats the text from the left with small helpers and hands a rebuilt, plain number
 * to the C library.
 */
#include <ryx/platform/runtime/float_text.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ryx {
namespace {

constexpr int kMaxDigits = 21;  // tells any two extended values apart
constexpr int kMaxDecimals = 18;
constexpr int kMaxLeadingZeros = 3;  // 0.0001 stays, 0.00001 becomes 1E-5
constexpr int kExponentDigits = 3;
constexpr int kMaxExponentDigits = 4;
constexpr int kMaxPrecision = 18;
// Replaces an exponent that does not convert to an int. It lies far outside the extended range, so
// 1E99999999999 overflows and is refused.
constexpr int kMaxExponent = 100'000;
constexpr int kGroupSize = 3;

/// The magnitude 0.`digits_` times ten to the power of `point_`.
class TDecimal {
public:
    // Scientific notation gives one digit before the point, hence `significant - 1` after it and
    // the 1 added to the exponent: 1234.5 prints as 1.2345...e+03 and becomes digits 12345 with
    // point 4. Copying only digits skips whatever decimal point the C locale prints. Zero ends up
    // with no digits at all.
    TDecimal(long double value, int significant) {
        std::array<char, 48> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.*Le", significant - 1, std::fabs(value));
        const std::string_view text = buffer.data();
        const std::size_t mark = text.find('e');
        std::copy_if(text.begin(), text.begin() + mark, std::back_inserter(digits_), IsDigit);
        point_ = StrToInt(text.substr(mark + 1)) + 1;
        DropTrailingZeros();
    }

    bool IsZero() const { return digits_.empty(); }
    int Point() const { return point_; }
    int Length() const { return static_cast<int>(digits_.size()); }

    /// Keeps `count` digits; a half goes up.
    void RoundTo(int count) {
        // `count` may be zero or negative when the number is smaller than the last place kept.
        // With 0, the first digit still decides: 0.7 becomes 1, and 0.3 becomes zero. Below 0 the
        // deciding digit is a leading zero, so nothing goes up.
        if (count >= Length()) return;
        const bool up = Digit(count) >= '5';
        digits_.resize(std::max(count, 0));
        if (up) Increment();
        DropTrailingZeros();
    }

    /// The digits in the places `from` up to `to`, with zeros beyond both ends.
    std::string Digits(int from, int to) const {
        std::string text;
        for (int place = from; place < to; ++place) text += Digit(place);
        return text;
    }

    std::string WholePart() const { return point_ > 0 ? Digits(0, point_) : "0"; }

private:
    char Digit(int place) const { return place >= 0 && place < Length() ? digits_[place] : '0'; }
    // With nothing but zeros, `npos + 1` wraps to 0 and the whole text goes, which is what
    // `IsZero` relies on.
    void DropTrailingZeros() { digits_.erase(digits_.find_last_not_of('0') + 1); }

    // Trailing nines turn into zeros, which are simply dropped: 1299 becomes 13 with the same
    // point. When only nines were there, a new leading digit moves the point: 999 with point 1, or
    // 9.99, becomes 1 with point 2, or 10.
    void Increment() {
        digits_.erase(digits_.find_last_not_of('9') + 1);
        if (digits_.empty()) {
            digits_.push_back('0');
            ++point_;
        }
        ++digits_.back();
    }

    std::string digits_;
    int point_ = 0;
};

std::string NonFiniteText(long double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string Join(bool negative, std::string whole, char separator, const std::string& fraction) {
    if (negative) whole.insert(whole.begin(), '-');
    return fraction.empty() ? whole : whole + separator + fraction;
}

std::string Fixed(TDecimal number, bool negative, int decimals, char decimalSeparator, char thousandSeparator) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // Two decimals of 1234.567 keep 4 + 2 digits, 123457, which reads 1,234.57 when grouped.
    number.RoundTo(number.Point() + decimals);

    std::string whole = number.WholePart();
    if (thousandSeparator != '\0') {
        // Works from the right, so that an insertion does not shift the places still to come:
        // 1234567 gets separators at 4 and then 1. The index is signed because it ends at or below
        // 0.
        for (auto at = std::ssize(whole) - kGroupSize; at > 0; at -= kGroupSize) whole.insert(at, 1, thousandSeparator);
    }
    // Reads the point again, since rounding may have moved it: 9.996 becomes 10.00. A number
    // rounded to zero loses its minus, so -0.001 gives 0.00.
    return Join(negative && !number.IsZero(), whole, decimalSeparator,
                number.Digits(number.Point(), number.Point() + decimals));
}

std::string Fixed(long double value, int decimals, char decimalSeparator, char thousandSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return Fixed(TDecimal(value, kMaxDecimals), value < 0, decimals, decimalSeparator, thousandSeparator);
}

std::string Exponent(long double value, int digits, int exponentDigits, char decimalSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    digits = std::clamp(digits, 1, kMaxDigits);
    TDecimal number(value, kMaxDigits);
    number.RoundTo(digits);
    const int exponent = number.IsZero() ? 0 : number.Point() - 1;
    return Join(value < 0 && !number.IsZero(), number.Digits(0, 1), decimalSeparator, number.Digits(1, digits)) +
           (exponent < 0 ? "E-" : "E+") + Format("%.*d", exponentDigits, std::abs(exponent));
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits(text.begin(), std::find_if_not(text.begin(), text.end(), IsDigit));
    text.remove_prefix(digits.size());
    return digits;
}

// Compares in upper case, so `c` must be given in upper case: 'E' takes "e" as well.
bool Skip(std::string_view& text, char c) {
    if (text.empty() || UpperCase(text.front()) != c) return false;
    text.remove_prefix(1);
    return true;
}

int TakeSign(std::string_view& text) {
    if (Skip(text, '-')) return -1;
    Skip(text, '+');
    return 1;
}

}  // namespace

std::string FloatToStr(long double value, int digits, const TFormatSettings& settings) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    digits = std::clamp(digits, 1, kMaxDigits);
    TDecimal number(value, kMaxDigits);
    number.RoundTo(digits);

    const char separator = settings.DecimalSeparator;
    // Tested after rounding, which can move the point: 999.9 with three digits becomes digit 1
    // with point 4 and is written 1E3. A point beyond `digits` would need zeros that the rounding
    // did not vouch for. A whole number has an empty fraction, so `Join` leaves out the separator.
    if (number.Point() <= digits && number.Point() >= -kMaxLeadingZeros) {
        return Join(value < 0, number.WholePart(), separator, number.Digits(number.Point(), number.Length()));
    }
    return Join(value < 0, number.Digits(0, 1), separator, number.Digits(1, number.Length())) + 'E' +
           std::to_string(number.Point() - 1);
}

std::string FloatToExponent(long double value, int digits, const TFormatSettings& settings) {
    return Exponent(value, digits, kExponentDigits, settings.DecimalSeparator);
}

std::string FloatToFixed(long double value, int decimals, const TFormatSettings& settings) {
    return Fixed(value, decimals, settings.DecimalSeparator, '\0');
}

std::string FloatToGrouped(long double value, int decimals, const TFormatSettings& settings) {
    return Fixed(value, decimals, settings.DecimalSeparator, settings.ThousandSeparator);
}

std::string FloatToCurrency(long double value, const TFormatSettings& settings) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // '$' the currency, '1' the amount, '-' the minus.
    constexpr std::array<std::string_view, 4> kPositive = {"$1", "1$", "$ 1", "1 $"};
    // The settings index both tables directly, so the order of the entries is fixed; values beyond
    // an end take the last layout there.
    constexpr std::array<std::string_view, 16> kNegative = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                                            "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                                            "$ -1", "1- $", "($ 1)", "(1 $)"};
    const std::string amount =
        Fixed(std::fabs(value), settings.CurrencyDecimals, settings.DecimalSeparator, settings.ThousandSeparator);
    // Looks at the rounded amount, so -0.001 with two decimals gets a positive layout and not a
    // negative zero.
    const bool negative = value < 0 && amount.find_first_of("123456789") != std::string::npos;
    const std::string_view layout = negative
                                        ? kNegative[std::clamp<int>(settings.NegCurrFormat, 0, kNegative.size() - 1)]
                                        : kPositive[std::clamp<int>(settings.CurrencyFormat, 0, kPositive.size() - 1)];
    std::string text;
    for (const char c : layout) {
        switch (c) {
            case '$': text += settings.CurrencyString; break;
            case '1': text += amount; break;
            default: text += c;
        }
    }
    return text;
}

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
    // From here `digits` depends on the format: the least number of exponent digits for
    // `ffExponent`, the decimals for currency, fixed and number, and nothing for `ffGeneral`.
    precision = std::clamp(precision, 1, kMaxPrecision);
    switch (format) {
        case TFloatFormat::ffGeneral: return FloatToStr(value, precision, settings);
        case TFloatFormat::ffExponent:
            return Exponent(value, precision, std::clamp(digits, 0, kMaxExponentDigits), settings.DecimalSeparator);
        case TFloatFormat::ffCurrency: {
            TFormatSettings money = settings;
            money.CurrencyDecimals = std::clamp(digits, 0, kMaxDecimals);
            // The trip through text rounds to `precision` significant digits before the decimals
            // are cut. It uses default settings because `stold` knows nothing of the caller's
            // separator.
            return FloatToCurrency(std::isfinite(value) ? std::stold(FloatToStr(value, precision, {})) : value, money);
        }
        case TFloatFormat::ffFixed:
        case TFloatFormat::ffNumber: break;
    }
    if (!std::isfinite(value)) return NonFiniteText(value);
    TDecimal number(value, kMaxDigits);
    number.RoundTo(precision);
    // Too large for the precision: 1234.5 with precision 3 gives 1.23E+003 instead of a whole part
    // with an invented last digit.
    if (number.Point() > precision) return Exponent(value, precision, kExponentDigits, settings.DecimalSeparator);
    const char thousands = format == TFloatFormat::ffNumber ? settings.ThousandSeparator : '\0';
    return Fixed(number, value < 0, digits, settings.DecimalSeparator, thousands);
}

std::optional<long double> TryStrToFloat(std::string_view text, const TFormatSettings& settings) {
    const std::string trimmed = Trim(text);
    // `rest` and `fraction` are views into `trimmed`, which must therefore outlive them.
    std::string_view rest = trimmed;

    const int sign = TakeSign(rest);
    std::string digits(TakeDigits(rest));
    const std::string_view fraction = Skip(rest, settings.DecimalSeparator) ? TakeDigits(rest) : "";
    digits += fraction;

    std::int64_t exponent = 0;
    if (Skip(rest, 'E')) {
        const int exponentSign = TakeSign(rest);
        const std::string_view exponentDigits = TakeDigits(rest);
        if (exponentDigits.empty()) return std::nullopt;
        exponent = std::int64_t{exponentSign} * StrToIntDef(exponentDigits, kMaxExponent);
    }
    // One digit on either side of the separator is enough, so ".5" and "5." pass and "." does not.
    // Anything left over refuses the whole text.
    if (digits.empty() || !rest.empty()) return std::nullopt;

    // Without a decimal point, the C library's own locale has no say.
    const std::string plain = digits + 'E' + std::to_string(exponent - std::ssize(fraction));
    // The fraction's digits were joined to the whole ones, and its length is taken off the
    // exponent: 12.5E3 is read as 125E2.
    const long double magnitude = std::strtold(plain.c_str(), nullptr);
    if (!std::isfinite(magnitude)) return std::nullopt;
    return sign * magnitude;
}

long double StrToFloat(std::string_view text, const TFormatSettings& settings) {
    if (const auto value = TryStrToFloat(text, settings)) return *value;
    throw EConvertError(Format(SInvalidFloat, text));
}

}  // namespace ryx
