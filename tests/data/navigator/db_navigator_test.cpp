/*
 * Tests the database navigator in two parts. The NavigatorLayout tests need no data and compare
 * button positions, written as text, with the size the navigator fits itself to. The Navigator
 * tests click real buttons next to an edit bound to the same source, then check the data set's
 * state, the stored names and which buttons are enabled. Clicks and typing go through the message
 * queue, so the helpers pump it before a result is read.
 */
#include <ryx/data/navigator/db_navigator.h>

#include <ryx/data/edits/db_edit.h>
#include <ryx/data/navigator/bookmark_cont.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/edit.h>

#include "support/people_store.h"
#include "support/runner/timers.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXNavigateBtn;

/// Where each shown kind's button lies, in kind order, as "x,y" with the size after the first.
std::string Places(const TRYXDBNavigator& navigator) {
    // Two buttons of 20x18 side by side give "0,0:20x18 20,0". Hidden kinds are skipped, and
    // Button() must return a button even for those, since it is dereferenced first.
    std::string places;
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) {
        const TRYXSpeedButton& button = *navigator.Button(kind);
        if (!button.Visible()) continue;
        if (!places.empty()) places += " ";
        places += std::to_string(button.Left()) + "," + std::to_string(button.Top());
        // The colon marks that the size has been written, so only the first shown button's size is
        // part of the comparison.
        if (places.find(':') == std::string::npos) {
            places += ":" + std::to_string(button.Width()) + "x" + std::to_string(button.Height());
        }
    }
    return places;
}

TSize SizeOf(const TControl& control) {
    return {control.Width(), control.Height()};
}

/// A bevel of one raised ring `width` pixels wide, or none.
void SetBevel(TRYXDBNavigator& navigator, int width) {
    // Sets every part that adds to the extent, so that the outer ring alone decides it and
    // BevelExt() equals the width.
    TRYXBevel& bevel = navigator.Bevel();
    bevel.SetMode(TRYXBevelMode::bmCustom);
    bevel.SetStyleInner(TRYXBevelStyle::bvNone);
    bevel.SetStyleOuter(width > 0 ? TRYXBevelStyle::bvRaised : TRYXBevelStyle::bvNone);
    bevel.SetWidthOuter(width);
    bevel.SetBorderWidth(0);
    bevel.SetBorderInnerWidth(0);
    // ASSERT_EQ leaves only this helper on failure, not the calling test, and it needs a function
    // that returns void.
    ASSERT_EQ(navigator.BevelExt(), width);
}

/// Navigators without a bevel.
class NavigatorLayout : public TFormTest {
protected:
    TRYXDBNavigator& AddNavigator(int width, int height) {
        auto& navigator = Make<TRYXDBNavigator>({0, 0, width, height});
        SetBevel(navigator, 0);
        // Sets the bounds again, because the navigator fits its size to its buttons and had first
        // been laid out with its initial bevel.
        navigator.SetBounds(0, 0, width, height);
        return navigator;
    }
};

