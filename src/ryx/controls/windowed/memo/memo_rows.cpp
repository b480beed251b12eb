/*
 * Splits memo text into rows by walking characters and adding up their widths. RYXNextRow finds a
 * single row; the count and the backward search both repeat it, feeding each row's Next in as the
 * following start. Nothing is stored between calls, so a result depends on the arguments alone.
 * Forward walks must begin at a real row start, because wrap points and tab widths are worked out
 * from there.
 */
#include <ryx/controls/windowed/memo/memo_rows.h>

#include <ryx/platform/runtime/text_positions.h>

#include <algorithm>

namespace ryx {

int TRYXRowMeasure::Advance(int width, unsigned char c) const {
    if (c == kTab) {
        // With a tab step of 40, a width of 50 grows to 80, and a width of exactly 40 also moves
        // on to 80.
        const int step = Widths[kTab];
        // Until a font has filled the table there is no tab step, and a TAB is as wide as nothing.
        return step > 0 ? width + step - width % step : width;
    }
    if (c == kCR || c == kLF) return width;
    return width + Widths[c];
}

int TRYXRowMeasure::WidthOf(std::string_view text) const {
    int width = 0;
    for (const char c : text) width = Advance(width, static_cast<unsigned char>(c));
    return width;
}

namespace {

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

/// Where the next row begins when the row that began at `start` overflowed with the character at `last`.
int WrapPoint(const TRYXRowMeasure& measure, std::string_view text, int start, int last, TRYXRowRule rule) {
    const int lowest = rule == TRYXRowRule::Navigation ? start + 1 : start;
    for (int position = last; position >= lowest; --position) {
        if (measure.Delimiters[CharAt(text, position)]) return position + 1;
    }
    // No delimiter was found, so the character that reached the width opens the next row, unless
    // it is the row's only one: a row must advance.
    return std::max(last, start + 1);
}

}  // namespace

TRYXRow RYXNextRow(const TRYXRowMeasure& measure, std::string_view text, int start, int end, TRYXRowRule rule) {
    // `end` is bounded first because it is the upper limit for `start`.
    end = std::clamp(end, 1, Length(text) + 1);
    start = std::clamp(start, 1, end);
    TRYXRow row{.Start = start, .Stop = start, .Next = start};
    if (measure.TextWidth < 1) return row;

    const bool wraps = measure.Wrap;
    int position = start;
    int width = 0;
    for (;;) {
        const bool atEnd = position >= end;
        if (atEnd && rule == TRYXRowRule::Navigation) break;
        // Tested before the end and before a CR, so a line that exactly fills the width wraps
        // ahead of its break. With a text width of 30 and characters of 10, "ab cd" gives "ab "
        // and then "cd".
        if (wraps && width >= measure.TextWidth && position > start) {
            row.Next = WrapPoint(measure, text, start, position - 1, rule);
            row.Stop = row.Next;
            // Measured afresh, since WrapPoint may have stepped back over characters already added
            // to `width`.
            row.Width = measure.WidthOf(text.substr(start - 1, row.Stop - start));
            row.End = TRYXRowEnd::Wrap;
            return row;
        }
        if (atEnd) break;
        const unsigned char c = CharAt(text, position);
        if (c == kCR) {
            row.Stop = position;
            row.Next = position + (CharAt(text, position + 1) == kLF ? 2 : 1);
            row.Width = width;
            row.End = TRYXRowEnd::Break;
            return row;
        }
        width = measure.Advance(width, c);
        ++position;
    }
    row.Stop = row.Next = end;
    row.Width = width;
    return row;
}

int RYXBreakBefore(std::string_view text, int position) {
    const unsigned char before = CharAt(text, position - 1);
    // In "a\r\nb" position 4 gives 2, while position 3, between CR and LF, gives 0.
    if (before == kLF && CharAt(text, position - 2) == kCR) return position - 2;
    if (before == kCR && CharAt(text, position) != kLF) return position - 1;
    return 0;
}

int RYXParagraphStart(std::string_view text, int position) {
    position = std::clamp(position, 1, Length(text) + 1);
    while (position > 1 && RYXBreakBefore(text, position) == 0) --position;
    return position;
}

// Wrap points can't be found backwards, so this walks forward from the paragraph's start and keeps
// the last row start before `position`.
int RYXPreviousRowStart(const TRYXRowMeasure& measure, std::string_view text, int position, int low, TRYXRowRule rule) {
    low = std::max(low, 1);
    if (measure.TextWidth < 1 || position <= low) return position;
    const int origin = position;
    // A row start just after a line break: the row before it is the last of the previous paragraph.
    int paragraph = position;
    if (const int lineBreak = RYXBreakBefore(text, position); lineBreak != 0) paragraph = lineBreak;
    paragraph = std::max(RYXParagraphStart(text, paragraph), low);

    int found = paragraph;
    for (int row = paragraph; row < origin && CharAt(text, row) != kCR;) {
        found = row;
        const int next = RYXNextRow(measure, text, row, Length(text) + 1, rule).Next;
        // At the text's end a row no longer advances; without this a `position` beyond the text
        // would loop forever.
        if (next <= row) break;
        row = next;
    }
    return found;
}

TRYXRowCount RYXCountRows(const TRYXRowMeasure& measure, std::string_view text) {
    TRYXRowCount count;
    if (measure.TextWidth < 1 || text.empty()) return count;
    const int end = Length(text) + 1;
    for (int position = 1; position < end;) {
        const TRYXRow row = RYXNextRow(measure, text, position, end, TRYXRowRule::Layout);
        // The last row ends with the range and is not counted: "a\r\nb" gives 1.
        if (row.End == TRYXRowEnd::Range) break;
        ++count.RowEnds;
        if (row.End == TRYXRowEnd::Break) count.Overhang = std::max(count.Overhang, row.Width - measure.TextWidth);
        position = row.Next;
    }
    return count;
}

}  // namespace ryx
