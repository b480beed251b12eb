#pragma once

#include <ryx/platform/runtime/export.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ryx {

/// One argument of `Format`, with its kind. It refers to a text and does not copy it; a text may hold zeros.
struct TFormatArgument {
    enum class TKind { Integer, Float, Text, Character, Pointer };

    template <std::integral T>
    TFormatArgument(T value) : Kind(TKind::Integer), Integer(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    TFormatArgument(T value) : Kind(TKind::Float), Float(value) {}
    template <std::convertible_to<std::string_view> T>
    TFormatArgument(const T& value) : Kind(TKind::Text), Text(value) {}
    TFormatArgument(char value) : Kind(TKind::Character), Integer(value) {}
    /// A null text pointer stands for an empty text.
    TFormatArgument(const char* value)
        : Kind(TKind::Text), Text(value ? std::string_view(value) : std::string_view()) {}
    TFormatArgument(char* value) : TFormatArgument(static_cast<const char*>(value)) {}
    TFormatArgument(const void* value) : Kind(TKind::Pointer), Integer(reinterpret_cast<std::intptr_t>(value)) {}

    TKind Kind;
    std::int64_t Integer = 0;
    long double Float = 0;
    std::string_view Text;
};

/// `Format` with its arguments in a list.
RYX_API std::string FormatList(std::string_view format, std::initializer_list<TFormatArgument> arguments);

/// Fills the placeholders of `format`, each of the form `%[index:][-][width][.precision]type`. A `*` takes the width
/// or precision from the arguments, `-` aligns left, and `%%` is a percent sign.
///
/// | Type | Argument          | Result                                                                     |
/// |------|-------------------|----------------------------------------------------------------------------|
/// | d    | integer           | decimal; the precision is the least number of digits                       |
/// | u    | integer           | like d, with a negative 32-bit value read as unsigned                      |
/// | x    | integer           | upper-case hexadecimal; the precision likewise                             |
/// | s    | text or character | the text, cut to the precision                                             |
/// | p    | pointer           | eight hexadecimal digits, or more where the address needs them             |
/// | f, n | number            | as many decimals as the precision (2); `n` also sets the thousands apart   |
/// | e    | number            | "-1.50E+003", with as many significant digits as the precision (15)        |
/// | g    | number            | the shortest form with at most as many digits as the precision (15)        |
/// | m    | number            | money, as the settings write it; the precision is the decimals             |
///
/// Numbers use the separators of `FormatSettings()`. Throws `EConvertError` when an argument is missing or does not
/// fit its placeholder.
template <class... TArguments>
std::string Format(std::string_view format, const TArguments&... arguments) {
    return FormatList(format, {TFormatArgument(arguments)...});
}

}  // namespace ryx
