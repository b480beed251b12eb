#pragma once

#include <ryx/platform/runtime/format_settings.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ryx {

/// The settings of the Windows locale with the given identifier.
RYX_API TFormatSettings LocaleFormatSettings(std::uint32_t locale);

/// One value of a locale, such as `LOCALE_SCOUNTRY`, or `fallback` when the locale has none. A value that is there
/// but empty comes back empty.
RYX_API std::string GetLocaleStr(std::uint32_t locale, std::uint32_t type, std::string_view fallback);

/// Makes the user's regional settings the ones in force. `Initialize` does this.
RYX_API void LoadUserFormatSettings();

/// Like `CompareText`, `UpperCase` and `LowerCase`, but by the rules of the user's language.
RYX_API int AnsiCompareText(std::string_view a, std::string_view b);
RYX_API std::string AnsiUpperCase(std::string_view text);
RYX_API std::string AnsiLowerCase(std::string_view text);

/// `AnsiLowerCase` for a file name. In a code page of two-byte characters only the letters A to Z change, since the
/// second byte of a character may look like a letter.
RYX_API std::string AnsiLowerCaseFileName(std::string_view name);

}  // namespace ryx
