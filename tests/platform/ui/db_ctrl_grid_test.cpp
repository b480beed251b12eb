/*
 * Drives a grid that shows the records of a data set as rows: the current record gets the live
 * panel, and the others get painted copies of its controls. The label writes down each text that
 * it paints and marks the copies, so one string tells which records were shown. Copies come first
 * in it, from the top down, and the live control comes last. The grid is 90 high with rows of 30,
 * so three records fit. Changes to the data set reach the grid through messages, so `Pump` comes
 * before its position is checked.
 */
#include <ryx/platform/ui/db_ctrl_grid.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/graphic_control.h>

#include "platform/data/people.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// A label that shows one field, and says what it painted.
class TFieldLabel : public TGraphicControl {
    RYX_CLASS(TFieldLabel, TGraphicControl)
    static void Describe(TClassBuilder<TFieldLabel>&);

public:
    explicit TFieldLabel(const TInit& init) : TGraphicControl(init) {
        // The style declares that the label can be painted again for other records.
        SetControlStyle(TControlStyleFlag::csReplicatable, true);
        link.SetControl(this);
        link.OnDataChange = [this](TObject*) { Invalidate(); };
    }

    TFieldDataLink link;
    std::string painted;
    bool FailCopies = false;

protected:
    void Paint() override {
        const bool copy = ControlState().Contains(TControlStateFlag::csPaintCopy);
        // Only copies fail, so a test can tell whether the live label still paints after them.
        if (copy && FailCopies) throw EDatabaseError("cannot show it");
        const std::string text = link.Field() ? link.Field()->DisplayText() : "-";
        Canvas().TextOut(0, 0, text);
        painted += (painted.empty() ? "" : ", ") + text + (copy ? " (copy)" : "");
    }

    void Dispatch(TMessage& message) override {
        if (message.Msg == CM_GETDATALINK) {
            // The grid asks for the link with this message and can then bind it to its own data
            // source. The answer is complete, so the message goes no further.
            message.Result = reinterpret_cast<LRESULT>(&link);
            return;
        }
        TGraphicControl::Dispatch(message);
    }

    void BeforeDestruction() override {
        // The callback goes first, because detaching the link from its source can report a change
        // of data, and that must not invalidate a control being destroyed.
        link.OnDataChange = {};
        link.SetDataSource(nullptr);
        TGraphicControl::BeforeDestruction();
    }
};

void TFieldLabel::Describe(TClassBuilder<TFieldLabel>&) {}

class DBCtrlGrid : public TFormTest {
protected:
    DBCtrlGrid() {
        TMemoryStream text(kPeople);
        people->LoadFromStream(text);
        source->SetDataSet(people.get());
        grid.SetBounds(10, 10, 200, 90);
        label.SetParent(&grid.Panel());
        label.SetBounds(4, 4, 100, 20);
        // Only the field is named here. The data source comes from the grid when it gets its own.
        label.link.SetFieldName("Name");
        grid.SetDataSource(source.get());
        Pump();
        label.painted.clear();
    }

    /// What one paint of the whole grid shows.
    std::string Painted() {
        // Earlier changes are painted first and then forgotten, so that the result holds exactly
        // one paint.
        Pump();
        label.painted.clear();
        grid.Invalidate();
        // The panel is invalidated as well as the grid, since the live label sits on it and the
        // copies are painted by the grid around it.
        grid.Panel().Invalidate();
        Pump();
        return std::exchange(label.painted, "");
    }

    std::unique_ptr<TMemoryDataSet> people = Create<TMemoryDataSet>();
    std::unique_ptr<TDataSource> source = Create<TDataSource>();
    TDBCtrlGrid& grid = Make<TDBCtrlGrid>();
    TFieldLabel& label = Make<TFieldLabel>();
};

