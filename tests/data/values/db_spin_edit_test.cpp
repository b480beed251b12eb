/*
 * Checks a spin edit bound to an integer field, changed by its button, by keys, by typing and by
 * pasting. The first change in browse mode has to put the record into edit mode and still take
 * effect itself. The text may run outside the range while it is typed, and it is brought back
 * within it on leaving or posting. Refusals are tested at two stages: when the field is written
 * and when the record is posted.
 */
#include <ryx/data/values/db_spin_edit.h>

#include <ryx/platform/ui/control_messages.h>

#include "data/values/bound_controls.h"

namespace ryx::test {
namespace {

using testing::HasSubstr;

/// A spin edit bound to the people's ages, within its default range of 0 to 100.
class DBSpinEdit : public TBoundTest {
protected:
    DBSpinEdit() {
        Spin.SetDataSource(&Source());
        Spin.SetDataField("Age");
    }

    void Enter() {
        // The point is near the left end, in the text and clear of the spin button at the right.
        Click(Spin, TPoint{5, 5});
        Pump();
    }

    /// The upper half of the spin button, which the edit keeps in a window at its right end.
    void ClickUp() {
        // Relies on the holder being the first child of the edit and the button the first child of
        // the holder. The cast to a reference throws if that first child is not a windowed
        // control.
        auto& holder = dynamic_cast<TWinControl&>(*Spin.Controls().at(0));
        TControl& button = *holder.Controls().at(0);
        Click(button, TPoint{button.Width() / 4, button.Height() / 4});
        Pump();
    }

    TRYXDBSpinEdit& Spin = Make<TRYXDBSpinEdit>({10, 10, 110, 31});
};

TEST_P(DBSpinEdit, ShowsItsFieldAndFollowsTheRecord) {
    EXPECT_EQ(Spin.GetValue(), 36);
    People().Next();
    EXPECT_EQ(Spin.GetValue(), 39);
    People().Last();
    // Going back one from the last record lands on Dora, whose age is null.
    People().Prior();
    EXPECT_EQ(Spin.Text(), "0") << "a null field reads as 0";
    Store(1, "Age", 250);
    EXPECT_EQ(Spin.GetValue(), 100) << "kept within the range";
    // The qualified call asks the base class for the state of the text box itself, past anything
    // of that name in the spin edit.
    EXPECT_TRUE(Spin.TCustomEdit::ReadOnly()) << "the edit box, until the record is edited";
    EXPECT_FALSE(Spin.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
    EXPECT_EQ(Spin.Perform(CM_GETDATALINK, 0, 0), ToParam<TDataLink>(&Spin.Link()));
}

TEST_P(DBSpinEdit, TheFirstStepInBrowseModeEditsTheRecordAndCounts) {
    Enter();
    ClickUp();
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    // The click counts as well as opening the record: 36 becomes 37, and the Up key then makes 38.
    EXPECT_EQ(Spin.GetValue(), 37);
    Key(VK_UP);
    EXPECT_EQ(Spin.GetValue(), 38);
    EXPECT_EQ(Leave(), "");
    EXPECT_EQ(Field("Age").AsInteger(), 38);
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|38\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");

    People().Next();
    Spin.SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(Spin.GetValue(), 38);
    // The focus is still in the edit, so the post has to fetch the pending 38 on its own.
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|38\nBlaise|38\nCarl|77\nDora|\nEmmy|53\n") << "posted without leaving";
}

TEST_P(DBSpinEdit, TypingADigitEditsTheRecordAndALetterChangesNothing) {
    Enter();
    Spin.SelectAll();
    TypeText("x");
    Pump();
    EXPECT_EQ(Spin.Text(), "36");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);

    // The refused "x" has left the selection standing, so the 4 replaces the whole of 36; the "y"
    // is dropped in between and 42 results.
    TypeText("4y2");
    Pump();
    EXPECT_EQ(Spin.Text(), "42");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Leave(), "");
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|42\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBSpinEdit, ANumberBeyondTheRangeIsWrittenAsShownAfterLeaving) {
    Enter();
    Spin.SelectAll();
    TypeText("250");
    Pump();
    EXPECT_EQ(Leave(), "");
    // 250 is above the top of the range, so 100 is shown, and the store must receive that number
    // and not the one typed.
    EXPECT_EQ(Spin.GetValue(), 100);
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|100\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBSpinEdit, ANumberBeyondTheRangeIsPostedAsShownWhileFocused) {
    Enter();
    Spin.SelectAll();
    TypeText("250");
    Pump();
    // No Leave() here: the post alone must bring 250 down to 100 before writing it.
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|100\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBSpinEdit, EveryKeyThatChangesTheValueInBrowseModeEditsTheRecordFirst) {
    struct TCase {
        const char* Name;
        std::initializer_list<int> Keys;
        const char* Text;
    };
    // Ada is 36, the caret stands at its end, and the clipboard holds 42.
    const TCase cases[] = {
        {"Page Up", {VK_PRIOR}, "46"},
        {"Page Down", {VK_NEXT}, "26"},
        {"Backspace", {VK_BACK}, "3"},
        {"Shift+Insert", {VK_SHIFT, VK_INSERT}, "3642"},
    };
    // Copying from the plain edit fills the clipboard for the paste case.
    Other.SetText("42");
    Other.SetFocus();
    Other.SelectAll();
    TypeKeys({VK_CONTROL, 'C'});
    Pump();
    for (const auto& [name, keys, text] : cases) {
        Enter();
        // Enter() clicks near the left end, so the caret must be moved behind the 36 for Backspace
        // and the paste to act there.
        TypeKey(VK_END);
        TypeKeys(keys);
        Pump();
        EXPECT_EQ(People().State(), TDataSetState::dsEdit) << name;
        EXPECT_EQ(Spin.Text(), text) << name;
        // Cancelling returns the record to browse mode with 36, so each case starts from the same
        // state.
        People().Cancel();
        EXPECT_EQ(Spin.Text(), "36") << name;
    }
}

TEST_P(DBSpinEdit, EscapeGivesBackTheStoredValueSelected) {
    Enter();
    Spin.SelectAll();
    TypeText("42");
    Key(VK_ESCAPE);
    EXPECT_EQ(Spin.Text(), "36");
    EXPECT_EQ(Spin.SelText(), "36");
    EXPECT_EQ(Leave(), "");
    People().Post();
    EXPECT_EQ(Stored({"Name", "Age"}), "Ada|36\nBlaise|39\nCarl|77\nDora|\nEmmy|53\n");
}

TEST_P(DBSpinEdit, DeleteInBrowseModeEditsTheRecordAndDeletes) {
    Enter();
    // With the caret in front of 36, Delete removes the 3 and leaves 6.
    TypeKeys({VK_HOME});
    Key(VK_DELETE);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Spin.Text(), "6");
}

