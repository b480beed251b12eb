/*
 * Drives the bar with simulated presses, moves and releases, and checks clicks, the dragging of
 * items, held scroll buttons and the hover. While an item is held, a move sets the cursor and the
 * drop bar or opens the header passed over; the release then clicks, moves the item, or both. Item
 * clicks go into Log, and Log.Take() is compared as a whole, so an unexpected event fails a test
 * too. Points come from the last painted rectangles, so a changed layout needs a paint before the
 * next aim. Scrolling runs on the time that AdvanceTime adds.
 */
#include "button_bar_fixture.h"

#include <ryx/platform/ui/screen.h>

namespace ryx::test {
namespace {

class Mouse : public TButtonBarTest {
protected:
    Mouse() {
        Bar.OnItemClick = [this](TObject*, int section, int item) {
            Log.Add("click " + std::to_string(section) + "/" + std::to_string(item));
        };
    }

    /// Presses item `from` of the open section, passes over the headers given, and lets go over `to`, which is worked
    /// out once the last header has opened its section.
    void DragItem(int from, std::initializer_list<int> headers, std::function<TPoint()> to) {
        PressMouse(Bar, ItemPoint(from));
        for (const int header : headers) {
            // Points are worked out one at a time: opening a section moves other headers, so the
            // next point needs the layout painted after this move.
            MoveMouse(Bar, HeaderPoint(header));
            Pump();
            PaintNow();
        }
        MoveMouse(Bar, to());
        ReleaseMouse();
        Pump();
        PaintNow();
    }
};

TEST_F(Mouse, AClickFiresTheBarsEventAndThenTheItemsAndMovesNothing) {
    // The item's event gets the bar as its sender, not the item.
    Item(0, 1).OnClick = [this](TObject* sender) { Log.Add(sender == &Bar ? "item by bar" : "item"); };
    // A left click on an item does not raise these two, so neither "down" nor "up" may turn up in
    // the log; the right button does raise OnMouseDown.
    Bar.OnMouseDown = Log.Handler("down");
    Bar.OnMouseUp = Log.Handler("up");
    Click(Bar, ItemPoint(1));
    EXPECT_EQ(Log.Take(), "click 0/1, item by bar");
    EXPECT_EQ(Captions(0), "A0 A1 A2");
    EXPECT_EQ(Bar.PressedItem(), -1);
}

TEST_F(Mouse, PressingAHeaderOpensItsSectionAtOnce) {
    PressMouse(Bar, HeaderPoint(2));
    // Checked while the button is still down: the opening does not wait for the release.
    EXPECT_EQ(Bar.ActiveSection(), 2);
    EXPECT_EQ(Bar.PressedSection(), 2);
    ReleaseMouse();
    EXPECT_EQ(Bar.PressedSection(), -1);
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(Mouse, ADraggedItemLandsBeforeTheItemItIsLetGoOver) {
    struct TCase {
        int From;
        int To;  ///< -1: outside the item area.
        const char* Order;
    };
    const TCase cases[] = {
        {0, 2, "A1 A0 A2"},
        {2, 0, "A2 A0 A1"},
        {0, 1, "A0 A1 A2"},   // the place just below its own
        {1, -1, "A0 A2 A1"},  // to the end
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Order);
        // The point at x = 5 is in the 20 pixel margin, outside the items. In the first case A0
        // goes before A2, which gives "A1 A0 A2".
        DragItem(each.From, {}, [&] { return each.To == -1 ? TPoint(5, 100) : ItemPoint(each.To); });
        EXPECT_EQ(Captions(0), each.Order);
        // Within one section the press still counts as a click on the item, even when the item
        // moves.
        EXPECT_EQ(Log.Take(), "click 0/" + std::to_string(each.From));
        // Back to the start.
        while (Section(0).Items().Count() > 0) Section(0).Items().Item(0).Free();
        for (int i = 0; i < 3; ++i) Bar.AddNamedItemToSection(0, "A" + std::to_string(i));
        PaintNow();
    }
}

TEST_F(Mouse, AnItemDraggedOverAnotherHeaderMovesIntoThatSectionWithItsTag) {
    Item(0, 0).SetTag(7);
    DragItem(0, {1}, [this] { return ItemPoint(1); });
    EXPECT_EQ(Bar.ActiveSection(), 1);
    EXPECT_EQ(Captions(0), "A1 A2");
    // Let go over B1, the item takes index 1 and pushes B1 to 2, which makes 20 + 1 items.
    EXPECT_EQ(Item(1, 1).Caption(), "A0");
    EXPECT_EQ(Item(1, 1).Tag(), 7);
    EXPECT_EQ(Section(1).Items().Count(), 21);
    // Opening a section during the press drops the click.
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Bar.DragItem(), -1);
    EXPECT_EQ(Bar.DragSection(), -1);
}

TEST_F(Mouse, NoItemMovesIntoOrOutOfAReadOnlySectionOrOnAReadOnlyBar) {
    struct TCase {
        const char* Name;
        int ReadOnlySection;  ///< -1: the bar.
    };
    for (const TCase each : {TCase{"from", 0}, TCase{"into", 1}, TCase{"bar", -1}}) {
        SCOPED_TRACE(each.Name);
        // The header passed over in the round before may have left "B" open.
        Bar.SetActiveSection(0);
        PaintNow();
        // Every flag is set in each round, so none is carried over; -1 matches no section's index.
        Bar.ReadOnly = each.ReadOnlySection == -1;
        for (int i = 0; i < 3; ++i) Section(i).SetReadOnly(i == each.ReadOnlySection);
        PressMouse(Bar, ItemPoint(0));
        MoveMouse(Bar, HeaderPoint(1));
        Pump();
        PaintNow();
        MoveMouse(Bar, ItemPoint(1));
        // Neither the cursor nor a drop bar promises a move.
        EXPECT_NE(Screen().Cursor(), crDrag);
        EXPECT_EQ(Bar.DropBarIndex(), -1);
        ReleaseMouse();
        Pump();
        EXPECT_EQ(Captions(0), "A0 A1 A2");
        EXPECT_EQ(Section(1).Items().Count(), 20);
    }
}

TEST_F(Mouse, AReleaseThatMovesNothingLeavesNoItemForALaterRelease) {
    // Passing over another header and back drops the pressed item; the release over the item's own place moves
    // nothing. A click on a header afterwards must not move it.
    DragItem(0, {1, 0}, [this] { return ItemPoint(0); });
    EXPECT_EQ(Captions(0), "A0 A1 A2");
    EXPECT_EQ(Bar.DragItem(), -1);
    Click(Bar, HeaderPoint(2));
    Pump();
    // An item still held from the drag would have landed here.
    EXPECT_EQ(Section(2).Items().Count(), 0);
    EXPECT_EQ(Captions(0), "A0 A1 A2");
}

TEST_F(Mouse, TheCursorTellsWhetherADropWouldMoveTheItem) {
    PressMouse(Bar, ItemPoint(0));
    MoveMouse(Bar, ItemPoint(1));
    // A drop lands before the item pointed at, and before A1 is where A0 already is.
    EXPECT_EQ(Screen().Cursor(), crNoDrop);
    MoveMouse(Bar, ItemPoint(2));
    EXPECT_EQ(Screen().Cursor(), crDrag);
    EXPECT_EQ(Bar.DropBarIndex(), 2);
    ReleaseMouse();
    EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(Mouse, BelowTheLastItemADropLandsAtTheEndAndAClickDoesNothing) {
    Bar.SetActiveSection(1);
    PaintNow();
    Section(1).ScrollPos = Bar.GetSectionItemSpaceNeeded() - Bar.GetSectionItemSpaceExist();
    PaintNow();
    // At the furthest scroll 5 pixels stay free below the last item: B19 ends at 214, this point
    // is at 216 and the area ends at 219.
    const TPoint below(ItemPoint(19).X, Item(1, 19).ItemRect.Bottom + 2);
    ASSERT_LT(below.Y, Section(1).ItemAreaRect.Bottom);
    Click(Bar, below);
    Pump();
    EXPECT_EQ(Log.Take(), "");
    EXPECT_EQ(Bar.PressedItem(), -1);

    PressMouse(Bar, ItemPoint(18));
    MoveMouse(Bar, below);
    EXPECT_EQ(Screen().Cursor(), crDrag);
    // 20 is the number of items, which stands for the place after the last. With B18 taken out,
    // B19 moves up to 18 and B18 lands at 19.
    EXPECT_EQ(Bar.DropBarIndex(), 20);
    ReleaseMouse();
    Pump();
    EXPECT_EQ(Log.Take(), "click 1/18");
    ASSERT_EQ(Section(1).Items().Count(), 20);
    EXPECT_EQ(Item(1, 18).Caption(), "B19");
    EXPECT_EQ(Item(1, 19).Caption(), "B18");
}

TEST_F(Mouse, APressWhoseReleaseWillNotComeEndsWithoutClickingOrMoving) {
    struct TCase {
        const char* Name;
        std::function<void()> Lose;
    };
    const TCase cases[] = {
        {"capture taken",
         [this] {
             // The capture goes to the form and is then given up, so the bar loses it while the
             // button is down.
             SetCapture(Form().Handle());
             ReleaseCapture();
         }},
        {"cancel mode", [this] { Bar.Perform(WM_CANCELMODE); }},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Name);
        Bar.SetActiveSection(0);
        Section(1).ScrollPos = 0;
        PaintNow();
        // An item being dragged: the release that follows, over another item, moves and clicks nothing.
        PressMouse(Bar, ItemPoint(0));
        MoveMouse(Bar, ItemPoint(2));
        ASSERT_EQ(Screen().Cursor(), crDrag);
        ASSERT_EQ(Bar.DropBarIndex(), 2);
        each.Lose();
        EXPECT_FALSE(Bar.MouseIsDown());
        EXPECT_EQ(Screen().Cursor(), crDefault);
        EXPECT_EQ(Bar.PressedItem(), -1);
        EXPECT_EQ(Bar.DragItem(), -1);
        EXPECT_EQ(Bar.DragSection(), -1);
        EXPECT_EQ(Bar.DropBarIndex(), -1);
        // The late release must find no press to complete.
        ReleaseMouse();
        Pump();
        EXPECT_EQ(Captions(0), "A0 A1 A2");
        EXPECT_EQ(Log.Take(), "");

        // A held header.
        PressMouse(Bar, HeaderPoint(1));
        ASSERT_EQ(Bar.PressedSection(), 1);
        each.Lose();
        EXPECT_FALSE(Bar.MouseIsDown());
        EXPECT_EQ(Bar.PressedSection(), -1);
        ReleaseMouse();

        // A held scroll button.
        PaintNow();
        // Pressing the header has opened "B", whose down button gets its place by the paint above.
        PressMouse(Bar, Section(1).DownButtonRect.Center());
        ASSERT_TRUE(Bar.ScrollTimerRuns());
        each.Lose();
        EXPECT_FALSE(Bar.ScrollTimerRuns());
        EXPECT_FALSE(Bar.DownPressed());
        // Four intervals of 50, enough to show a timer that was left running.
        AdvanceTime(200);
        EXPECT_EQ(Section(1).ScrollPos, 0);
        ReleaseMouse();
        EXPECT_EQ(Log.Take(), "");
    }
}

TEST_F(Mouse, HoldingTheDownButtonScrollsOneItemPerIntervalToTheEnd) {
    Bar.SetActiveSection(1);
    PaintNow();
    const int end = Bar.GetSectionItemSpaceNeeded() - Bar.GetSectionItemSpaceExist();
    ASSERT_EQ(end, 20 * 60 + 5 - 178);
    PressMouse(Bar, Section(1).DownButtonRect.Center());
    EXPECT_TRUE(Bar.DownPressed());
    // The press alone scrolls nothing; the first step comes after a whole interval.
    EXPECT_EQ(Section(1).ScrollPos, 0);
    AdvanceTime(50);
    EXPECT_EQ(Section(1).ScrollPos, 60);
    AdvanceTime(50);
    EXPECT_EQ(Section(1).ScrollPos, 120);
    // Twenty more steps would reach 120 + 1200 = 1320, but the scroll stops at 1027.
    AdvanceTime(50 * 20);
    EXPECT_EQ(Section(1).ScrollPos, end);
    EXPECT_EQ(Item(1, 19).ItemRect.Bottom, Section(1).ItemAreaRect.Bottom - 5);
    ReleaseMouse();
    EXPECT_FALSE(Bar.ScrollTimerRuns());
    EXPECT_EQ(RunningTimerCount(), 0);
    // The down button is gone, the up button is there.
    const TSnapshot shown(Bar);
    EXPECT_LT(shown.Part(Section(1).DownButtonRect).Count(clSilver), 100);
    EXPECT_GT(shown.Part(Section(1).UpButtonRect).Count(clSilver), 100);
}

TEST_F(Mouse, APressThatStartsNoScrollLeavesNoButtonHeld) {
    Bar.SetActiveSection(1);
    Section(1).ScrollPos = 2;
    PaintNow();
    // Below 4 pixels the up button does not scroll.
    PressMouse(Bar, Section(1).UpButtonRect.Center());
    // The button counts as held although it starts no timer, so letting go has to clear it all the
    // same.
    EXPECT_TRUE(Bar.UpPressed());
    EXPECT_FALSE(Bar.ScrollTimerRuns());
    AdvanceTime(100);
    EXPECT_EQ(Section(1).ScrollPos, 2);
    ReleaseMouse();
    EXPECT_FALSE(Bar.UpPressed());
    // The top strip at the top of the list neither.
    PressMouse(Bar, TPoint(80, Section(1).ItemAreaRect.Top + 2));
    ReleaseMouse();
    EXPECT_FALSE(Bar.TopStripPressed());
    // So the next scroll goes on to its end.
    Section(1).ScrollPos = 0;
    PaintNow();
    PressMouse(Bar, Section(1).DownButtonRect.Center());
    // Three intervals give 3 * 60 = 180, so nothing left of the earlier presses stops the repeat.
    AdvanceTime(150);
    EXPECT_EQ(Section(1).ScrollPos, 180);
    ReleaseMouse();
}

TEST_F(Mouse, LeavingAHeldButtonEndsTheRepeat) {
    Bar.SetActiveSection(1);
    PaintNow();
    PressMouse(Bar, Section(1).DownButtonRect.Center());
    AdvanceTime(50);
    MoveMouse(Bar, TPoint(80, 100));
    EXPECT_FALSE(Bar.ScrollTimerRuns());
    EXPECT_FALSE(Bar.DownPressed());
    AdvanceTime(200);
    // This is the one step made before the pointer left; the further 200 add none.
    EXPECT_EQ(Section(1).ScrollPos, 60);
    ReleaseMouse();
}

TEST_F(Mouse, TheHoverLooksFollowThePointerAndGoWhenItLeaves) {
    MoveMouse(Bar, HeaderPoint(1));
    EXPECT_EQ(Bar.HoverSection(), 1);
    MoveMouse(Bar, ItemPoint(0));
    EXPECT_EQ(Bar.HoverSection(), -1);
    EXPECT_EQ(Bar.HotItem(), 0);
    // The item's hint becomes the bar's own once its section shows hints.
    Section(0).SetShowHint(true);
    Item(0, 2).SetHint("third");
    MoveMouse(Bar, ItemPoint(2));
    EXPECT_EQ(Bar.Hint(), "third");
    MoveMouseAway();
    Pump();
    EXPECT_EQ(Bar.HotItem(), -1);
}

TEST_F(Mouse, TheRightButtonGoesToTheUsualHandling) {
    Bar.OnMouseDown = Log.Handler("down");
    Click(Bar, ItemPoint(0), TMouseButton::mbRight);
    // No "click" is logged, as the right button does not click items.
    EXPECT_EQ(Log.Take(), "down");
}

}  // namespace
}  // namespace ryx::test
