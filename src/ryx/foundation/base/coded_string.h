#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>
#include <vector>

// Several values in one text, joined by a delimiter. Fields count from 0 and are not quoted, so a value that holds the
// delimiter splits.

namespace ryx {

class TStrings;

inline constexpr char IDS_DEFAULTDELIMITER = ',';

RYX_API std::string RYXCodeString(const std::vector<std::string>& values, char delimiter);
RYX_API std::string RYXCodeInt(const std::vector<int>& values, char delimiter);

/// An empty text has no fields.
RYX_API int RYXGetCodedCount(std::string_view text, char delimiter);

/// Empty when there is no such field.
RYX_API std::string RYXGetCodedString(std::string_view text, char delimiter, int index);

/// -1 for a field that is empty or missing. Throws `EConvertError` for one that is no integer.
RYX_API int RYXGetCodedInt(std::string_view text, char delimiter, int index);

/// Replaces a field, and adds empty ones before it where the text has too few. A negative index changes nothing.
RYX_API void RYXSetCodedString(std::string& text, std::string_view value, char delimiter, int index);

/// Makes the fields the lines of `list`; a delimiter at the very end starts no further line. An empty text leaves the
/// list as it is.
RYX_API void RYXParseToStrList(std::string_view text, char delimiter, TStrings& list);

}  // namespace ryx