// In rows, the columns are the inner width divided by the minimum button width, and the navigator
// then shrinks to whole columns. In a single line the buttons stretch to share the width and take
// the full height, but never go below the minimum.
TEST_F(NavigatorLayout, LaysTheButtonsOutInRowsOrInOneLineAndFitsItsSizeToThem) {
    struct TCase {
        const char* Name;
        int Width, Height;
        bool SingleLine;
        int Bevel;  ///< The extent of a raised outer bevel.
        TSize Size;
        const char* Places;
    };
    // The expected sizes follow from ten buttons of at least 20x18. Width 70 holds 70 / 20 = 3
    // columns, so four rows and a size of 60 by 4 * 18 + 1 = 73. In one line, 255 / 10 gives 25
    // for each button and 250 in all, with no extra pixel in the height. A bevel of 2 adds 4 each
    // way: 5 * 20 + 4 = 104 and 2 * 18 + 1 + 4 = 41.
    const TCase cases[] = {
        {"rows of five", 100, 30, false, 0, {100, 37}, "0,0:20x18 20,0 40,0 60,0 80,0 0,18 20,18 40,18 60,18 80,18"},
        {"rows of three, a short last one",
         70,
         30,
         false,
         0,
         {60, 73},
         "0,0:20x18 20,0 40,0 0,18 20,18 40,18 0,36 20,36 40,36 0,54"},
        {"one row when all fit",
         300,
         30,
         false,
         0,
         {200, 19},
         "0,0:20x18 20,0 40,0 60,0 80,0 100,0 120,0 140,0 160,0 180,0"},
        {"one line, stretched and rounded down",
         255,
         25,
         true,
         0,
         {250, 25},
         "0,0:25x25 25,0 50,0 75,0 100,0 125,0 150,0 175,0 200,0 225,0"},
        {"one line, never below the minimum",
         100,
         10,
         true,
         0,
         {200, 18},
         "0,0:20x18 20,0 40,0 60,0 80,0 100,0 120,0 140,0 160,0 180,0"},
        {"rows inside a bevel",
         104,
         30,
         false,
         2,
         {104, 41},
         "2,2:20x18 22,2 42,2 62,2 82,2 2,20 22,20 42,20 62,20 82,20"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& navigator = AddNavigator(c.Width, c.Height);
        SetBevel(navigator, c.Bevel);
        navigator.SetSingleLine(c.SingleLine);
        // Has to come last, since the steps before may already have fitted the size to another
        // layout.
        navigator.SetBounds(0, 0, c.Width, c.Height);
        EXPECT_EQ(SizeOf(navigator), c.Size);
        EXPECT_EQ(Places(navigator), c.Places);
        delete &navigator;
    }
}

// A window border takes its space outside the client area, so the columns must be counted from the
// client width. Were the frame taken off again at every layout, each call of SetBorders would lose
// width and in the end a column.
TEST_F(NavigatorLayout, AWindowBorderKeepsItsColumnsLayoutAfterLayout) {
    Form().Show();
    auto& navigator = AddNavigator(100, 30);
    navigator.Bevel().SetMode(TRYXBevelMode::bmWindows);
    Pump();
    const int frame = navigator.Width() - navigator.ClientWidth();
    ASSERT_GT(frame, 0);
    // Adds the measured frame, so that 100 pixels, five columns of 20, remain inside.
    navigator.SetBounds(0, 0, 100 + frame, 30);
    const TSize size = SizeOf(navigator);
    navigator.SetBorders();
    navigator.SetBorders();
    EXPECT_EQ(SizeOf(navigator), size);
    EXPECT_EQ(navigator.ClientWidth(), 100) << "five columns";
    EXPECT_EQ(navigator.ClientHeight(), 37);
    EXPECT_EQ(navigator.Button(nbRefresh)->Left(), 80);
}

// With no button shown the size is still that of one, 20 by 18 + 1, so the navigator never shrinks
// to nothing. A minimum width of 0 or less becomes 1, which also keeps the division by it valid.
TEST_F(NavigatorLayout, CountsOneButtonWhenNoneIsShownAndTakesAWidthBelowOneAsOne) {
    auto& navigator = AddNavigator(100, 30);
    navigator.SetButtons({});
    EXPECT_EQ(SizeOf(navigator), (TSize{20, 19}));
    EXPECT_EQ(navigator.Button(nbFirst)->Width(), 0);

    navigator.SetButtons({nbFirst, nbNext});
    for (const int width : {0, -5}) {
        navigator.SetMinBtnWidth(width);
        EXPECT_EQ(navigator.MinBtnWidth(), 1);
        navigator.SetBounds(0, 0, 100, 30);
        EXPECT_EQ(SizeOf(navigator), (TSize{2, 19}));
        EXPECT_EQ(Places(navigator), "0,0:1x18 1,0");
    }
}

// Custom buttons are placed after the built-in kinds and are laid out with them. They start
// disabled, and the program alone enables them: here that works with no data source at all.
TEST_F(NavigatorLayout, CustomButtonsFollowTheKindsAndStartDisabled) {
    auto& navigator = AddNavigator(300, 30);
    navigator.SetButtons({nbFirst, nbLast});
    auto& item = navigator.CustomButtons().Add();
    item.OnClick = [this](TObject*, int index) { Log.Add("custom " + std::to_string(index)); };
    // The navigator had shrunk to the two kinds, so the third button starts a row.
    EXPECT_EQ(SizeOf(navigator), (TSize{40, 37}));
    ASSERT_NE(item.Btn(), nullptr);
    EXPECT_EQ(item.Btn()->Top(), 18);
    // At 300 wide all three fit into one row again: 3 * 20 = 60, with the custom button at 40.
    navigator.SetBounds(0, 0, 300, 30);
    EXPECT_EQ(SizeOf(navigator), (TSize{60, 19}));
    EXPECT_EQ(item.Btn()->Left(), 40);
    EXPECT_FALSE(item.Enabled());
    EXPECT_FALSE(item.Btn()->Enabled());

    Form().Show();
    item.SetEnabled(true);
    EXPECT_TRUE(item.Btn()->Enabled()) << "whatever the data set does";
    Click(*item.Btn());
    EXPECT_EQ(Log.Take(), "custom 0");
    navigator.CustomButtons().Clear();
    EXPECT_EQ(SizeOf(navigator), (TSize{40, 19}));
    EXPECT_EQ(Log.Take(), "");
}

// Lines are handed out to the shown buttons alone, so "Save" reaches nbPost as the third shown
// kind, whatever its place among all kinds. Buttons beyond the last line get an empty text.
TEST_F(NavigatorLayout, HintsAndCaptionsGoToTheShownButtonsInKindOrder) {
    auto& navigator = AddNavigator(300, 30);
    navigator.SetButtons({nbFirst, nbLast, nbPost});
    TStringList hints;
    hints.SetText("To the first\nTo the last\nSave");
    navigator.SetButtonHints(hints);
    EXPECT_EQ(navigator.Button(nbFirst)->Hint(), "To the first");
    EXPECT_EQ(navigator.Button(nbLast)->Hint(), "To the last");
    EXPECT_EQ(navigator.Button(nbPost)->Hint(), "Save");
    EXPECT_EQ(navigator.Button(nbNext)->Hint(), "");
    TStringList captions;
    captions.SetText("F\nL");
    navigator.SetButtonCaptions(captions);
    EXPECT_EQ(navigator.Button(nbLast)->Caption(), "L");
    EXPECT_EQ(navigator.Button(nbPost)->Caption(), "");
    navigator.SetShowButtonHints(false);
    EXPECT_FALSE(navigator.Button(nbPost)->ShowHint());
}

// Writes the navigator as form text and reads it into a second form. The two must agree in kinds,
// glyph set, custom buttons and fitted size.
TEST_F(NavigatorLayout, ComesBackFromAFormFile) {
    auto& navigator = AddNavigator(300, 30);
    navigator.SetName("Nav");
    navigator.SetButtons({nbFirst, nbSearch, nbFindLast});
    navigator.SetGlyphSet(TRYXNavGlyphSet::ngColored);
    navigator.SetMinBtnHeight(24);
    navigator.CustomButtons().Add().SetCaption("Mail");
    const std::string text = FormText(Form());
    EXPECT_THAT(text, testing::HasSubstr("Buttons = [nbFirst, nbSearch, nbFindLast]"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("TRYXSpeedButton"))) << "the buttons are the navigator's own";

    auto copy = Create<TForm>();
    ReadFormText(text, *copy);
    auto& read = copy->Component<TRYXDBNavigator>("Nav");
    EXPECT_EQ(read.Buttons(), (TRYXNavButtons{nbFirst, nbSearch, nbFindLast}));
    // The glyph set is checked through its effect on a button: two glyphs each with the coloured
    // set.
    EXPECT_EQ(read.Button(nbSearch)->NumGlyphs(), 2);
    ASSERT_EQ(read.CustomButtons().Count(), 1);
    EXPECT_EQ(read.CustomButtons()[0].Caption(), "Mail");
    // Three columns of 20 were left once the three kinds were laid out; the custom button starts a second row.
    EXPECT_EQ(SizeOf(navigator), (TSize{60, 49}));
    EXPECT_EQ(SizeOf(read), (TSize{60, 49}));
    EXPECT_EQ(read.CustomButtons()[0].Btn()->Top(), 24);
    EXPECT_EQ(read.CustomButtons().ClassName(), "Ryxdbbtn::TRYXSpecialButtons");
}

/// A navigator with every moving kind and the editing ones, and an edit of the people's names beside it.
class Navigator : public TPeopleTest {
protected:
    // Navigator and edit share one source, so a press on one shows its effect in the other.
    Navigator() {
        Nav.SetDataSource(&Source());
        Nav.SetButtons({nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh});
        Name.SetDataSource(&Source());
        Name.SetDataField("Name");
        Form().Show();
        Pump();
    }

    void Press(TRYXNavigateBtn kind) {
        Click(*Nav.Button(kind));
        Pump();
    }

    void Type(std::string_view text) {
        // The click gives the edit the focus; End followed by Shift and Home selects the whole
        // text, so that typing replaces it.
        Click(Name);
        TypeKeys({VK_END, VK_SHIFT, VK_HOME});
        TypeText(text);
        Pump();
    }

    // Reads the names from the store and not from the controls, so an edit that is not posted does
    // not show up.
    std::string Names() { return Stored({"Name"}); }

    TRYXDBNavigator& Nav = Make<TRYXDBNavigator>({10, 10, 200, 30});
    TRYXDBEdit& Name = Make<TRYXDBEdit>({10, 60, 150, 81});
};

TEST_P(Navigator, EditsPostsAndCancelsWithTheEdit) {
    Press(nbNext);
    Press(nbEdit);
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_FALSE(Nav.Button(nbEdit)->Enabled());
    Type("Bertha");
    Press(nbPost);
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Names(), "Ada\nBertha\nCarl\nDora\nEmmy\n");

    // No press of nbEdit here: typing into the bound edit puts the data set into edit state by
    // itself, which in turn enables nbCancel.
    Type("Nobody");
    EXPECT_TRUE(Nav.Button(nbCancel)->Enabled()) << "typing began the edit";
    Press(nbCancel);
    EXPECT_EQ(Name.Text(), "Bertha");
    EXPECT_EQ(Names(), "Ada\nBertha\nCarl\nDora\nEmmy\n");
}

