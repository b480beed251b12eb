/*
 * Drives a check box bound to a field through clicks, keys and record moves, and compares its
 * state, the data set's editing state and the stored rows with what is expected. The fixture binds
 * the box to Member with Ada as the current record; the tests then act through ClickBox, Leave and
 * the data set. A choice stays in the box until the focus leaves it or the record is posted, and
 * reaches the store only on a post, so the order of these steps decides what each check may see.
 * List matching and the form file round trip need no people and stand as plain tests.
 */
#include <ryx/data/choices/db_check_box.h>

#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TCheckBoxState;
using testing::HasSubstr;

/// A check box bound to the people's membership, and an edit beside it that the focus can go to.
class DBCheckBox : public TPeopleTest {
protected:
    // The form is shown and its messages are handled before a test body starts, because clicks and
    // focus changes need a visible box.
    DBCheckBox() {
        Box.SetCaption("Member");
        Box.SetDataSource(&Source());
        Box.SetDataField("Member");
        Form().Show();
        Pump();
    }

    void ClickBox() {
        Click(Box);
        Pump();
    }

    /// Moves the focus on to the edit, and gives what reached the application's handler meanwhile.
    std::string Leave() {
        // An empty result means that nothing was reported while the focus moved; a refused value
        // shows up here as its error text.
        return ReportedErrors([this] {
            Click(Other);
            Pump();
        });
    }

    // Both controls are made by member initialisers, which run before the constructor's body, so
    // the body can already bind the box.
    TRYXDBCheckBox& Box = Make<TRYXDBCheckBox>({10, 10, 150, 30});
    TEdit& Other = Make<TEdit>({10, 50, 150, 71});
};

TEST_P(DBCheckBox, ShowsABooleanFieldAndFollowsTheRecord) {
    // The records come as Ada, Blaise, Carl and Dora, with Member true, false, true and null.
    EXPECT_EQ(Box.State(), cbChecked);
    People().Next();
    EXPECT_EQ(Box.State(), cbUnchecked);
    People().Next();
    EXPECT_EQ(Box.State(), cbChecked);
    People().Next();
    EXPECT_EQ(Box.State(), cbGrayed) << "a null field";

    // A Boolean field has no use for the lists.
    People().First();
    // These lists speak against the field's true value, so a box that consulted them could not
    // stay checked.
    Box.SetValueCheck("Nope");
    Box.SetValueUncheck("True");
    EXPECT_EQ(Box.State(), cbChecked);
}

TEST_P(DBCheckBox, MatchesTheTextOfAnyOtherFieldAgainstItsLists) {
    Box.SetDataField("Name");
    // Ada matches the middle entry once its blanks are trimmed and case is ignored; on the next
    // record Blaise matches the second entry of the unchecked list.
    Box.SetValueCheck("Yes; ADA ;1");
    Box.SetValueUncheck("No;blaise");
    EXPECT_EQ(Box.State(), cbChecked) << "without regard to case or blanks";
    People().Next();
    EXPECT_EQ(Box.State(), cbUnchecked);
    People().Next();
    EXPECT_EQ(Box.State(), cbGrayed) << "Carl is in neither list";
    // Carl is still the current record, so the setter itself has to work out the state again; no
    // record move does it here.
    Box.SetValueUncheck("Carl");
    EXPECT_EQ(Box.State(), cbUnchecked) << "a new list shows at once";
}

TEST(DBCheckBoxLists, AValueMatchesAnEntryOfTheList) {
    // Entries are split at semicolons, trimmed and compared whole, so Ye does not match Yes. An
    // empty value needs an empty entry between two semicolons, as in Yes;;No; neither an empty
    // list nor a trailing semicolon gives one.
    const struct {
        std::string_view list, value;
        bool match;
    } cases[] = {
        {"Yes;Y;1", "y", true}, {"Yes;Y;1", "1", true}, {"Yes;Y;1", "Ye", false},
        {"Yes;Y;1", "", false}, {"", "", false},        {" on ; off ", "OFF", true},
        {"Yes;", "", false},    {"Yes;;No", "", true},  {"J\xe4;Nein", "J\xc4", true},
    };
    // The last case pairs a small umlaut with its capital as single bytes, so ignoring case has to
    // reach beyond ASCII.
    for (const auto& c : cases) {
        EXPECT_EQ(TRYXDBCheckBox::ValueMatch(c.list, c.value), c.match) << c.list << " / " << c.value;
    }
}

