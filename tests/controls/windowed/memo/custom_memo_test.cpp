/*
 * Checks a memo that wraps its text into rows: counting and locating rows, editing by lines, files
 * and streams, and the space taken by scroll bars, margin and ruled rows. Tests put in a text with
 * Show and call Pump where a changed setting has to take effect before they look at pixels or
 * bounds. Lines are the pieces between line feeds, counted from 0; rows are what wrapping makes of
 * the text. Character positions count from 1. RowCount is the index of the last row, one less than
 * the number of rows.
 */
#include <ryx/controls/windowed/memo/custom_memo.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/file_stream.h>

#include "memo_fixture.h"
#include "support/temp_folder.h"

#include <random>

namespace ryx::test {
namespace {

using enum memo::TRYXScrollBarKind;
using Rows = std::vector<int>;

using RYXMemoTest = TMemoTest;

/// Four rows of ten characters: two wrapped after their spaces, two ended by their line breaks; "xy" does not fit.
constexpr std::string_view kWrapped = "aaaa bbbb cccc dddd eeee\r\nffff\r\nxy";

TEST_F(RYXMemoTest, ANewMemoWrapsAndHasNoBarsNorMargin) {
    auto& memo = Make<TRYXMemo>(Bounds(0, 0, 10, 10));
    auto fresh = Create<TRYXMemo>();
    EXPECT_EQ(fresh->Width(), 185);
    EXPECT_EQ(fresh->Height(), 89);
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_EQ(memo.ScrollBars(), skNone);
    EXPECT_EQ(memo.HorizontalBar(), nullptr);
    EXPECT_EQ(memo.VerticalBar(), nullptr);
    EXPECT_EQ(memo.Margin().Width(), 0);
    EXPECT_EQ(memo.TabChars(), 8);
    EXPECT_EQ(memo.TopRow(), 1);
    EXPECT_EQ(memo.RowCount(), 0);
    for (const char c : std::string_view("\t\n\r !,.;?")) EXPECT_TRUE(memo.Delimiters()[static_cast<unsigned char>(c)]);
    EXPECT_FALSE(memo.Delimiters()['a']);
}

TEST(RYXMemoClassTest, PublishesTheMemosOwnPropertiesInTheirOrderAndNoMaxLength) {
    std::vector<std::string_view> published;
    for (const TPropertyInfo& property : TRYXMemo::Class().Properties()) published.push_back(property.Name);
    EXPECT_EQ(std::ranges::count(published, "MaxLength"), 0);
    EXPECT_EQ(TRYXCustomMemo::Class().FindProperty("Font"), nullptr) << "the custom class only declares";
    // What the memo adds to the base edit's published properties, in the memo's order, its events last.
    const std::vector<std::string_view> added = {"Align",
                                                 "Alignment",
                                                 "Font",
                                                 "Font3D",
                                                 "HideSelection",
                                                 "Lined",
                                                 "Lines",
                                                 "LineStyle",
                                                 "Margin",
                                                 "ParentFont",
                                                 "ReadOnly",
                                                 "ScrollBars",
                                                 "TabChars",
                                                 "Text",
                                                 "WantReturns",
                                                 "WantTabs",
                                                 "WordWrap",
                                                 "HorizScrollBar",
                                                 "VertScrollBar",
                                                 "OnCurrentRowChanged",
                                                 "OnMarginRowPaint",
                                                 "OnRowCountChanged"};
    // Everything from Align to the end is compared, so a property added, dropped or moved in that
    // stretch fails here.
    const auto first = std::ranges::find(published, "Align");
    ASSERT_NE(first, published.end());
    EXPECT_EQ(std::vector<std::string_view>(first, published.end()), added);
}

TEST_F(RYXMemoTest, TheViewHoldsTheRowsThatFitAndTheEndOfTheTextShowsTwoBeyond) {
    Show(std::string(kWrapped));
    // The first four rows hold 10, 10, 6 and 6 characters, breaks included, so the starts are 1,
    // 11, 21, 27 and 33, the last being "xy". Five rows give a RowCount of 4.
    EXPECT_EQ(ViewRows(), (Rows{1, 11, 21, 27, 33}));
    EXPECT_EQ(Memo.VisibleRows(), 5);
    EXPECT_EQ(Memo.RowCount(), 4);

    Show("ab\r\ncd");
    // The text is 6 characters long, so its end is position 7. The view marks what follows the
    // last row with 9, two beyond, and then 11.
    EXPECT_EQ(ViewRows(), (Rows{1, 5, 9, 11}));
    EXPECT_EQ(Memo.RowCount(), 1);

    // An empty text has one row, before which the caret stands.
    Show("");
    EXPECT_EQ(ViewRows(), (Rows{1, 3}));
    EXPECT_EQ(Memo.RowCount(), 0);
    // The -1 shows that the call fills row. Position 5 lies past the empty text and still falls in
    // row 0, which starts at 1.
    int row = -1;
    EXPECT_EQ(Memo.CalcCharRowStart(5, row), 1);
    EXPECT_EQ(row, 0);
}

TEST_F(RYXMemoTest, ALoneCRBreaksTheRowWithoutHidingWhatFollows) {
    Show("ab\rcd\r");
    // A lone CR takes one position, so the second row starts at 4, not at 5 as after CR and LF.
    // The closing CR opens an empty third row, hence a count of 2.
    EXPECT_EQ(ViewRows(), (Rows{1, 4, 9, 11}));
    EXPECT_EQ(Memo.RowCount(), 2);
    // A lone LF is no break: "ab\ncd" is one row.
    Show("ab\ncd");
    EXPECT_EQ(ViewRows(), (Rows{1, 8, 10}));
}

TEST_F(RYXMemoTest, CentredAndRightAlignedTextWrapsEvenWithoutWordWrap) {
    Memo.SetWordWrap(false);
    Show("aaaa bbbb cccc\r\nx");
    // Unwrapped, two lines are two rows. The first has 14 characters where ten fit, so there is
    // something to scroll to.
    EXPECT_EQ(Memo.RowCount(), 1);
    EXPECT_EQ(Memo.HorzRange(), 14 * kCharWidth - 80) << "the line longer than the text";
    Memo.SetAlignment(TAlignment::taCenter);
    Pump();
    // The first line now breaks after "bbbb ", giving three rows, and nothing is left to scroll
    // sideways.
    EXPECT_EQ(Memo.RowCount(), 2);
    EXPECT_EQ(Memo.HorzRange(), 0);
    Memo.SetAlignment(TAlignment::taRightJustify);
    Pump();
    EXPECT_EQ(ViewRows(), (Rows{1, 11, 17, 20, 22}));
}

TEST_F(RYXMemoTest, TheRowCountFollowsEveryEditWithoutAPaint) {
    Show(std::string(kWrapped));
    const unsigned seed = ReplayableSeed();
    SCOPED_TRACE(testing::Message() << "seed " << seed << " (RYX_SEED)");
    std::mt19937 random(seed);
    // Covers CR and LF together and alone, wrapping at blanks and tabs, and a word of 14
    // characters, which a row of ten cannot hold.
    constexpr std::string_view pieces[] = {"a", "word ", "\r\n", "\r", "\n", " ", "\t", "longerthanarow"};
    for (int step = 0; step < 300; ++step) {
        const int length = Memo.GetLength();
        const int at = std::uniform_int_distribution(1, length + 1)(random);
        // About one step in three cuts, which may split a CR from its LF and so change the number
        // of rows.
        if (std::uniform_int_distribution(0, 2)(random) == 0 && length > 0) {
            Memo.Cut(at, std::uniform_int_distribution(1, 3)(random));
        } else {
            Memo.Insert(at, pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)]);
        }
        // The count kept up through the edits is held against one made afresh from the whole text.
        // The test stops at the first difference, because later steps would only carry it along.
        ASSERT_EQ(Memo.RowCount(), Memo.CountRows(Memo.Text())) << "step " << step << ": \"" << Memo.Text() << '"';
    }
}

