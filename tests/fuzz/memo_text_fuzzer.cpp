// Any bytes load as a memo's text unchanged, save back as the same bytes, and break into rows that cover the text,
// each taking at least one character, however the lines end and however wide the characters and the memo are. The
// paragraphs that the memo keeps across edits match those of the text laid out afresh.

#include <ryx/controls/windowed/memo/memo_paragraphs.h>
#include <ryx/controls/windowed/memo/memo_rows.h>
#include <ryx/controls/windowed/memo/memo_text_stream.h>

#include "memory_limit.h"

#include <algorithm>
#include <cstdlib>

namespace ryx {
namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

/// The first two bytes choose the measure, the rest is the file.
TRYXRowMeasure MeasureFrom(std::uint8_t shape, std::uint8_t width) {
    TRYXRowMeasure measure;
    for (int code = 32; code < 256; ++code) measure.Widths[static_cast<std::size_t>(code)] = 1 + code * shape % 13;
    measure.Widths[kTab] = shape % 5 == 0 ? 0 : 1 + shape % 40;
    for (const char c : std::string_view("\t\n\r !,.;?")) measure.Delimiters.set(static_cast<unsigned char>(c));
    measure.TextWidth = width % 64;
    measure.Wrap = shape % 3 != 0;
    return measure;
}

void CheckRows(const TRYXRowMeasure& measure, std::string_view text) {
    const int end = static_cast<int>(text.size()) + 1;
    int rowEnds = 0;
    for (int position = 1;;) {
        const TRYXRow row = RYXNextRow(measure, text, position, end, TRYXRowRule::Layout);
        Require(row.Start == position && row.Start <= row.Stop && row.Stop <= row.Next && row.Next <= end);
        if (row.End == TRYXRowEnd::Range || measure.TextWidth < 1) break;
        Require(row.Next > position);
        const int previous = RYXPreviousRowStart(measure, text, row.Next, 1);
        Require(previous >= 1 && previous < row.Next);
        ++rowEnds;
        position = row.Next;
    }
    const TRYXRowCount count = RYXCountRows(measure, text);
    Require(count.RowEnds == (measure.TextWidth < 1 || text.empty() ? 0 : rowEnds));

    TRYXMemoParagraphs paragraphs;
    paragraphs.Rebuild(measure, text);
    Require(paragraphs.RowEnds() == count.RowEnds && paragraphs.Overhang() == count.Overhang);
}

void Check(TByteView input) {
    if (input.size() < 2) return;
    const TRYXRowMeasure measure = MeasureFrom(input[0], input[1]);
    TViewStream stream(input.subspan(2));
    std::string text = RYXReadMemoText(stream);
    Require(std::ranges::equal(AsBytes(text), input.subspan(2)));
    TMemoryStream saved;
    RYXWriteMemoText(saved, text);
    Require(saved.Text() == text);

    CheckRows(measure, text);

    // Edits around the middle: a break typed, a character deleted beside it, a pair split.
    TRYXMemoParagraphs paragraphs;
    paragraphs.Rebuild(measure, text);
    const int middle = static_cast<int>(text.size()) / 2 + 1;
    text.insert(static_cast<std::size_t>(middle - 1), "\r");
    paragraphs.Change(measure, text, middle, 0, 1);
    if (text.size() > 1) {
        text.erase(static_cast<std::size_t>(middle), 1);
        paragraphs.Change(measure, text, middle + 1, 1, 0);
    }
    TRYXMemoParagraphs fresh;
    fresh.Rebuild(measure, text);
    Require(paragraphs.Count() == fresh.Count() && paragraphs.RowEnds() == fresh.RowEnds());
    for (int index = 0; index < fresh.Count(); ++index) Require(paragraphs.Start(index) == fresh.Start(index));
}

}  // namespace
}  // namespace ryx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ryx::test::TMemoryLimit limit;
    ryx::Check({data, size});
    return 0;
}
