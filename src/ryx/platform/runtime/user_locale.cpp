#include <ryx/platform/runtime/user_locale.h>

#include <ryx/platform/runtime/text.h>
#include <ryx/platform/runtime/win32.h>

#include <array>

namespace ryx {
namespace {

std::string LocaleText(LCID locale, LCTYPE type) {
    std::array<char, 128> text{};
    GetLocaleInfoA(locale, type, text.data(), static_cast<int>(text.size()) - 1);
    return text.data();
}

std::string CalendarText(LCID locale, CALTYPE type) {
    std::array<char, 128> text{};
    GetCalendarInfoA(locale, CAL_GREGORIAN, type, text.data(), static_cast<int>(text.size()) - 1, nullptr);
    return text.data();
}

char LocaleChar(LCID locale, LCTYPE type, char fallback) {
    const std::string text = LocaleText(locale, type);
    return text.empty() ? fallback : text.front();
}

/// Windows spells minutes "m" and the half of the day "t", and knows eras ("g").
std::string LocalePattern(LCID locale, LCTYPE type) {
    std::string pattern;
    bool quoted = false;
    char previous = '\0';
    for (const char c : LocaleText(locale, type)) {
        if (c == '\'') quoted = !quoted;
        if (quoted || !IsLetter(c)) {
            pattern += c;
        } else if (c == 't') {
            if (previous != 't') pattern += "ampm";
        } else if (c != 'g') {
            pattern += c == 'm' ? 'n' : LowerCase(c);
        }
        previous = c;
    }
    return Trim(pattern);
}

/// The long time without its seconds and what separates them, for where Windows knows no short time.
std::string WithoutSeconds(std::string_view pattern) {
    std::string result;
    bool quoted = false;
    for (const char c : pattern) {
        if (c == '\'') quoted = !quoted;
        if (quoted || c != 's') {
            result += c;
            continue;
        }
        while (!result.empty() && !IsLetter(result.back()) && result.back() != '\'' && result.back() != ' ') {
            result.pop_back();
        }
    }
    return result;
}

void LoadNames(LCID locale, TFormatSettings& settings) {
    const std::size_t week = settings.ShortDayNames.size();
    for (LCTYPE day = 0; day < week; ++day) {
        const std::size_t index = (day + 1) % week;  // Windows starts at Monday
        settings.ShortDayNames[index] = LocaleText(locale, LOCALE_SABBREVDAYNAME1 + day);
        settings.LongDayNames[index] = LocaleText(locale, LOCALE_SDAYNAME1 + day);
    }
    for (LCTYPE month = 0; month < settings.ShortMonthNames.size(); ++month) {
        settings.ShortMonthNames[month] = LocaleText(locale, LOCALE_SABBREVMONTHNAME1 + month);
        settings.LongMonthNames[month] = LocaleText(locale, LOCALE_SMONTHNAME1 + month);
    }
}

}  // namespace

TFormatSettings LocaleFormatSettings(std::uint32_t locale) {
    TFormatSettings settings;
    if (LocaleText(locale, LOCALE_SSHORTDATE).empty()) return settings;

    settings.DecimalSeparator = LocaleChar(locale, LOCALE_SDECIMAL, '.');
    settings.ThousandSeparator = LocaleChar(locale, LOCALE_STHOUSAND, '\0');
    settings.DateSeparator = LocaleChar(locale, LOCALE_SDATE, '/');
    settings.TimeSeparator = LocaleChar(locale, LOCALE_STIME, ':');
    settings.ShortDateFormat = LocalePattern(locale, LOCALE_SSHORTDATE);
    settings.LongDateFormat = LocalePattern(locale, LOCALE_SLONGDATE);
    settings.LongTimeFormat = LocalePattern(locale, LOCALE_STIMEFORMAT);
    settings.ShortTimeFormat = LocalePattern(locale, LOCALE_SSHORTTIME);
    if (settings.ShortTimeFormat.empty()) settings.ShortTimeFormat = WithoutSeconds(settings.LongTimeFormat);
    settings.CurrencyString = LocaleText(locale, LOCALE_SCURRENCY);
    settings.CurrencyFormat = StrToIntDef(LocaleText(locale, LOCALE_ICURRENCY), 0);
    settings.NegCurrFormat = StrToIntDef(LocaleText(locale, LOCALE_INEGCURR), 0);
    settings.CurrencyDecimals = StrToIntDef(LocaleText(locale, LOCALE_ICURRDIGITS), 2);
    settings.TimeAMString = LocaleText(locale, LOCALE_S1159);
    settings.TimePMString = LocaleText(locale, LOCALE_S2359);
    LoadNames(locale, settings);
    if (const std::string era = CalendarText(locale, CAL_SERASTRING); !era.empty()) settings.EraName = era;
    return settings;
}

std::string GetLocaleStr(std::uint32_t locale, std::uint32_t type, std::string_view fallback) {
    // A value that exists may be empty, like the positive sign of most locales: only a missing one takes the fallback.
    const int size = GetLocaleInfoA(locale, type, nullptr, 0);
    if (size == 0) return std::string(fallback);
    std::string text(size, '\0');
    if (GetLocaleInfoA(locale, type, text.data(), size) == 0) return std::string(fallback);
    text.resize(text.find('\0'));
    return text;
}

void LoadUserFormatSettings() {
    FormatSettings() = LocaleFormatSettings(LOCALE_USER_DEFAULT);
}

int AnsiCompareText(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return CompareText(a, b);
    const int order = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                                     b.data(), static_cast<int>(b.size()));
    return order == 0 ? CompareText(a, b) : order - CSTR_EQUAL;
}

std::string AnsiUpperCase(std::string_view text) {
    std::string result(text);
    CharUpperBuffA(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string AnsiLowerCase(std::string_view text) {
    std::string result(text);
    CharLowerBuffA(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string AnsiLowerCaseFileName(std::string_view name) {
    CPINFO codePage{};
    if (!GetCPInfo(CP_ACP, &codePage) || codePage.MaxCharSize == 1) return AnsiLowerCase(name);
    std::string result(name);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(result[i]))) {
            ++i;
        } else {
            result[i] = LowerCase(result[i]);
        }
    }
    return result;
}

}  // namespace ryx
