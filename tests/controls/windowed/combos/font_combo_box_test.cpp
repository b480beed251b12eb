/*
 * Checks two combo boxes that work together, one listing fonts and one listing the sizes of a
 * font. The font box fills its list on request and stores the kind of each font as the number of
 * its item, which also decides the mark it draws. The size box offers fixed sizes for a TrueType
 * font and the font's own sizes for a raster font, and corrects a size on choosing or leaving.
 * Linked to a font box, it takes over the font chosen there. The tests rely on the fonts installed
 * and on having no printer.
 */
#include <ryx/controls/windowed/combos/font_size_combo_box.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/printer.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFontCBOption;

// The indices expected below count in this list: 10 stands at index 2 and 14 at index 5.
const std::vector<std::string> kStandardSizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                              "20", "22", "24", "26", "28", "36", "48", "72"};

/// The test prefix has Tahoma as a TrueType font and MS Sans Serif as a raster font.
constexpr const char* kTrueType = "Tahoma";
constexpr const char* kRaster = "MS Sans Serif";

class RYXFontComboBoxTest : public TFormTest {
protected:
    RYXFontComboBoxTest() {
        Fonts.OnChange = [this] { Log.Add("font " + Fonts.Text()); };
        Fonts.CreateFontList();
        Sizes.OnChange = [this] { Log.Add("size " + Sizes.Text()); };
    }

    DWORD TypeOf(const std::string& name) {
        const int index = Fonts.Items().IndexOf(name);
        // A missing font gives all bits set. The raster check below then fails, because it wants
        // one of the two type flags without the other.
        return index < 0 ? ~DWORD{0} : static_cast<DWORD>(Fonts.Items().Objects(index).Number());
    }

    static bool Ascending(const std::vector<std::string>& sizes) {
        for (std::size_t i = 1; i < sizes.size(); ++i) {
            // Compared as numbers, since as text "9" would come after "10". Equal neighbours fail
            // as well, so the check also rules out duplicates.
            if (std::stoi(sizes[i - 1]) >= std::stoi(sizes[i])) return false;
        }
        return true;
    }

    TRYXFontComboBox& Fonts = Make<TRYXFontComboBox>(Bounds(10, 10, 150, 21));
    TRYXFontSizeComboBox& Sizes = Make<TRYXFontSizeComboBox>(Bounds(10, 50, 60, 21));
};

TEST_F(RYXFontComboBoxTest, ListsEachScreenFontOnceWithItsKind) {
    const std::vector<std::string> names = Fonts.Items().Lines();
    EXPECT_TRUE(std::ranges::is_sorted(names, TTextLess()));
    // In a sorted list names that differ only in case stand side by side, so comparing neighbours
    // finds a repeated font.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end(), [](auto& a, auto& b) { return SameText(a, b); }),
              names.end());
    EXPECT_TRUE(TypeOf(kTrueType) & TRUETYPE_FONTTYPE);
    EXPECT_EQ(TypeOf(kRaster) & (TRUETYPE_FONTTYPE | RASTER_FONTTYPE), DWORD{RASTER_FONTTYPE});

    Fonts.SetOptions({foScreenFonts, foTrueTypeOnly});
    EXPECT_EQ(Fonts.Items().IndexOf(kRaster), -1);
    EXPECT_NE(Fonts.Items().IndexOf(kTrueType), -1);
}

TEST_F(RYXFontComboBoxTest, WithoutAPrinterThePrinterFontsAreLeftOut) {
    // The empty list expected below holds only on a system without printers, so the test stops
    // here if there is one.
    ASSERT_TRUE(Printer().Printers().empty());
    Fonts.SetOptions({foPrinterFonts});
    EXPECT_EQ(Fonts.Items().Count(), 0);
    Fonts.SetOptions({foPrinterFonts, foScreenFonts});
    EXPECT_NE(Fonts.Items().IndexOf(kTrueType), -1);
}

