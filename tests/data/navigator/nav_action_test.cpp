/*
 * Checks how the navigation kinds act on a data set of people, whether they are set off by a speed
 * button, sit in a navigator or go straight through RYXDBNavAction. A click travels from the
 * button to the data set behind the shared source, and changes in that data set come back as the
 * enabled state of the controls, so the tests read both sides after a step. The fixture is
 * parameterised by store, and one test branches on the store it runs with. The glyph test at
 * NavGlyphs needs no data set and stands outside the fixture.
 */
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/data/navigator/db_navigator.h>
#include <ryx/data/navigator/db_speed_button.h>

#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/win_control.h>

#include "support/people_store.h"
#include "support/test_bed.h"

#include <array>

namespace ryx::test {
namespace {

using enum TRYXNavigateBtn;

// Built from the enumeration itself, so a kind added there reaches the navigator without a change
// here.
TRYXNavButtons AllKinds() {
    TRYXNavButtons all;
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) all.Include(kind);
    return all;
}

/// Where the data set is, for the table of enabled states.
enum class TPlace { AtFirst, InTheMiddle, Editing, Closed };

// Can be called from whatever place the last call left. An edit still pending is cancelled first,
// so it is neither posted nor carried into the next place, and a closed data set skips the cancel
// and is simply opened again.
void GoTo(TDataSet& people, TPlace place) {
    if (people.State() != TDataSetState::dsInactive) people.Cancel();
    if (place == TPlace::Closed) return people.Close();
    people.Open();
    people.First();
    if (place == TPlace::AtFirst) return;
    // Two steps from Ada lead to Carl, the third of five, so there are records on both sides and
    // the prior and next kinds both have somewhere to go.
    people.Next();
    people.Next();
    if (place == TPlace::Editing) people.Edit();
}

/// The enabled state of each kind, without a bookmark container, at the first record, in the middle, editing the
/// middle one, and closed.
struct TEnabling {
    TRYXNavigateBtn Kind;
    // Indexed by the numeric value of TPlace, so the columns must stay in the order of that
    // enumeration. For nbEdit, Editing is index 2 and gives false, since the record is already
    // being edited.
    std::array<bool, 4> Enabled;
};
// The three bookmark kinds are off in every column because no container is attached, and
// nbRemoveFilter because no filter is on. Both have tests of their own further down.
constexpr TEnabling kEnabling[] = {
    {nbFirst, {false, true, true, false}},
    {nbPrior, {false, true, true, false}},
    {nbNext, {true, true, true, false}},
    {nbLast, {true, true, true, false}},
    {nbInsert, {true, true, true, false}},
    {nbDelete, {true, true, true, false}},
    {nbEdit, {true, true, false, false}},
    {nbPost, {false, false, true, false}},
    {nbCancel, {false, false, true, false}},
    {nbRefresh, {true, true, true, false}},
    {nbSetBookmark, {false, false, false, false}},
    {nbGotoBookmark, {false, false, false, false}},
    {nbDeleteBookmark, {false, false, false, false}},
    {nbSearch, {true, true, true, false}},
    {nbSetFilter, {true, true, true, false}},
    {nbRemoveFilter, {false, false, false, false}},
    {nbClear, {false, false, true, false}},
    {nbOpen, {false, false, false, true}},
    {nbClose, {true, true, true, false}},
    {nbFindFirst, {true, true, true, false}},
    {nbFindPrior, {true, true, true, false}},
    {nbFindNext, {true, true, true, false}},
    {nbFindLast, {true, true, true, false}},
};
// Adding or dropping a row stops the build until this number follows.
static_assert(std::size(kEnabling) == 23);

/// A speed button bound to the people, and a navigator with every kind shown.
class NavActions : public TPeopleTest {
protected:
    NavActions() {
        Form().Show();
        Pump();
    }

    // Every button gets the same rectangle. A test that clicks more than one must move the others
    // aside with SetLeft, or they lie on top of each other; the table test leaves them stacked
    // because it only reads their state.
    TRYXDBSpeedButton& AddButton(TRYXNavigateBtn kind) {
        auto& button = Make<TRYXDBSpeedButton>({10, 10, 33, 32});
        button.SetKind(kind);
        button.SetDataSource(&Source());
        return button;
    }

