/*
 * Simulates a drag from a label to a panel and checks which events the two controls raise and in
 * what order. The fixture wires the events into one log, and a test compares that log as a single
 * string, so a missing, extra or misplaced event fails it. Taking the log also empties it, which
 * lets one test run several drags in turn. The last test looks at the cursors instead, by drawing
 * them and reading single pixels.
 */
#include <ryx/platform/ui/drag_session.h>

#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/panel.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class DragTest : public TFormTest {
protected:
    // A click is logged too, though no test expects one: its absence from the expected strings
    // shows that a press which became a drag does not count as a click.
    DragTest() {
        Source.SetDragMode(TDragMode::dmAutomatic);
        Source.OnStartDrag = Log.Handler("start");
        Source.OnClick = Log.Handler("click");
        Source.OnEndDrag = [this](TObject*, TObject* target, int, int) { Log.Add(target ? "taken" : "not taken"); };
        // Plain moves stay out of the log, so the expected strings do not depend on how many of
        // them arrive. The left half of the panel accepts and the right half refuses: x = 20 is
        // taken, x = 70 is not.
        Target.OnDragOver = [this](TObject*, TObject*, int x, int, TDragState state, bool& accept) {
            if (state != TDragState::dsDragMove) Log.Add(std::string(EnumName(state)));
            accept = x < 50;
        };
        Target.OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
            EXPECT_EQ(source, &Source);
            Log.Add("drop " + std::to_string(x) + " " + std::to_string(y));
        };
    }

    // Leaves the button down and the drag running, so the caller has to end it.
    void DragOverTarget(TPoint point) {
        PressMouse(Source);
        MoveMouse(Target, point);
    }

    TLabel& Source = Make<TLabel>(Bounds(10, 10, 50, 20));
    TPanel& Target = Make<TPanel>(Bounds(100, 100, 100, 100));
};

TEST_F(DragTest, DropsWhereTheTargetAccepts) {
    DragOverTarget({20, 30});
    EXPECT_TRUE(Source.Dragging());
    ReleaseMouse();
    // The leave comes before the drop, and the drop's point is in the panel's own coordinates.
    EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave, drop 20 30, taken");
    EXPECT_FALSE(Source.Dragging());
    EXPECT_EQ(GetCapture(), nullptr);

    DragOverTarget({70, 30});
    ReleaseMouse();
    EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave, not taken");
}

TEST_F(DragTest, CanBeGivenUp) {
    const std::function<void()> ways[] = {[] { TypeKey(VK_ESCAPE); }, [] { ReleaseCapture(); },
                                          [this] { Source.EndDrag(false); }};
    for (const auto& giveUp : ways) {
        DragOverTarget({20, 30});
        giveUp();
        // The drag is over by now, so this release must add neither a drop nor a second end.
        ReleaseMouse();
        EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave, not taken");
    }
}

TEST_F(DragTest, OneThatIsNotImmediateWaitsForThePointerToMove) {
    // The panel is source and target at once here. Four pixels from the press, at 64, nothing
    // starts yet; the fifth, at 65, begins the drag.
    Target.OnMouseDown = [this] { Target.BeginDrag(false); };
    PressMouse(Target, TPoint(60, 10));
    MoveMouse(Target, TPoint(64, 10));
    EXPECT_EQ(Log.Take(), "");
    MoveMouse(Target, TPoint(65, 10));
    EXPECT_EQ(Log.Take(), "dsDragEnter");
    ReleaseMouse();
}

TEST_F(DragTest, EndsWhenTheSourceIsFreed) {
    DragOverTarget({20, 30});
    Source.Free();
    ReleaseMouse();
    // The target still hears the leave, but no end follows, as the control that would log it is
    // gone.
    EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, TheSourceHearsOfTheEndEvenIfTheDropFails) {
    Target.OnDragDrop = [] { throw Exception("full"); };
    DragOverTarget({20, 30});
    EXPECT_EQ(ReportedErrors([] { ReleaseMouse(); }), "full");
    EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave, taken");
}

/// The cursor as it shows over blue.
TSnapshot OverBlue(HCURSOR cursor) {
    const TWindowDC screen(nullptr);
    const TOwnedBitmap bitmap(CreateCompatibleBitmap(screen, 32, 32));
    const TMemoryDC dc(bitmap);
    const RECT all{0, 0, 32, 32};
    FillRect(dc, &all, TOwnedBrush(CreateSolidBrush(ColorToRGB(clBlue))));
    DrawIconEx(dc, 0, 0, cursor, 32, 32, 0, nullptr, DI_NORMAL);
    return {dc, {0, 0, 32, 32}};
}

TEST_F(DragTest, ShowsWhetherTheTargetTakesTheDropWithCursorsOfItsOwn) {
    DragOverTarget({20, 30});
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crDrag));
    MoveMouse(Target, TPoint(70, 30));
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crNoDrop));
    ReleaseMouse();

    // An arrow with a sheet under it, its tip at the pointer.
    const TSnapshot drag = OverBlue(Screen().CursorHandle(crDrag));
    EXPECT_EQ(drag.At(0, 0), clBlack);
    EXPECT_EQ(drag.At(2, 5), clWhite);
    EXPECT_EQ(drag.At(9, 13), clBlack);
    EXPECT_EQ(drag.At(13, 17), clWhite);
    // Blue shows through where the cursor is transparent.
    EXPECT_EQ(drag.At(28, 4), clBlue);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(Screen().CursorHandle(crDrag), &info));
    EXPECT_EQ(TPoint(int(info.xHotspot), int(info.yHotspot)), TPoint(0, 0));
    DeleteObject(info.hbmMask);

    // A ring with a bar across, around the pointer.
    const TSnapshot noDrop = OverBlue(Screen().CursorHandle(crNoDrop));
    EXPECT_EQ(noDrop.At(16, 16), clBlack);
    EXPECT_EQ(noDrop.At(25, 16), clBlack);
    // Three right and three up from the centre is a gap, so the bar does not slant that way.
    EXPECT_EQ(noDrop.At(19, 13), clBlue);
    EXPECT_EQ(noDrop.At(0, 0), clBlue);
}

}  // namespace
}  // namespace ryx::test