TEST_F(RYXFontComboBoxTest, ChoosingAFontIgnoresCaseAndAnUnknownNameChoosesNone) {
    Fonts.SetSelectedFont("TAHOMA");
    // The box answers with the spelling of its list and not with the one it was given.
    EXPECT_EQ(Fonts.SelectedFont(), kTrueType);
    EXPECT_EQ(Log.Take(), "font Tahoma");
    Fonts.SetSelectedFont(kTrueType);
    EXPECT_EQ(Log.Take(), "");
    Fonts.SetSelectedFont("No Such Font");
    EXPECT_EQ(Fonts.SelectedFont(), "");
    EXPECT_EQ(Fonts.ItemIndex(), -1);
    EXPECT_EQ(Log.Take(), "font ");
}

TEST_F(RYXFontComboBoxTest, FastModeTakesTheScreensNamesAndFindsTrueTypeAsItDraws) {
    Fonts.SetFastMode(true);
    const int index = Fonts.Items().IndexOf(kTrueType);
    ASSERT_NE(index, -1);
    // In fast mode the kind isn't known at first, so the item carries no number until it is drawn.
    EXPECT_TRUE(Fonts.Items().Objects(index).Empty());
    // Choosing the item makes the box draw it, and drawing looks up the kind and stores it.
    Fonts.SetItemIndex(index);
    Pump();
    EXPECT_EQ(Fonts.Items().Objects(index).Number(), TRUETYPE_FONTTYPE);
}

TEST_F(RYXFontComboBoxTest, ATrueTypeFontOffersTheStandardSizesAndARasterFontItsOwn) {
    Sizes.SetFontName(kTrueType);
    EXPECT_EQ(Sizes.Items().Lines(), kStandardSizes);

    Sizes.SetFontName(kRaster);
    const std::vector<std::string> own = Sizes.Items().Lines();
    EXPECT_TRUE(Ascending(own)) << testing::PrintToString(own);
    EXPECT_NE(std::ranges::find(own, "8"), own.end()) << "13 pixels high at 96 pixels per inch";
    EXPECT_NE(own, kStandardSizes);
}

TEST_F(RYXFontComboBoxTest, ASizeOutOfRangeGivesTheDefaultOrTheNearestOfARasterFont) {
    Sizes.SetFontName(kTrueType);
    Log.Take();
    // These sizes are out of range and become the default of 10. The change event fires each time,
    // even when the text was 10 already.
    for (const int size : {0, 1000, -3}) {
        Sizes.SetSelected(size);
        EXPECT_EQ(Sizes.Text(), "10");
        EXPECT_EQ(Sizes.ItemIndex(), 2);
    }
    // 13 is within the range but not in the list, so it shows as text without a chosen item.
    Sizes.SetSelected(13);
    EXPECT_EQ(Sizes.Text(), "13");
    EXPECT_EQ(Sizes.ItemIndex(), -1);
    EXPECT_EQ(Log.Take(), "size 10, size 10, size 10, size 13");

    Sizes.SetFontName(kRaster);
    Sizes.SetUseNearestSize(true);
    const std::vector<std::string> own = Sizes.Items().Lines();
    Sizes.SetSelected(9);
    EXPECT_NE(std::ranges::find(own, Sizes.Text()), own.end()) << Sizes.Text();
    // A size that the font has stays as it is. Sizes below the smallest or above the largest go to
    // that end of the list.
    EXPECT_EQ(Sizes.CheckValue(std::stoi(own.front())), std::stoi(own.front()));
    EXPECT_EQ(Sizes.CheckValue(1), std::stoi(own.front()));
    EXPECT_EQ(Sizes.CheckValue(999), std::stoi(own.back()));
}

