#pragma once

#include <ryx/platform/runtime/export.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a list box with a header reads and lays out: the columns of its items, where they lie under the sections, and
// the sections of form files that predate the header's own.

namespace ryx {

class TValueReader;

/// The width of a section for which a form file stores none.
inline constexpr int kRYXLegacySectionWidth = 75;

/// One section of the "Sections" data of an older form file.
struct TRYXLegacySection {
    std::string Caption;
    int Width = kRYXLegacySectionWidth + 1;  ///< One more than the stored width, as those files were read.

    bool operator==(const TRYXLegacySection&) const = default;
};

/// A string that begins with character 0 carries a width in decimal digits up to the next character 0, and then the
/// caption; any other string is a caption alone. A width that is missing, is no number or does not fit gives the
/// default width, and the caption is what follows the digits, or all after the first character 0 when the second is
/// missing.
RYX_API TRYXLegacySection RYXLegacySection(std::string_view stored);

/// Reads the list of strings of that data. Raises the reader's error for a list that is damaged or cut short.
RYX_API std::vector<TRYXLegacySection> RYXReadLegacySections(TValueReader& reader);

/// The columns of an item. A delimiter at the very end starts no further column; an empty text has none.
RYX_API std::vector<std::string_view> RYXItemColumns(std::string_view item, char delimiter);

/// Where one column lies across a row, `Right` excluded.
struct TRYXColumnSpan {
    int Left = 0;
    int Right = 0;

    bool operator==(const TRYXColumnSpan&) const = default;
};

/// The columns of a row that starts at `left`, one for each width, each `gap` pixels after the one before it. Only
/// those that start before `right` are given. The sums stop at the largest integer, so that no width is too large.
RYX_API std::vector<TRYXColumnSpan> RYXColumnSpans(int left, int right, std::span<const int> widths, int gap);

}  // namespace ryx
