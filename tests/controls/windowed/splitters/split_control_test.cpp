/*
 * Checks the layout and the mouse handling of the split controls, from a single splitter with two
 * panes up to three splitters with four. A test sets a splitter's properties or plays mouse input
 * at client coordinates, then compares plain pixel rectangles. Three of these build on each other:
 * the splitter's own strip, the cells it leaves on either side, and each pane's bounds, which are
 * its cell less the frame. While a drag runs only a rectangle on the screen moves; the panes
 * follow when it ends normally and stay put when the mouse capture is lost. Later tests send
 * controls through form text and apply random changes while checking that cells stay apart.
 */
#include <ryx/controls/windowed/splitters/multi_pane_split.h>

#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/edit.h>

#include "support/random_steps.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXSplitDirection;

class SplitControlTest : public TFormTest {
protected:
    // Collects the cells by pane index, before any frame is taken off. They depend on the
    // splitters alone, so one expected list covers the whole layout whatever the border style.
    static std::vector<TRect> PaneRects(const TRYXCustomSplitControl& control) {
        std::vector<TRect> rects;
        for (int i = 0; i < control.PaneCount(); ++i) rects.push_back(control.GetPaneInfo(i)->PaneRect());
        return rects;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with the splitter at 50,
    // 3 wide, in a control of 200 x 100.
    TRYX2PaneSplitCtrl& Split = Make<TRYX2PaneSplitCtrl>(Bounds(10, 10, 200, 100));
};

TEST_F(SplitControlTest, ANewControlHasTwoPanesBesideAVerticalSplitter) {
    TRYXMainSplitter& m = Split.SplitterMain();
    EXPECT_EQ(Split.PaneCount(), 2);
    EXPECT_EQ(Split.SplitterCount(), 1);
    EXPECT_EQ(Split.BorderStyle(), TRYXBorderStyle::lsLoweredspb);
    EXPECT_EQ(Split.FrameWidth(), 2);
    EXPECT_EQ(Split.GetSplitter(1), nullptr);
    EXPECT_EQ(Split.GetPane(2), nullptr);
    // Position 50 is the splitter's leading edge, so with a width of 3 it covers 50 to 53, and the
    // second cell starts at 53.
    EXPECT_EQ(m.SplitRect(), TRect(50, 0, 53, 100));
    EXPECT_EQ(m.RangeRect(), TRect(0, 0, 200, 100));
    EXPECT_EQ(PaneRects(Split), (std::vector<TRect>{{0, 0, 50, 100}, {53, 0, 200, 100}}));
    // The default frame is uneven: it takes 2 pixels at the left and top but 1 at the right and
    // bottom, so the cell 0..50 by 0..100 becomes 2..49 by 2..99.
    EXPECT_EQ(Split.GetPane(0)->BoundsRect(), TRect(2, 2, 49, 99));
    EXPECT_EQ(Split.GetPane(0)->Owner(), &Split);

    // The position keeps its number when the direction turns: 50 from the left becomes 50 from the
    // top, again with 3 pixels for the splitter.
    m.SetDirection(sdHorizontal);
    EXPECT_EQ(m.SplitRect(), TRect(0, 50, 200, 53));
    EXPECT_EQ(PaneRects(Split), (std::vector<TRect>{{0, 0, 200, 50}, {0, 53, 200, 100}}));

    // Other frames take their own width off every side.
    Split.SetBorderStyle(TRYXBorderStyle::lsRaisedspb);
    // The raised frame is the lowered one mirrored, 1 pixel at the left and top and 2 at the right
    // and bottom: the cell of 200 x 50 ends at 198 and 48.
    EXPECT_EQ(Split.GetPane(0)->BoundsRect(), TRect(1, 1, 198, 48));
    Split.SetBorderStyle(TRYXBorderStyle::lsSingle);
    EXPECT_EQ(Split.GetPane(0)->BoundsRect(), TRect(1, 1, 199, 49));
}

TEST_F(SplitControlTest, ResizingOnlyKeepsTheSplitterInside) {
    TRYXMainSplitter& m = Split.SplitterMain();
    Split.SetWidth(40);
    // The splitter must fit with its full width: 40 - 3 = 37. The old position is not remembered,
    // so widening the control again leaves it at 37.
    EXPECT_EQ(m.Position(), 37);
    Split.SetWidth(200);
    EXPECT_EQ(m.Position(), 37);

    m.SetMax(60);
    m.SetPosition(150);
    // Max is a margin kept free at the far end, not a largest position: 200 - 3 - 60 = 137.
    EXPECT_EQ(m.Position(), 137);
    // Min and the margin cannot both hold: Min gives way.
    m.SetPosition(50);
    m.SetMax(120);
    m.SetMin(100);
    // A margin of 120 leaves 200 - 3 - 120 = 77 as the last possible position, so a Min of 100 is
    // itself cut to 77 and the splitter, at 50 until then, is pushed up to it.
    EXPECT_EQ(m.Min(), 77);
    EXPECT_EQ(m.Position(), 77);
}

TEST_F(SplitControlTest, ADragMovesARectangleAndThePanesFollowAtTheRelease) {
    TRYXMainSplitter& m = Split.SplitterMain();
    m.SetMax(60);
    std::string log;
    Split.OnSplitChanging = [&] { log += "changing "; };
    Split.OnSplitChange = [&](TObject*, TRYXCustomSplitter* splitter) { log += splitter == &m ? "main " : "other "; };
    // The splitter covers 50 to 53, so 51 grips it one pixel in. That offset holds for the whole
    // drag: the mouse at 81 means position 80.
    MoveMouse(Split, TPoint(51, 50));
    EXPECT_EQ(Split.Cursor(), crHSplit);
    PressMouse();
    ASSERT_EQ(Split.DragSplitter(), 0);
    MoveMouse(Split, TPoint(81, 50));
    const TPoint origin = Split.ClientToScreen({0, 0});
    // From position 80 the rectangle starts at 80 - 2 - 1 = 77 and ends at 80 + 3 = 83, in screen
    // coordinates, over the full height.
    ASSERT_EQ(Split.DragRectangles().size(), 1U);
    // The leading edge reaches over the pane's frame and one pixel more.
    EXPECT_EQ(Split.DragRectangles()[0], TRect(origin.X + 77, origin.Y, origin.X + 83, origin.Y + 100));
    // Still 53 + 2 for the frame: the pane has not moved although the rectangle has.
    EXPECT_EQ(Split.GetPane(1)->Left(), 55);
    // No further than the margin: the rectangle stops at 137.
    MoveMouse(Split, TPoint(190, 50));
    EXPECT_EQ(Split.DragRectangles()[0].Right, origin.X + 140);
    ReleaseMouse();
    EXPECT_EQ(Split.DragSplitter(), -1);
    EXPECT_EQ(m.Position(), 137);
    // The splitter now ends at 137 + 3 = 140, and the frame adds 2.
    EXPECT_EQ(Split.GetPane(1)->Left(), 142);
    // One "changing" for each of the two moves, the one held at the margin included, and a single
    // change event at the release.
    EXPECT_EQ(log, "changing changing main ");

    // A click without moving changes nothing but says so.
    log.clear();
    Click(Split, TPoint(138, 50));
    EXPECT_EQ(m.Position(), 137);
    EXPECT_EQ(log, "main ");

    // Off the splitter, on the frame of a pane, the cursor is the control's own again.
    MoveMouse(Split, TPoint(1, 50));
    EXPECT_EQ(Split.Cursor(), crDefault);
}

TEST_F(SplitControlTest, ADragThatLosesTheMouseEndsWhereItBegan) {
    auto& four = Make<TRYX4PaneSplitCtrl>(Bounds(0, 110, 200, 100));
    struct TCase {
        TRYXCustomSplitControl* Control;
        TPoint From;
        int Dragged;
    };
    // The point (51, 51) lies on both splitters of the four-pane control, so the same loss of the
    // mouse is tried with one splitter held and with two.
    for (const auto& [control, from, dragged] : {TCase{&Split, {51, 50}, 0}, TCase{&four, {51, 51}, 11}}) {
        const std::vector<TRect> cells = PaneRects(*control);
        const TRect main = control->SplitterMain().SplitRect();
        PressMouse(*control, from);
        MoveMouse(*control, from + TPoint(20, 10));
        ASSERT_EQ(control->DragSplitter(), dragged);
        // The Windows call takes the capture away without a button message, as happens when
        // another window grabs the mouse. The drag has to end here as a cancel, not as a release.
        ReleaseCapture();
        EXPECT_EQ(control->DragSplitter(), -1);
        EXPECT_TRUE(control->DragRectangles().empty());
        EXPECT_EQ(control->SplitterMain().SplitRect(), main);
        // A move with the button still down no longer drags, nor does the release move the panes.
        MoveMouse(*control, from + TPoint(40, 20));
        EXPECT_EQ(control->SplitterMain().SplitRect(), main);
        ReleaseMouse();
        // Without the cancel, the main splitter would have ended 20 or 40 pixels further on.
        EXPECT_EQ(control->SplitterMain().Position(), 50);
        EXPECT_EQ(PaneRects(*control), cells);
    }
}

// Unlike a lost capture, the right button completes the drag: the splitter keeps the place it was
// dragged to, 71 less the grip offset of 1.
TEST_F(SplitControlTest, TheRightButtonEndsADragOfTheLeft) {
    PressMouse(Split, TPoint(51, 50));
    MoveMouse(Split, TPoint(71, 50));
    PressMouse(TMouseButton::mbRight);
    ReleaseMouse(TMouseButton::mbRight);
    EXPECT_EQ(Split.DragSplitter(), -1);
    EXPECT_EQ(Split.SplitterMain().Position(), 70);
    // The left button has been down since the first press and is let go only here, after the drag
    // is over.
    ReleaseMouse();
}

TEST_F(SplitControlTest, RotatingMovesThePanesAndTheirInfosFollow) {
    // A colour set through an info lands on the pane at that index. The info belongs to the place,
    // not to the pane, so after a rotation it reports the colour of whichever pane has moved in.
    Split.GetPaneInfo(1)->SetColor(clRed);
    EXPECT_EQ(Split.GetPane(1)->Color(), clRed);
    TRYXSplitPane* second = Split.GetPane(1);
    Split.RotatePanes();
    EXPECT_EQ(Split.GetPane(0), second);
    EXPECT_EQ(Split.GetPaneInfo(0)->Color(), clRed);
    EXPECT_EQ(Split.GetPaneInfo(1)->Color(), clBtnFace);
    EXPECT_EQ(second->BoundsRect(), TRect(2, 2, 49, 99));
    // An index beyond the last pane makes the swap do nothing; it neither raises an error nor
    // moves the valid pane.
    Split.SwapPanes(0, 5);
    EXPECT_EQ(Split.GetPane(0), second);
    Split.SwapPanes(0, 1);
    EXPECT_EQ(Split.GetPane(1), second);
}

TEST_F(SplitControlTest, TheFurtherSplittersRunAcrossTheMainOne) {
    // 200 x 100, every splitter at 50 and 3 wide.
    auto& three = Make<TRYX3PaneSplitCtrl>(Bounds(0, 0, 200, 100));
    const TRYXCustomSplitter& s2 = *three.GetSplitter(1);
    EXPECT_EQ(s2.Direction(), sdHorizontal);
    EXPECT_EQ(s2.SplitRect(), TRect(53, 50, 200, 53));
    EXPECT_EQ(PaneRects(three), (std::vector<TRect>{{0, 0, 50, 100}, {53, 0, 200, 50}, {53, 53, 200, 100}}));
    // The place picks the half that the second splitter cuts: with ossEven the one after the main
    // splitter, with ossOdd the one before it. Pane 2 changes sides with it, while pane 0 keeps
    // the top left corner.
    three.SetSplitterPlace(TRYXSplitterPlace::ossOdd);
    EXPECT_EQ(s2.SplitRect(), TRect(0, 50, 50, 53));
    EXPECT_EQ(PaneRects(three), (std::vector<TRect>{{0, 0, 50, 50}, {53, 0, 200, 100}, {0, 53, 50, 100}}));
    three.SetSplitterPlace(TRYXSplitterPlace::ossEven);
    three.SplitterMain().SetDirection(sdHorizontal);
    // The second splitter always lies across the main one, so turning the main one turns it too.
    EXPECT_EQ(s2.Direction(), sdVertical);
    EXPECT_EQ(three.SplitterMain().SplitRect(), TRect(0, 50, 200, 53));
    EXPECT_EQ(s2.SplitRect(), TRect(50, 53, 53, 100));
    // The cells run clockwise, so in the lower half pane 1 is on the right and pane 2 on the left.
    EXPECT_EQ(PaneRects(three), (std::vector<TRect>{{0, 0, 200, 50}, {53, 53, 200, 100}, {0, 53, 50, 100}}));

    auto& four = Make<TRYX4PaneSplitCtrl>(Bounds(0, 0, 200, 100));
    EXPECT_EQ(four.GetSplitter(1)->SplitRect(), TRect(0, 50, 200, 53));
    EXPECT_EQ(PaneRects(four),
              (std::vector<TRect>{{0, 0, 50, 50}, {53, 0, 200, 50}, {53, 53, 200, 100}, {0, 53, 50, 100}}));
    EXPECT_EQ(four.MouseOverSlider(51, 51), TRYXCustomSplitControl::kBothSplitters);

    auto& three3 = Make<TRYX4Pane3SplitCtrl>(Bounds(0, 0, 200, 100));
    EXPECT_EQ(three3.GetSplitter(1)->SplitRect(), TRect(0, 50, 50, 53));
    EXPECT_EQ(three3.GetSplitter(2)->SplitRect(), TRect(53, 50, 200, 53));
    // The splitters of the two halves stop at the main one's edges, 50 and 53. There is no shared
    // crossing here, and the same point hits the main splitter alone.
    EXPECT_EQ(three3.MouseOverSlider(51, 51), 0);
    three3.SplitterMain().SetDirection(sdHorizontal);
    EXPECT_EQ(three3.GetSplitter(1)->Direction(), sdVertical);
    EXPECT_EQ(three3.GetSplitter(2)->Direction(), sdVertical);
    EXPECT_EQ(PaneRects(three3),
              (std::vector<TRect>{{0, 0, 50, 50}, {53, 0, 200, 50}, {53, 53, 200, 100}, {0, 53, 50, 100}}));
}

// A drag along one axis from the crossing leaves the other splitter where it was, yet the panes
// still have to be laid out: moving 30 to the right gives 80 by 50, moving 20 down gives 50 by 70.
TEST_F(SplitControlTest, ADragAtTheCrossingAlongOneAxisMovesThePanes) {
    struct TCase {
        TPoint To;
        TRect First;
    };
    // 200 x 100, both splitters at 50 and 3 wide; a drag from the crossing at (51, 51).
    for (const auto& [to, first] : {TCase{{81, 51}, {0, 0, 80, 50}}, TCase{{51, 71}, {0, 0, 50, 70}}}) {
        auto& four = Make<TRYX4PaneSplitCtrl>(Bounds(0, 0, 200, 100));
        Drag(four, {51, 51}, to);
        EXPECT_EQ(four.GetPaneInfo(0)->PaneRect(), first) << to.X << "," << to.Y;
        EXPECT_EQ(four.GetPane(0)->BoundsRect(), TRect(2, 2, first.Right - 1, first.Bottom - 1));
        // Each case makes its control at the same place, so the previous one is removed first.
        four.Free();
    }
}

TEST_F(SplitControlTest, AtTheCrossingBothSplittersAreDragged) {
    auto& four = Make<TRYX4PaneSplitCtrl>(Bounds(0, 0, 200, 100));
    MoveMouse(four, TPoint(51, 51));
    EXPECT_EQ(four.Cursor(), crCross);
    Drag(four, {51, 51}, {81, 71});
    EXPECT_EQ(four.SplitterMain().Position(), 80);
    EXPECT_EQ(four.GetSplitter(1)->Position(), 70);
    EXPECT_EQ(PaneRects(four),
              (std::vector<TRect>{{0, 0, 80, 70}, {83, 0, 200, 70}, {83, 73, 200, 100}, {0, 73, 80, 100}}));

    // With three splitters, dragging one half's splitter changes only that half.
    auto& three3 = Make<TRYX4Pane3SplitCtrl>(Bounds(0, 0, 200, 100));
    // The point (100, 51) is right of the main splitter, on the splitter of the right half. Only
    // panes 1 and 2 change, to end at 80 and start at 83; the left half keeps its cut at 50.
    Drag(three3, {100, 51}, {100, 81});
    EXPECT_EQ(three3.GetSplitter(2)->Position(), 80);
    EXPECT_EQ(PaneRects(three3),
              (std::vector<TRect>{{0, 0, 50, 50}, {53, 0, 200, 80}, {53, 83, 200, 100}, {0, 53, 50, 100}}));

    // The form file keeps the places.
    four.SetName("Four");
    four.GetPane(2)->SetColor(clRed);
    auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    auto& loaded = copy->Component<TRYX4PaneSplitCtrl>("Four");
    EXPECT_EQ(PaneRects(loaded), PaneRects(four));
    EXPECT_EQ(loaded.GetPaneInfo(2)->Color(), clRed);
}

// Covers both mismatches: four stored panes read by a control for two, and two stored panes read
// by a control for four.
TEST_F(SplitControlTest, AFormFileOfAnotherPaneCountLeavesTheExtraPanesOutside) {
    auto& four = Make<TRYX4PaneSplitCtrl>(Bounds(0, 0, 200, 100));
    four.SetName("Four");
    Split.SetName("Two");
    four.GetPane(3)->SetColor(clRed);
    auto& held = Make<TEdit>(*four.GetPane(3), Bounds(5, 5, 60, 21));
    held.SetName("Held");
    std::string text = FormText(Form());
    // The class of each control changed, as in an edited form file.
    const auto swap = [&text](const std::string& from, const std::string& to) {
        // If the text is not found, find gives npos and replace throws std::out_of_range, so a
        // changed form format fails the test instead of leaving the classes as they were. Each
        // search text holds the control's name, so the second swap cannot hit the line altered by
        // the first.
        text.replace(text.find(from), from.size(), to);
    };
    swap("Two: TRYX2PaneSplitCtrl", "Two: TRYX4PaneSplitCtrl");
    swap("Four: TRYX4PaneSplitCtrl", "Four: TRYX2PaneSplitCtrl");
    auto copy = Create<TForm>();
    ReadFormText(text, *copy);

    auto& wasFour = copy->Component<TRYX2PaneSplitCtrl>("Four");
    EXPECT_EQ(wasFour.GetPane(2), nullptr);
    // All four panes are still children of the control, although only two of them can be reached
    // through GetPane.
    EXPECT_EQ(wasFour.Controls().size(), 4U);
    EXPECT_EQ(wasFour.GetPane(1)->BoundsRect(), TRect(55, 2, 199, 99));
    // The extra panes, whose bounds a form file does not hold, cover nothing of the layout.
    for (std::size_t i = 2; i < 4; ++i) EXPECT_TRUE(wasFour.Controls()[i]->BoundsRect().Empty()) << i;

    // The next save keeps the extra panes and what they hold.
    auto again = Create<TForm>();
    // A second round trip shows that panes outside the layout are written out again, with the edit
    // that one of them holds and its red colour.
    ReadFormText(FormText(*copy), *again);
    auto& twice = again->Component<TRYX2PaneSplitCtrl>("Four");
    EXPECT_EQ(twice.Controls().size(), 4U);
    auto& edit = again->Component<TEdit>("Held");
    EXPECT_NE(std::ranges::find(twice.Controls(), edit.Parent()), twice.Controls().end());
    EXPECT_EQ(dynamic_cast<TRYXSplitPane*>(edit.Parent())->Color(), clRed);

    auto& wasTwo = copy->Component<TRYX4PaneSplitCtrl>("Two");
    EXPECT_NE(wasTwo.GetPane(1), nullptr);
    EXPECT_EQ(wasTwo.GetPane(2), nullptr);
    // An info exists for every place of the layout, even where no pane fills it. Setting a colour
    // there and moving the splitter must therefore cope with a missing pane.
    ASSERT_NE(wasTwo.GetPaneInfo(3), nullptr);
    wasTwo.GetPaneInfo(3)->SetColor(clBlue);
    wasTwo.SplitterMain().SetPosition(60);
    EXPECT_EQ(wasTwo.GetPane(0)->BoundsRect(), TRect(2, 2, 59, 49));
}

TEST_F(SplitControlTest, InTheDesignerASplitterCanBeDragged) {
    Split.SetDesigning(true);
    Split.SetCursor(crHSplit);
    // Sends the messages straight to the control's window, with the client point packed into
    // LPARAM and the button state given by hand.
    const auto send = [this](UINT msg, TPoint point, WPARAM keys) {
        SendMessageA(Split.Handle(), msg, keys, MAKELPARAM(point.X, point.Y));
    };
    send(WM_MOUSEMOVE, {20, 50}, 0);
    // At (20, 50) no splitter is hit, so the split cursor set beforehand must give way to the
    // default one.
    EXPECT_EQ(Split.Cursor(), crDefault);
    send(WM_LBUTTONDOWN, {51, 50}, MK_LBUTTON);
    EXPECT_EQ(Split.DragSplitter(), 0);
    send(WM_MOUSEMOVE, {61, 50}, MK_LBUTTON);
    send(WM_LBUTTONUP, {61, 50}, 0);
    EXPECT_EQ(Split.SplitterMain().Position(), 60);
    Split.SetDesigning(false);
}

/// Whatever its splitters go through, the cells of a control large enough for their limits stay inside it and apart,
/// and each splitter stays in its range.
TEST_F(SplitControlTest, RandomChangesKeepThePanesApart) {
    auto& three = Make<TRYX3PaneSplitCtrl>(Bounds(0, 0, 200, 100));
    auto& four = Make<TRYX4PaneSplitCtrl>(Bounds(0, 110, 200, 100));
    auto& three3 = Make<TRYX4Pane3SplitCtrl>(Bounds(210, 0, 200, 100));
    TRYXCustomSplitControl* const controls[] = {&three, &four, &three3};
    const auto step = [&](std::mt19937& random) -> std::string {
        // The bounds of the distribution are inclusive, so pick(n) gives 0 to n - 1, a valid index
        // for n items.
        const auto pick = [&random](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
        TRYXCustomSplitControl& control = *controls[pick(3)];
        TRYXCustomSplitter& splitter = *control.GetSplitter(pick(control.SplitterCount()));
        switch (pick(8)) {
            // Runs from -50 to 349, past both ends of even the largest control, so the clamping is
            // exercised as well.
            case 0: splitter.SetPosition(pick(400) - 50); return "position";
            case 1: splitter.SetMin(pick(40)); return "min";
            case 2: splitter.SetMax(pick(40)); return "max";
            case 3: splitter.SetWidth(pick(21)); return "width";
            case 4: control.SplitterMain().SetDirection(pick(2) ? sdVertical : sdHorizontal); return "direction";
            case 5:
                control.SetSplitterPlace(pick(2) ? TRYXSplitterPlace::ossOdd : TRYXSplitterPlace::ossEven);
                return "place";
            case 6: control.RotatePanes(); return "rotate";
            // The limits add up to at most 39 + 39 + 20 = 98 for Min, Max and width, which fits
            // the starting height of 100 and the smallest size of 130. Smaller sizes could make
            // the limits impossible to meet.
            default: control.SetSize(130 + pick(200), 130 + pick(100)); return "size";
        }
    };
    // Returns a description of the first broken rule, or an empty string when the layout holds.
    const auto fault = [&]() -> std::string {
        for (TRYXCustomSplitControl* control : controls) {
            const std::string name = control->ClassName();
            const TRect all = control->ClientRect();
            for (int i = 0; i < control->SplitterCount(); ++i) {
                const TRYXCustomSplitter& s = *control->GetSplitter(i);
                // A splitter is checked only along the axis it moves on: left and right when
                // upright, top and bottom when it lies across.
                const bool vertical = s.Direction() == sdVertical;
                if ((vertical ? s.SplitRect().Left : s.SplitRect().Top) <
                    (vertical ? s.RangeRect().Left : s.RangeRect().Top))
                    return name + ": a splitter before its range";
                if ((vertical ? s.SplitRect().Right : s.SplitRect().Bottom) >
                    (vertical ? s.RangeRect().Right : s.RangeRect().Bottom))
                    return name + ": a splitter beyond its range";
            }
            for (int i = 0; i < control->PaneCount(); ++i) {
                const TRect cell = control->GetPaneInfo(i)->PaneRect();
                // An empty cell is let through, since a splitter at the very edge leaves no room
                // on one side.
                if (!cell.Empty() && cell.Intersection(all) != cell) return name + ": a cell outside";
                // Comparing with the earlier cells only covers each pair once and never a cell
                // with itself.
                for (int j = 0; j < i; ++j) {
                    if (cell.Intersects(control->GetPaneInfo(j)->PaneRect())) return name + ": cells overlap";
                }
            }
        }
        return {};
    };
    RunRandomSteps(ReplayableSeed(), 400, step, fault);
}

}  // namespace
}  // namespace ryx::test
