#pragma once

#include <ryx/controls/windowed/edits/mask_rules.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format_settings.h>

#include <optional>
#include <string>
#include <string_view>

namespace ryx {

/// Raised by a typed getter of a mask edit that holds another type.
RYX_EXCEPTION(ERYXWrongDataType, Exception);

/// The bases that a mask edit counts in.
inline constexpr int kMinNumberBase = 2;
inline constexpr int kMaxNumberBase = 36;

/// The digits of the bases, in upper case; a base takes as many of them as it counts.
inline constexpr std::string_view kNumberDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Whether `c` is a digit of `base`.
RYX_API bool IsNumberDigit(char c, int base);

/// A whole number in `base`. Base 10 takes only a number that `StrToInt` reads, and raises `EConvertError` for any
/// other text. The other bases read any text, from the right: a character that is no digit counts as 0, and a "-" left
/// at the front makes the number negative; the sum wraps around in 32 bits.
RYX_API int MaskTextToInt(std::string_view text, int base);

/// A number with a fraction in `base`, with `separator` before the fraction. The part before it is read as by
/// `MaskTextToInt`, and counts 0 when it is empty or only "-"; a "-" at the front makes the whole number negative.
RYX_API long double MaskTextToFloat(std::string_view text, int base, char separator);

/// The text of a mask edit with its type, for the typed getters.
struct TRYXMaskText {
    TRYXMaskType Type = TRYXMaskType::meMask;
    int NumberBase = 10;
    std::string_view Text;
    const TFormatSettings& Settings = FormatSettings();

    /// Each raises `ERYXWrongDataType` unless `Type` is the one it reads, and the conversion's own error for a text
    /// that does not convert.
    int AsInteger() const;
    int AsCardinal() const;
    long double AsFloat() const;
    TDateTime AsDate() const;
    TDateTime AsTime() const;
    double AsCurrency() const;

    /// The number that a form file keeps for the text as "DateTime", so that it reads back under other settings: the
    /// number, the amount, the date or the time, and 0 for the other types. Raises the conversion's error for a text
    /// that does not convert.
    long double StoredValue() const;
};

/// The text for a "DateTime" value that a form file holds, under `settings`; none for the types that keep no value.
/// Raises `EReadError` for a value that is no finite number.
RYX_API std::optional<std::string> MaskTextOfStoredValue(TRYXMaskType type, long double value,
                                                         const TFormatSettings& settings = FormatSettings());

/// `text` without the first `currency` in it.
RYX_API std::string WithoutCurrency(std::string_view text, std::string_view currency);

}  // namespace ryx
