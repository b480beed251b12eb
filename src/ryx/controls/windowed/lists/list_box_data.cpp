/*
 * Turns an older form file's strings into section captions and widths, cuts an item's text into
 * columns, and lays section widths out as pixel spans across a row. The functions share no state.
 * The column views point into the caller's item, so that text must outlive them.
 */
#include <ryx/controls/windowed/lists/list_box_data.h>

#include <ryx/platform/components/value_reader.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <climits>

namespace ryx {
namespace {

constexpr char kWidthMark = '\0';

// Adds in 64 bits and clamps, so that a huge width gives INT_MAX instead of overflowing.
int Sum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace

TRYXLegacySection RYXLegacySection(std::string_view stored) {
    if (stored.empty() || stored.front() != kWidthMark) return {std::string(stored)};
    const std::size_t end = stored.find(kWidthMark, 1);
    if (end == std::string_view::npos) return {std::string(stored.substr(1))};
    TRYXLegacySection section{std::string(stored.substr(end + 1))};
    const std::string_view digits = stored.substr(1, end - 1);
    const bool decimal = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    const std::optional<int> width = decimal ? TryStrToInt(digits) : std::nullopt;
    // INT_MAX is left out because adding one would overflow. A stored 120 gives 121.
    if (width && *width < INT_MAX) section.Width = *width + 1;
    return section;
}

std::vector<TRYXLegacySection> RYXReadLegacySections(TValueReader& reader) {
    std::vector<TRYXLegacySection> sections;
    reader.ReadListBegin();
    while (!reader.EndOfList()) sections.push_back(RYXLegacySection(reader.ReadString()));
    reader.ReadListEnd();
    return sections;
}

std::vector<std::string_view> RYXItemColumns(std::string_view item, char delimiter) {
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    // With ';' the text "a;b;" gives "a" and "b", while ";a" gives an empty column and "a".
    while (start < item.size()) {
        const std::size_t end = item.find(delimiter, start);
        if (end == std::string_view::npos) {
            columns.push_back(item.substr(start));
            break;
        }
        columns.push_back(item.substr(start, end - start));
        start = end + 1;
    }
    return columns;
}

std::vector<TRYXColumnSpan> RYXColumnSpans(int left, int right, std::span<const int> widths, int gap) {
    std::vector<TRYXColumnSpan> spans;
    int start = left;
    for (const int width : widths) {
        // With left 0, right 100, gap 1 and widths 60, 50, 30 the spans are 0 to 60 and 61 to 111;
        // the third would start at 112.
        if (start >= right) break;
        spans.push_back({start, Sum(start, width)});
        start = Sum(spans.back().Right, gap);
    }
    return spans;
}

}  // namespace ryx