TEST_P(DBSpinEdit, AReadOnlyFieldDataSourceOrEditRefusesSilently) {
    // Tries the button, a key and typing in turn; accepted, they would give 37, 37 and 5 from the
    // start value. Each call has one obstacle in place.
    const auto tryAll = [this](const char* what) {
        ClickUp();
        Key(VK_UP);
        Spin.SelectAll();
        TypeText("5");
        Pump();
        EXPECT_EQ(Spin.GetValue(), 36) << what;
        EXPECT_EQ(People().State(), TDataSetState::dsBrowse) << what;
        EXPECT_EQ(Leave(), "") << what;
    };
    Field("Age").SetReadOnly(true);
    tryAll("a read-only field");
    Field("Age").SetReadOnly(false);
    Source().SetAutoEdit(false);
    tryAll("a source that does not edit");
    Source().SetAutoEdit(true);
    Spin.SetReadOnly(true);
    tryAll("a read-only spin edit");
    EXPECT_EQ(Stored({"Age"}), "\n36\n39\n53\n77\n");
}

TEST_P(DBSpinEdit, AValueTheFieldRefusesKeepsTheFocusAndAFailedPostTheInput) {
    Field("Age").OnValidate = [](TField* field) {
        if (field->AsInteger() == 13) throw EDatabaseError("unlucky");
    };
    Enter();
    Spin.SelectAll();
    TypeText("13");
    Pump();
    EXPECT_THAT(Leave(), HasSubstr("unlucky"));
    EXPECT_TRUE(Spin.Focused());
    // The refused number is left selected, so new typing would replace it.
    EXPECT_EQ(Spin.SelText(), "13");

    // With the validator gone, 13 can go into the field, and the refusal moves on to the post.
    // That exception reaches the caller of Post(), the record stays in edit mode, and the store
    // keeps the old ages.
    Field("Age").OnValidate = {};
    People().BeforePost = [](TDataSet*) { throw EDatabaseError("refused"); };
    EXPECT_EQ(Leave(), "");
    EXPECT_ANY_THROW(People().Post());
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Spin.GetValue(), 13);
    EXPECT_EQ(Stored({"Age"}), "\n36\n39\n53\n77\n");
}

TEST_P(DBSpinEdit, LetsGoOfADataSetThatIsClosedOrFreed) {
    People().Close();
    EXPECT_EQ(Spin.Field(), nullptr);
    // On closing, the edit keeps its last number, and after the data set is freed a click on the
    // button must not move it from 39.
    EXPECT_EQ(Spin.GetValue(), 36) << "without a field nothing changes";
    People().Open();
    People().Next();
    EXPECT_EQ(Spin.GetValue(), 39);
    FreePeople();
    ClickUp();
    EXPECT_EQ(Spin.GetValue(), 39);
    EXPECT_EQ(Leave(), "");
    delete &Source();
    EXPECT_EQ(Spin.DataSource(), nullptr);
}

RYX_BOTH_STORES(DBSpinEdit);

}  // namespace
}  // namespace ryx::test