TEST_F(RYXMemoTest, FindsLinesBetweenLineFeeds) {
    Show("a\r\nbc\nd\r\n");
    struct Case {
        int Line, Start, Length;
    } cases[] = {{0, 1, 1}, {1, 4, 2}, {2, 7, 1}, {3, 10, 0}, {4, 10, 0}, {-1, 10, 0}};
    for (const Case& c : cases) {
        int start = 0;
        int length = 0;
        Memo.GetLineParas(c.Line, start, length);
        EXPECT_EQ(start, c.Start) << "line " << c.Line;
        EXPECT_EQ(length, c.Length) << "line " << c.Line;
    }
    EXPECT_EQ(Memo.GetLine(1), "bc");
    EXPECT_EQ(Memo.GetLine(2), "d");
}

TEST_F(RYXMemoTest, TheLineOperationsKeepEachLineWhole) {
    // Deleting the last line also takes the break before it, so no empty line stays behind.
    // MoveLine's second index is the place the line has afterwards: moving 0 to 2 in "a, b, c"
    // gives "b, c, a". ExchangeLines takes its two indexes in either order.
    struct Case {
        std::string_view Name, Text;
        std::function<void(TRYXCustomMemo&)> Operation;
        std::string_view Expected;
    } cases[] = {
        {"insert first", "a\r\nb", [](auto& m) { m.InsertAtLine(0, "new"); }, "new\r\na\r\nb"},
        {"insert second", "a\r\nb", [](auto& m) { m.InsertAtLine(1, "new"); }, "a\r\nnew\r\nb"},
        {"insert after last", "a\r\nb", [](auto& m) { m.InsertAtLine(2, "new"); }, "a\r\nb\r\nnew"},
        {"delete first", "a\r\nb\r\nc", [](auto& m) { m.DeleteLine(0); }, "b\r\nc"},
        {"delete middle", "a\r\nb\r\nc", [](auto& m) { m.DeleteLine(1); }, "a\r\nc"},
        {"delete last", "a\r\nb\r\nc", [](auto& m) { m.DeleteLine(2); }, "a\r\nb"},
        {"delete the empty last", "a\r\n", [](auto& m) { m.DeleteLine(1); }, "a"},
        {"delete the empty last after a lone LF", "a\n", [](auto& m) { m.DeleteLine(1); }, "a"},
        {"delete beyond the last", "a\r\n", [](auto& m) { m.DeleteLine(2); }, "a\r\n"},
        {"fill an empty line", "a\r\n\r\nc", [](auto& m) { m.SetLine(1, "b"); }, "a\r\nb\r\nc"},
        {"replace a line", "a\r\nbbb\r\nc", [](auto& m) { m.SetLine(1, "x"); }, "a\r\nx\r\nc"},
        {"move down", "a\r\nb\r\nc", [](auto& m) { m.MoveLine(0, 1); }, "b\r\na\r\nc"},
        {"move to the end", "a\r\nb\r\nc", [](auto& m) { m.MoveLine(0, 2); }, "b\r\nc\r\na"},
        {"move the last", "a\r\nb\r\nc", [](auto& m) { m.MoveLine(2, 0); }, "c\r\na\r\nb"},
        {"exchange", "l0\r\nl1\r\nl2\r\nl3", [](auto& m) { m.ExchangeLines(3, 1); }, "l0\r\nl3\r\nl2\r\nl1"},
        {"exchange back", "l0\r\nl1\r\nl2\r\nl3", [](auto& m) { m.ExchangeLines(1, 3); }, "l0\r\nl3\r\nl2\r\nl1"},
        {"add", "a", [](auto& m) { m.AddLine("b"); }, "a\r\nb"},
    };
    for (const bool overwrite : {false, true}) {
        // Only typing overwrites: a line operation inserts in either mode.
        SetOverwrite(overwrite);
        for (const Case& c : cases) {
            Show(std::string(c.Text));
            c.Operation(Memo);
            EXPECT_EQ(Memo.Text(), c.Expected) << c.Name << (overwrite ? ", overwriting" : "");
        }
    }
}

