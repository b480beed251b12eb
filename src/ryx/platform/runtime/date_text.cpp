#include <ryx/platform/runtime/date_text.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <vector>

namespace ryx {
namespace {

constexpr int kHalfDay = 12;
constexpr int kCentury = 100;

bool StartsWithText(std::string_view text, std::string_view prefix) {
    return SameText(text.substr(0, prefix.size()), prefix);
}

// --- Writing ---

/// One unit of a pattern: a run of a letter, a mark for the half of the day, a quoted text, or any other character.
struct TToken {
    static constexpr char kHalfOfDay = 'a';
    static constexpr char kDayName = '\1';
    static constexpr char kLiteral = '\0';

    char Kind;  ///< One of the two above, or the token's character in lower case.
    std::string_view Text;
};

TToken TakeToken(std::string_view& pattern) {
    const auto take = [&pattern](std::size_t count) {
        const std::string_view text = pattern.substr(0, count);
        pattern.remove_prefix(text.size());
        return text;
    };

    for (const std::string_view mark : {"am/pm", "a/p", "ampm"}) {
        if (StartsWithText(pattern, mark)) return {TToken::kHalfOfDay, take(mark.size())};
    }
    for (const std::string_view name : {"aaaa", "aaa"}) {
        if (StartsWithText(pattern, name)) return {TToken::kDayName, take(name.size())};
    }
    const char kind = LowerCase(pattern.front());
    if (kind == '\'' || kind == '"') {
        take(1);
        const std::string_view quoted = take(pattern.find(kind));
        take(1);
        return {TToken::kLiteral, quoted};
    }
    if (kind == '/' || kind == ':') return {kind, take(1)};
    if (std::string_view("cdghmnstyz").find(kind) == std::string_view::npos) return {TToken::kLiteral, take(1)};

    std::size_t run = 1;
    while (run < pattern.size() && LowerCase(pattern[run]) == kind) ++run;
    return {kind, take(run)};
}

std::vector<TToken> Tokens(std::string_view pattern) {
    std::vector<TToken> tokens;
    char lastField = TToken::kLiteral;
    while (!pattern.empty()) {
        TToken token = TakeToken(pattern);
        if (token.Kind == 'm' && lastField == 'h' && token.Text.size() <= 2) token.Kind = 'n';
        if (IsLetter(token.Kind)) lastField = token.Kind;
        tokens.push_back(token);
    }
    return tokens;
}

class TDateWriter {
public:
    TDateWriter(TDateTime value, const TFormatSettings& settings)
        : value_(value), date_(DecodeDate(value)), time_(DecodeTime(value)), settings_(settings) {}

    std::string Write(std::string_view pattern) const {
        const std::vector<TToken> tokens = Tokens(pattern);
        const bool twelveHours = std::ranges::count(tokens, TToken::kHalfOfDay, &TToken::Kind) != 0;
        std::string text;
        for (const TToken& token : tokens) text += Field(token, twelveHours);
        return text;
    }

private:
    static std::string Number(int value, std::size_t run) { return Format(run == 1 ? "%d" : "%.2d", value); }

    /// A pattern from the settings cannot call for another one, which might be itself.
    std::string WriteNested(std::string_view pattern) const {
        if (nested_) return {};
        TDateWriter writer = *this;
        writer.nested_ = true;
        return writer.Write(pattern);
    }