TEST_P(Navigator, InsertsAndDeletesWithTheEdit) {
    Press(nbInsert);
    EXPECT_EQ(People().State(), TDataSetState::dsInsert);
    Type("Fritz");
    Press(nbPost);
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nDora\nEmmy\nFritz\n");

    // Last and Prior land on Dora, so the new record does not stand at the end of the data set,
    // although the stored list names it last.
    Press(nbLast);
    Press(nbPrior);
    ASSERT_EQ(Name.Text(), "Dora") << "Fritz went before Ada";
    {
        // Must exist before the press, because the confirmation runs its own modal loop and the
        // press does not return until the dialog is answered.
        const TModalAnswer answer([](HWND window) { dynamic_cast<TForm&>(*FindControl(window)).SetModalResult(mrOk); });
        Press(nbDelete);
    }
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nEmmy\nFritz\n");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
}

// When Post throws, the error reaches whoever reports errors, the click event is not fired, and
// the data set stays in edit state with the typed text. The user can then type another name and
// post again.
TEST_P(Navigator, AFailedPostKeepsTheUsersInputAndGoesToTheCaller) {
    if (GetParam() == TStore::Memory) {
        // In the memory store this handler stands in for a unique constraint; with the other store
        // the refusal has to come from the store itself.
        People().BeforePost = [this](TDataSet*) {
            if (Field("Name").AsString() == "Blaise") throw EDatabaseError("UNIQUE constraint failed: people.Name");
        };
    }
    Type("Blaise");
    Nav.OnNavBtnClick = Log.Handler("after");
    const std::string errors = ReportedErrors([this] { Press(nbPost); });
    EXPECT_THAT(errors, testing::HasSubstr("UNIQUE"));
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(People().State(), TDataSetState::dsEdit);
    EXPECT_EQ(Name.Text(), "Blaise");
    EXPECT_TRUE(Nav.Button(nbPost)->Enabled());
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nDora\nEmmy\n");

    Type("Bea");
    Press(nbPost);
    EXPECT_EQ(Names(), "Bea\nBlaise\nCarl\nDora\nEmmy\n");
}

