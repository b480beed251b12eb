#pragma once

#include <ryx/controls/windowed/edits/mask_rules.h>
#include <ryx/platform/runtime/format_settings.h>

#include <string_view>

namespace ryx {

/// Where a mask edit of a number, an amount, a date or a time stands when a character is typed or a text is put in.
/// Positions count from 1, as the edit's do.
struct TRYXMaskState {
    TRYXMaskType Type = TRYXMaskType::meInteger;
    int NumberBase = 10;
    std::string_view Text;
    int CursorPos = 1;
    int SelStart = 1;
    int SelLength = 0;
    const TFormatSettings& Settings = FormatSettings();
};

/// What becomes of a typed character.
enum class TRYXTypedChar {
    Reject,        ///< Dropped.
    Accept,        ///< Replaces the selection.
    AddSeparator,  ///< The selection gives way to the separator and "00": of a date or a time.
};

/// For every type but `meMask`, whose characters the mask judges. The selection has been cut to one character.
RYX_API TRYXTypedChar JudgeTypedChar(const TRYXMaskState& state, char key);

/// Whether `inserted` may land at `SelStart`, once the selection has gone from `Text`. Dates, times and masks take
/// anything here, and are checked once it has landed.
RYX_API bool InsertionFits(const TRYXMaskState& state, std::string_view inserted);

}  // namespace ryx
