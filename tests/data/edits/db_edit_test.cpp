/*
 * Tests a text edit bound to a field by typing into it, leaving it and moving the data set beneath
 * it. Text travels in three steps: a key puts the data set into edit state, leaving the edit or
 * posting moves the text into the field, and only the post changes the store. The fixture's Enter,
 * Type and Leave handle the waiting messages after each action, so a check sees the settled
 * result. Further tests cover display formats, refused values, painting copies for other records,
 * and the edit in the designer.
 */
#include <ryx/data/edits/db_edit.h>

#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/db_ctrl_grid.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// An edit bound to the people's names, and a plain edit beside it that the focus can go to.
class DBEdit : public TPeopleTest {
protected:
    // The edit's read-only flag is not set here; it follows the record, which starts in browse
    // state at Ada.
    DBEdit() {
        Edit.SetDataSource(&Source());
        Edit.SetDataField("Name");
        Form().Show();
        Pump();
    }

    /// Gives the edit the focus, as a click would.
    void Enter(TRYXDBEdit& edit) {
        Click(edit);
        Pump();
    }

    /// Moves the focus on to the other edit, and gives what reached the application's handler meanwhile.
    std::string Leave() {
        return ReportedErrors([this] {
            Click(Other);
            Pump();
        });
    }

    void Type(std::string_view text) {
        TypeText(text);
        Pump();
    }

    TRYXDBEdit& Edit = Make<TRYXDBEdit>({10, 10, 150, 31});
    TEdit& Other = Make<TEdit>({10, 50, 150, 71});
};

TEST_P(DBEdit, ShowsItsFieldAndFollowsTheRecord) {
    EXPECT_EQ(Edit.Text(), "Ada");
    People().Next();
    EXPECT_EQ(Edit.Text(), "Blaise");
    People().Last();
    EXPECT_EQ(Edit.Text(), "Emmy");
    Edit.SetDataField("Age");
    EXPECT_EQ(Edit.Text(), "53");
    People().Prior();
    EXPECT_EQ(Edit.Text(), "") << "a null field";
    EXPECT_TRUE(Edit.ReadOnly()) << "until the record is edited";
}

TEST_P(DBEdit, ShowsTheTextToTypeWhileFocusedAndTheDisplayTextOtherwise) {
    // The format affects only the display text; while the edit has the focus it shows the date in
    // the short form that can be typed.
    static_cast<TDateTimeField&>(Field("Born")).SetDisplayFormat("d mmmm yyyy");
    Edit.SetDataField("Born");
    EXPECT_EQ(Edit.Text(), "10 December 1815");
    Enter(Edit);
    // The short date depends on the system's settings, so the expected text is worked out the same
    // way and not written as a constant.
    EXPECT_EQ(Edit.Text(), FormatDateTime("ddddd", EncodeDate(1815, 12, 10))) << "the short date, as it is typed";
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Edit.Text(), "10 December 1815");
}

/// The record's editing state drives the edit's read-only flag, whatever it was set to; and an edit that shows the
/// field while the record is edited holds a changed text.
TEST_P(DBEdit, FollowsTheEditingStateOfTheRecord) {
    Edit.SetReadOnly(false);
    People().Edit();
    // The flag clears as soon as the record is edited and is set again by the cancel, although
    // false was asked for at the start.
    EXPECT_FALSE(Edit.ReadOnly());
    EXPECT_TRUE(Edit.Modified());
    People().Cancel();
    EXPECT_TRUE(Edit.ReadOnly());
}

/// A form file may hold ReadOnly = False: then it is the record that refuses a change it cannot take.
TEST_P(DBEdit, AnEditThatIsNotReadOnlyStillTypesNothingIntoARecordThatWillNotEdit) {
    Edit.SetReadOnly(false);
    // With its own flag off and automatic editing off, only the record's refusal keeps the typed x
    // out.
    Source().SetAutoEdit(false);
    Enter(Edit);
    TypeKeys({VK_END});
    Type("x");
    EXPECT_EQ(Edit.Text(), "Ada");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Leave(), "");
}

TEST_P(DBEdit, TellsOfEachDataChangeWithTheLinkAsSender) {
    // The handler compares the sender with the edit's link; the record move and the change of
    // field each call it once.
    Edit.OnDataChange = [this](TObject* sender) { Log.Add(sender == &Edit.Link() ? "link" : "other"); };
    People().Next();
    Edit.SetDataField("Age");
    EXPECT_EQ(Log.Take(), "link, link");
}