    // Gives the stored names, one to a line, and not the edit buffer: after a failed post it still
    // shows the old name while the field holds the new one.
    std::string Names() { return Stored({"Name"}); }
};

TEST_P(NavActions, EachKindIsEnabledWhileItsActionFits) {
    // Filled in the order of the table, so that buttons[i] belongs to kEnabling[i] below.
    std::vector<TRYXDBSpeedButton*> buttons;
    for (const auto& row : kEnabling) buttons.push_back(&AddButton(row.Kind));
    auto& navigator = Make<TRYXDBNavigator>({10, 50, 500, 70});
    navigator.SetButtons(AllKinds());
    navigator.SetDataSource(&Source());
    // AtFirst comes again after Closed, so the states must also recover when the data set is
    // reopened.
    for (const TPlace place :
         {TPlace::AtFirst, TPlace::InTheMiddle, TPlace::Editing, TPlace::Closed, TPlace::AtFirst}) {
        GoTo(People(), place);
        for (std::size_t i = 0; i < std::size(kEnabling); ++i) {
            const auto& [kind, enabled] = kEnabling[i];
            SCOPED_TRACE(testing::Message() << EnumName(kind) << " in place " << static_cast<int>(place));
            EXPECT_EQ(buttons[i]->Enabled(), enabled[static_cast<std::size_t>(place)]);
            // The navigator is held to the same table as the single buttons, so the two cannot
            // drift apart.
            EXPECT_EQ(navigator.Button(kind)->Enabled(), enabled[static_cast<std::size_t>(place)]);
        }
    }
}

// No button is refreshed by hand between the clicks. Each expectation on a button that was not
// clicked therefore shows that it heard of the move through the data source.
TEST_P(NavActions, TheMovingKindsMoveAndStopAtTheEnds) {
    auto& next = AddButton(nbNext);
    auto& last = AddButton(nbLast);
    last.SetLeft(40);
    auto& first = AddButton(nbFirst);
    first.SetLeft(70);
    Click(next);
    EXPECT_EQ(Field("Name").AsString(), "Blaise");
    EXPECT_TRUE(first.Enabled());
    Click(last);
    EXPECT_EQ(Field("Name").AsString(), "Emmy");
    // On Emmy, the last record, both forward kinds go off together, just as nbFirst does on Ada
    // below.
    EXPECT_FALSE(next.Enabled());
    EXPECT_FALSE(last.Enabled());
    Click(first);
    EXPECT_EQ(Field("Name").AsString(), "Ada");
    EXPECT_FALSE(first.Enabled());
}

// The data set is open when the test starts, so closing comes first and opening brings it back.
TEST_P(NavActions, OpenIsEnabledExactlyWhileClosedAndOpens) {
    auto& open = AddButton(nbOpen);
    auto& close = AddButton(nbClose);
    close.SetLeft(40);
    EXPECT_FALSE(open.Enabled());
    Click(close);
    EXPECT_FALSE(People().Active());
    EXPECT_TRUE(open.Enabled());
    EXPECT_FALSE(close.Enabled());
    Click(open);
    EXPECT_TRUE(People().Active());
    EXPECT_FALSE(open.Enabled());
}

/// Answers the message dialog, and gives its text.
class TDialogAnswer {
public:
    // The handler keeps a pointer to this object, so the object has to stay in place and alive
    // until the dialog has been answered.
    explicit TDialogAnswer(TModalResult result)
        : answer_([this, result](HWND window) {
              // A cast to a reference throws if the window is not a form, so a different kind of
              // window cannot pass for the dialog.
              auto& dialog = dynamic_cast<TForm&>(*FindControl(window));
              for (TControl* control : dialog.Controls()) {
                  // With several labels in the dialog, the last one visited gives the text.
                  if (auto* label = dynamic_cast<TLabel*>(control)) text_ = label->Caption();
              }
              dialog.SetModalResult(result);
          }) {}
    const std::string& Text() const { return text_; }

private:
    // Declared before answer_, so it is constructed before the handler can be installed and
    // destroyed only after the handler is gone.
    std::string text_;
    TModalAnswer answer_;
};

TEST_P(NavActions, DeleteAsksFirstUnlessToldNotTo) {
    auto& erase = AddButton(nbDelete);
    {
        // The answer must be in place before the click, because the dialog is modal. The block
        // ends its life before the next answer, with another result, is set up.
        const TDialogAnswer answer(mrCancel);
        Click(erase);
        Pump();
        EXPECT_EQ(answer.Text(), "Delete record?");
    }
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nDora\nEmmy\n") << "answered Cancel";
    {
        const TDialogAnswer answer(mrOk);
        Click(erase);
        Pump();
    }
    EXPECT_EQ(Names(), "Blaise\nCarl\nDora\nEmmy\n");
    // From here no answer is installed, so the deletion has to go through without a dialog.
    erase.SetConfirmDelete(false);
    Click(erase);
    Pump();
    EXPECT_EQ(Names(), "Carl\nDora\nEmmy\n");
    // Deleting the current record moves on to the one after it: Ada, then Blaise are gone, and
    // Carl is current.
    EXPECT_EQ(Field("Name").AsString(), "Carl");
}

TEST_P(NavActions, DeleteIsDisabledOnAnEmptyDataSet) {
    auto& erase = AddButton(nbDelete);
    erase.SetConfirmDelete(false);
    // Five clicks for five records. Confirmation is off, as otherwise each click would wait for an
    // answer.
    for (int i = 0; i < 5; ++i) Click(erase);
    EXPECT_EQ(Names(), "");
    EXPECT_TRUE(People().Bof() && People().Eof());
    EXPECT_FALSE(erase.Enabled());
}

TEST_P(NavActions, RemoveFilterIsEnabledOnlyWhileFiltered) {
    People().OnFilterRecord = [this](TDataSet*, bool& accept) { accept = Field("Age").AsInteger() > 50; };
    auto& set = AddButton(nbSetFilter);
    auto& remove = AddButton(nbRemoveFilter);
    remove.SetLeft(40);
    // Installing the handler alone does not filter, so there is nothing to remove yet.
    EXPECT_FALSE(remove.Enabled());
    Click(set);
    EXPECT_TRUE(People().Filtered());
    EXPECT_EQ(Field("Name").AsString(), "Carl");
    EXPECT_TRUE(remove.Enabled());
    // Setting stays possible while the filter is on; only the removing kind follows the Filtered
    // flag.
    EXPECT_TRUE(set.Enabled());
    Click(remove);
    EXPECT_FALSE(People().Filtered());
    EXPECT_FALSE(remove.Enabled());
}

TEST_P(NavActions, SearchAsksOnlyAButtonOrANavigator) {
    auto& button = AddButton(nbSearch);
    auto& navigator = Make<TRYXDBNavigator>({10, 50, 200, 70});
    button.OnSearch = Log.Handler("button searches");
    navigator.OnSearch = Log.Handler("navigator searches");
    Click(button);
    EXPECT_EQ(Log.Take(), "button searches");
    // Called directly, the action takes the sender as its first argument and finds the OnSearch
    // handler there.
    RYXDBNavAction(&navigator, People(), nbSearch, nullptr, true);
    EXPECT_EQ(Log.Take(), "navigator searches");
    // Another caller's sender is neither.
    RYXDBNavAction(nullptr, People(), nbSearch, nullptr, true);
    RYXDBNavAction(&Form(), People(), nbSearch, nullptr, true);
    EXPECT_EQ(Log.Take(), "");
}

TEST_P(NavActions, TheEventsComeAroundTheActionAndTheLastAlsoWithoutADataSource) {
    auto& next = AddButton(nbNext);
    next.OnClick = Log.Handler("click");
    // Both handlers log the current name, which places them around the move: before still sees
    // Ada, after already sees Blaise.
    next.OnBeforeNavBtnAction = [this](TObject*, TRYXNavigateBtn kind) {
        Log.Add("before " + std::string(EnumName(kind)) + " on " + Field("Name").AsString());
    };
    next.OnNavBtnClick = [this](TObject*, TRYXNavigateBtn kind) {
        Log.Add("after " + std::string(EnumName(kind)) + " on " + Field("Name").AsString());
    };
    Click(next);
    EXPECT_EQ(Log.Take(), "click, before nbNext on Ada, after nbNext on Blaise");
    next.SetDataSource(nullptr);
    // Enabled by hand, so that the click gets through although there is no data source to enable
    // the button.
    next.SetEnabled(true);
    Click(next);
    // No before event comes without a data source. The name is still Blaise, as the field is read
    // from the data set and not through the button.
    EXPECT_EQ(Log.Take(), "click, after nbNext on Blaise");
}

TEST_P(NavActions, AFailedPostRaisesOutOfTheClickAndKeepsTheRecord) {
    auto& post = AddButton(nbPost);
    post.OnNavBtnClick = Log.Handler("after");
    People().Edit();
    Field("Name").SetAsString("Blaise");
    // The name Blaise already belongs to another record. The memory store is made to refuse it by
    // a handler, while the other store gets none and has to fail the post by itself.
    if (GetParam() == TStore::Memory) {
        People().BeforePost = [](TDataSet*) { throw EDatabaseError("the name is taken"); };
    }
    EXPECT_NE(ReportedErrors([&] { Click(post); }), "");
    EXPECT_EQ(Log.Take(), "") << "no OnNavBtnClick after an error";
    // The data set stays in edit mode with the typed value, so the entry can still be corrected or
    // cancelled.
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Field("Name").AsString(), "Blaise");
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
    // A click ends in a reported error, but a direct call lets the exception through to its
    // caller.
    EXPECT_ANY_THROW(RYXDBNavAction(&post, People(), nbPost, nullptr, true)) << "to a caller of its own";
}

