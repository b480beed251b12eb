/*
 * Checks an image combo box and an image list box that take an integer field as the index of their
 * chosen item. Both are bound to the same field, so a choice made in one shows in the other once
 * it has been written on leaving. An index outside the list, or a null, chooses no item, both in
 * the live boxes and in painted copies.
 */
#include <ryx/data/values/db_image_boxes.h>

#include "data/values/bound_controls.h"

namespace ryx::test {

/// Shows the item that a painted copy takes.
class TImageComboProbe : public TRYXDBImageComboBox {
    RYX_CLASS(TImageComboProbe, TRYXDBImageComboBox)
    static void Describe(TClassBuilder<TImageComboProbe>&) {}

public:
    using TRYXDBImageComboBox::TRYXDBImageComboBox;
    int CopyItem() { return GetFieldValue(); }
};

// The same probe for the list box, so that Copies() can report both boxes side by side.
class TImageListProbe : public TRYXDBImageListBox {
    RYX_CLASS(TImageListProbe, TRYXDBImageListBox)
    static void Describe(TClassBuilder<TImageListProbe>&) {}

public:
    using TRYXDBImageListBox::TRYXDBImageListBox;
    int CopyItem() { return GetFieldValue(); }
};

namespace {

/// Sixty items, "Item 0" to "Item 59", so that the people's ages name items but for Carl's 77 and Dora's null.
void FillItems(TStrings& items) {
    // The item's number equals its index: age 36 chooses "Item 36", while 77 lies past the last
    // index, 59.
    for (int i = 0; i < 60; ++i) items.Add("Item " + std::to_string(i));
}

/// An image combo box and an image list box, both bound to the people's ages.
class DBImageBoxes : public TBoundTest {
protected:
    DBImageBoxes() {
        FillItems(Combo.Items());
        FillItems(List.Items());
        // The casts give both boxes one common pointer type; a braced list of two different
        // pointer types would not compile here.
        for (TRYXFieldLink* box : {static_cast<TRYXFieldLink*>(&Combo), static_cast<TRYXFieldLink*>(&List)}) {
            box->SetDataSource(&Source());
            box->SetDataField("Age");
        }
    }

    // Gives the combo box's index, a space, then the list box's, with -1 for no item: "36 36" for
    // Ada. Copies() uses the same form.
    std::string Shown() { return std::to_string(Combo.ItemIndex()) + " " + std::to_string(List.ItemIndex()); }
    std::string Copies() { return std::to_string(Combo.CopyItem()) + " " + std::to_string(List.CopyItem()); }

    TImageComboProbe& Combo = Make<TImageComboProbe>({10, 10, 160, 31});
    TImageListProbe& List = Make<TImageListProbe>({10, 50, 160, 200});
};

TEST_P(DBImageBoxes, ChooseTheItemThatTheFieldNamesOrNone) {
    struct TCase {
        int Record;
        const char* Shown;
    };
    for (const auto& [record, shown] : {TCase{1, "36 36"}, {2, "39 39"}, {3, "-1 -1"}, {4, "-1 -1"}, {5, "53 53"}}) {
        People().SetRecNo(record);
        EXPECT_EQ(Shown(), shown) << "record " << record;
    }
    // The number is -2 because -1 already stands for no item, so an index taken over unchecked
    // would show as "-2 -2". The next two values test the upper edge: 60 is the first index
    // outside, 59 the last inside.
    Store(1, "Age", -2);
    EXPECT_EQ(Shown(), "-1 -1") << "a negative number";
    Store(1, "Age", 60);
    EXPECT_EQ(Shown(), "-1 -1") << "one past the last item";
    Store(1, "Age", 59);
    EXPECT_EQ(Shown(), "59 59");
    EXPECT_TRUE(Combo.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
}

TEST_P(DBImageBoxes, PaintACopyOfTheItemThatTheFieldNamesOrNone) {
    Store(1, "Age", -2);
    // Blaise's 39 stays the live choice while the others are peeked at, so a copy that took the
    // box's own item would give 39 and fail.
    People().SetRecNo(2);
    Combo.SetControlState(TControlStateFlag::csPaintCopy, true);
    List.SetControlState(TControlStateFlag::csPaintCopy, true);
    struct TCase {
        int Record;
        const char* Copies;
    };
    for (const auto& [record, copies] : {TCase{1, "-1 -1"}, {3, "-1 -1"}, {4, "-1 -1"}, {5, "53 53"}}) {
        const TRecordPeek peek(People(), record);
        EXPECT_EQ(Copies(), copies) << "record " << record;
        // The pictures are not compared; this makes sure that painting works without an item too.
        Combo.Repaint();
        List.Repaint();
    }
    Combo.SetControlState(TControlStateFlag::csPaintCopy, false);
    List.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(Shown(), "39 39");
}

TEST_P(DBImageBoxes, AChoiceInEitherBoxEditsTheRecordAndReachesTheStore) {
    Combo.SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Combo.ItemIndex(), 37) << "kept through going into edit mode";
    // The choice of 37 sits in the combo box alone until leaving writes it to the field, from
    // which the list box then takes it.
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(List.ItemIndex(), 37) << "the record shows in the other box";
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|37\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");

    People().Next();
    // How far the list has scrolled to show item 39 depends on the item height, so the item to
    // click is worked out from the top one at run time.
    const TRect item = List.ItemRect(List.TopIndex() + 1);
    Click(List, TPoint{item.Left + 5, item.Top + 2});
    Pump();
    const int chosen = List.TopIndex() + 1;
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(List.ItemIndex(), chosen);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Combo.ItemIndex(), chosen);
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|37\nBlaise|" + std::to_string(chosen) + "\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBImageBoxes, AReadOnlyFieldOrDataSourceRefusesAChoiceSilently) {
    // Tries both boxes under one obstacle. An accepted key would give 37 in place of 36, and one
    // accepted in the list box alone would still show in the second number.
    const auto choose = [this](const char* what) {
        Combo.SetFocus();
        Key(VK_DOWN);
        List.SetFocus();
        Key(VK_DOWN);
        EXPECT_EQ(Shown(), "36 36") << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    Field("Age").SetReadOnly(true);
    choose("a read-only field");
    Field("Age").SetReadOnly(false);
    Source().SetAutoEdit(false);
    choose("a source that does not edit");
    Source().SetAutoEdit(true);
    Combo.SetReadOnly(true);
    List.SetReadOnly(true);
    choose("read-only boxes");
    // The ages come sorted, with Dora's null first as an empty line.
    EXPECT_EQ(Stored({"Age"}), "\n36\n39\n53\n77\n");
}

TEST_P(DBImageBoxes, LetGoOfADataSetThatIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Shown(), "-1 -1");
    People().Open();
    EXPECT_EQ(Shown(), "36 36");
    FreePeople();
    EXPECT_EQ(Shown(), "-1 -1");
    // A painted copy has no data set to read from either and must fall back to no item.
    EXPECT_EQ(Copies(), "-1 -1");
    List.SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(Leave(), "");
    delete &Source();
    EXPECT_EQ(Combo.DataSource(), nullptr);
    EXPECT_EQ(List.DataSource(), nullptr);
}

RYX_BOTH_STORES(DBImageBoxes);

}  // namespace
}  // namespace ryx::test
