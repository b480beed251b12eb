#pragma once

#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/format_settings.h>

#include <optional>
#include <string>
#include <string_view>

// Dates and times to and from text.

struct _SYSTEMTIME;

namespace ryx {

/// Writes `value` by a pattern, whose letters may have either case. An empty pattern means "c".
///
/// | Pattern          | Result                                                                        |
/// |------------------|-------------------------------------------------------------------------------|
/// | d dd ddd dddd    | the day: 5, 05, Mon, Monday                                                   |
/// | m mm mmm mmmm    | the month: 3, 03, Mar, March; but m and mm after the hour are the minute      |
/// | yy yyyy          | the year                                                                      |
/// | h n s, hh nn ss  | hour, minute and second; doubled, with two digits                             |
/// | z zzz            | the millisecond                                                               |
/// | am/pm a/p ampm   | a twelve-hour clock, and its half: as spelled, or (ampm) as in the settings   |
/// | aaa aaaa         | the day's name, as ddd and dddd                                               |
/// | g gg             | the era                                                                       |
/// | ddddd dddddd     | the short and the long date of the settings                                   |
/// | t tt             | the short and the long time of the settings                                   |
/// | c                | the short date, and the long time unless it is midnight                       |
/// | / :              | the date and the time separator                                               |
/// | 'text' "text"    | the text                                                                      |
RYX_API std::string FormatDateTime(std::string_view pattern, TDateTime value,
                                   const TFormatSettings& settings = FormatSettings());

/// `FormatDateTime` of a system time, to the millisecond. Throws `EConvertError` for a year after 9999.
RYX_API std::string FormatDateTime(std::string_view pattern, const _SYSTEMTIME& value,
                                   const TFormatSettings& settings = FormatSettings());

/// The patterns "ddddd", "tt" and "c".
RYX_API std::string DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
RYX_API std::string TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
RYX_API std::string DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

/// Reads day, month and year in the order of the short date. Without a year, this year is meant; a year of two digits
/// is the one nearest to this year.
RYX_API std::optional<TDateTime> TryStrToDate(std::string_view text,
                                              const TFormatSettings& settings = FormatSettings());

/// Reads the hour, then minute and second if they are there. AM or PM may stand before or after them.
RYX_API std::optional<TDateTime> TryStrToTime(std::string_view text,
                                              const TFormatSettings& settings = FormatSettings());

/// Reads a date, a time, or a date and then a time.
RYX_API std::optional<TDateTime> TryStrToDateTime(std::string_view text,
                                                  const TFormatSettings& settings = FormatSettings());

/// Like the three above, but they throw `EConvertError`.
RYX_API TDateTime StrToDate(std::string_view text, const TFormatSettings& settings = FormatSettings());
RYX_API TDateTime StrToTime(std::string_view text, const TFormatSettings& settings = FormatSettings());
RYX_API TDateTime StrToDateTime(std::string_view text, const TFormatSettings& settings = FormatSettings());

}  // namespace ryx
