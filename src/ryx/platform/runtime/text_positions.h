#pragma once

#include <ryx/platform/runtime/export.h>

#include <string>
#include <string_view>

// A text read and edited by 1-based positions, as the editors count them: position 1 is the first character, and
// length + 1 lies just after the last. Nothing here fails: what lies outside the text reads as 0, and an edit is cut
// to the text. A character is unsigned, so that it can index a table.

namespace ryx {

/// The character at `position`; 0 outside 1 .. length.
constexpr unsigned char CharAt(std::string_view text, int position) {
    return position >= 1 && static_cast<std::size_t>(position) <= text.size()
               ? static_cast<unsigned char>(text[static_cast<std::size_t>(position) - 1])
               : 0;
}

/// Up to `count` characters from `position`; a position before 1 counts as 1.
RYX_API std::string_view CopyAt(std::string_view text, int position, int count);

/// Removes up to `count` characters from `position`; nothing when the position lies outside 1 .. length.
RYX_API void DeleteAt(std::string& text, int position, int count);

/// Puts `piece` before `position`, which is brought into 1 .. length + 1.
RYX_API void InsertAt(std::string& text, std::string_view piece, int position);

/// The position of the first `piece` at `from` or after it; 0 when there is none.
RYX_API int FindFrom(std::string_view text, std::string_view piece, int from = 1);

/// `value` brought into 1 .. length + 1, where a caret may stand.
RYX_API int ClampPosition(std::string_view text, int value);

}  // namespace ryx