TEST_P(DBEdit, TypingEditsTheRecordAndLeavingWritesItIntoTheRecord) {
    Enter(Edit);
    // End drops any selection and puts the caret behind the text, so the letter is added to Ada
    // and does not replace it.
    TypeKeys({VK_END});
    Type("a");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Edit.Text(), "Adaa");
    EXPECT_FALSE(Edit.ReadOnly());
    EXPECT_EQ(Field("Name").AsString(), "Ada") << "not before the edit is left";

    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Name").AsString(), "Adaa");
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n") << "not before the record is posted";
    // The record was already given the text by leaving, so the post writes Adaa and ends the
    // editing, which turns the edit read-only again.
    People().Post();
    EXPECT_EQ(Stored({"Name"}), "Adaa\nBlaise\nCarl\nDora\nEmmy\n");
    EXPECT_TRUE(Edit.ReadOnly());
}

TEST_P(DBEdit, PostingTheRecordWritesWhatIsTypedWithoutLeaving) {
    Edit.SetDataField("Age");
    Enter(Edit);
    // Backspace turns 36 into 3 and the 7 makes it 37. The edit keeps the focus, so the post
    // itself has to collect the text.
    TypeKeys({VK_END, VK_BACK});
    Type("7");
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|37\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBEdit, EscapeGivesBackTheStoredValueSelectedAndIsSwallowed) {
    Enter(Edit);
    TypeKeys({VK_END});
    Type("xyz");
    TypeKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Edit.Text(), "Ada");
    EXPECT_EQ(Edit.SelText(), "Ada") << "the editor's own Escape, which drops the selection, never sees the key";
    EXPECT_EQ(People().State(), TDataSetState::dsEdit) << "Escape leaves the record as it is";
    EXPECT_EQ(Leave(), "");
    // Editing is still on, so this post would write xyz if the edit still held it as a pending
    // change.
    People().Post();
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

TEST_P(DBEdit, AnArrowKeyInBrowseModeStartsEditing) {
    Enter(Edit);
    ASSERT_EQ(People().State(), TDataSetState::dsBrowse);
    // The key changes no text; moving the caret in the focused edit is enough to start editing.
    TypeKey(VK_LEFT);
    Pump();
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
}

TEST_P(DBEdit, AReadOnlyFieldOrDataSourceRefusesTypingSilently) {
    // Tries both a typed character and Backspace, as either could change the text.
    const auto typeInto = [this] {
        Enter(Edit);
        TypeKeys({VK_END});
        Type("x");
        TypeKey(VK_BACK);
        Pump();
    };
    Field("Name").SetReadOnly(true);
    typeInto();
    EXPECT_EQ(Edit.Text(), "Ada");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Leave(), "");

    // The field is made writable again, so the second refusal comes from the data source alone.
    Field("Name").SetReadOnly(false);
    Source().SetAutoEdit(false);
    typeInto();
    EXPECT_EQ(Edit.Text(), "Ada");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

TEST_P(DBEdit, AValueTheFieldRefusesKeepsTheFocusWithTheTextSelected) {
    Edit.SetDataField("Age");
    Enter(Edit);
    TypeKeys({VK_END});
    Type("y");
    // The text 36y is no integer, so leaving reports it and the field keeps 36.
    EXPECT_THAT(Leave(), HasSubstr("36y"));
    EXPECT_TRUE(Edit.Focused());
    EXPECT_EQ(Edit.SelText(), "36y") << "the user's input stays, to be mended";
    EXPECT_EQ(Field("Age").AsInteger(), 36);

    // The whole text is selected, so one Backspace empties the edit; Age takes an empty text, and
    // the focus can move on.
    TypeKey(VK_BACK);
    Pump();
    EXPECT_EQ(Leave(), "");
    EXPECT_TRUE(Other.Focused());
}