TEST_P(DBCheckBox, AClickEditsTheRecordAndPostingWritesIt) {
    ClickBox();
    EXPECT_EQ(Box.State(), cbUnchecked);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_TRUE(Field("Member").AsBoolean()) << "not before the record is updated";
    // The box still has the focus, so the post has to fetch the pending choice first; Ada's 1
    // becomes 0.
    People().Post();
    EXPECT_EQ(Stored({"Name", "Member"}), "Ada|0\nBlaise|0\nCarl|1\nDora|\nEmmy|1\n");

    // The null of Dora turns true.
    People().SetRecNo(4);
    ClickBox();
    EXPECT_EQ(Box.State(), cbChecked);
    EXPECT_EQ(Leave(), "");
    EXPECT_TRUE(Field("Member").AsBoolean()) << "leaving writes into the record";
    People().Post();
    EXPECT_EQ(Stored({"Name", "Member"}), "Ada|0\nBlaise|0\nCarl|1\nDora|1\nEmmy|1\n");
}

TEST_P(DBCheckBox, AnotherFieldGetsTheFirstValueOfAListAndAGrayedBoxNull) {
    Box.SetDataField("Age");
    Box.SetValueCheck("36;39");
    Box.SetValueUncheck("0;-1");
    // With grayed allowed, clicks lead from checked to unchecked to grayed, which is why Blaise
    // takes two clicks and Ada one.
    Box.SetAllowGrayed(true);
    ClickBox();
    ASSERT_EQ(Box.State(), cbUnchecked);
    People().Post();
    People().Next();
    ClickBox();
    ClickBox();
    ASSERT_EQ(Box.State(), cbGrayed);
    People().Post();
    // Ada gets 0, the first entry of the unchecked list, and Blaise's 39 gives way to null.
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|0\nBlaise|\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBCheckBox, SpaceEditsAndEscapeOrCancelGivesBackTheStoredValue) {
    Box.SetFocus();
    Pump();
    TypeKey(VK_SPACE);
    Pump();
    EXPECT_EQ(Box.State(), cbUnchecked);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    TypeKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Box.State(), cbChecked);

    ClickBox();
    ASSERT_EQ(Box.State(), cbUnchecked);
    // Escape went through the box, while this undoes the record itself, and the box has to reload
    // from it. Neither way posts, so the stored rows stay as they were.
    People().Cancel();
    EXPECT_EQ(Box.State(), cbChecked);
    EXPECT_EQ(Stored({"Name", "Member"}), "Ada|1\nBlaise|0\nCarl|1\nDora|\nEmmy|1\n");
}

TEST_P(DBCheckBox, AReadOnlyFieldBoxOrDataSourceRefusesTheClickSilently) {
    // Tries the mouse and the space bar, then leaves, since a refused choice must not linger and
    // be written on the way out.
    const auto refused = [this](const char* what) {
        ClickBox();
        Box.SetFocus();
        TypeKey(VK_SPACE);
        Pump();
        EXPECT_EQ(Box.State(), cbChecked) << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    // Each obstacle is lifted before the next one is set, so a refusal can only come from the one
    // named.
    Field("Member").SetReadOnly(true);
    refused("a read-only field");
    Field("Member").SetReadOnly(false);
    Box.SetReadOnly(true);
    refused("a read-only box");
    Box.SetReadOnly(false);
    Source().SetAutoEdit(false);
    refused("a data source that does not edit by itself");
    EXPECT_EQ(Stored({"Name", "Member"}), "Ada|1\nBlaise|0\nCarl|1\nDora|\nEmmy|1\n");
}

TEST_P(DBCheckBox, AValueTheFieldRefusesKeepsTheFocus) {
    Box.SetDataField("Age");
    Box.SetValueCheck("36");
    // Unchecking will write the entry none, which an integer field cannot take; the error comes
    // when the focus leaves, not at the click.
    Box.SetValueUncheck("none");
    ClickBox();
    EXPECT_THAT(Leave(), HasSubstr("none"));
    EXPECT_TRUE(Box.Focused());
    EXPECT_EQ(Box.State(), cbUnchecked) << "the user's choice stays";
    EXPECT_EQ(Field("Age").AsInteger(), 36);
}

TEST_P(DBCheckBox, AFailedPostKeepsTheUsersChoice) {
    // Throwing before the post stops the write, so the data set stays in edit state and the store
    // keeps Ada's 1.
    People().BeforePost = [](TDataSet*) { throw EDatabaseError("refused"); };
    ClickBox();
    EXPECT_ANY_THROW(People().Post());
    EXPECT_EQ(Box.State(), cbUnchecked);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Stored({"Name", "Member"}), "Ada|1\nBlaise|0\nCarl|1\nDora|\nEmmy|1\n");
}

