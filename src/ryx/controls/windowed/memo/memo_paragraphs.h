#pragma once

#include <ryx/controls/windowed/memo/memo_rows.h>

#include <string_view>
#include <vector>

namespace ryx {

/// The paragraphs of a memo's text with the rows that each takes, kept up to date edit by edit, so that neither
/// typing nor painting walks the whole text: an edit lays out again only the paragraphs that it touched, and a row
/// number is found by adding up paragraphs instead of walking rows. A paragraph is the text up to and with a line
/// break; a text always has at least one, the last, which has no line break (and is empty after a final break).
class RYX_API TRYXMemoParagraphs {
public:
    /// Lays out the whole text anew.
    void Rebuild(const TRYXRowMeasure& measure, std::string_view text);

    /// After `removed` characters at `at` were replaced by `inserted` ones; `text` is the text after the change.
    void Change(const TRYXRowMeasure& measure, std::string_view text, int at, int removed, int inserted);

    /// The row ends of the text, as `RYXCountRows` counts them.
    int RowEnds() const;
    /// How far the widest line that ends with a break reaches beyond the text width; 0 when none does.
    int Overhang() const;

    int Count() const { return static_cast<int>(starts_.size()); }
    /// The index of the paragraph that holds `position` (a position after the text belongs to the last).
    int IndexOf(int position) const;
    int Start(int index) const { return starts_[static_cast<std::size_t>(index)]; }
    /// The number of the first row of paragraph `index`, counted from 1.
    int FirstRow(int index) const;
    /// The index of the paragraph that holds row `row` (counted from 1); rows beyond the text give the last.
    int IndexOfRow(int row) const;

private:
    struct TParagraph {
        int Wraps = 0;
        bool Broken = false;
        /// Of a paragraph that ends with a break; below 0 when it fits.
        int Overhang = -1;
    };

    void UpdateFirstRows() const;

    std::vector<int> starts_;
    std::vector<TParagraph> paragraphs_;
    bool measured_ = false;
    int rowEnds_ = 0;
    mutable int overhang_ = 0;
    mutable bool overhangStale_ = false;
    mutable std::vector<int> firstRows_;
    mutable bool firstRowsStale_ = true;
};

}  // namespace ryx
