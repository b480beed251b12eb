/*
 * Tests a radio group that maps a field's value to one of its buttons and writes the chosen
 * button's value back. The fixture gives three buttons the ages 36, 39 and 77; Choose clicks one,
 * Leave moves the focus away, and the log counts the change events. Moving between records selects
 * the matching button or none, while a choice puts the data set into edit state and is stored only
 * by a post.
 */
#include <ryx/data/choices/db_radio_group.h>

#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// A radio group that chooses an age of three, and an edit beside it that the focus can go to.
class DBRadioGroup : public TPeopleTest {
protected:
    DBRadioGroup() {
        Group.SetItems(TStringList({"Thirty-six", "Thirty-nine", "Seventy-seven"}));
        Group.SetValues(TStringList({"36", "39", "77"}));
        Group.SetDataSource(&Source());
        Group.SetDataField("Age");
        // Set after the binding, so the selection of Ada's button at that time is not in the log
        // that the tests read.
        Group.OnChange = Log.Handler("change");
        Form().Show();
        Pump();
    }

    void Choose(int button) {
        Click(Group.Button(button));
        Pump();
    }

    /// Moves the focus on to the edit, and gives what reached the application's handler meanwhile.
    std::string Leave() {
        return ReportedErrors([this] {
            Click(Other);
            Pump();
        });
    }

    TRYXDBRadioGroup& Group = Make<TRYXDBRadioGroup>({10, 10, 150, 100});
    TEdit& Other = Make<TEdit>({10, 110, 150, 131});
};

TEST_P(DBRadioGroup, SelectsTheButtonOfTheFieldsValueAndFollowsTheRecord) {
    EXPECT_EQ(Group.ItemIndex(), 0);
    People().Next();
    EXPECT_EQ(Group.ItemIndex(), 1);
    EXPECT_EQ(Group.Value(), "39");
    People().Next();
    EXPECT_EQ(Group.ItemIndex(), 2);
    People().Next();
    EXPECT_EQ(Group.ItemIndex(), -1) << "a null field";
    People().Next();
    EXPECT_EQ(Group.ItemIndex(), -1) << "53 has no button";
    // Four moves give four changes: from Dora to Emmy the index stays at -1, but the value goes
    // from empty to 53.
    EXPECT_EQ(Log.Take(), "change, change, change, change");
    // Emmy is already the last record, so the group is given the value it holds.
    People().Last();
    EXPECT_EQ(Log.Take(), "") << "the same value again is no change";
}

TEST_P(DBRadioGroup, ComparesValuesExactlyAndFallsBackToTheCaptions) {
    Group.SetDataField("Name");
    Group.SetItems(TStringList({"ada", "Blaise", "Carl"}));
    // An empty line stands for the button's caption: button 0 counts as ada and button 1 as
    // Blaise, while button 2 has a value of its own.
    Group.SetValues(TStringList({"", "", "Carl"}));
    EXPECT_EQ(Group.ItemIndex(), -1) << "ada is not Ada";
    People().Next();
    EXPECT_EQ(Group.ItemIndex(), 1) << "its caption, for an empty line";
    EXPECT_EQ(Group.GetButtonValue(0), "ada");
    EXPECT_EQ(Group.GetButtonValue(2), "Carl");
    // An index outside the buttons, on either side, gives an empty text instead of an error.
    EXPECT_EQ(Group.GetButtonValue(3), "");
    EXPECT_EQ(Group.GetButtonValue(-1), "");

    // The captions and values may come after the binding; the record's button is chosen all the same.
    auto& late = Make<TRYXDBRadioGroup>({200, 10, 300, 100});
    late.SetDataSource(&Source());
    late.SetDataField("Name");
    // Values alone make no buttons, so the index stays at -1; Blaise's button can be chosen only
    // once the captions arrive.
    late.SetValues(TStringList({"Ada", "Blaise"}));
    EXPECT_EQ(late.ItemIndex(), -1);
    late.SetItems(TStringList({"First", "Second"}));
    EXPECT_EQ(late.ItemIndex(), 1);
}

