#include <ryx/controls/windowed/lists/list_box_data.h>
#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/text.h>

#include "memory_limit.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

// The defined properties of the list box with a header: "Sections", the list of strings of older form files, and
// "ItemHeight", one integer; then the widths of its settings value, and the columns that all these widths lay out.
//
// The list box reads "ItemHeight" with the value reader and hands the number to the list inside, a window, which this
// program cannot hold: so only the reading is tried here.

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

/// The columns of a row from `left` to `right` under sections of these widths, as the list box draws its items and
/// their column lines, against sums that cannot overflow.
void LayOut(const std::vector<int>& widths) {
    for (const auto& [left, right] : {std::pair(0, INT_MAX), std::pair(INT_MIN, INT_MAX), std::pair(0, 200)}) {
        for (const int gap : {0, 1}) {
            const std::vector<ryx::TRYXColumnSpan> spans = ryx::RYXColumnSpans(left, right, widths, gap);
            Require(spans.size() <= widths.size());
            long long start = left;
            for (std::size_t i = 0; i < spans.size(); ++i) {
                Require(spans[i].Left == start && start < right);
                Require(spans[i].Right == Clamped(start + widths[i]));
                start = Clamped(static_cast<long long>(spans[i].Right) + gap);
            }
            Require(spans.size() == widths.size() || start >= right);
        }
    }
}

/// The widths of a settings value, up to the first that is no number, where the list box raises. The header keeps
/// none below 0.
std::vector<int> StoredWidths(std::string_view text) {
    std::vector<int> widths;
    for (const std::string_view value : ryx::RYXItemColumns(text, ',')) {
        const std::optional<int> width = ryx::TryStrToInt(value);
        if (!width) break;
        widths.push_back(std::max(*width, 0));
    }
    return widths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    const ryx::TByteView bytes{data, size};
    try {
        ryx::TValueReader reader(bytes);
        std::vector<int> widths;
        for (const ryx::TRYXLegacySection& section : ryx::RYXReadLegacySections(reader)) {
            Require(section.Width > 0 && section.Caption.size() < size);
            widths.push_back(section.Width);
        }
        LayOut(widths);
    } catch (const ryx::EReadError&) {
        // Damaged or cut short.
    }
    try {
        ryx::TValueReader reader(bytes);
        reader.ReadInteger();
    } catch (const ryx::EReadError&) {
        // No integer.
    }
    const std::string_view text = ryx::AsText(bytes);
    const ryx::TRYXLegacySection one = ryx::RYXLegacySection(text);
    Require(one.Width > 0 && text.ends_with(one.Caption));
    LayOut(StoredWidths(text));
    return 0;
}