TEST_P(DBEdit, AFailedPostKeepsTheUsersInput) {
    // The database holds each name once; in memory, the program checks it.
    People().BeforePost = [this](TDataSet*) {
        if (GetParam() == TStore::Memory && Field("Name").AsString() == "Blaise") throw EDatabaseError("taken");
    };
    Enter(Edit);
    // Home with Shift held selects the whole name, so the typed one replaces it.
    TypeKeys({VK_END, VK_SHIFT, VK_HOME});
    Type("Blaise");
    // The field takes the name without complaint; only the post finds that it is already used.
    EXPECT_EQ(Leave(), "");
    EXPECT_ANY_THROW(People().Post());
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Edit.Text(), "Blaise");
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

TEST_P(DBEdit, LetsGoOfADataSetThatIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_EQ(Edit.Field(), nullptr);
    People().Open();
    EXPECT_EQ(Edit.Text(), "Ada");

    FreePeople();
    EXPECT_EQ(Edit.Text(), "");
    // The edit can still get the focus without a data set, but typing must leave it empty and
    // raise no error on leaving.
    Enter(Edit);
    Type("x");
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_EQ(Leave(), "");

    delete &Source();
    // The edit forgets the source when it is deleted and does not keep a dangling pointer.
    EXPECT_EQ(Edit.DataSource(), nullptr);
}

TEST_P(DBEdit, PaintsACopyWithTheRecordThatTheFieldsShowAndKeepsItsOwnText) {
    People().Next();
    People().Next();
    Edit.Repaint();
    // Carl's look as the current record is the pattern that the painted copy is compared with
    // later.
    const TSnapshot carl(Edit);
    People().First();
    Edit.Repaint();
    ASSERT_NE(TSnapshot(Edit), carl);

    Edit.SetControlState(TControlStateFlag::csPaintCopy, true);
    {
        // For the length of this block the fields show record 3, while Ada stays current and her
        // name stays the edit's text.
        const TRecordPeek third(People(), 3);
        Edit.Repaint();
        EXPECT_EQ(TSnapshot(Edit), carl);
    }
    Edit.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(Edit.Text(), "Ada");
    // Painting a copy must not mark the edit as changed, or leaving it could write into Ada's
    // record.
    EXPECT_FALSE(Edit.Link().IsModified());
    EXPECT_TRUE(Edit.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
    EXPECT_EQ(Edit.Perform(CM_GETDATALINK, 0, 0), ToParam<TDataLink>(&Edit.Link()));
}

/// A grid of controls paints the other rows as copies of the edit while the user types into it.
TEST_P(DBEdit, TypingOnAGridOfControlsKeepsWhatIsTypedThroughThePaintingOfCopies) {
    auto& grid = Make<TDBCtrlGrid>({170, 10, 390, 250});
    auto& onGrid = Make<TRYXDBEdit>(grid.Panel(), {4, 4, 150, 25});
    // The edit is given only its field; its data comes from the source that is set on the grid.
    onGrid.SetDataField("Name");
    grid.SetDataSource(&Source());
    grid.Repaint();
    Pump();
    EXPECT_EQ(onGrid.Text(), "Ada");
    EXPECT_FALSE(onGrid.Link().IsModified());

    Enter(onGrid);
    TypeKeys({VK_END});
    Type("x");
    // Repaints while Adax is only in the edit; drawing the other rows must not replace that text
    // or lose its pending change.
    grid.Repaint();
    Pump();
    EXPECT_EQ(onGrid.Text(), "Adax");
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Name").AsString(), "Adax");
    // Leaving put Adax into the record, and the cancel drops it, so the stored names stay the
    // same.
    People().Cancel();
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

RYX_BOTH_STORES(DBEdit);

/// A form in the designer that holds an edit without a field, as a form file gives it.
TEST(DBEditAlone, ShowsItsNameInTheDesignerAndNothingAtRunTime) {
    // Both forms read the same text, so only the designing flag can account for the different
    // results.
    const std::string_view text = "object Form: TForm object Surname: TRYXDBEdit end end";
    auto form = Create<TForm>();
    // Set before the text is read, so the edit is created on a form that is already in design
    // mode.
    form->SetDesigning(true);
    ReadFormText(text, *form);
    auto& designed = form->Component<TRYXDBEdit>("Surname");
    EXPECT_EQ(designed.Text(), "Surname");

    auto running = Create<TForm>();
    ReadFormText(text, *running);
    EXPECT_EQ(running->Component<TRYXDBEdit>("Surname").Text(), "");
}

}  // namespace
}  // namespace ryx::test