TEST_F(RYXMemoTest, ALineOperationCanBeUndone) {
    Show("a\r\nb");
    // The line and its break count as one step for undo: a single Undo takes back both.
    Memo.InsertAtLine(1, "new");
    EXPECT_TRUE(Memo.Modified());
    Memo.Undo();
    EXPECT_EQ(Memo.Text(), "a\r\nb");
}

TEST_F(RYXMemoTest, TheFileHoldsTheTextsBytesAsTheyStand) {
    // The length is passed because the text holds a zero byte, where a plain C string would end;
    // 19 takes in the literal's closing zero as well. The lone CR, the lone LF and the bytes above
    // 127 must come through without conversion.
    const std::string text("one\rtwo\nthree\r\n\0\xE9\xFF", 19);
    Show(text);
    TTempFolder folder;
    const std::string path = folder.Path("memo.txt");
    Memo.SaveToFile(path);
    EXPECT_EQ(ReadFileBytes(path), TBytes(text.begin(), text.end()));

    Show("other");
    Memo.LoadFromFile(path);
    EXPECT_EQ(Memo.Text(), text);
    EXPECT_EQ(Memo.CursorPos(), 1);
    EXPECT_EQ(Memo.TopRow(), 1);

    EXPECT_THROW(Memo.LoadFromFile(folder.Path("missing.txt")), EFOpenError);
    EXPECT_EQ(Memo.Text(), text) << "a file that cannot be opened changes nothing";

    // A stream is read from its position on.
    TMemoryStream stream("headerbody\r\n");
    // "header" is 6 bytes, so reading starts at "body".
    stream.SetPosition(6);
    Memo.Lines().LoadFromStream(stream);
    EXPECT_EQ(Memo.Text(), "body\r\n");
    TMemoryStream saved;
    Memo.Lines().SaveToStream(saved);
    EXPECT_EQ(saved.Text(), "body\r\n");
}