TEST_P(DBCheckBox, LetsGoOfADataSetThatIsClosedOrFreedAndOfAMissingField) {
    People().Close();
    EXPECT_EQ(Box.State(), cbUnchecked);
    People().Open();
    EXPECT_EQ(Box.State(), cbChecked);
    Box.SetDataField("Nobody");
    EXPECT_EQ(Box.State(), cbUnchecked);
    ClickBox();
    EXPECT_EQ(Box.State(), cbUnchecked) << "no field to change";
    // Binds the box to a real field again, so that freeing the data set hits a live binding.
    Box.SetDataField("Member");

    FreePeople();
    EXPECT_EQ(Box.State(), cbUnchecked);
    ClickBox();
    EXPECT_EQ(Box.State(), cbUnchecked);
    EXPECT_EQ(Leave(), "");
    // The box still refers to the source here and has to clear its pointer when the source goes.
    delete &Source();
    EXPECT_EQ(Box.DataSource(), nullptr);
}

TEST_P(DBCheckBox, PaintsACopyWithTheStateOfThePeekedRecord) {
    const auto lookOf = [this](TCheckBoxState state) {
        Box.SetState(state);
        Box.Repaint();
        return TSnapshot(Box);
    };
    const TSnapshot grayed = lookOf(cbGrayed);
    // The checked look is taken last, which leaves the box in the state of Ada's record; the check
    // of its own state further down relies on that.
    const TSnapshot checked = lookOf(cbChecked);
    // If both looks were the same, the comparison with the copy would prove nothing.
    ASSERT_NE(grayed, checked);

    Box.SetControlState(TControlStateFlag::csPaintCopy, true);
    {
        // While this object lives, the fields show record 4, whose Member is null; the current
        // record stays Ada's.
        const TRecordPeek dora(People(), 4);
        Box.Repaint();
        EXPECT_EQ(TSnapshot(Box), grayed);
    }
    Box.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_EQ(Box.State(), cbChecked) << "its own state stays";
    EXPECT_TRUE(Box.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
    EXPECT_EQ(Box.Perform(CM_GETDATALINK, 0, 0), ToParam<TDataLink>(&Box.Link()));
}

// A TEST_P runs only through an instantiation, which this line gives for the stores.
RYX_BOTH_STORES(DBCheckBox);

TEST(DBCheckBoxAlone, ComesBackFromAFormFileWithItsLists) {
    auto form = Create<TForm>();
    auto& box = form->Make<TRYXDBCheckBox>();
    EXPECT_EQ(box.ValueChecked(), "True");
    EXPECT_EQ(box.ValueUnchecked(), "False");
    EXPECT_FALSE(box.ReadOnly());
    // All three values differ from the defaults checked above, so a property left out of the form
    // text would come back as its default and be noticed.
    box.SetValueCheck("");
    box.SetValueUncheck("N;No");
    box.SetReadOnly(true);
    auto copy = Create<TForm>();
    ReadFormText(FormText(*form), *copy);
    // The box is the form's only component, which makes index 0 and the unchecked cast right.
    const auto& read = static_cast<TRYXDBCheckBox&>(*copy->Components().at(0));
    EXPECT_EQ(read.ValueChecked(), "");
    EXPECT_EQ(read.ValueUnchecked(), "N;No");
    EXPECT_TRUE(read.ReadOnly());
}

}  // namespace
}  // namespace ryx::test
