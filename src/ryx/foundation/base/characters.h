#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

// Padding, trimming, counting and replacing the characters of a text.

namespace ryx {

/// Empty for a count below 1.
RYX_API std::string RYXFillString(int count, char c);
RYX_API std::string RYXSpace(int count);

/// These pad a text on the left or the right up to `length`. A longer text is never cut.
RYX_API std::string RYXAddCharL(std::string_view text, int length, char c);
RYX_API std::string RYXAddCharR(std::string_view text, int length, char c);
RYX_API std::string RYXAddSpaceL(std::string_view text, int length);
RYX_API std::string RYXAddSpaceR(std::string_view text, int length);
RYX_API std::string RYXAddZeroL(std::string_view text, int length);
RYX_API std::string RYXAddZeroR(std::string_view text, int length);

/// These remove blanks and control characters.
RYX_API std::string RYXTrimL(std::string_view text);
RYX_API std::string RYXTrimR(std::string_view text);
RYX_API std::string RYXTrim(std::string_view text);

/// Whether the text holds nothing but spaces. A tab counts as content.
RYX_API bool RYXEmpty(std::string_view text);

RYX_API int RYXCount(std::string_view text, char c);

/// The position of the last `c`, counted from 1; 0 when there is none.
RYX_API int RYXBackPos(char c, std::string_view text);

RYX_API std::string RYXReplaceChar(std::string_view text, char find, char replacement);

}  // namespace ryx
