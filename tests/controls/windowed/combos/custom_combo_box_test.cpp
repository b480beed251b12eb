/*
 * Checks a combo box with a flat look, a search that completes typed text, and a jump to another
 * control after a choice. The fixture logs select, click and change events together with the
 * target's entering, so one string shows their order. Input is simulated by mouse and keys, and
 * the search tests move time forward by AdvanceTime. The search depends on a sorted list and on a
 * timer from the application's limited pool. Frame colours are read from the screen.
 */
#include <ryx/controls/windowed/combos/custom_combo_box.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/ui/edit.h>
#include <ryx/platform/ui/form.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TComboBoxStyle;

class RYXComboBoxTest : public TFormTest {
protected:
    RYXComboBoxTest() {
        Combo.Items().SetLines({"one", "two", "three"});
        // The text follows the chosen item only after `OnSelect`.
        Combo.OnSelect = [this] { Log.Add("select " + std::to_string(Combo.ItemIndex())); };
        Combo.OnClick = [this] { Log.Add("click " + Combo.Text()); };
        Combo.OnChange = [this] { Log.Add("change " + Combo.Text()); };
        Target.OnEnter = Log.Handler("target");
    }

    /// The middle of an item of the open list, on the screen.
    TPoint ItemOnScreen(int index) {
        // The list is a window of its own, so its place and item height are asked from Windows.
        // With items 13 pixels high, the middle of item 1 lies 2 + 13 + 6 = 21 pixels below the
        // top.
        RECT list{};
        GetWindowRect(Combo.ListHandle(), &list);
        const int height = static_cast<int>(SendMessageA(Combo.ListHandle(), LB_GETITEMHEIGHT, 0, 0));
        return {list.left + 20, list.top + 2 + height * index + height / 2};
    }

    void ChooseWithMouse(int index) {
        // Eight pixels from the right edge lies the drop-down button. A click further left would
        // land in the edit field of a csDropDown box and not open the list.
        Click(Combo, TPoint(Combo.Width() - 8, Combo.Height() / 2));
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(Combo.DroppedDown());
        MoveMouse(ItemOnScreen(index));
        PressMouse();
        ReleaseMouse();
        Pump();
    }

    /// The colour of a pixel of the box's frame, as the screen shows it.
    COLORREF FramePixel(int inset) {
        // Window bounds are screen coordinates, so the pixel is read from the device context of
        // the whole screen.
        RECT bounds{};
        GetWindowRect(Combo.Handle(), &bounds);
        HDC screen = GetDC(nullptr);
        const COLORREF pixel = GetPixel(screen, bounds.left + inset, bounds.top + Combo.Height() / 2);
        ReleaseDC(nullptr, screen);
        return pixel;
    }

    // A box with an edit field gives the focus to that inner window, so both handles count.
    bool ComboHasFocus() const { return GetFocus() == Combo.Handle() || GetFocus() == Combo.EditHandle(); }

    TRYXComboBox& Combo = Make<TRYXComboBox>(Bounds(10, 10, 120, 21));
    TEdit& Target = Make<TEdit>(Bounds(10, 100, 80, 21));
};

TEST_F(RYXComboBoxTest, StartsAsPublished) {
    EXPECT_FALSE(Combo.Flat());
    EXPECT_FALSE(Combo.Search());
    EXPECT_EQ(Combo.Interval(), 1500);
    EXPECT_EQ(Combo.DropDownWidth(), 0);
    EXPECT_EQ(Combo.FocusControl(), nullptr);
    EXPECT_TRUE(Combo.ControlStyle().Contains(TControlStyleFlag::csReplicatable));
    EXPECT_EQ(Combo.Color(), clWindow);
}

TEST_F(RYXComboBoxTest, AChoiceWithTheMouseSelectsThenJumpsThenClicks) {
    Combo.SetFocusControl(&Target);
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(static_cast<int>(style));
        Combo.SetStyle(style);
        Combo.SetFocus();
        // Discards what the preparation has logged, here and in the tests below, so that the
        // string compared holds the choice alone.
        Log.Take();
        ChooseWithMouse(1);
        // The jump comes between select and click, so the click and change handlers run when the
        // target already has the focus.
        EXPECT_EQ(Log.Take(), "select 1, target, click two, change two");
        EXPECT_TRUE(Target.Focused());
    }
}

TEST_F(RYXComboBoxTest, AFocusControlThatCannotTakeTheFocusIsPassedOver) {
    Combo.SetFocusControl(&Target);
    Combo.SetStyle(csDropDownList);
    // A disabled window can't take the focus, so the box must keep it and still report the whole
    // choice.
    Target.SetEnabled(false);
    Combo.SetFocus();
    Log.Take();
    ChooseWithMouse(1);
    EXPECT_EQ(Log.Take(), "select 1, click two, change two");
    EXPECT_TRUE(Combo.Focused());
}