    std::string Field(const TToken& token, bool twelveHours) const {
        const std::size_t run = token.Text.size();
        switch (token.Kind) {
            case 'y': return run <= 2 ? Format("%.2d", date_.Year % kCentury) : Format("%.4d", date_.Year);
            case 'm': return Month(run);
            case 'd': return Day(run);
            case 'h': return Number(twelveHours ? (time_.Hour + kHalfDay - 1) % kHalfDay + 1 : time_.Hour, run);
            case 'n': return Number(time_.Minute, run);
            case 's': return Number(time_.Second, run);
            case 'z': return Format(run == 1 ? "%d" : "%.3d", time_.Millisecond);
            case 't': return WriteNested(run == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
            case 'c': return DateAndTime();
            case '/': return {settings_.DateSeparator};
            case ':': return {settings_.TimeSeparator};
            case 'g': return settings_.EraName;
            case TToken::kHalfOfDay: return HalfOfDay(token.Text);
            case TToken::kDayName: return Day(run);
            default: return std::string(token.Text);
        }
    }

    std::string Month(std::size_t run) const {
        if (run <= 2) return Number(date_.Month, run);
        return (run == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames)[date_.Month - 1];
    }

    std::string Day(std::size_t run) const {
        if (run <= 2) return Number(date_.Day, run);
        if (run <= 4) return (run == 3 ? settings_.ShortDayNames : settings_.LongDayNames)[DayOfWeek(value_) - 1];
        return WriteNested(run == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat);
    }

    std::string DateAndTime() const {
        std::string text = WriteNested(settings_.ShortDateFormat);
        const bool midnight = time_ == TTimeParts();
        if (!midnight) text += ' ' + WriteNested(settings_.LongTimeFormat);
        return text;
    }

    std::string HalfOfDay(std::string_view mark) const {
        const bool morning = time_.Hour < kHalfDay;
        const std::size_t slash = mark.find('/');
        if (slash == std::string_view::npos) return morning ? settings_.TimeAMString : settings_.TimePMString;
        return std::string(morning ? mark.substr(0, slash) : mark.substr(slash + 1));
    }

    TDateTime value_;
    TDateParts date_;
    TTimeParts time_;
    const TFormatSettings& settings_;
    bool nested_ = false;
};

// --- Reading ---

/// The letters 'd', 'm' and 'y' in the order in which the short date has them.
std::string DateOrder(const TFormatSettings& settings) {
    std::string order;
    const auto note = [&order](char field) {
        if (order.find(field) == std::string::npos) order += field;
    };
    for (const TToken& token : Tokens(settings.ShortDateFormat)) {
        if (token.Kind == 'm' || token.Kind == 'y' || (token.Kind == 'd' && token.Text.size() <= 2)) note(token.Kind);
    }
    for (const char field : {'m', 'd', 'y'}) note(field);
    return order;
}

int NearestYear(int lastDigits, int thisYear) {
    const int earliest = thisYear - kCentury / 2;
    return earliest + (lastDigits - earliest % kCentury + kCentury) % kCentury;
}

/// Blanks may stand between any two things that it reads.
class TDateReader {
public:
    TDateReader(std::string_view text, const TFormatSettings& settings) : rest_(text), settings_(settings) {}

    bool AtEnd() {
        SkipBlanks();
        return rest_.empty();
    }

    std::optional<TDateTime> ReadDate() {
        std::string order = DateOrder(settings_);
        const std::vector<TNumber> numbers = ReadNumbers(settings_.DateSeparator, true);
        if (numbers.size() < 2) return std::nullopt;
        if (numbers.size() == 2) std::erase(order, 'y');
        for (std::size_t place = 0; place < numbers.size(); ++place) {
            if (numbers[place].IsMonthName() && order[place] != 'm') return std::nullopt;
        }

        int year = DecodeDate(Date()).Year;
        if (numbers.size() == 3) {
            const TNumber& given = numbers[order.find('y')];
            year = given.Digits <= 2 ? NearestYear(given.Value, year) : given.Value;
            Skip({&settings_.DateSeparator, 1});  // some languages end a date with it
        }
        return TryEncodeDate(year, numbers[order.find('m')].Value, numbers[order.find('d')].Value);
    }

    std::optional<TDateTime> ReadTime() {
        std::optional<int> halfStart = ReadHalfOfDay();
        std::vector<TNumber> numbers = ReadNumbers(settings_.TimeSeparator, false);
        if (numbers.empty()) return std::nullopt;
        numbers.resize(kMaxNumbers);
        if (!halfStart) halfStart = ReadHalfOfDay();

        int hour = numbers[0].Value;
        if (halfStart && hour > kHalfDay) return std::nullopt;
        if (halfStart) hour = hour % kHalfDay + *halfStart;
        return TryEncodeTime(hour, numbers[1].Value, numbers[2].Value);
    }

private:
    static constexpr std::size_t kMaxNumbers = 3;
    static constexpr int kMaxDigits = 4;