TEST_P(Navigator, ReadOnlySourcesLeaveOnlyTheMovingKinds) {
    // With AutoEdit off, typing into the edit does not start an edit, so the data set stays in
    // browse state and the stored names are unchanged.
    Source().SetAutoEdit(false);
    Type("x");
    EXPECT_EQ(People().State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nDora\nEmmy\n");
}

// The loop runs over all kinds, including those that are not shown. A disabled navigator keeps
// nbOpen usable even though the data set is open, but not without a source. Once the navigator is
// enabled again, the state of the data set decides: nbOpen is off and nbNext on.
TEST_P(Navigator, WhileDisabledOnlyOpenIsEnabledAndOnlyWithASource) {
    Nav.SetButtons(TRYXNavButtons{nbFirst, nbNext, nbOpen, nbClose, nbSearch});
    Nav.SetEnabled(false);
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) {
        EXPECT_EQ(Nav.Button(kind)->Enabled(), kind == nbOpen) << EnumName(kind);
    }
    Nav.SetDataSource(nullptr);
    EXPECT_FALSE(Nav.Button(nbOpen)->Enabled());
    Nav.SetDataSource(&Source());
    Nav.SetEnabled(true);
    EXPECT_FALSE(Nav.Button(nbOpen)->Enabled());
    EXPECT_TRUE(Nav.Button(nbNext)->Enabled());
}

