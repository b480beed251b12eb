#include <ryx/platform/ui/drag_session.h>

#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/panel.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class DragTest : public TFormTest {
protected:
    DragTest() {
        Source.SetDragMode(TDragMode::dmAutomatic);
        Source.OnStartDrag = Log.Handler("start");
        Source.OnClick = Log.Handler("click");
        Source.OnEndDrag = [this](TObject*, TObject* target, int, int) { Log.Add(target ? "taken" : "not taken"); };
        Target.OnDragOver = [this](TObject*, TObject*, int x, int, TDragState state, bool& accept) {
            if (state != TDragState::dsDragMove) Log.Add(std::string(EnumName(state)));
            accept = x < 50;
        };
        Target.OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
            EXPECT_EQ(source, &Source);
            Log.Add("drop " + std::to_string(x) + " " + std::to_string(y));
        };
    }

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
        ReleaseMouse();
        EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave, not taken");
    }
}

TEST_F(DragTest, OneThatIsNotImmediateWaitsForThePointerToMove) {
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
    EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, TheSourceHearsOfTheEndEvenIfTheDropFails) {
    Target.OnDragDrop = [] { throw Exception("full"); };
    DragOverTarget({20, 30});
    EXPECT_EQ(ReportedErrors([] { ReleaseMouse(); }), "full");
    EXPECT_EQ(Log.Take(), "start, dsDragEnter, dsDragLeave, taken");
}

}  // namespace
}  // namespace ryx::test
