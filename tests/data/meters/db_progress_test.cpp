/*
 * Binds a progress bar and its filled variant to the people's ages and checks the position each
 * derives from the field. Both positions go into one string such as "36,36", compared after the
 * record moves, the value is edited or the data set goes away. By default the value is taken as a
 * percentage and limited to 0 to 100; with percent mode off it is scaled to the meter's own range.
 * The last test checks painting for another record.
 */
#include <ryx/data/meters/db_progress.h>

#include <ryx/platform/data/field.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Both data-aware meters, bound to the people's ages.
class DBMeters : public TPeopleTest {
protected:
    // Both meters exist before this body runs, through their default initialisers, so their
    // addresses can be taken here.
    DBMeters() {
        for (TRYXFieldLink* link : std::initializer_list<TRYXFieldLink*>{&Bar, &Filled}) {
            link->SetDataSource(&Source());
            link->SetDataField("Age");
        }
        Form().Show();
        Pump();
    }

    /// The positions of both.
    std::string Shown() const { return std::to_string(Bar.Position()) + "," + std::to_string(Filled.Position()); }

    TRYXDBProgress& Bar = Make<TRYXDBProgress>({10, 10, 210, 30});
    TRYXDBProgressFill& Filled = Make<TRYXDBProgressFill>({10, 40, 210, 60});
};

TEST_P(DBMeters, ShowTheirFieldAsAPercentageAndFollowTheRecord) {
    EXPECT_EQ(Shown(), "36,36");
    People().Next();
    EXPECT_EQ(Shown(), "39,39");
    People().Next();
    EXPECT_EQ(Shown(), "77,77");
    People().Next();
    EXPECT_EQ(Shown(), "0,0") << "null";
}

// A value beyond the range gives the nearer end: 150 and 255 stand at 100, and -20 at 0.
TEST_P(DBMeters, ValuesBeyondAPercentageOrNoNumberAtAllGiveTheNearestEndOr0) {
    const struct {
        const char* Field;
        int Value;
        const char* Shown;
    } cases[] = {
        {"Age", 150, "100,100"},
        {"Age", -20, "0,0"},
        {"Age", 100, "100,100"},
        {"Color", 255, "100,100"},
    };
    // One edit stays open for all cases, so the values reach the meters from the edit buffer and
    // are never posted.
    People().Edit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        Bar.SetDataField(c.Field);
        Filled.SetDataField(c.Field);
        Field(c.Field).SetAsInteger(c.Value);
        EXPECT_EQ(Shown(), c.Shown);
    }
    // Cancel drops the values set above, and the stored table at the end shows Ada still at 36.
    People().Cancel();
    Bar.SetDataField("Name");
    Filled.SetDataField("Weight");
    EXPECT_EQ(Shown(), "0,62") << "a name is no number; a weight of 61.5 rounds to the even 62";
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|36\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

// With a maximum of 200, 36 gives 36 * 100 / 200 = 18, and 39 gives 19.5, which rounds to 20.
TEST_P(DBMeters, OutsidePercentModeTheFieldIsPlacedInTheMetersRange) {
    for (TRYXBaseMeter* meter : std::initializer_list<TRYXBaseMeter*>{&Bar, &Filled}) meter->SetMaxValue(200);
    Bar.SetPercentMode(false);
    Filled.SetPercentMode(false);
    EXPECT_EQ(Shown(), "18,18") << "36 of 200";
    People().Next();
    EXPECT_EQ(Shown(), "20,20") << "39 of 200, rounded";
    // The maximum is still 200, but percent mode takes 39 as it is, without a move of the record.
    Bar.SetPercentMode(true);
    Filled.SetPercentMode(true);
    EXPECT_EQ(Shown(), "39,39") << "at once";
}

TEST_P(DBMeters, StandAt0WhileTheDataSetIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Shown(), "0,0");
    People().Open();
    EXPECT_EQ(Shown(), "36,36");
    FreePeople();
    EXPECT_EQ(Shown(), "0,0");
    Form().Repaint();
}

TEST_P(DBMeters, PaintACopyWithTheRecordThatTheFieldsShow) {
    People().Last();
    // Reference pictures of Emmy's 53, taken while her record is current.
    const TSnapshot bar(Bar);
    const TSnapshot filled(Filled);
    People().First();
    for (TControl* meter : std::initializer_list<TControl*>{&Bar, &Filled}) {
        EXPECT_TRUE(meter->ControlStyle().Contains(TControlStyleFlag::csReplicatable));
        meter->SetControlState(TControlStateFlag::csPaintCopy, true);
    }
    {
        // Records count from 1, so 5 is Emmy; the peek must last until both snapshots are taken.
        const TRecordPeek fifth(People(), 5);
        Bar.Repaint();
        Filled.Repaint();
        EXPECT_EQ(TSnapshot(Bar), bar);
        EXPECT_EQ(TSnapshot(Filled), filled);
    }
    // Painting the copy must leave the meters' own position at Ada's 36.
    EXPECT_EQ(Shown(), "36,36");
}

RYX_BOTH_STORES(DBMeters);

}  // namespace
}  // namespace ryx::test