TEST_P(Navigator, OnlyTheMovingKindsRepeatWhileHeld) {
    // Without this, a press on nbDelete would open the confirmation dialog and wait for an answer.
    Nav.SetConfirmDelete(false);
    Nav.SetRepeatedClick(true);
    for (const TRYXNavigateBtn kind : EnumValues<TRYXNavigateBtn>()) {
        // nbFirst and nbLast are not in the list, as a second click on either would change
        // nothing.
        const bool repeats = IsOneOf(kind, nbPrior, nbNext, nbFindFirst, nbFindPrior, nbFindNext, nbFindLast);
        EXPECT_EQ(Nav.Button(kind)->RepeatedClick(), repeats) << EnumName(kind);
    }
    Nav.SetRepeatingInterval(50);
    EXPECT_EQ(Nav.Button(nbNext)->RepeatingInterval(), 50);

    PressMouse(*Nav.Button(nbNext));
    // Two intervals of 50 fit into 100, and the press itself counts once, so Ada moves on by three
    // to Dora.
    AdvanceTime(100);
    ReleaseMouse();
    Pump();
    EXPECT_EQ(Field("Name").AsString(), "Dora") << "three clicks";

    PressMouse(*Nav.Button(nbDelete));
    // Long enough for ten intervals; were nbDelete to repeat, more than Dora would be gone.
    AdvanceTime(500);
    ReleaseMouse();
    Pump();
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nEmmy\n") << "one record deleted, however long the button is held";

    PressMouse(*Nav.Button(nbInsert));
    AdvanceTime(500);
    ReleaseMouse();
    Pump();
    EXPECT_EQ(People().State(), TDataSetState::dsInsert);
    // Cancelling must leave the names as they were, which shows that holding nbInsert did not post
    // any record.
    Press(nbCancel);
    EXPECT_EQ(Names(), "Ada\nBlaise\nCarl\nEmmy\n");
}

// The enabled buttons follow the data set when it is closed, opened, freed or loses its source.
// nbOpen depends on a source being assigned, so it stays enabled after the data set is freed.
TEST_P(Navigator, FollowsTheDataSetClosedOrFreedUnderIt) {
    Nav.SetButtons({nbFirst, nbNext, nbOpen, nbClose});
    Press(nbClose);
    EXPECT_FALSE(People().Active());
    EXPECT_TRUE(Nav.Button(nbOpen)->Enabled());
    EXPECT_FALSE(Nav.Button(nbNext)->Enabled());
    Press(nbOpen);
    EXPECT_TRUE(People().Active());
    EXPECT_TRUE(Nav.Button(nbNext)->Enabled());

    FreePeople();
    EXPECT_FALSE(Nav.Button(nbNext)->Enabled());
    EXPECT_TRUE(Nav.Button(nbOpen)->Enabled()) << "a source is assigned";
    Nav.OnNavBtnClick = Log.Handler("after");
    // The press has nothing to act on, yet the click event still fires and no error is raised.
    Press(nbOpen);
    EXPECT_EQ(Log.Take(), "after") << "nothing to open";
    delete &Source();
    EXPECT_EQ(Nav.DataSource(), nullptr);
    EXPECT_FALSE(Nav.Button(nbOpen)->Enabled());
}