TEST_P(NavActions, ChangingTheKindChangesTheGlyphAtOnceAndTheStateLater) {
    auto& button = AddButton(nbFirst);
    EXPECT_FALSE(button.Enabled());
    // Taken before the kind changes, to have the old picture for the comparison.
    const TSnapshot first(button.Glyph());
    button.SetKind(nbNext);
    EXPECT_NE(TSnapshot(button.Glyph()), first);
    EXPECT_EQ(TSnapshot(button.Glyph()), TSnapshot(RYXNavGlyph(TRYXNavGlyphSet::ngBlack, nbNext)));
    EXPECT_FALSE(button.Enabled()) << "until the data set tells";
    // The move to Blaise notifies the button, which only then works out its state for nbNext.
    People().Next();
    EXPECT_TRUE(button.Enabled());
}

TEST(NavGlyphs, EachKindHasAPictureOfItsOwnInBothSets) {
    for (const auto set : {TRYXNavGlyphSet::ngBlack, TRYXNavGlyphSet::ngColored}) {
        // Starts empty for each set, so pictures are compared within a set and may repeat between
        // the two.
        std::vector<TSnapshot> seen;
        for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) {
            const TBitmap glyph = RYXNavGlyph(set, kind);
            // A cell is 14 pixels wide for each picture: a set with two pictures gives 2 * 14 =
            // 28.
            EXPECT_EQ(glyph.Width(), 14 * RYXNavNumGlyphs(set));
            EXPECT_EQ(glyph.Height(), 13);
            for (const TSnapshot& other : seen) EXPECT_NE(TSnapshot(glyph), other) << EnumName(kind);
            seen.emplace_back(glyph);
        }
    }
}