TEST_F(RYXComboBoxTest, ArrowAndPageKeysStepWithoutJumpingButHomeEndAndEnterJump) {
    Combo.SetStyle(csDropDownList);
    Combo.SetFocusControl(&Target);
    struct TCase {
        int Key;
        bool Jumps;
    };
    for (const TCase step : {TCase{VK_DOWN, false},
                             {VK_NEXT, false},
                             {VK_UP, false},
                             {VK_PRIOR, false},
                             {VK_END, true},
                             {VK_HOME, true}}) {
        SCOPED_TRACE(step.Key);
        // Keys that move up start at the last item and the others at the first, so there is room
        // to move.
        Combo.SetItemIndex(step.Key == VK_HOME || step.Key == VK_UP || step.Key == VK_PRIOR ? 2 : 0);
        Combo.SetFocus();
        TypeKey(step.Key);
        EXPECT_EQ(Target.Focused(), step.Jumps);
        EXPECT_EQ(Combo.Focused(), !step.Jumps);
    }

    // Enter jumps also while the list is open.
    Combo.SetFocus();
    Combo.SetDroppedDown(true);
    TypeKey(VK_RETURN);
    EXPECT_TRUE(Target.Focused());
}

TEST_F(RYXComboBoxTest, WithoutFocusControlNothingJumps) {
    Combo.SetFocus();
    ChooseWithMouse(2);
    TypeKey(VK_RETURN);
    EXPECT_TRUE(ComboHasFocus());
    // Enter adds nothing to the log: the three entries belong to the choice with the mouse.
    EXPECT_EQ(Log.Take(), "select 2, click three, change three");
}

TEST_F(RYXComboBoxTest, AFocusControlOnAnotherFormTakesTheFocusOnceTheChoiceIsDone) {
    auto other = Create<TForm>();
    other->SetBounds(500, 400, 200, 100);
    auto& remote = other->Make<TEdit>();
    remote.SetParent(other.get());
    other->Show();
    Combo.SetFocusControl(&remote);
    Form().SetFocus();
    Combo.SetFocus();
    Log.Take();
    ChooseWithMouse(2);
    Pump();
    EXPECT_EQ(GetFocus(), remote.Handle());
    // The remote control has no handler in the log, so its turn is seen by the focus alone.
    EXPECT_EQ(Log.Take(), "select 2, click three, change three");

    Form().SetFocus();
    Combo.SetFocus();
    Log.Take();
    TypeKey(VK_RETURN);
    Pump();
    EXPECT_EQ(GetFocus(), remote.Handle());
}

TEST_F(RYXComboBoxTest, AFocusControlOnAnotherFormIsForgottenWhenThatFormFreesIt) {
    auto other = Create<TForm>();
    auto& remote = other->Make<TEdit>();
    remote.SetParent(other.get());
    Combo.SetFocusControl(&remote);
    EXPECT_EQ(Combo.FocusControl(), &remote);
    // Frees the form together with the control it owns. The box must drop its pointer by then, or
    // the Enter below would reach a freed control.
    other.reset();
    EXPECT_EQ(Combo.FocusControl(), nullptr);
    Combo.SetFocus();
    TypeKey(VK_RETURN);
    EXPECT_TRUE(ComboHasFocus());
}

class RYXComboSearch : public RYXComboBoxTest {
protected:
    RYXComboSearch() {
        // Sorted without regard to case these become Abc, abx, b, so the index of abx is 1.
        Combo.Items().SetLines({"abx", "Abc", "b"});
        Combo.SetSearch(true);
        Combo.SetFocus();
        Log.Take();
    }
};

TEST_F(RYXComboSearch, CompletesCaseSensitivelyAfterThePauseAndSelectsTheRest) {
    EXPECT_TRUE(Combo.Sorted());
    TypeText("ab");
    // The pause is 1500 ms: nothing has happened after 1400, and the completion has come by 1550.
    AdvanceTime(1400);
    EXPECT_EQ(Combo.Text(), "ab");
    AdvanceTime(150);
    // Abc comes first in the list but differs in case, so the search passes it and takes abx. The
    // added x is selected, and further typing replaces it.
    EXPECT_EQ(Combo.Text(), "abx");
    EXPECT_EQ(Combo.ItemIndex(), 1);
    EXPECT_EQ(Combo.SelStart(), 2);
    EXPECT_EQ(Combo.SelLength(), 1);
}

TEST_F(RYXComboSearch, WaitsASecondLongerAfterBackspaceAndAnEmptyTextTakesTheFirstItem) {
    TypeText("b");
    TypeKey(VK_BACK);
    // After Backspace the pause is 1500 + 1000 = 2500 ms, which lies between the 2400 and 2550
    // checked here.
    AdvanceTime(2400);
    EXPECT_EQ(Combo.Text(), "");
    AdvanceTime(150);
    EXPECT_EQ(Combo.Text(), "Abc");
    EXPECT_EQ(Combo.ItemIndex(), 0);
}

TEST_F(RYXComboSearch, AKeyBelowSpaceStopsItAndLeavingStopsIt) {
    TypeText("a");
    // The key code of Shift is 16, below the 32 of the space, so the waiting search is dropped.
    TypeKey(VK_SHIFT);
    AdvanceTime(3000);
    EXPECT_EQ(Combo.Text(), "a");

    TypeText("b");
    Target.SetFocus();
    AdvanceTime(3000);
    EXPECT_EQ(Combo.Text(), "ab");
}