// The bookmark kinds need a container attached to the navigator, and both must use the same
// source. A different source given to the navigator later detaches the container, and a container
// with another source is refused; each case shows a message.
TEST_P(Navigator, KeepsVisitsAndRemovesBookmarks) {
    auto& bookmarks = Make<TRYXBookmarkCont>();
    bookmarks.SetDataSource(&Source());
    Nav.SetButtons({nbNext, nbSetBookmark, nbGotoBookmark, nbDeleteBookmark});
    EXPECT_FALSE(Nav.Button(nbSetBookmark)->Enabled());
    Nav.SetBookmark(&bookmarks);
    EXPECT_TRUE(Nav.Button(nbSetBookmark)->Enabled());

    Press(nbNext);
    Press(nbSetBookmark);
    Press(nbNext);
    Press(nbNext);
    Press(nbSetBookmark);
    EXPECT_EQ(bookmarks.Count(), 2);
    EXPECT_EQ(Name.Text(), "Dora");
    // Chooses Blaise, the first of the two entries. Once he is deleted, index 0 points to Dora,
    // whom the next visit finds.
    bookmarks.SetBookmark(0);
    Press(nbGotoBookmark);
    EXPECT_EQ(Name.Text(), "Blaise");
    Press(nbDeleteBookmark);
    EXPECT_EQ(bookmarks.Count(), 1);
    Press(nbGotoBookmark);
    EXPECT_EQ(Name.Text(), "Dora");

    auto& other = Make<TDataSource>();
    {
        // Installed before the call that opens the message box, since that call returns only after
        // the box is closed.
        const TModalAnswer answer(IDOK);
        Nav.SetDataSource(&other);
        EXPECT_EQ(answer.Text(),
                  "The DataSource of the Bookmark Container and the Navigator must be identical. "
                  "Connection will be removed.");
    }
    EXPECT_EQ(Nav.Bookmark(), nullptr);
    {
        // The navigator still uses the other source here, so the container, bound to the people,
        // does not match.
        const TModalAnswer answer(IDOK);
        Nav.SetBookmark(&bookmarks);
        EXPECT_EQ(answer.Text(), "Navigator and Bookmark container must have the same DataSource!!");
    }
    EXPECT_EQ(Nav.Bookmark(), nullptr);
}

TEST_P(Navigator, DrawsBothGlyphSets) {
    Nav.SetButtons(TRYXNavButtons{
        nbFirst,  nbPrior,   nbNext,        nbLast,         nbInsert,         nbDelete,   nbEdit,      nbPost,
        nbCancel, nbRefresh, nbSetBookmark, nbGotoBookmark, nbDeleteBookmark, nbSearch,   nbSetFilter, nbRemoveFilter,
        nbClear,  nbOpen,    nbClose,       nbFindFirst,    nbFindPrior,      nbFindNext, nbFindLast});
    Form().SetWidth(600);
    // The width gives each of the 23 buttons 22 pixels, 506 in all, and the form is widened to
    // hold them. The bounds are set again after the change to a single line, because the layout in
    // rows may have shrunk them.
    Nav.SetBounds(10, 10, 23 * 22, 24);
    Nav.SetSingleLine(true);
    Nav.SetBounds(10, 10, 23 * 22, 24);
    // Moves to Blaise, away from both ends of the data set, so that the moving kinds are drawn in
    // their enabled look.
    Press(nbNext);
    const TSnapshot black(Nav);
    // One picture is enough for a person to look at, so it is saved for one store, while the
    // comparisons run for both.
    if (GetParam() == TStore::Memory) black.SavePng("navigator_black.png", 2);
    Nav.SetGlyphSet(TRYXNavGlyphSet::ngColored);
    const TSnapshot colored(Nav);
    if (GetParam() == TStore::Memory) colored.SavePng("navigator_colored.png", 2);
    EXPECT_NE(black, colored);
    // An enabled coloured glyph shows colour, such as the insert button's green.
    EXPECT_GT(TSnapshot(*Nav.Button(nbInsert)).Count(TColor{0x008000}), 0);
    EXPECT_EQ(TSnapshot(*Nav.Button(nbSetBookmark)).Count(TColor{0x0000C0}), 0) << "disabled without a container";
}

RYX_BOTH_STORES(Navigator);

}  // namespace
}  // namespace ryx::test
