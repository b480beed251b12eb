/*
 * Checks a combo box that lists colours by name or as hexadecimal text. The options decide which
 * groups of colours are listed, and changing them or the custom colours rebuilds the items.
 * Choosing a colour selects its item, or adds one if the options allow it, and the change events
 * are collected in Log. The later tests read painted pixels, run the colour dialog with a prepared
 * answer and send the custom colours through an INI file.
 */
#include <ryx/controls/windowed/combos/color_combo_box.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/platform/system/ini_file.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXColorCBOption;
using enum TRYXColorCBStyle;

const std::vector<std::string> kStandardNames{"clBlack", "clMaroon",  "clGreen",  "clOlive", "clNavy", "clPurple",
                                              "clTeal",  "clGray",    "clSilver", "clRed",   "clLime", "clYellow",
                                              "clBlue",  "clFuchsia", "clAqua",   "clWhite"};

class RYXColorComboBoxTest : public TFormTest {
protected:
    // A box made in code starts with an empty list. Of two different option sets in a row at least
    // one is a change, which builds the list whatever options the box starts with.
    RYXColorComboBoxTest() {
        Combo.OnChange = [this] { Log.Add("change " + Combo.Text()); };
        Combo.SetOptions({coDefaultColors});
        Combo.SetOptions({coDefaultColors, coAllowAnyColor});
    }

    TRYXColorComboBox& Combo = Make<TRYXColorComboBox>(Bounds(10, 10, 150, 21));
};

TEST_F(RYXColorComboBoxTest, ListsTheStandardColoursAndOnRequestTheSystemOnesButNeverNone) {
    EXPECT_EQ(Combo.Items().Lines(), kStandardNames);
    EXPECT_EQ(Combo.Style(), TComboBoxStyle::csOwnerDrawVariable);

    Combo.SetOptions({coDefaultColors, coSystemColors});
    const std::vector<std::string> all = Combo.Items().Lines();
    ASSERT_GT(all.size(), 16U);
    // The sixteen standard colours keep their places in front, so the first system colour has
    // index 16.
    EXPECT_TRUE(std::equal(kStandardNames.begin(), kStandardNames.end(), all.begin()));
    EXPECT_EQ(all[16], "clScrollBar");
    EXPECT_EQ(std::ranges::count(all, "clNone"), 0);

    Combo.SetOptions({coSystemColors});
    EXPECT_EQ(Combo.Items().Get(0), "clScrollBar");
}

TEST_F(RYXColorComboBoxTest, ACodeMadeBoxStaysEmptyUntilItsListIsBuilt) {
    auto& fresh = Make<TRYXColorComboBox>();
    EXPECT_EQ(fresh.Items().Count(), 0);
}

TEST_F(RYXColorComboBoxTest, CustomColoursKeepTheEmptyMarkAndSixHexadecimalDigits) {
    TStringList given{"ColorA=FFFFFFFF", "ColorB=00FF",   "ColorC=1234567", "ColorD=xyz",
                      "ColorE=ffffff",   "ColorF=12 456", "Other=123"};
    // The key must be one of the colour keys and the value hexadecimal: "xyz", "12 456" and the
    // key Other are dropped. Seven digits are cut to six, while a shorter value stays as it is.
    Combo.SetCustomColors(given);
    EXPECT_EQ(Combo.CustomColors().Lines(),
              (std::vector<std::string>{"ColorA=FFFFFFFF", "ColorB=00FF", "ColorC=123456", "ColorE=ffffff"}));

    Combo.SetOptions({coCustomColors});
    // Four entries give three items, because the empty mark FFFFFFFF is not listed. "00FF" is
    // filled up with zeros on the left, and the letters keep their case.
    EXPECT_EQ(Combo.Items().Lines(), (std::vector<std::string>{"$000000FF", "$00123456", "$00ffffff"}));
    // The lowest byte of a colour is red, so 0000FF is red and FF0000, added below, is blue.
    EXPECT_EQ(Combo.GetColor(0), clRed);
    EXPECT_EQ(Combo.GetColor(2), clWhite);

    // A change of the list itself rebuilds the items.
    Combo.CustomColors().SetValues("ColorP", "FF0000");
    EXPECT_EQ(Combo.Items().Count(), 4);
    EXPECT_EQ(Combo.GetColor(3), clBlue);
}