    struct TNumber {
        int Value = 0;
        int Digits = 0;

        bool IsMonthName() const { return Digits == 0; }
    };

    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    bool Skip(std::string_view word) {
        SkipBlanks();
        if (word.empty() || !StartsWithText(rest_, word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    std::optional<TNumber> ReadNumber() {
        SkipBlanks();
        TNumber number;
        for (; !rest_.empty() && IsDigit(rest_.front()); rest_.remove_prefix(1)) {
            if (++number.Digits > kMaxDigits) return std::nullopt;
            number.Value = number.Value * 10 + (rest_.front() - '0');
        }
        return number.Digits > 0 ? std::optional(number) : std::nullopt;
    }

    /// Takes the longest name that fits: in some languages one month's name begins with another's.
    std::optional<TNumber> ReadMonthName() {
        std::optional<TNumber> found;
        std::size_t length = 0;
        for (const auto* names : {&settings_.LongMonthNames, &settings_.ShortMonthNames}) {
            for (int month = 0; month < std::ssize(*names); ++month) {
                const std::string& name = (*names)[month];
                if (name.size() <= length || !StartsWithText(rest_, name)) continue;
                found = TNumber{month + 1, 0};
                length = name.size();
            }
        }
        rest_.remove_prefix(length);
        return found;
    }

    /// Empty when a number is missing after a separator.
    std::vector<TNumber> ReadNumbers(char separator, bool monthNames) {
        std::vector<TNumber> numbers;
        do {
            std::optional<TNumber> number = ReadNumber();
            if (!number && monthNames) number = ReadMonthName();
            if (!number) return {};
            numbers.push_back(*number);
        } while (numbers.size() < kMaxNumbers && (separator == ' ' ? !AtEnd() : Skip({&separator, 1})));
        return numbers;
    }

    /// The hour at which the named half of the day starts.
    std::optional<int> ReadHalfOfDay() {
        if (Skip(settings_.TimeAMString) || Skip("AM")) return 0;
        if (Skip(settings_.TimePMString) || Skip("PM")) return kHalfDay;
        return std::nullopt;
    }

    std::string_view rest_;
    const TFormatSettings& settings_;
};

TDateTime ValueOrThrow(std::optional<TDateTime> value, const TResourceString& complaint, std::string_view text) {
    if (!value) throw EConvertError(Format(complaint, text));
    return *value;
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value, const TFormatSettings& settings) {
    return TDateWriter(value, settings).Write(pattern.empty() ? "c" : pattern);
}

std::string DateToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime("ddddd", value, settings);
}

std::string TimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime("tt", value, settings);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
    return FormatDateTime("c", value, settings);
}

std::optional<TDateTime> TryStrToDate(std::string_view text, const TFormatSettings& settings) {
    TDateReader reader(text, settings);
    const auto date = reader.ReadDate();
    return reader.AtEnd() ? date : std::nullopt;
}

std::optional<TDateTime> TryStrToTime(std::string_view text, const TFormatSettings& settings) {
    TDateReader reader(text, settings);
    const auto time = reader.ReadTime();
    return reader.AtEnd() ? time : std::nullopt;
}

std::optional<TDateTime> TryStrToDateTime(std::string_view text, const TFormatSettings& settings) {
    TDateReader reader(text, settings);
    const auto date = reader.ReadDate();
    if (!date) return text.find(settings.TimeSeparator) != text.npos ? TryStrToTime(text, settings) : std::nullopt;
    if (reader.AtEnd()) return date;

    const auto time = reader.ReadTime();
    if (!time || !reader.AtEnd()) return std::nullopt;
    return CombineDateTime(*date, *time);
}

TDateTime StrToDate(std::string_view text, const TFormatSettings& settings) {
    return ValueOrThrow(TryStrToDate(text, settings), SInvalidDate, text);
}

TDateTime StrToTime(std::string_view text, const TFormatSettings& settings) {
    return ValueOrThrow(TryStrToTime(text, settings), SInvalidTime, text);
}

TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings) {
    return ValueOrThrow(TryStrToDateTime(text, settings), SInvalidDateTime, text);
}

}  // namespace ryx