TEST_P(NavActions, ColouredButtonsSplitTheirCellIntoTwoPictures) {
    auto& button = AddButton(nbNext);
    EXPECT_EQ(button.NumGlyphs(), 1);
    button.SetGlyphSet(TRYXNavGlyphSet::ngColored);
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(button.Glyph().Width(), 28);
    const TSnapshot glyph(button.Glyph());
    // The cell is cut at x = 14, the normal picture on the left and the disabled one on the right.
    EXPECT_NE(glyph.Part({0, 0, 14, 13}), glyph.Part({14, 0, 28, 13}));
    // The disabled picture is grey.
    EXPECT_GT(glyph.Part({14, 0, 28, 13}).Count(clGray), 0);
}

TEST_P(NavActions, ABookmarkContainerOfAnotherSourceIsRefused) {
    auto& other = Make<TDataSource>();
    auto& bookmarks = Make<TRYXBookmarkCont>();
    bookmarks.SetDataSource(&other);
    auto& button = AddButton(nbSetBookmark);
    {
        // Installed before the call, because the message box comes up inside SetBookmark and would
        // otherwise wait for an answer.
        const TModalAnswer answer(IDOK);
        button.SetBookmark(&bookmarks);
        EXPECT_EQ(answer.Text(), "Button and Bookmark container must have the same DataSource!!");
    }
    EXPECT_EQ(button.Bookmark(), nullptr);
    EXPECT_FALSE(button.Enabled());

    bookmarks.SetDataSource(&Source());
    button.SetBookmark(&bookmarks);
    EXPECT_TRUE(button.Enabled());
    {
        const TModalAnswer answer(IDOK);
        // The same rule from the other side: the new source is not the container's, so the button
        // gives up the container.
        button.SetDataSource(&other);
        EXPECT_EQ(answer.Text(),
                  "The DataSource of the Bookmark Container and the Button must be identical. Connection will be "
                  "removed.");
    }
    EXPECT_EQ(button.Bookmark(), nullptr);
}

TEST_P(NavActions, LetsGoOfAFreedDataSetSourceAndContainer) {
    auto& bookmarks = Make<TRYXBookmarkCont>();
    bookmarks.SetDataSource(&Source());
    auto& button = AddButton(nbGotoBookmark);
    button.SetBookmark(&bookmarks);
    EXPECT_TRUE(button.Enabled());
    // Freed behind the button's back. The button must drop its pointer, or the next use would
    // reach a dead object.
    delete &bookmarks;
    EXPECT_EQ(button.Bookmark(), nullptr);
    EXPECT_FALSE(button.Enabled());

    FreePeople();
    EXPECT_FALSE(button.Enabled());
    button.SetKind(nbOpen);
    // Changing the kind does not refresh the state, and no data set is left to send a notice, so
    // the test sends one itself.
    button.ActiveChanged();
    EXPECT_TRUE(button.Enabled());
    Click(button);  // nothing to open
    delete &Source();
    EXPECT_EQ(button.DataSource(), nullptr);
}

RYX_BOTH_STORES(NavActions);

}  // namespace
}  // namespace ryx::test