TEST_F(RYXMemoTest, TheLinesObjectEditsTheMemo) {
    Show("a\r\nb");
    TRYXMemoStrings& lines = Memo.Lines();
    EXPECT_EQ(lines.GetText(), "a\r\nb");
    EXPECT_EQ(lines.GetRows(), 1);
    // Step by step the lines are "x, b", then "first, x, b", and then the outer two change places.
    lines.SetLine(0, "x");
    lines.Insert(0, "first");
    lines.Exchange(0, 2);
    EXPECT_EQ(Memo.Text(), "b\r\nx\r\nfirst");
    lines.Delete(1);
    EXPECT_EQ(Memo.Text(), "b\r\nfirst");
    lines.Clear();
    EXPECT_EQ(Memo.Text(), "");
}

TEST_F(RYXMemoTest, TabCharsOutsideItsRangeIsIgnored) {
    const int step = Memo.CharWidths()['\t'];
    EXPECT_GT(step, 0);
    // 0 and 129 lie just outside what is accepted; 128 is the highest value taken.
    for (const int count : {0, 129}) {
        Memo.SetTabChars(count);
        Pump();
        EXPECT_EQ(Memo.TabChars(), 8);
        EXPECT_EQ(Memo.CharWidths()['\t'], step);
    }
    Memo.SetTabChars(128);
    EXPECT_EQ(Memo.TabChars(), 128);
}

