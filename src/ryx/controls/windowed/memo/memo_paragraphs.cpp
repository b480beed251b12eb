/*
 * Keeps the start, wraps and overhang of each paragraph, so that rows and positions are found by
 * binary search rather than by walking the text. `Rebuild` lays out everything; `Change` normally
 * lays out only the paragraphs around an edit, splices them in and shifts the later starts. The
 * row total is adjusted at once, while first row numbers and a lost maximum overhang are worked
 * out when a getter next asks.
 */
#include <ryx/controls/windowed/memo/memo_paragraphs.h>

#include <ryx/platform/runtime/text_positions.h>

#include <algorithm>

namespace ryx {

namespace {

// `Overhang` stays -1 without a break or a text width, so such a paragraph cannot raise the
// maximum, which starts at 0.
struct TLaidOut {
    int Wraps = 0;
    bool Broken = false;
    int Overhang = -1;
    /// Where the next paragraph begins; 0 after the last.
    int Next = 0;
};

TLaidOut LayOutParagraph(const TRYXRowMeasure& measure, std::string_view text, int start) {
    TLaidOut laidOut;
    const int end = static_cast<int>(text.size()) + 1;
    if (measure.TextWidth < 1) {
        // No rows to count; the paragraphs are still told apart, so that an edit finds its own.
        for (int position = start; position < end; ++position) {
            if (CharAt(text, position) == kCR) {
                laidOut.Broken = true;
                laidOut.Next = position + (CharAt(text, position + 1) == kLF ? 2 : 1);
                return laidOut;
            }
        }
        return laidOut;
    }
    for (int position = start;;) {
        const TRYXRow row = RYXNextRow(measure, text, position, end, TRYXRowRule::Layout);
        if (row.End == TRYXRowEnd::Range) return laidOut;
        if (row.End == TRYXRowEnd::Break) {
            laidOut.Broken = true;
            // Taken from the row that ends in the break: 130 wide in a width of 100 gives 30, a
            // shorter row a negative number.
            laidOut.Overhang = row.Width - measure.TextWidth;
            laidOut.Next = row.Next;
            return laidOut;
        }
        ++laidOut.Wraps;
        position = row.Next;
    }
}

}  // namespace

// Leaves one paragraph more than there are breaks, so even an empty text has one, beginning at 1.
void TRYXMemoParagraphs::Rebuild(const TRYXRowMeasure& measure, std::string_view text) {
    starts_.clear();
    paragraphs_.clear();
    measured_ = measure.TextWidth >= 1;
    rowEnds_ = 0;
    overhang_ = 0;
    for (int start = 1;;) {
        const TLaidOut laidOut = LayOutParagraph(measure, text, start);
        starts_.push_back(start);
        paragraphs_.push_back({laidOut.Wraps, laidOut.Broken, laidOut.Overhang});
        rowEnds_ += laidOut.Wraps + (laidOut.Broken ? 1 : 0);
        overhang_ = std::max(overhang_, laidOut.Overhang);
        if (laidOut.Next == 0) break;
        start = laidOut.Next;
    }
    overhangStale_ = false;
    firstRowsStale_ = true;
}

// `text` already holds the change, while `at` and `removed` refer to the old text. A new width
// that is still positive is not noticed here; it needs `Rebuild`.
void TRYXMemoParagraphs::Change(const TRYXRowMeasure& measure, std::string_view text, int at, int removed,
                                int inserted) {
    if (starts_.empty() || measured_ != (measure.TextWidth >= 1)) {
        Rebuild(measure, text);
        return;
    }
    const int delta = inserted - removed;
    const int oldLength = static_cast<int>(text.size()) - delta;
    at = std::clamp(at, 1, oldLength + 1);
    // A change just after a lone CR may give it its LF, so the paragraph before the change is laid out again too.
    const int first = IndexOf(std::max(1, at - 1));
    const int last = IndexOf(std::min(at + removed, oldLength + 1));
    const int count = Count();

    std::vector<int> starts;
    std::vector<TParagraph> paragraphs;
    // The first old paragraph to keep. With starts 1, 4, 7 and one character inserted at 5, only
    // the paragraph at 4 is laid out: the next begins at 8, which is 7 + 1, so the loop stops
    // there.
    int resume = last + 1;
    for (int start = starts_[static_cast<std::size_t>(first)];;) {
        const TLaidOut laidOut = LayOutParagraph(measure, text, start);
        starts.push_back(start);
        paragraphs.push_back({laidOut.Wraps, laidOut.Broken, laidOut.Overhang});
        if (laidOut.Next == 0) {
            resume = count;
            break;
        }
        start = laidOut.Next;
        // The paragraphs after the change begin where they began, shifted by the change; one that a removed line
        // break joined to the change is laid out with it.
        while (resume < count && starts_[static_cast<std::size_t>(resume)] + delta < start) ++resume;
        if (resume < count && starts_[static_cast<std::size_t>(resume)] + delta == start) break;
    }

    // The old entries leave the totals before the splice below overwrites them.
    for (int index = first; index < resume; ++index) {
        const TParagraph& old = paragraphs_[static_cast<std::size_t>(index)];
        rowEnds_ -= old.Wraps + (old.Broken ? 1 : 0);
        // The widest line may be gone, and the next widest is unknown without a walk, which
        // `Overhang` does later.
        if (old.Overhang > 0 && old.Overhang >= overhang_) overhangStale_ = true;
    }
    for (const TParagraph& paragraph : paragraphs) {
        rowEnds_ += paragraph.Wraps + (paragraph.Broken ? 1 : 0);
        overhang_ = std::max(overhang_, paragraph.Overhang);
    }

    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(resume);
    starts_.erase(starts_.begin() + from, starts_.begin() + to);
    starts_.insert(starts_.begin() + from, starts.begin(), starts.end());
    paragraphs_.erase(paragraphs_.begin() + from, paragraphs_.begin() + to);
    paragraphs_.insert(paragraphs_.begin() + from, paragraphs.begin(), paragraphs.end());
    for (auto index = static_cast<std::size_t>(first) + starts.size(); index < starts_.size(); ++index) {
        starts_[index] += delta;
    }
    firstRowsStale_ = true;
}

// `rowEnds_` counts breaks even without a width, hence the test.
int TRYXMemoParagraphs::RowEnds() const {
    return measured_ ? rowEnds_ : 0;
}

int TRYXMemoParagraphs::Overhang() const {
    if (!measured_) return 0;
    if (overhangStale_) {
        overhang_ = 0;
        for (const TParagraph& paragraph : paragraphs_) overhang_ = std::max(overhang_, paragraph.Overhang);
        overhangStale_ = false;
    }
    return std::max(overhang_, 0);
}

// With starts 1, 4, 7, position 5 gives index 1; a position past the end gives the last paragraph.
int TRYXMemoParagraphs::IndexOf(int position) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max(0, static_cast<int>(after - starts_.begin()) - 1);
}

// A paragraph takes its wraps and one row more: wraps of 2, 0, 1 give first rows 1, 4, 5.
void TRYXMemoParagraphs::UpdateFirstRows() const {
    if (!firstRowsStale_) return;
    firstRows_.resize(starts_.size());
    int row = 1;
    for (std::size_t index = 0; index < starts_.size(); ++index) {
        firstRows_[index] = row;
        row += measured_ ? paragraphs_[index].Wraps + 1 : 1;
    }
    firstRowsStale_ = false;
}

// Needs at least one paragraph, since the clamp has no valid range on an empty list.
int TRYXMemoParagraphs::FirstRow(int index) const {
    UpdateFirstRows();
    return firstRows_[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
}

// With first rows 1, 4, 5, row 3 gives index 0; a row beyond the text gives the last paragraph.
int TRYXMemoParagraphs::IndexOfRow(int row) const {
    UpdateFirstRows();
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end(), row);
    return std::max(0, static_cast<int>(after - firstRows_.begin()) - 1);
}

}  // namespace ryx