TEST_F(RYXFontComboBoxTest, AFontThatNeitherTheScreenNorAPrinterHasRaisesThePrintersError) {
    // A font the screen lacks is looked for on the printer, and without one that lookup raises the
    // error.
    EXPECT_THROW(Sizes.SetFontName("No Such Font"), EPrinter);
    EXPECT_EQ(Sizes.Items().Count(), 0);
    Log.Take();
    Sizes.SetSelected(12);
    EXPECT_EQ(Sizes.ItemIndex(), -1);
    // The nearest size is sought in a list that is empty here, so there is nothing to take and no
    // item may be chosen.
    Sizes.SetUseNearestSize(true);
    Sizes.SetSelected(12);
    EXPECT_EQ(Sizes.ItemIndex(), -1);
}

TEST_F(RYXFontComboBoxTest, WithoutAFontNameTheSizeIsEmptyAndNoKeyIsTaken) {
    Sizes.SetSelected(12);
    EXPECT_EQ(Sizes.Text(), "");
    Sizes.SetFocus();
    // No font name has been set, so even digits are refused.
    TypeText("12");
    EXPECT_EQ(Sizes.Text(), "");
}

TEST_F(RYXFontComboBoxTest, OnlyDigitsAndSignsCanBeTypedAndNothingWithoutTheEditor) {
    Sizes.SetFontName(kTrueType);
    Sizes.SetFocus();
    TypeText("1a+x-2");
    // The letters a and x are dropped. Signs pass at any place, so the text need not be a number
    // while it is typed.
    EXPECT_EQ(Sizes.Text(), "1+-2");

    Sizes.SetEditorEnabled(false);
    EXPECT_EQ(Sizes.Style(), TComboBoxStyle::csDropDownList);
    Sizes.SetItemIndex(0);
    Sizes.SetFocus();
    TypeText("2");
    // Windows would choose the first item that begins with the typed character, here 20 at index
    // 8.
    EXPECT_EQ(Sizes.Text(), "8") << "a letter would have chosen an item";
}

TEST_F(RYXFontComboBoxTest, LeavingTurnsATypedSizeIntoAValidOne) {
    auto& other = Make<TEdit>(Bounds(10, 100, 50, 21));
    Sizes.SetFontName(kTrueType);
    Sizes.SetFocus();
    TypeText("2000");
    other.SetFocus();
    // 2000 is corrected on leaving and not while typing, so unfinished input isn't disturbed.
    EXPECT_EQ(Sizes.Text(), "10");
    Sizes.SetFocus();
    // Selects the old 10, so that the typed 14 replaces it and isn't joined to it.
    Sizes.SelectAll();
    TypeText("14");
    other.SetFocus();
    EXPECT_EQ(Sizes.Text(), "14");
    EXPECT_EQ(Sizes.ItemIndex(), 5);
}

TEST_F(RYXFontComboBoxTest, LeavingWithASignAloneReportsThatItIsNoNumber) {
    auto& other = Make<TEdit>(Bounds(10, 100, 50, 21));
    Sizes.SetFontName(kTrueType);
    Sizes.SetFocus();
    TypeText("-");
    // The error arises while the focus moves and is caught as a reported message. The typed sign
    // stays in the box.
    EXPECT_NE(ReportedErrors([&] { other.SetFocus(); }), "");
    EXPECT_EQ(Sizes.Text(), "-");
}

TEST_F(RYXFontComboBoxTest, ALinkedFontBoxGivesTheFontAndKeepsTheSize) {
    Sizes.SetFontCombo(&Fonts);
    Fonts.SetSelectedFont(kTrueType);
    EXPECT_EQ(Sizes.FontName(), kTrueType);
    Sizes.SetSelected(11);
    Log.Take();

    Fonts.SetSelectedFont(kRaster);
    EXPECT_EQ(Sizes.FontName(), kRaster);
    EXPECT_EQ(Sizes.Text(), "11") << "kept, though the font may not list it";
    // This is -1 if the raster font has no size 11; the text is kept in both cases.
    EXPECT_EQ(Sizes.ItemIndex(), Sizes.Items().IndexOf("11"));
    // The size box follows before the font box fires its own event, so a handler of the font box
    // already sees the new font name there.
    EXPECT_EQ(Log.Take(), "size 11, font MS Sans Serif");

    // The size box must drop its pointer to the deleted box. Fonts may not be used after this
    // line.
    delete &Fonts;
    EXPECT_EQ(Sizes.FontCombo(), nullptr);
}