TEST_F(DBCtrlGrid, PaintsACopyOfItsControlsForEachOtherRecord) {
    EXPECT_EQ(label.link.DataSource(), source.get()) << "the grid binds its controls to its source";
    EXPECT_EQ(grid.Panel().ClassName(), "TDBCtrlPanel");
    EXPECT_EQ(label.Parent()->ClassName(), "TDBCtrlPanel");
    EXPECT_EQ(grid.PanelHeight(), 30);
    EXPECT_EQ(Painted(), "Blaise (copy), Carl (copy), Ada");
    EXPECT_EQ(people->RecNo(), 1) << "painting the copies does not move the data set";

    // Rows 1 to 3 were in view, so the window moves just far enough to take in record 4. It starts
    // at 2, and the panel goes to the third row, at 60.
    people->SetRecNo(4);
    Pump();
    EXPECT_EQ(grid.TopRecNo(), 2);
    EXPECT_EQ(grid.Panel().Top(), 60);
    EXPECT_EQ(Painted(), "Blaise (copy), Carl (copy), Dora");
}

TEST_F(DBCtrlGrid, AClickOnACopyMakesItsRecordTheCurrentOne) {
    // A height of 75 lies in the third row, from 60 to 90, and with record 1 on top that row holds
    // record 3.
    Click(grid, TPoint{150, 75});
    Pump();
    EXPECT_EQ(people->RecNo(), 3);
    EXPECT_EQ(grid.Panel().Top(), 60);
    EXPECT_EQ(label.link.Field()->AsString(), "Carl");
}

TEST_F(DBCtrlGrid, ShowsNothingButThePanelWithoutAnOpenDataSet) {
    people->Close();
    // With no field to show, the live label paints its dash, and there are no records to copy.
    EXPECT_EQ(Painted(), "-");
    people->Open();
    people->Last();
    Pump();
    EXPECT_EQ(grid.TopRecNo(), 3);
    EXPECT_EQ(Painted(), "Carl (copy), Dora (copy), Emmy");
}

TEST_F(DBCtrlGrid, KeepsARecordBeingInsertedInViewAndTheOthersAroundIt) {
    people->Last();
    people->Append();
    Pump();
    EXPECT_EQ(grid.Panel().Top(), 60) << "the new record takes the last row";
    // The new record has no name yet, so the string ends right after the separator.
    EXPECT_EQ(Painted(), "Dora (copy), Emmy (copy), ");
    people->Cancel();

    // From the last rows back to the second record: the window moves up to it, and the new record goes in its row.
    people->SetRecNo(2);
    people->Insert();
    Pump();
    EXPECT_EQ(grid.TopRecNo(), 2);
    EXPECT_EQ(grid.Panel().Top(), 0);
    EXPECT_EQ(Painted(), "Blaise (copy), Carl (copy), ");
}

TEST_F(DBCtrlGrid, AClickWhileInsertingPostsAndGoesToTheRecordClicked) {
    people->SetRecNo(2);
    people->Insert();
    people->FieldByName("Name").SetAsString("Bea");
    Pump();
    ASSERT_EQ(Painted(), "Ada (copy), Blaise (copy), Bea");
    // The rows hold Ada, the new Bea and Blaise, so this click falls on Blaise. Bea is posted
    // first, which brings the count to six, and Blaise is still the record that becomes current.
    Click(grid, TPoint{150, 75});
    Pump();
    EXPECT_EQ(people->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(people->FieldByName("Name").AsString(), "Blaise");
    EXPECT_EQ(people->RecordCount(), 6);

    // Below the last whole row nothing is shown, and a click there does nothing.
    grid.SetBounds(10, 10, 200, 100);
    Pump();
    const int recNo = people->RecNo();
    Click(grid, TPoint{150, 95});
    Pump();
    EXPECT_EQ(people->RecNo(), recNo);
}

TEST_F(DBCtrlGrid, ACopyThatCannotBePaintedLeavesTheOthersAndTheLiveControl) {
    label.FailCopies = true;
    const std::string errors = ReportedErrors([this] { EXPECT_EQ(Painted(), "Ada"); });
    // Each of the two copies fails and is reported on its own; the first error does not stop the
    // second copy or the live label.
    EXPECT_EQ(errors, "cannot show it, cannot show it");
    // The flag must be cleared after a failed copy too, or the label would take its later paints
    // for copies.
    EXPECT_FALSE(label.ControlState().Contains(TControlStateFlag::csPaintCopy));
}

}  // namespace
}  // namespace ryx::test