TEST_F(RYXColorComboBoxTest, ChoosingAColourAddsItOnlyWhenAllowedAndNeverNone) {
    Combo.SetSelectedColor(clRed);
    EXPECT_EQ(Combo.Text(), "clRed");
    EXPECT_EQ(Combo.SelectedColor(), clRed);
    EXPECT_EQ(Log.Take(), "change clRed");

    Combo.SetSelectedColor(clRed);
    EXPECT_EQ(Log.Take(), "") << "the colour that shows already";

    // clNone clears the choice without adding an item, and this counts as a change with an empty
    // text.
    Combo.SetSelectedColor(clNone);
    EXPECT_EQ(Combo.Text(), "");
    EXPECT_EQ(Combo.SelectedColor(), TRYXColorComboBox::kNoColor);
    EXPECT_EQ(Combo.Items().Count(), 16);
    EXPECT_EQ(Log.Take(), "change ");

    Combo.SetSelectedColor(TColor{0x123456});
    EXPECT_EQ(Combo.Text(), "$00123456");
    EXPECT_EQ(Combo.Items().Count(), 17);
    EXPECT_EQ(Log.Take(), "change $00123456");

    // Without coAllowAnyColor the rebuild can't bring back $00123456, so the choice is lost.
    Combo.SetOptions({coDefaultColors});
    EXPECT_EQ(Combo.Items().Count(), 16) << "a rebuild forgets the added colour";
    Combo.SetSelectedColor(TColor{0x654321});
    EXPECT_EQ(Combo.Text(), "");
    EXPECT_EQ(Combo.Items().Count(), 16);
    // One change comes from the rebuild that lost its colour, the other from the colour that was
    // refused.
    EXPECT_EQ(Log.Take(), "change , change ");
}

TEST_F(RYXColorComboBoxTest, TheSwatchStyleIsLowAndTheOthersFollowTheFont) {
    Combo.SetDisplayStyle(csColor);
    Pump();
    EXPECT_EQ(Combo.Height(), 25);
    Combo.Font().SetSize(20);
    Combo.SetDisplayStyle(csText);
    Pump();
    // Measured from the font, as the height of a font depends on the system.
    EXPECT_EQ(Combo.Height(), RYXGetFontHeight(Combo.Font()) + 2 + 9);
    Combo.Font().SetSize(8);
    Pump();
    EXPECT_EQ(Combo.Height(), RYXGetFontHeight(Combo.Font()) + 2 + 9) << "a new font";
}

TEST_F(RYXColorComboBoxTest, AnItemShowsItsSwatchAndItsNameWithoutThePrefix) {
    Combo.SetSelectedColor(clRed);
    Pump();
    const TSnapshot shot(Combo);
    // This point lies within the swatch. The same point is read again below in the text style,
    // where no swatch is drawn.
    EXPECT_EQ(shot.At(10, Combo.Height() / 2), clRed);
    Combo.SetDisplayStyle(csText);
    Pump();
    EXPECT_NE(TSnapshot(Combo).At(10, Combo.Height() / 2), clRed);
}

/// Shows the colour of its field while it paints a copy of itself.
class TFieldColorComboBox : public TRYXColorComboBox {
public:
    using TRYXColorComboBox::TRYXColorComboBox;

protected:
    // Differs from the red chosen below, so the painted colour tells which of the two was used.
    TColor GetColorValue() override { return clBlue; }
};

