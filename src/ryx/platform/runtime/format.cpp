#include <ryx/platform/runtime/format.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/float_text.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <span>

namespace ryx {
namespace {

using TKind = TFormatArgument::TKind;

constexpr int kMaxFieldSize = 4096;
constexpr int kPointerDigits = 8;
constexpr int kDefaultDecimals = 2;

/// Negative values of 32 bits read as their unsigned twin, as in `IntToHex`.
std::string Unsigned(std::int64_t value, int leastDigits) {
    auto bits = static_cast<std::uint64_t>(value);
    if (value < 0 && value >= INT_MIN) bits = static_cast<std::uint32_t>(bits);
    std::string text = std::to_string(bits);
    if (std::ssize(text) < leastDigits) text.insert(0, leastDigits - text.size(), '0');
    return text;
}

std::string Decimal(std::int64_t value, int leastDigits) {
    std::string text = std::to_string(value);
    const int signLength = value < 0 ? 1 : 0;
    const auto missing = leastDigits + signLength - std::ssize(text);
    if (missing > 0) text.insert(signLength, missing, '0');
    return text;
}

class TFormatter {
public:
    TFormatter(std::string_view format, std::span<const TFormatArgument> arguments)
        : format_(format), rest_(format), arguments_(arguments) {}

    std::string Run() {
        std::string result;
        while (!rest_.empty()) {
            const char c = Take();
            if (c != '%' || Skip('%')) {
                result += c;
            } else {
                result += Field();
            }
        }
        return result;
    }

private:
    /// Built without `Format`, as the replaceable text may itself be faulty.
    [[noreturn]] void Fail() const {
        std::string message = SInvalidFormat;
        if (const auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, format_);
        throw EConvertError(message);
    }

    char Take() {
        if (rest_.empty()) Fail();
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool Skip(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    const TFormatArgument& NextArgument() {
        if (next_ >= arguments_.size()) Fail();
        return arguments_[next_++];
    }

    std::int64_t NextInteger(TKind kind = TKind::Integer) {
        const TFormatArgument& argument = NextArgument();
        if (argument.Kind != kind) Fail();
        return argument.Integer;
    }

    long double NextFloat() {
        const TFormatArgument& argument = NextArgument();
        if (argument.Kind == TKind::Integer) return static_cast<long double>(argument.Integer);
        if (argument.Kind != TKind::Float) Fail();
        return argument.Float;
    }

    std::string NextText() {
        const TFormatArgument& argument = NextArgument();
        if (argument.Kind == TKind::Character) return {static_cast<char>(argument.Integer)};
        if (argument.Kind != TKind::Text) Fail();
        return std::string(argument.Text);
    }

    int Number() {
        if (Skip('*')) return static_cast<int>(std::clamp<std::int64_t>(NextInteger(), 0, kMaxFieldSize));
        int number = 0;
        while (!rest_.empty() && IsDigit(rest_.front())) number = std::min(number * 10 + Take() - '0', kMaxFieldSize);
        return number;
    }

    std::string Field() {
        int width = Number();
        if (Skip(':')) {
            next_ = width;
            width = Number();
        }
        const bool alignLeft = width == 0 && Skip('-');
        if (alignLeft) width = Number();
        const auto precision = Skip('.') ? std::optional(Number()) : std::nullopt;

        std::string text = Value(LowerCase(Take()), precision);
        if (std::ssize(text) < width) text.insert(alignLeft ? text.size() : 0, width - text.size(), ' ');
        return text;
    }

    std::string Value(char type, std::optional<int> precision) {
        switch (type) {
            case 'd': return Decimal(NextInteger(), precision.value_or(0));
            case 'u': return Unsigned(NextInteger(), precision.value_or(0));
            case 'x': return IntToHex(NextInteger(), precision.value_or(0));
            case 'p': return IntToHex(NextInteger(TKind::Pointer), kPointerDigits);
            case 's': return precision ? NextText().substr(0, *precision) : NextText();
            case 'f': return FloatToFixed(NextFloat(), precision.value_or(kDefaultDecimals));
            case 'e': return FloatToExponent(NextFloat(), precision.value_or(kFloatDigits));
            case 'n': return FloatToGrouped(NextFloat(), precision.value_or(kDefaultDecimals));
            case 'g': return FloatToStr(NextFloat(), precision.value_or(kFloatDigits));
            case 'm': return Money(NextFloat(), precision);
            default: Fail();
        }
    }

    static std::string Money(long double value, std::optional<int> decimals) {
        if (!decimals) return FloatToCurrency(value);
        TFormatSettings settings = FormatSettings();
        settings.CurrencyDecimals = *decimals;
        return FloatToCurrency(value, settings);
    }

    std::string_view format_;
    std::string_view rest_;
    std::span<const TFormatArgument> arguments_;
    std::size_t next_ = 0;
};

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<TFormatArgument> arguments) {
    return TFormatter(format, {arguments.begin(), arguments.size()}).Run();
}

}  // namespace ryx
