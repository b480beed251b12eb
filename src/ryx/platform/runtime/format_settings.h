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
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";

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
