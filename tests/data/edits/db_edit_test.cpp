#include <ryx/data/edits/db_edit.h>

#include <ryx/platform/data/field_kinds.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// An edit bound to the people's names, and a plain edit beside it that the focus can go to.
class DBEdit : public TPeopleTest {
protected:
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
    static_cast<TDateTimeField&>(Field("Born")).SetDisplayFormat("d mmmm yyyy");
    Edit.SetDataField("Born");
    EXPECT_EQ(Edit.Text(), "10 December 1815");
    Enter(Edit);
    EXPECT_EQ(Edit.Text(), Field("Born").Text());
    EXPECT_NE(Edit.Text(), "10 December 1815");
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Edit.Text(), "10 December 1815");
}

TEST_P(DBEdit, TypingEditsTheRecordAndLeavingWritesItIntoTheRecord) {
    Enter(Edit);
    TypeKeys({VK_END});
    Type("a");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Edit.Text(), "Adaa");
    EXPECT_FALSE(Edit.ReadOnly());
    EXPECT_EQ(Field("Name").AsString(), "Ada") << "not before the edit is left";

    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Name").AsString(), "Adaa");
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n") << "not before the record is posted";
    People().Post();
    EXPECT_EQ(Stored({"Name"}), "Adaa\nBlaise\nCarl\nDora\nEmmy\n");
    EXPECT_TRUE(Edit.ReadOnly());
}

TEST_P(DBEdit, PostingTheRecordWritesWhatIsTypedWithoutLeaving) {
    Edit.SetDataField("Age");
    Enter(Edit);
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
    EXPECT_EQ(Edit.SelText(), "Ada");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit) << "Escape leaves the record as it is";
    EXPECT_EQ(Leave(), "");
    People().Post();
    EXPECT_EQ(Stored({"Name"}), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

TEST_P(DBEdit, AnArrowKeyInBrowseModeStartsEditing) {
    Enter(Edit);
    ASSERT_EQ(People().State(), TDataSetState::dsBrowse);
    TypeKey(VK_LEFT);
    Pump();
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
}

TEST_P(DBEdit, AReadOnlyFieldOrDataSourceRefusesTypingSilently) {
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
    EXPECT_THAT(Leave(), HasSubstr("36y"));
    EXPECT_TRUE(Edit.Focused());
    EXPECT_EQ(Edit.SelText(), "36y") << "the user's input stays, to be mended";
    EXPECT_EQ(Field("Age").AsInteger(), 36);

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
    TypeKeys({VK_END, VK_SHIFT, VK_HOME});
    Type("Blaise");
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
    Enter(Edit);
    Type("x");
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_EQ(Leave(), "");

    delete &Source();
    EXPECT_EQ(Edit.DataSource(), nullptr);
}

TEST_P(DBEdit, PaintsACopyWithTheRecordThatTheFieldsShow) {
    Edit.SetControlState(TControlStateFlag::csPaintCopy, true);
    {
        const TRecordPeek third(People(), 3);
        Edit.Repaint();
        EXPECT_EQ(Edit.Text(), "Carl");
    }
    Edit.SetControlState(TControlStateFlag::csPaintCopy, false);
    EXPECT_TRUE(Edit.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
    EXPECT_EQ(Edit.Perform(CM_GETDATALINK, 0, 0), ToParam<TDataLink>(&Edit.Link()));
}

RYX_BOTH_STORES(DBEdit);

/// A form in the designer that holds an edit without a field, as a form file gives it.
TEST(DBEditAlone, ShowsItsNameInTheDesignerAndNothingAtRunTime) {
    const std::string_view text = "object Form: TForm object Surname: TRYXDBEdit end end";
    auto form = Create<TForm>();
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