TEST_F(RYXMemoTest, AutoBarsShowTheVerticalOneOnlyWhileTheRowsDoNotFit) {
    Memo.SetScrollBars(skAuto);
    Pump();
    TRYXScrollBar* horizontal = Memo.HorizontalBar();
    ASSERT_TRUE(horizontal && Memo.VerticalBar());
    EXPECT_FALSE(horizontal->Visible()) << "a wrapped memo does not scroll sideways";
    EXPECT_FALSE(horizontal->Enabled());
    EXPECT_FALSE(Memo.VerticalBar()->Visible());
    // Four rows fit: the bar shows from the fifth line on.
    for (const auto& [text, shows] :
         {std::pair{"1\r\n2\r\n3\r\n4", false}, std::pair{"1\r\n2\r\n3\r\n4\r\n", true},
          std::pair{"1\r\n2\r\n3\r\n4\r\n5", true}, std::pair{"1\r\n2\r\n3\r\n4\r\n5\r\n6", true}}) {
        // The second text ends in a break, which opens a fifth, empty row and so needs the bar.
        Show(text);
        EXPECT_EQ(Memo.VerticalBar()->Visible(), shows) << testing::PrintToString(std::string(text));
    }
    Show("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    EXPECT_TRUE(Memo.VerticalBar()->Visible());
    EXPECT_EQ(Memo.VerticalBar()->Max(), 4) << "eight rows, four in view: the top row goes from 1 to 5";

    // Room for the rows hides the bar, without a change of the text; less room shows it again.
    const int height = Memo.Height();
    Memo.SetHeight(height + 4 * kRowHeight);
    Pump();
    EXPECT_FALSE(Memo.VerticalBar()->Visible());
    Memo.SetHeight(height);
    Pump();
    EXPECT_TRUE(Memo.VerticalBar()->Visible());
    EXPECT_EQ(Memo.VerticalBar()->Max(), 4);

    // A bar that the automatic rule hid shows once the setting asks for it.
    Show("1");
    ASSERT_FALSE(Memo.VerticalBar()->Visible());
    Memo.SetScrollBars(skVertical);
    Pump();
    EXPECT_TRUE(Memo.VerticalBar()->Visible());

    Memo.SetScrollBars(skBoth);
    // Going from both bars to the vertical one leaves the memo without a horizontal bar, so the
    // pointer taken at the start must not be used any more.
    Memo.SetScrollBars(skVertical);
    Pump();
    EXPECT_EQ(Memo.HorizontalBar(), nullptr);
    const int edge = Memo.BevelExt();
    EXPECT_EQ(Memo.VerticalBar()->Height(), Memo.ClientHeight() - 2 * edge) << "down to the bevel";
    EXPECT_EQ(Memo.VerticalBar()->Width(), 16);
    EXPECT_EQ(Memo.VerticalBar()->Left(), Memo.ClientWidth() - 16 - edge);
    // From the right come the bevel, 16 pixels of bar and one pixel of space, then the text.
    EXPECT_EQ(Memo.TextRect().Right, Memo.ClientWidth() - 16 - edge - 1) << "the text makes room for it";
    Memo.SetScrollBars(skNone);
    EXPECT_EQ(Memo.VerticalBar(), nullptr);
}

TEST_F(RYXMemoTest, ALeftMarginMovesTheTextAndShowsItsEdge) {
    const int left = Memo.TextRect().Left;
    Memo.Margin().SetWidth(20);
    Pump();
    EXPECT_EQ(Memo.TextRect().Left, left + 20);
    const int y = Memo.TextRect().Top + 10;
    // The margin's strip reaches 2 pixels beyond the paint rectangle; its edge is its last two columns.
    EXPECT_EQ(PixelAt(left + 20 - 4, y), clWhite);
    EXPECT_EQ(PixelAt(left + 20 - 3, y), TColor(0x808080));
    EXPECT_EQ(PixelAt(left + 20 - 5, y), Memo.Color()) << "the strip shows the memo's background";

    Memo.Margin().SetAlignment(TRYXMarginAlignment::maRight);
    Pump();
    EXPECT_EQ(Memo.TextRect().Left, left);
    EXPECT_EQ(Memo.TextRect().Width(), kColumns * kCharWidth - 20);
}

TEST_F(RYXMemoTest, TheMarginIsPaintedRowByRow) {
    Memo.Margin().SetWidth(20);
    std::vector<std::pair<int, int>> painted;
    Memo.OnMarginRowPaint = [&](TObject*, TCanvas&, const TRect&, int first, int length) {
        painted.emplace_back(first, length);
    };
    Show(std::string(kWrapped));
    // Now 7 characters a row: "aaaa ", "bbbb ", "cccc ", "dddd ".
    ASSERT_GE(painted.size(), 4U);
    // Rows may have been painted before this, so only the last four calls are compared: one pass
    // over the rows that fit, each with its first position and its length.
    const std::vector<std::pair<int, int>> last(painted.end() - 4, painted.end());
    EXPECT_EQ(last, (std::vector<std::pair<int, int>>{{1, 5}, {6, 5}, {11, 5}, {16, 5}}));
}

TEST_F(RYXMemoTest, RuledRowsAreSpacedByThePen) {
    Memo.LineStyle().SetWidth(2);
    Memo.SetLined(true);
    Show(std::string(kWrapped));
    EXPECT_EQ(Memo.RowHeight("x"), kRowHeight + 2);
    // A row is kRowHeight + 2 high, and the pen's 2 pixels are its lowest. Taking off 1 gives the
    // row's last pixel, another 1 the upper pixel of the line.
    const int rule = Memo.TextRect().Top + kRowHeight + 2 - 1 - 1;
    EXPECT_EQ(PixelAt(Memo.TextRect().Left + 1, rule), clBlack);
    EXPECT_EQ(PixelAt(Memo.TextRect().Left + 1, rule - 3), Memo.Color());
}

}  // namespace
}  // namespace ryx::test

namespace ryx::test {
namespace {

TEST_F(RYXMemoTest, TheBarsPartsStayInsideThem) {
    // Without wrapping the automatic setting shows the horizontal bar too, even for lines of one
    // character, so both bars can be checked.
    Memo.SetWordWrap(false);
    Memo.SetScrollBars(memo::TRYXScrollBarKind::skAuto);
    Show("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    for (TRYXScrollBar* bar : {Memo.HorizontalBar(), Memo.VerticalBar()}) {
        ASSERT_TRUE(bar && bar->Visible());
        for (const TControl* part : bar->Controls()) {
            // A part that sticks out is cut by the intersection and then no longer equals its own
            // bounds.
            EXPECT_EQ(part->BoundsRect().Intersection(bar->ClientRect()), part->BoundsRect())
                << part->ClassType().Name() << " of the " << (bar == Memo.VerticalBar() ? "vertical" : "horizontal")
                << " bar, " << bar->Width() << " x " << bar->Height();
        }
    }
}

}  // namespace
}  // namespace ryx::test
