/*
 * Checks a colour combo box bound to an integer field that holds colour numbers. Choosing an item
 * puts the record into edit mode, and leaving the box writes the number to the field. A small
 * subclass lets the tests ask for the colour of a painted copy, which follows the record being
 * peeked at while the box's own selection stays put.
 */
#include <ryx/data/values/db_color_combo_box.h>

#include <ryx/platform/ui/control_messages.h>

#include "data/values/bound_controls.h"

namespace ryx::test {

/// Shows the colour that a painted copy takes.
class TColorProbe : public TRYXDBColorComboBox {
    RYX_CLASS(TColorProbe, TRYXDBColorComboBox)
    static void Describe(TClassBuilder<TColorProbe>&) {}

public:
    using TRYXDBColorComboBox::TRYXDBColorComboBox;
    // Asks for the value used for painting a copy, which can differ from SelectedColor().
    TColor CopyColor() { return GetColorValue(); }
};

namespace {

// The lowest byte is red, the next green and the third blue: 255 is full red, 32768 is 128 * 256
// and so half green, and 16711680 is 255 * 65536, full blue.
constexpr TColor kRed{255};
constexpr TColor kGreen{32768};
constexpr TColor kBlue{16711680};
constexpr TColor kNoColor = TRYXCustomColorComboBox::kNoColor;

/// A colour combo box of the standard colours, bound to the people's colours: Ada red, Blaise green, Carl and Dora
/// none, Emmy blue.
class DBColorComboBox : public TBoundTest {
protected:
    DBColorComboBox() {
        Combo.SetOptions({TRYXColorCBOption::coDefaultColors});
        Combo.SetDataSource(&Source());
        Combo.SetDataField("Color");
    }

    /// The item after red, which the Down key chooses.
    TColor AfterRed() { return Combo.GetColor(Combo.Items().IndexOf("clRed") + 1); }

    TColorProbe& Combo = Make<TColorProbe>({10, 10, 160, 31});
};

TEST_P(DBColorComboBox, ShowsItsFieldAndNoColourForANullField) {
    EXPECT_EQ(Combo.SelectedColor(), kRed);
    People().Next();
    EXPECT_EQ(Combo.SelectedColor(), kGreen);
    People().Next();
    EXPECT_EQ(Combo.SelectedColor(), kNoColor);
    EXPECT_EQ(Combo.ItemIndex(), -1);
    // A null field has two marks: the box itself reports kNoColor with no item chosen, while the
    // painted copy takes clNone.
    EXPECT_EQ(Combo.CopyColor(), clNone);
    People().Last();
    EXPECT_EQ(Combo.SelectedColor(), kBlue);
    EXPECT_TRUE(Combo.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
}

TEST_P(DBColorComboBox, ChoosingAColourEditsTheRecordAndLeavingWritesIt) {
    Combo.SetFocus();
    Key(VK_DOWN);
    // Without a real colour after red, the comparisons with AfterRed() below would prove nothing.
    ASSERT_NE(AfterRed(), kNoColor);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Combo.SelectedColor(), AfterRed()) << "kept through going into edit mode";
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Color").AsInteger(), static_cast<int>(AfterRed()));
    People().Post();
    EXPECT_EQ(Stored({"Name", "Color"}),
              "Ada|" + std::to_string(static_cast<int>(AfterRed())) + "\nBlaise|32768\nCarl|\nDora|\nEmmy|16711680\n");
}

TEST_P(DBColorComboBox, AReadOnlyFieldOrDataSourceRefusesTheChoiceAndShowsTheStoredColour) {
    // Run once for each obstacle, with the other two lifted. The Down key would choose the item
    // after red, so both the colour and the item index must still stand at red afterwards.
    const auto choose = [this](const char* what) {
        Combo.SetFocus();
        Key(VK_DOWN);
        EXPECT_EQ(Combo.SelectedColor(), kRed) << what;
        EXPECT_EQ(Combo.Items().Get(Combo.ItemIndex()), "clRed") << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    Field("Color").SetReadOnly(true);
    choose("a read-only field");
    Field("Color").SetReadOnly(false);
    Source().SetAutoEdit(false);
    choose("a source that does not edit");
    Source().SetAutoEdit(true);
    Combo.SetReadOnly(true);
    choose("a read-only box");
    // The rows come sorted as text and not in record order: the two nulls first, then 16711680
    // before 255 before 32768.
    EXPECT_EQ(Stored({"Color"}), "\n\n16711680\n255\n32768\n");
}

TEST_P(DBColorComboBox, PaintsACopyInTheColourOfTheRecordPeekedAt) {
    Combo.SetDisplayStyle(TRYXColorCBStyle::csColor);
    Pump();
    // Ada's red is on show, so any blue pixel counted later can come only from the peeked record.
    EXPECT_EQ(TSnapshot(Combo).Count(kBlue), 0);
    Combo.SetControlState(TControlStateFlag::csPaintCopy, true);
    {
        // The peek at Emmy lasts until the end of this block, so the copy has to be asked for and
        // painted inside it.
        const TRecordPeek emmy(People(), 5);
        EXPECT_EQ(Combo.CopyColor(), kBlue);
        Combo.Repaint();
        EXPECT_GT(TSnapshot(Combo).Count(kBlue), 0);
    }
    Combo.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(Combo.SelectedColor(), kRed);
}

TEST_P(DBColorComboBox, LetsGoOfADataSetThatIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Combo.SelectedColor(), kNoColor);
    // The box keeps its field name through the close, so opening again is enough to bring back
    // Ada's red.
    People().Open();
    EXPECT_EQ(Combo.SelectedColor(), kRed);
    FreePeople();
    EXPECT_EQ(Combo.SelectedColor(), kNoColor);
    // A key press with the data set gone must raise no error, either at once or on leaving.
    Combo.SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(Leave(), "");
    delete &Source();
    EXPECT_EQ(Combo.DataSource(), nullptr);
}

RYX_BOTH_STORES(DBColorComboBox);

}  // namespace
}  // namespace ryx::test