TEST_F(RYXColorComboBoxTest, APaintedCopyShowsTheColourOfItsField) {
    auto& copy = Make<TFieldColorComboBox>(Bounds(10, 60, 150, 21));
    copy.SetOptions({coDefaultColors});
    copy.SetSelectedColor(clRed);
    // The flag makes the box paint as a copy, which takes its colour from GetColorValue and not
    // from the chosen item.
    copy.SetControlState(TControlStateFlag::csPaintCopy, true);
    copy.Invalidate();
    Pump();
    const TSnapshot shown(copy);
    EXPECT_EQ(shown.Count(clRed), 0);
    EXPECT_EQ(shown.At(10, copy.Height() / 2), clBlue);
    copy.SetControlState(TControlStateFlag::csPaintCopy, false);
}

TEST_F(RYXColorComboBoxTest, ARightClickOpensTheDialogOnlyWithTheOptionAndAtRunTime) {
    Combo.OnBeforeDialogShow = Log.Handler("before");
    Combo.OnAfterDialogShow = Log.Handler("after");
    // The options of the fixture lack coAllowDialog, so neither event fires.
    RightClick(Combo);
    Pump();
    EXPECT_EQ(Log.Take(), "");

    Combo.SetOptions({coDefaultColors, coAllowDialog});
    {
        // Answers the dialog while the block lasts. The closing event comes after a cancelled
        // dialog too.
        const TModalAnswer answer(IDCANCEL);
        RightClick(Combo);
    }
    EXPECT_EQ(Log.Take(), "before, after");
}

TEST_F(RYXColorComboBoxTest, AConfirmedDialogGivesItsCustomColoursAndItsColour) {
    Combo.SetOptions({coDefaultColors, coCustomColors, coAllowAnyColor});
    Combo.SetSelectedColor(clRed);
    EXPECT_EQ(Log.Take(), "change clRed");
    TColor offered = clBlack;
    // Runs before the dialog shows and makes the changes a user would make in it. What the dialog
    // offers is kept first, as the handler then replaces it.
    Combo.OnBeforeDialogShow = [&](TObject*, TColorDialog& dialog) {
        offered = dialog.Color();
        dialog.CustomColors().SetValues("ColorB", "654321");
        dialog.SetColor(TColor{0x123456});
    };
    {
        const TModalAnswer answer(IDOK);
        EXPECT_TRUE(Combo.Execute());
    }
    EXPECT_EQ(offered, clRed);
    EXPECT_EQ(Combo.Text(), "$00123456");
    EXPECT_EQ(Combo.CustomColors().Values("ColorB"), "654321");
    EXPECT_NE(Combo.Items().IndexOf("$00654321"), -1);
    // The new custom colours rebuild the list, which chooses the old colour again first.
    EXPECT_EQ(Log.Take(), "change clRed, change $00123456");

    // The handler above is still set and changes the dialog again, but a cancelled dialog passes
    // nothing on.
    const TModalAnswer cancel(IDCANCEL);
    EXPECT_FALSE(Combo.Execute());
    EXPECT_EQ(Combo.Text(), "$00123456");
}

TEST_F(RYXColorComboBoxTest, CustomColoursGoToSettingsAndComeBack) {
    // Declared before the settings and therefore destroyed after them, so the folder outlasts the
    // object that uses its file.
    const TTempFolder folder;
    TIniFile settings(folder.Path("colors.ini"));
    Combo.CustomColors().SetLines({"ColorA=0000FF", "ColorB=FFFFFFFF"});
    Combo.SaveCustomColors(&settings, "Colors");
    // Emptied in between, so the values checked below can come only from the file.
    Combo.CustomColors().Clear();
    Combo.LoadCustomColors(&settings, "Colors");
    EXPECT_EQ(Combo.CustomColors().Values("ColorA"), "0000FF");
    EXPECT_EQ(Combo.CustomColors().Values("ColorB"), "FFFFFFFF");
}

}  // namespace
}  // namespace ryx::test