TEST_P(DBRadioGroup, ChoosingAButtonEditsTheRecordAndPostingWritesItsValue) {
    Choose(1);
    // Here the post comes while the group has the focus, so it has to collect the choice itself;
    // the second half of the test writes by leaving first.
    EXPECT_EQ(Group.ItemIndex(), 1);
    EXPECT_EQ(Group.Value(), "39");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Log.Take(), "change");
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|39\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");

    People().SetRecNo(4);
    // Dora's age is null and no button is selected, so this choice gives her record a value for
    // the first time.
    Choose(2);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Age").AsInteger(), 77) << "leaving writes into the record";
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|39\nBlaise|39\nCarl|77\nDora|77\nEmmy|53\n");
}

TEST_P(DBRadioGroup, CancelGivesBackTheStoredValue) {
    Choose(2);
    // The choice was never written to the record, yet the group has to drop it and show Ada's 36
    // again.
    People().Cancel();
    EXPECT_EQ(Group.ItemIndex(), 0);
    EXPECT_EQ(Group.Value(), "36");
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|36\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBRadioGroup, AReadOnlyFieldGroupOrDataSourceRefusesTheClickSilently) {
    const auto refused = [this](const char* what) {
        Choose(1);
        EXPECT_EQ(Group.ItemIndex(), 0) << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    // Each obstacle is lifted before the next is set, so the named one alone explains the refusal.
    Field("Age").SetReadOnly(true);
    refused("a read-only field");
    Field("Age").SetReadOnly(false);
    Group.SetReadOnly(true);
    refused("a read-only group");
    Group.SetReadOnly(false);
    Source().SetAutoEdit(false);
    refused("a data source that does not edit by itself");
    // Neither a refused click nor setting these flags counts as a change.
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|36\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBRadioGroup, AValueTheFieldRefusesKeepsTheFocusOnTheChosenButton) {
    // The second button now stands for a text that an integer field cannot take; choosing it
    // works, and the error comes only on leaving.
    Group.SetValues(TStringList({"36", "old"}));
    Choose(1);
    EXPECT_THAT(Leave(), HasSubstr("old"));
    // The focus returns to the button that was chosen, not to the first one of the group.
    EXPECT_TRUE(Group.Button(1).Focused());
    EXPECT_EQ(Group.ItemIndex(), 1) << "the user's choice stays";
    EXPECT_EQ(Field("Age").AsInteger(), 36);
}

TEST_P(DBRadioGroup, AFailedPostKeepsTheUsersChoice) {
    // The database holds each name once; in memory, the program checks it.
    People().BeforePost = [this](TDataSet*) {
        if (GetParam() == TStore::Memory && Field("Name").AsString() == "Blaise") throw EDatabaseError("taken");
    };
    Group.SetDataField("Name");
    Group.SetItems(TStringList({"Ada", "Blaise"}));
    // With no values at all, the captions are the values, so choosing button 1 renames Ada to
    // Blaise, a name that the second record already has.
    Group.SetValues(TStringList());
    ASSERT_EQ(Group.ItemIndex(), 0);
    Choose(1);
    // Writing the name into the record succeeds; only the post finds it taken.
    EXPECT_EQ(Leave(), "");
    EXPECT_ANY_THROW(People().Post());
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Group.ItemIndex(), 1);
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

TEST_P(DBRadioGroup, LetsGoOfADataSetThatIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Group.ItemIndex(), -1);
    People().Open();
    EXPECT_EQ(Group.ItemIndex(), 0);
    FreePeople();
    EXPECT_EQ(Group.ItemIndex(), -1);
    // The buttons are still there and can be clicked, but without a field the selection has to
    // fall back to none.
    Choose(1);
    EXPECT_EQ(Group.ItemIndex(), -1) << "nothing to change";
    EXPECT_EQ(Leave(), "");
    // The group has to clear its pointer to the source when the source is deleted.
    delete &Source();
    EXPECT_EQ(Group.DataSource(), nullptr);
    EXPECT_EQ(Group.Perform(CM_GETDATALINK, 0, 0), ToParam<TDataLink>(&Group.Link()));
}

// Supplies the stores as the parameter, which AFailedPostKeepsTheUsersChoice also reads through
// GetParam.
RYX_BOTH_STORES(DBRadioGroup);

}  // namespace
}  // namespace ryx::test