TEST_F(RYXFontComboBoxTest, ATrueTypeFontGetsItsMarkAndARasterFontNone) {
    const TColor mark{0x800000};  // the navy T of the TrueType mark
    Fonts.SetSelectedFont(kTrueType);
    Pump();
    const TSnapshot trueType(Fonts);
    // Looks only at the left end of the box, where the mark stands in front of the name.
    EXPECT_GT(trueType.Part(Bounds(3, 3, 18, Fonts.Height() - 6)).Count(mark), 4);
    EXPECT_EQ(trueType.Count(TColor{0xFF00FF}), 0) << "the ground of the marks is transparent";

    Fonts.SetSelectedFont(kRaster);
    Pump();
    EXPECT_EQ(TSnapshot(Fonts).Count(mark), 0);

    // The kind of the font is still known, but without the display option no mark is drawn.
    Fonts.SetOptions({foScreenFonts});
    Fonts.SetSelectedFont(kTrueType);
    Pump();
    EXPECT_EQ(TSnapshot(Fonts).Count(mark), 0) << "without foDisplaySymbol";
}

/// The visible top-level window of the thread that shows `text`, if there is one.
HWND ShownWindowWithText(const std::string& text) {
    // The callback is a plain function pointer and can't capture, so the text sought and the
    // window found travel through its parameter.
    struct TSearch {
        std::string Text;
        HWND Found = nullptr;
    } search{text};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) {
            auto& wanted = *FromParam<TSearch*>(param);
            // Holds 63 characters and the closing zero. A longer caption is cut and wouldn't
            // match.
            char caption[64] = {};
            GetWindowTextA(window, caption, sizeof caption);
            if (IsWindowVisible(window) && wanted.Text == caption) wanted.Found = window;
            // Goes on to the next window, so of several matches the last one counts.
            return TRUE;
        },
        ToParam(&search));
    return search.Found;
}

TEST_F(RYXFontComboBoxTest, TheExampleShowsBesideTheOpenListAndGoesWithIt) {
    Fonts.SetShowExample(true);
    Fonts.SetExampleText("Sample");
    Fonts.SetSelectedFont(kTrueType);
    Fonts.SetFocus();
    Fonts.SetDroppedDown(true);
    Pump();
    HWND example = ShownWindowWithText("Sample");
    ASSERT_TRUE(example);
    RECT place{};
    GetWindowRect(example, &place);
    // The example begins at the right edge of the box, level with its top: point (150, 0) of a box
    // 150 pixels wide.
    EXPECT_EQ(TPoint(place.left, place.top), Fonts.ClientToScreen(TPoint(Fonts.Width(), 0)));

    Fonts.SetDroppedDown(false);
    Pump();
    EXPECT_FALSE(ShownWindowWithText("Sample"));
}

TEST_F(RYXFontComboBoxTest, InTheDesignerNeitherListIsFilled) {
    auto& designed = Make<TRYXFontComboBox>();
    // Set before the list is asked for. The same calls fill both lists at run time, as the fixture
    // and the tests above show.
    designed.SetDesigning(true);
    designed.CreateFontList();
    EXPECT_EQ(designed.Items().Count(), 0);
    auto& sizes = Make<TRYXFontSizeComboBox>();
    sizes.SetDesigning(true);
    sizes.SetFontName(kTrueType);
    EXPECT_EQ(sizes.Items().Count(), 0);
}

}  // namespace
}  // namespace ryx::test