TEST_F(RYXComboSearch, AnUnsortedListIsNotSearched) {
    Combo.SetSorted(false);
    TypeText("ab");
    AdvanceTime(3000);
    EXPECT_EQ(Combo.Text(), "ab");
}

TEST_F(RYXComboSearch, AnIntervalThatIsNoMultipleOf50KeepsThePreviousPause) {
    // 120 is refused, so the 1500 ms still hold. Had it been taken, the text would be completed
    // long before 1400 ms.
    Combo.SetInterval(120);
    TypeText("ab");
    AdvanceTime(1400);
    EXPECT_EQ(Combo.Text(), "ab");
    AdvanceTime(150);
    EXPECT_EQ(Combo.Text(), "abx");
}

TEST_F(RYXComboBoxTest, EitherSearchSettingSortsTheItems) {
    // In the first round the search goes from off to on, which sorts. The second round starts with
    // the search off, so setting it off again changes nothing and the list stays unsorted until
    // the search is turned on.
    for (const bool search : {true, false}) {
        Combo.SetSorted(false);
        Combo.SetSearch(search);
        EXPECT_EQ(Combo.Sorted(), search) << "unchanged value";
        Combo.SetSearch(!search);
        EXPECT_TRUE(Combo.Sorted());
    }
}

TEST_F(RYXComboBoxTest, WithThePoolFullThereIsNoSearchAndNoFault) {
    // Takes timers until the application has none left to give, so the box made below gets none.
    std::vector<TRYXTimerIdent> taken;
    while (const TRYXTimerIdent ident = RYXApplication().AddTimer(50, nullptr)) taken.push_back(ident);
    {
        auto& starved = Make<TRYXComboBox>(Bounds(10, 50, 120, 21));
        starved.Items().SetLines({"abc"});
        starved.SetSearch(true);
        starved.SetFocus();
        TypeText("a");
        TypeKey(VK_BACK);
        TypeText("a");
        AdvanceTime(3000);
        EXPECT_EQ(starved.Text(), "a");
        // The box must not touch timers it doesn't own, even though it failed to get one.
        for (const TRYXTimerIdent ident : taken) EXPECT_TRUE(RYXApplication().GetTimer(ident));
        // Deleted while the pool is still full, so the clean-up also runs without a timer.
        delete &starved;
    }
    // The pool belongs to the application, so timers kept here would be missing in later tests.
    for (const TRYXTimerIdent ident : taken) RYXApplication().RemoveTimer(ident);
}

TEST_F(RYXComboBoxTest, TheDropDownWidthReachesTheWindowAndOutlivesIt) {
    Combo.SetDropDownWidth(300);
    Pump();
    EXPECT_EQ(SendMessageA(Combo.Handle(), CB_GETDROPPEDWIDTH, 0, 0), 300);
    // A change of style needs a new window, which must be given the width again.
    Combo.SetStyle(csDropDownList);
    Pump();
    EXPECT_EQ(SendMessageA(Combo.Handle(), CB_GETDROPPEDWIDTH, 0, 0), 300);
}

TEST_F(RYXComboBoxTest, AFlatBoxIsPlainUntilTheMouseOrTheFocusComes) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    Target.SetFocus();
    Combo.SetFlat(true);
    Pump();
    // The flat frame is two pixels of button face, and the window colour begins at the third.
    EXPECT_EQ(FramePixel(0), face);
    EXPECT_EQ(FramePixel(1), face);
    EXPECT_EQ(FramePixel(2), window);

    // The focus is on the target, so the mouse alone brings the 3D look here; further down it is
    // the focus alone.
    MoveMouse(Combo, TPoint(30, 10));
    Pump();
    EXPECT_NE(FramePixel(1), face) << "the 3D look under the mouse";
    MoveMouseAway();
    Pump();
    EXPECT_EQ(FramePixel(1), face);

    Combo.SetFocus();
    Pump();
    EXPECT_NE(FramePixel(1), face) << "the 3D look with the focus";
    Target.SetFocus();
    Pump();
    EXPECT_EQ(FramePixel(1), face);

    Combo.SetFlat(false);
    Pump();
    EXPECT_NE(FramePixel(1), face);
}

TEST_F(RYXComboBoxTest, APressInTheEditFieldFiresEditClick) {
    Combo.OnEditClick = Log.Handler("edit click");
    Click(Combo, TPoint(20, 10));
    EXPECT_EQ(Log.Take(), "edit click");
    // This style has no edit field, so the same click opens the list and fires no edit click.
    Combo.SetStyle(csDropDownList);
    Click(Combo, TPoint(20, 10));
    Pump();
    EXPECT_EQ(Log.Take(), "");
    // Closes the list that the click has opened.
    TypeKey(VK_ESCAPE);
}

}  // namespace
}  // namespace ryx::test
