/*
 * Tests a group of check boxes that shows an integer field as bits, one button for each power of
 * two. The fixture binds six buttons, worth 1 to 32, to Age; Toggle clicks a button, Checked reads
 * the buttons back as a row of digits, and Leave moves the focus away so that the pending value is
 * written into the record. The store changes only when the record is posted.
 */
#include <ryx/data/choices/db_check_group.h>

#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// What a copy of the group would show.
struct TCopyValue : TRYXDBCheckGroup {
    // Naming the method through the derived type satisfies protected access, while the member
    // pointer keeps the base class's type and so applies to any group without a cast.
    static int Of(const TRYXDBCheckGroup& group) { return (group.*&TCopyValue::GetFieldValue)(); }
};

/// A check group of six buttons whose bits are the people's ages, and an edit that the focus can go to.
class DBCheckGroup : public TPeopleTest {
protected:
    DBCheckGroup() {
        Group.SetItems(TStringList({"1", "2", "4", "8", "16", "32"}));
        Group.SetDataSource(&Source());
        Group.SetDataField("Age");
        Form().Show();
        Pump();
    }

    /// The buttons that are checked, as a row of 0 and 1 from button 0 on.
    std::string Checked() const {
        std::string row;
        // The lowest bit comes first, so the row reads the reverse of a written binary number: 36
        // is 4 + 32 and gives 001001.
        for (int i = 0; i < Group.ButtonCount(); ++i) row += Group.Button(i).GetChecked() ? '1' : '0';
        return row;
    }

    void Toggle(int button) {
        Click(Group.Button(button));
        Pump();
    }

    std::string Leave() {
        return ReportedErrors([this] {
            Click(Other);
            Pump();
        });
    }

    TRYXDBCheckGroup& Group = Make<TRYXDBCheckGroup>({10, 10, 150, 150});
    TEdit& Other = Make<TEdit>({10, 160, 150, 181});
};

TEST_P(DBCheckGroup, ChecksTheBitsOfTheFieldAndFollowsTheRecord) {
    EXPECT_EQ(Checked(), "001001") << "36";
    // 39 is 1 + 2 + 4 + 32, and Emmy's 53 further down is 1 + 4 + 16 + 32.
    People().Next();
    EXPECT_EQ(Checked(), "111001") << "39";
    People().SetRecNo(4);
    EXPECT_EQ(Checked(), "000000") << "null";
    EXPECT_EQ(Group.Value(), 0);
    People().Next();
    EXPECT_EQ(Checked(), "101011") << "53";

    Group.SetDataField("Name");
    EXPECT_EQ(Checked(), "000000") << "a text that is no number";
    Group.SetDataField("Nobody");
    EXPECT_EQ(Checked(), "000000");
}

TEST_P(DBCheckGroup, AClickEditsTheRecordAndPostingWritesTheBits) {
    // Adds 1 to 36, which makes 37; clearing button 5 then takes away 32 and leaves 5.
    Toggle(0);
    EXPECT_EQ(Checked(), "101001");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    Toggle(5);
    EXPECT_EQ(Group.Value(), 5);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Age").AsInteger(), 5) << "leaving writes into the record";
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|5\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");

    // Button 1 would make the value 7; cancelling returns to the 5 that was posted just before,
    // not to the 36 of the start.
    Toggle(1);
    People().Cancel();
    EXPECT_EQ(Checked(), "101000");
}

TEST_P(DBCheckGroup, AReadOnlyFieldGroupOrDataSourceRefusesTheClickSilently) {
    const auto refused = [this](const char* what) {
        Toggle(0);
        EXPECT_EQ(Checked(), "001001") << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    // One obstacle at a time: each is lifted before the next, so that the refusal has a single
    // cause.
    Field("Age").SetReadOnly(true);
    refused("a read-only field");
    Field("Age").SetReadOnly(false);
    Group.SetReadOnly(true);
    refused("a read-only group");
    Group.SetReadOnly(false);
    Source().SetAutoEdit(false);
    refused("a data source that does not edit by itself");
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|36\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBCheckGroup, AFailedPostKeepsTheUsersChoice) {
    People().BeforePost = [](TDataSet*) { throw EDatabaseError("refused"); };
    // Takes 4 away from 36, so only button 5, worth 32, stays checked.
    Toggle(2);
    EXPECT_ANY_THROW(People().Post());
    EXPECT_EQ(Checked(), "000001") << "the user's choice stays after a failed post";
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|36\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBCheckGroup, ACopyShowsThePeekedRecordAndLetsGoOfAFreedDataSet) {
    // In this state the group's value comes from the record that the fields show at the moment,
    // here the peeked one: 39 for Blaise and 0 for Dora's null.
    Group.SetControlState(TControlStateFlag::csPaintCopy, true);
    {
        const TRecordPeek blaise(People(), 2);
        EXPECT_EQ(TCopyValue::Of(Group), 39);
    }
    {
        const TRecordPeek dora(People(), 4);
        EXPECT_EQ(TCopyValue::Of(Group), 0);
    }
    Group.SetControlState(TControlStateFlag::csPaintCopy, false);
    // With the peeks over and the flag off, the value is that of Ada, the current record, again.
    EXPECT_EQ(TCopyValue::Of(Group), 36);
    EXPECT_EQ(Group.Perform(CM_GETDATALINK, 0, 0), ToParam<TDataLink>(&Group.Link()));

    FreePeople();
    EXPECT_EQ(Checked(), "000000");
    // Without a data set there is nothing to edit, so the click has to leave the button unchecked
    // and raise no error on leaving.
    Toggle(0);
    EXPECT_EQ(Checked(), "000000");
    EXPECT_EQ(Leave(), "");
}

RYX_BOTH_STORES(DBCheckGroup);

}  // namespace
}  // namespace ryx::test
