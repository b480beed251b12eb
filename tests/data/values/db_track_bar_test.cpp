/*
 * Checks a track bar whose position follows an integer field, moved by mouse, wheel and keys. A
 * move puts the record into edit mode, and the position reaches the field on leaving or posting;
 * where editing is refused, the thumb must stay where it is. A painted copy reads the peeked
 * record, and its thumb is compared with that of an unbound bar.
 */
#include <ryx/data/values/db_track_bar.h>

#include "data/values/bound_controls.h"

namespace ryx::test {
namespace {

/// A track bar from 0 to 100 bound to the people's ages.
class DBTrackBar : public TBoundTest {
protected:
    DBTrackBar() {
        Bar.SetMaxValue(100);
        Bar.SetDataSource(&Source());
        Bar.SetDataField("Age");
        Pump();
    }

    // Works out the centre anew on each call, because the thumb moves with the position and an
    // older point would miss it.
    TPoint Thumb() const { return Bar.ThumbRect().Center(); }

    TRYXDBTrackBar& Bar = Make<TRYXDBTrackBar>({10, 10, 230, 45});
};

TEST_P(DBTrackBar, ShowsItsFieldWithinTheRangeAndRestsAtTheMinimumWithoutOne) {
    struct TCase {
        int Record;
        int Position;
    };
    for (const auto& [record, position] : {TCase{1, 36}, {2, 39}, {3, 77}, {4, 0}, {5, 53}}) {
        People().SetRecNo(record);
        EXPECT_EQ(Bar.Position(), position) << "record " << record;
    }
    // Values outside the range rest at its nearer end: 150 at 100, and -5 at 0.
    Store(1, "Age", 150);
    EXPECT_EQ(Bar.Position(), 100);
    Store(1, "Age", -5);
    EXPECT_EQ(Bar.Position(), 0);
    // Raising the minimum to 5 tells resting at the start of the range apart from a plain 0.
    Bar.SetMinValue(5);
    Bar.SetDataField("");
    EXPECT_EQ(Bar.Position(), 5);
    EXPECT_TRUE(Bar.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
}

TEST_P(DBTrackBar, MovingTheMouseOverItWithoutAButtonEditsNothing) {
    // Starts on the thumb itself, where a drag would begin if a button were down.
    MoveMouse(Bar, Thumb());
    MoveMouse(Bar, TPoint{150, 20});
    MoveMouse(Bar, TPoint{20, 20});
    Pump();
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Bar.Position(), 36);
}

TEST_P(DBTrackBar, TheWheelEditsTheRecordOrIsIgnored) {
    Bar.SetFocus();
    Pump();
    // Turning the wheel by one negative notch raises the position by one, from 36 to 37.
    TurnWheel(Bar, -WHEEL_DELTA);
    Pump();
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Bar.Position(), 37);
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|37\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");

    Source().SetAutoEdit(false);
    TurnWheel(Bar, -WHEEL_DELTA);
    Pump();
    EXPECT_EQ(Bar.Position(), 37);
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
}

TEST_P(DBTrackBar, DraggingTheThumbOrAKeyEditsTheRecordAndLeavingWritesIt) {
    // Ends two pixels short of the right edge at the thumb's own height, which takes the thumb all
    // the way to the maximum.
    Drag(Bar, Thumb(), TPoint{Bar.Width() - 2, Thumb().Y});
    Pump();
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Bar.Position(), 100);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Age").AsInteger(), 100);
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|100\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");

    People().Next();
    Bar.SetFocus();
    Key(VK_LEFT);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Bar.Position(), 38);
    // The bar still has the focus, so the post must pick up 38 without the help of Leave().
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|100\nBlaise|38\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBTrackBar, AReadOnlyFieldOrDataSourceIgnoresKeysAndMouse) {
    // The key, the drag and the click all push to the right, so any one that got through would
    // leave a position above 36.
    const auto tryAll = [this](const char* what) {
        Bar.SetFocus();
        Key(VK_RIGHT);
        Drag(Bar, Thumb(), TPoint{Bar.Width() - 2, Thumb().Y});
        Click(Bar, TPoint{Bar.Width() - 4, Thumb().Y});
        Pump();
        EXPECT_EQ(Bar.Position(), 36) << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    Field("Age").SetReadOnly(true);
    tryAll("a read-only field");
    Field("Age").SetReadOnly(false);
    Source().SetAutoEdit(false);
    tryAll("a source that does not edit");
    Source().SetAutoEdit(true);
    Bar.SetReadOnly(true);
    tryAll("a read-only bar");
    EXPECT_EQ(Stored({"Age"}), "\n36\n39\n53\n77\n");
}

TEST_P(DBTrackBar, PaintsACopyAtTheFieldOfTheRecordPeekedAt) {
    // A plain bar of the same size shows where the thumb belongs.
    auto& plain = Make<TRYXTrackBar>({10, 60, 230, 95});
    // The same range and size as the bound bar, so equal positions give equal thumb rectangles.
    plain.SetMaxValue(100);
    const auto thumbAt = [&plain](int position) {
        plain.SetPosition(position);
        // Repaints before asking for the thumb, as the test does with the bound bar, so both
        // rectangles are those of the position just set.
        plain.Repaint();
        return plain.ThumbRect();
    };
    Store(1, "Age", 150);
    // The bar itself shows Blaise's 39 while the others are peeked at, so the expected 100, 77 and
    // 0 cannot come from its own position.
    People().SetRecNo(2);
    Bar.SetControlState(TControlStateFlag::csPaintCopy, true);
    struct TCase {
        int Record;
        int Position;
    };
    for (const auto& [record, position] : {TCase{1, 100}, {3, 77}, {4, 0}}) {
        const TRecordPeek peek(People(), record);
        EXPECT_EQ(Bar.GetPosition(), position) << "record " << record;
        Bar.Repaint();
        EXPECT_EQ(Bar.ThumbRect(), thumbAt(position)) << "record " << record;
    }
    Bar.SetMinValue(5);
    {
        const TRecordPeek dora(People(), 4);
        EXPECT_EQ(Bar.GetPosition(), 5) << "a null field, at the start of the range";
    }
    Bar.SetDataField("");
    EXPECT_EQ(Bar.GetPosition(), 5) << "without a field, at the start of the range";
    Bar.Repaint();
    // The bar now runs from 5 to 100 and rests at 5, its left end, which is the same place as 0 on
    // the plain bar.
    EXPECT_EQ(Bar.ThumbRect(), thumbAt(0)) << "where the plain bar from 0 puts 0";
    Bar.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(Bar.GetPosition(), Bar.Position());
}

TEST_P(DBTrackBar, LetsGoOfADataSetThatIsClosedOrFreed) {
    People().Close();
    // Without an open data set the bar goes back to its minimum, and opening again restores Ada's
    // 36.
    EXPECT_EQ(Bar.Position(), 0);
    People().Open();
    EXPECT_EQ(Bar.Position(), 36);
    FreePeople();
    EXPECT_EQ(Bar.Position(), 0);
    // A key press with no data set left must raise no error, either at once or on leaving.
    Bar.SetFocus();
    Key(VK_RIGHT);
    EXPECT_EQ(Leave(), "");
    delete &Source();
    EXPECT_EQ(Bar.DataSource(), nullptr);
}

RYX_BOTH_STORES(DBTrackBar);

}  // namespace
}  // namespace ryx::test
