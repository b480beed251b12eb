#pragma once

#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>
#include <ryx/platform/runtime/format_settings.h>

#include <optional>
#include <string>
#include <string_view>

// Floating-point numbers to and from text. Pass `TFormatSettings{}` for text that must not depend on the locale.

namespace ryx {

/// The significant digits that `FloatToStr` shows unless told otherwise.
inline constexpr int kFloatDigits = 15;

/// The shortest form with at most `digits` significant digits: "0.25", "1E20", "1.5E-7", "NAN", "-INF".
RYX_API std::string FloatToStr(long double value, int digits = kFloatDigits,
                               const TFormatSettings& settings = FormatSettings());

/// With exactly `digits` significant digits and an exponent of at least three digits: "-1.50E+003".
RYX_API std::string FloatToExponent(long double value, int digits, const TFormatSettings& settings = FormatSettings());

/// With exactly `decimals` decimals; a half is rounded away from zero: "1234.50".
RYX_API std::string FloatToFixed(long double value, int decimals, const TFormatSettings& settings = FormatSettings());

/// Like `FloatToFixed`, with the thousands set apart: "1,234.50".
RYX_API std::string FloatToGrouped(long double value, int decimals, const TFormatSettings& settings = FormatSettings());

/// An amount of money, with the currency, the decimals and the thousands separator of `settings`: "($1,234.50)".
RYX_API std::string FloatToCurrency(long double value, const TFormatSettings& settings = FormatSettings());

RYX_ENUM(TFloatFormat, ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency);

/// The number rounded to `precision` significant digits (1 to 18), then written in `format`:
///
/// | Format     | Result                                                                                       |
/// |------------|----------------------------------------------------------------------------------------------|
/// | ffGeneral  | as `FloatToStr`                                                                              |
/// | ffExponent | "-1.50E+003"; `digits` is the least number of digits of the exponent, from 0 to 4            |
/// | ffFixed    | `digits` decimals (0 to 18); a whole part of more than `precision` digits takes ffExponent   |
/// | ffNumber   | as ffFixed, with the thousands set apart: "1,234.50"                                         |
/// | ffCurrency | as `FloatToCurrency`, with `digits` decimals                                                 |
RYX_API std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                                const TFormatSettings& settings = FormatSettings());

/// Reads a sign, digits with a decimal separator, and an exponent. Blanks may surround them; thousands separators are
/// refused.
RYX_API std::optional<long double> TryStrToFloat(std::string_view text,
                                                 const TFormatSettings& settings = FormatSettings());

/// Like `TryStrToFloat`, but throws `EConvertError`.
RYX_API long double StrToFloat(std::string_view text, const TFormatSettings& settings = FormatSettings());

}  // namespace ryx
