/*
 * Checks how text is cut into rows and how an index of paragraphs is kept up to date while the
 * text changes. The measures are made up, so each expected position can be worked out by hand.
 * Positions count from 1 and a range ends one past its last character, so a whole text of 9
 * characters runs from 1 to 10. The row tests give literal results for chosen texts; the random
 * test compares the index after each edit with one rebuilt from the same text.
 */
#include <ryx/controls/windowed/memo/memo_paragraphs.h>
#include <ryx/controls/windowed/memo/memo_rows.h>

#include "support/test_bed.h"

#include <random>

namespace ryx::test {
namespace {

using enum TRYXRowRule;
using enum TRYXRowEnd;

/// Every printable character 10 pixels wide, a tab step of 32, and the memo's delimiters.
TRYXRowMeasure Measure(int textWidth, bool wrap = true) {
    TRYXRowMeasure measure;
    // CR and LF get no width here and keep the default, so a line break adds nothing to a row.
    for (int code = 32; code < 256; ++code) measure.Widths[static_cast<std::size_t>(code)] = 10;
    measure.Widths[kTab] = 32;
    for (const char c : std::string_view("\t\n\r !,.;?")) measure.Delimiters.set(static_cast<unsigned char>(c));
    measure.TextWidth = textWidth;
    measure.Wrap = wrap;
    return measure;
}

/// The row starts of a whole text, walked by `rule`.
std::vector<int> RowStarts(const TRYXRowMeasure& measure, std::string_view text, TRYXRowRule rule) {
    std::vector<int> starts{1};
    const int end = static_cast<int>(text.size()) + 1;
    for (int position = 1;;) {
        const TRYXRow row = RYXNextRow(measure, text, position, end, rule);
        // The row that runs into the end of the range adds no start. A text that ends in a break
        // therefore yields a start one past its end: "ab\r" gives 1 and 4.
        if (row.End == Range) return starts;
        position = row.Next;
        starts.push_back(position);
    }
}

using Starts = std::vector<int>;

// In 75 pixels the third b of "aaaa bbbb cccc" would bring the row to 80, so the row goes back to
// the space and the next one starts at 6. "abcdefghij" has no delimiter to go back to, so it is
// cut before the h, at 8. For " abcdefghij" the layout breaks right after the leading space, at 2,
// and then fits seven letters, up to 9; navigation passes over that space and cuts at 8.
TEST(RYXMemoRowsTest, WrapsAfterTheLastDelimiterThatFitsOrCutsAWordTooWide) {
    struct Case {
        std::string_view Text;
        int Width;
        Starts Navigation, Layout;
    } cases[] = {
        // Each row keeps its trailing space.
        {"aaaa bbbb cccc", 75, {1, 6, 11}, {1, 6, 11}},
        {"abcdefghij", 75, {1, 8}, {1, 8}},
        // After ten characters the width is reached by the space itself.
        {"aaaa bbbb cccc", 100, {1, 11}, {1, 11}},
        // A delimiter that begins a row ends it only in the layout.
        {" abcdefghij", 75, {1, 8}, {1, 2, 9}},
        // A last row that reaches the width with its last character wraps only in the layout.
        {"abcdefgh", 80, {1}, {1, 8}},
        {"abcdefg ", 80, {1}, {1, 9}},
        // A character wider than the row still takes a row of its own; the last one, reaching the width, wraps.
        {"abc", 5, {1, 2, 3}, {1, 2, 3, 4}},
        // A lone LF has no width, but a row may break after it; a lone CR breaks the row without eating what follows.
        {"ab\ncd", 30, {1, 4}, {1, 4}},
        {"ab\rcd", 75, {1, 4}, {1, 4}},
        {"ab\r\ncd", 75, {1, 5}, {1, 5}},
        {"ab\r", 75, {1, 4}, {1, 4}},
        {"\r\n\r\n", 75, {1, 3, 5}, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.Text << "\" in " << c.Width);
        EXPECT_EQ(RowStarts(Measure(c.Width), c.Text, Navigation), c.Navigation);
        EXPECT_EQ(RowStarts(Measure(c.Width), c.Text, Layout), c.Layout);
        // The count follows the layout rule, and each row end leads to one further start, hence
        // one less than the number of starts.
        EXPECT_EQ(RYXCountRows(Measure(c.Width), c.Text).RowEnds, std::ssize(c.Layout) - 1);
    }
}

TEST(RYXMemoRowsTest, ARowTellsWhereItsCharactersStopAndHowWideTheyAre) {
    const TRYXRowMeasure measure = Measure(75);
    const TRYXRow wrapped = RYXNextRow(measure, "aaaa bbbb", 1, 10, Layout);
    // The trailing space belongs to the row: five characters make 50 pixels, and Stop is the
    // position after them.
    EXPECT_EQ(wrapped.Stop, 6);
    EXPECT_EQ(wrapped.Width, 50);
    EXPECT_EQ(wrapped.End, Wrap);
    const TRYXRow broken = RYXNextRow(measure, "ab\r\ncd", 1, 7, Layout);
    // At a break Stop is the position of the CR, while Next lies beyond the whole CR LF pair.
    EXPECT_EQ(broken.Stop, 3);
    EXPECT_EQ(broken.Next, 5);
    EXPECT_EQ(broken.End, Break);
    // The range may end inside the text.
    const TRYXRow cut = RYXNextRow(measure, "abcdef", 2, 4, Navigation);
    // The end is exclusive, so the range from 2 to 4 holds only "bc".
    EXPECT_EQ(cut.Next, 4);
    EXPECT_EQ(cut.End, Range);
}

TEST(RYXMemoRowsTest, WithoutWrapALineIsOneRowAndOnlyABrokenLineCountsItsOverhang) {
    const TRYXRowMeasure measure = Measure(50, false);
    // The first line has 15 characters and a break of two, so the next row starts at 18 however
    // far the line runs past 50 pixels.
    EXPECT_EQ(RowStarts(measure, "abcdefgh ijklmn\r\nab", Layout), (Starts{1, 18}));
    const TRYXRowCount broken = RYXCountRows(measure, "abcdefgh\r\nab\r\nabcdefghijkl");
    EXPECT_EQ(broken.RowEnds, 2);
    // The widest line that ends in a break is 80 pixels, 30 more than the text width. The last
    // line would exceed it by 70 but has no break, so it does not count.
    EXPECT_EQ(broken.Overhang, 30);
    EXPECT_EQ(RYXCountRows(measure, "abcdefghijkl").Overhang, 0);
}

TEST(RYXMemoRowsTest, WithoutATextWidthThereAreNoRows) {
    const TRYXRowMeasure measure = Measure(0);
    EXPECT_EQ(RYXCountRows(measure, "ab\r\ncd").RowEnds, 0);
    const TRYXRow row = RYXNextRow(measure, "ab\r\ncd", 1, 7, Navigation);
    // Next stays at the start of the range, so a loop that waits for it to advance would not end
    // without a text width. Stepping back likewise returns the position it was given.
    EXPECT_EQ(row.Next, 1);
    EXPECT_EQ(RYXPreviousRowStart(measure, "ab\r\ncd", 5, 1), 5);
    EXPECT_EQ(RYXCountRows(Measure(75), "").RowEnds, 0);
}

TEST(RYXMemoRowsTest, ATabMovesToTheNextTabStep) {
    const TRYXRowMeasure measure = Measure(75);
    // Advance takes the x reached so far and returns the new one. A tab from exactly 32 goes on to
    // 64, so it is never empty while there is a tab step.
    EXPECT_EQ(measure.Advance(5, kTab), 32);
    EXPECT_EQ(measure.Advance(32, kTab), 64);
    // The a reaches 10, the tab goes on to 32 and the b to 42; the break adds nothing.
    EXPECT_EQ(measure.WidthOf("a\tb\r\n"), 42);
    TRYXRowMeasure unfilled;
    // With no tab step set, a tab leaves x where it is.
    EXPECT_EQ(unfilled.Advance(7, kTab), 7);
}

// From the start of a paragraph the row before is the last row of the paragraph above: 17 leads to
// 11, not to 1. An empty line is a row of its own, so 7 leads to 5, and the first row has nothing
// before it, so 1 stays 1.
TEST(RYXMemoRowsTest, StepsBackToTheRowBefore) {
    const TRYXRowMeasure measure = Measure(75);
    struct Case {
        std::string_view Text;
        int From, Expected;
    } cases[] = {
        {"aaaa bbbb cccc\r\nxy", 17, 11},
        {"aaaa bbbb cccc\r\nxy", 11, 6},
        {"aaaa bbbb cccc\r\nxy", 6, 1},
        {"aaaa bbbb cccc\r\nxy", 1, 1},
        {"ab\rcd", 4, 1},
        {"ab\r\n\r\ncd", 7, 5},
        {"ab\r\n\r\ncd", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.Text << "\" from " << c.From);
        EXPECT_EQ(RYXPreviousRowStart(measure, c.Text, c.From, 1), c.Expected);
    }
    // The last argument is the earliest position to go back to; here it is itself the start of the
    // row sought.
    EXPECT_EQ(RYXPreviousRowStart(measure, "aaaa bbbb cccc", 11, 6), 6);
}

TEST(RYXMemoRowsTest, FindsTheParagraphAroundAPosition) {
    constexpr std::string_view text = "ab\r\ncd\ref\ngh";
    EXPECT_EQ(RYXParagraphStart(text, 2), 1);
    EXPECT_EQ(RYXParagraphStart(text, 5), 5);
    // Position 7 is the lone CR after "cd", which still belongs to the paragraph it ends; the next
    // one starts at 8.
    EXPECT_EQ(RYXParagraphStart(text, 7), 5);
    EXPECT_EQ(RYXParagraphStart(text, 8), 8);
    // A lone LF ends no paragraph.
    EXPECT_EQ(RYXParagraphStart(text, 12), 8);
    // The result is where the break ending just before the position begins, here the CR at 3.
    // Position 4 lies between CR and LF, where no break has ended yet, so the answer is 0.
    EXPECT_EQ(RYXBreakBefore(text, 5), 3);
    EXPECT_EQ(RYXBreakBefore(text, 4), 0);
}

/// The index after each edit must match one built afresh, and the whole text's count.
void ExpectLikeRebuilt(const TRYXMemoParagraphs& kept, const TRYXRowMeasure& measure, std::string_view text) {
    TRYXMemoParagraphs fresh;
    fresh.Rebuild(measure, text);
    // The counts are compared first, because the loop reads both indexes up to the fresh one's
    // count.
    ASSERT_EQ(kept.Count(), fresh.Count());
    for (int index = 0; index < fresh.Count(); ++index) {
        ASSERT_EQ(kept.Start(index), fresh.Start(index)) << "paragraph " << index;
        ASSERT_EQ(kept.FirstRow(index), fresh.FirstRow(index)) << "paragraph " << index;
    }
    const TRYXRowCount count = RYXCountRows(measure, text);
    ASSERT_EQ(kept.RowEnds(), count.RowEnds);
    ASSERT_EQ(kept.Overhang(), count.Overhang);
}

TEST(RYXMemoRowsTest, TheParagraphsFollowEveryEdit) {
    // Lone CR and LF are among the pieces so that an edit can join two of them into one break or
    // split a pair, which changes the paragraphs on both sides of the edit.
    constexpr std::string_view pieces[] = {"a", "bb ", " ", "\r\n", "\r", "\n", "\t", "word ", "longerword"};
    for (const bool wrap : {true, false}) {
        const unsigned seed = std::random_device{}();
        SCOPED_TRACE(testing::Message() << "seed " << seed << (wrap ? ", wrapped" : ", one row a line"));
        std::mt19937 random(seed);
        const TRYXRowMeasure measure = Measure(75, wrap);
        std::string text;
        TRYXMemoParagraphs paragraphs;
        paragraphs.Rebuild(measure, text);
        for (int step = 0; step < 1500; ++step) {
            const int length = static_cast<int>(text.size());
            const int at = std::uniform_int_distribution(1, length + 1)(random);
            // The removal stops at the end of the text: at length + 1 there is nothing left to
            // remove, and the edit can only append.
            const int removed = std::uniform_int_distribution(0, std::min(3, length + 1 - at))(random);
            std::string inserted;
            for (int count = std::uniform_int_distribution(0, 2)(random); count > 0; --count) {
                inserted += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
            }
            SCOPED_TRACE(testing::Message() << "step " << step << ": at " << at << " remove " << removed << " insert \""
                                            << inserted << "\" into \"" << text << '"');
            text.replace(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(removed), inserted);
            // Change is given the text as it is after the edit, together with the lengths removed
            // and inserted, so the replacement has to come first.
            paragraphs.Change(measure, text, at, removed, static_cast<int>(inserted.size()));
            ExpectLikeRebuilt(paragraphs, measure, text);
            // A failed ASSERT leaves only the helper, so the test has to stop here itself or it
            // would go on with an index already known to differ.
            if (testing::Test::HasFatalFailure()) return;
            // The index is rebuilt along with the clearing, since no Change reports it.
            if (text.size() > 400) text.clear(), paragraphs.Rebuild(measure, text);
        }
    }
}

TEST(RYXMemoRowsTest, FindsTheParagraphOfAPositionAndOfARow) {
    const TRYXRowMeasure measure = Measure(75);
    constexpr std::string_view text = "aaaa bbbb cccc\r\nxy\r\n";
    TRYXMemoParagraphs paragraphs;
    paragraphs.Rebuild(measure, text);
    // The break at the end opens a third, empty paragraph at 21, one past the last character.
    ASSERT_EQ(paragraphs.Count(), 3);
    EXPECT_EQ(paragraphs.Start(2), 21);
    EXPECT_EQ(paragraphs.IndexOf(16), 0);
    EXPECT_EQ(paragraphs.IndexOf(17), 1);
    // A position beyond the text falls to the last paragraph, as does a row beyond the last one
    // below.
    EXPECT_EQ(paragraphs.IndexOf(99), 2);
    // Rows count from 1 over the whole text. The first paragraph wraps into rows 1 to 3, so the
    // second begins at row 4.
    EXPECT_EQ(paragraphs.FirstRow(1), 4);
    EXPECT_EQ(paragraphs.FirstRow(2), 5);
    EXPECT_EQ(paragraphs.IndexOfRow(3), 0);
    EXPECT_EQ(paragraphs.IndexOfRow(4), 1);
    EXPECT_EQ(paragraphs.IndexOfRow(50), 2);
    // Two wraps and two breaks end rows; the empty last row has no end of its own.
    EXPECT_EQ(paragraphs.RowEnds(), 4);
}

}  // namespace
}  // namespace ryx::test
