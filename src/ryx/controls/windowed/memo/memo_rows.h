#pragma once

#include <ryx/platform/runtime/export.h>

#include <array>
#include <bitset>
#include <string_view>

// How a memo breaks its text into rows. A row ends at a line break, at the end of the text, or, in wrap mode, where it
// would reach the text width: after the last delimiter that still fits, or, in a word too wide for a row, before the
// character that reached the width. Positions are 1-based, as the editors count them. A line break is a CR, together
// with the LF that follows it when there is one; a lone LF is a character like another, of no width. Nothing here
// knows a window: the measures come from a table of character widths.

namespace ryx {

inline constexpr unsigned char kCR = 13;
inline constexpr unsigned char kLF = 10;
inline constexpr unsigned char kTab = 9;

/// The characters after which a row may break.
using TRYXDelimiterSet = std::bitset<256>;

/// The measures that a memo's rows depend on.
struct RYX_API TRYXRowMeasure {
    /// The width in pixels of each character code; the entry of TAB is the tab step.
    std::array<int, 256> Widths{};
    TRYXDelimiterSet Delimiters;
    /// The width of the text rectangle. Below 1 there are no rows to speak of.
    int TextWidth = 0;
    bool Wrap = true;

    /// `width` after one more character: a TAB moves on to the next tab step, CR and LF add nothing.
    int Advance(int width, unsigned char c) const;
    /// The width of a piece of text.
    int WidthOf(std::string_view text) const;

    bool operator==(const TRYXRowMeasure&) const = default;
};

/// The three forms of the rule. `Navigation` moves from row to row: a delimiter that begins the row does not end it,
/// and the end of the range ends a row whatever its width. `Layout` is what drawing and the row count follow: a row
/// that begins with a delimiter and then holds a word too wide for it is that delimiter alone, and a last row that
/// reaches the width with its last character wraps as well.
enum class TRYXRowRule { Navigation, Layout };

/// How a row ended.
enum class TRYXRowEnd { Range, Break, Wrap };

/// One row: its characters are `Start` .. `Stop` − 1, and the next row begins at `Next` (after the line break, or
/// after the delimiter that ended a wrapped row).
struct TRYXRow {
    int Start = 1;
    int Stop = 1;
    int Next = 1;
    TRYXRowEnd End = TRYXRowEnd::Range;
    /// The width of the characters `Start` .. `Stop` − 1.
    int Width = 0;
};

/// The row that begins at `start` and ends at `end` at the latest (a position between 1 and length + 1). Every row
/// takes at least one character, so a walk always ends. With a text width below 1 the row is empty and goes nowhere.
RYX_API TRYXRow RYXNextRow(const TRYXRowMeasure& measure, std::string_view text, int start, int end, TRYXRowRule rule);

/// The start of the row before the one that begins at `position`, not before `low`.
RYX_API int RYXPreviousRowStart(const TRYXRowMeasure& measure, std::string_view text, int position, int low,
                                TRYXRowRule rule = TRYXRowRule::Navigation);

/// The position where the line break that ends at `position` − 1 begins, or 0 when no break ends there.
RYX_API int RYXBreakBefore(std::string_view text, int position);

/// The start of the paragraph that holds `position`: the position after the line break before it, or 1.
RYX_API int RYXParagraphStart(std::string_view text, int position);

/// The row ends of a text, every wrap and every line break, and how far its widest broken line reaches beyond the
/// text width (0 when none does).
struct TRYXRowCount {
    int RowEnds = 0;
    int Overhang = 0;
};

/// Counts by the layout rule. An empty text and a text of one row give 0.
RYX_API TRYXRowCount RYXCountRows(const TRYXRowMeasure& measure, std::string_view text);

}  // namespace ryx
