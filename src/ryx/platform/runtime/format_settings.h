#pragma once

#include <ryx/platform/runtime/export.h>

#include <array>
#include <string>

namespace ryx {

/// How numbers, dates and times are written. A new one holds neutral English values, the same on every machine.
struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';  ///< '\0' for none.
    char DateSeparator = '/';
    char TimeSeparator = ':';

    /// Patterns for `FormatDateTime`.
    std::string ShortDateFormat = "mm/dd/yyyy";
    std::string LongDateFormat = "d mmmm yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";

    std::string CurrencyString = "$";
    /// Where the currency stands: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int CurrencyFormat = 0;
    /// Where the currency and the minus stand, from 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$",
    /// 7 "1$-", 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $", 14 "($ 1)" to 15 "(1 $)".
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string EraName = "A.D.";

    /// Sunday is at index 0.
    std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};

    /// January is at index 0.
    std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
};

/// The settings in force: the user's while the library runs, neutral ones otherwise. A program may change them.
RYX_API TFormatSettings& FormatSettings();

/// Goes back to the neutral settings, and frees what the others held.
RYX_API void ResetFormatSettings();

}  // namespace ryx
