/*
 * Exercises controls on a live test form: size and alignment, inherited font and colour, painting,
 * stacking order, parenthood and mouse input at run time and design time. The tests build probes
 * with `Make`, change a property or send input, and then compare bounds, pixels, paint counts or
 * the events gathered in `Log`. Paints wait in the message queue, so a test that counts them calls
 * `Pump` first to settle those left from creation. `Log.Take` empties the log, so each call shows
 * only what came since the last one.
 */
#include <ryx/platform/ui/control.h>

#include <ryx/platform/runtime/format.h>
#include <ryx/platform/ui/designer.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/label.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/panel.h>

#include "platform/ui/probe.h"
#include "support/test_bed.h"

#include <algorithm>
#include <vector>

namespace ryx::test {
namespace {

using enum TAlign;

using ControlTest = TFormTest;

/// Asks for a size of its own while `Wanted` holds one.
class TSizingProbe : public TGraphicProbe {
public:
    using TGraphicProbe::TGraphicProbe;
    // Empty means that the probe has no wish, and then `AdjustSize` returns false and leaves the
    // bounds alone.
    std::optional<TSize> Wanted;

protected:
    std::optional<TSize> WantedSize() override { return Wanted; }
};

TEST_F(ControlTest, AControlTakesTheSizeItWantsSaveWhatItsAlignmentGivesIt) {
    auto& still = Make<TSizingProbe>(Bounds(10, 20, 30, 40));
    EXPECT_FALSE(still.AdjustSize());
    EXPECT_EQ(still.BoundsRect(), Bounds(10, 20, 30, 40));

    struct TCase {
        TAlign Align;
        TSize Expected;  // the form's client area is 400 by 300
    };
    // The alignment fixes one side, both or none, and the wish decides the rest. With `alTop` the
    // form gives the width of 400 and the wish gives the height of 60.
    for (const TCase step : {TCase{alNone, {50, 60}},
                             {alTop, {400, 60}},
                             {alLeft, {50, 300}},
                             {alClient, {400, 300}},
                             {alBottom, {400, 60}}}) {
        auto& probe = Make<TSizingProbe>(Bounds(0, 0, 1, 1));
        probe.SetAlign(step.Align);
        probe.Wanted = TSize{50, 60};
        // The result tells whether the size changed. Under `alClient` both sides come from the
        // form, so the wish changes nothing.
        EXPECT_EQ(probe.AdjustSize(), step.Align != alClient) << static_cast<int>(step.Align);
        EXPECT_EQ(probe.BoundsRect().Size(), step.Expected) << static_cast<int>(step.Align);
        // The size is already right by now, so a second call must report no change.
        EXPECT_FALSE(probe.AdjustSize()) << static_cast<int>(step.Align);
        // A probe left behind would take space from the next one: after `alTop`, the `alLeft`
        // probe would be 240 high and not 300.
        probe.Free();
    }
}

TEST_F(ControlTest, AlignedControlsShareTheirParentInOrder) {
    const auto aligned = [this](TAlign align, const TRect& bounds) -> TControl& {
        auto& control = Make<TGraphicProbe>(bounds);
        control.SetAlign(align);
        return control;
    };
    // The client control is made first but still gets only what the others leave. Top and bottom
    // controls take the full width, then the right one takes its 30 from the height between them,
    // and the client fills the rest: 370 by 230.
    auto& client = aligned(alClient, {});
    auto& right = aligned(alRight, Bounds(0, 0, 30, 0));
    auto& top = aligned(alTop, Bounds(0, 0, 0, 10));
    // Its top of 100 only ranks it after `top`, which lies at 0. Alignment then closes the gap and
    // puts it at 10.
    auto& second = aligned(alTop, Bounds(0, 100, 0, 20));
    auto& bottom = aligned(alBottom, Bounds(0, 0, 0, 40));
    EXPECT_EQ(second.BoundsRect(), TRect(0, 10, 400, 30));
    EXPECT_EQ(bottom.BoundsRect(), TRect(0, 260, 400, 300));
    EXPECT_EQ(right.BoundsRect(), TRect(370, 30, 400, 260));
    EXPECT_EQ(client.BoundsRect(), TRect(0, 30, 370, 260));

    // Both tops are now 0, and the control that was moved goes first. It fills 0 to 20 and pushes
    // `top` down to 20.
    second.SetTop(0);
    EXPECT_EQ(top.Top(), 20);

    // A hidden or freed control takes no space. Only `second`, 20 high, and `right`, 30 wide, are
    // left to cut into the new area of 200 by 100.
    top.Hide();
    bottom.Free();
    Form().SetClientSize({200, 100});
    EXPECT_EQ(client.BoundsRect(), TRect(0, 20, 170, 100));
}

TEST_F(ControlTest, FollowsItsParentsFontAndColourUntilItHasItsOwn) {
    // The panel sets no font or colour of its own, so the form's values must pass through it to
    // reach `inner`.
    auto& panel = Make<TWindowProbe>();
    auto& inner = Make<TGraphicProbe>(panel, {});
    Form().Font().SetSize(14);
    Form().SetColor(clRed);
    EXPECT_EQ(inner.Font().Size(), 14);
    EXPECT_EQ(inner.Color(), clRed);

    // Changing just the colour of the font cuts the whole font loose from the parent, so its size
    // stays at 14 when the form goes to 20.
    inner.Font().SetColor(clBlue);
    inner.SetColor(clLime);
    Form().Font().SetSize(20);
    Form().SetColor(clAqua);
    EXPECT_EQ(inner.Font().Size(), 14);
    EXPECT_EQ(inner.Color(), clLime);

    // This gives up the control's own font and takes the parent's current one at once, without
    // waiting for its next change.
    inner.SetParentFont(true);
    EXPECT_EQ(inner.Font().Size(), 20);
}

TEST_F(ControlTest, AnOwnColourThatIsTheDefaultSurvivesAFormFile) {
    auto& label = Make<TLabel>();
    label.SetName("Label");
    label.SetColor(clWindow);
    // A writer that left out the colour because it equals the default would lose the fact that the
    // label owns it, and the label read back could follow its form instead.
    EXPECT_EQ(RoundTrip(Form())->Component<TLabel>("Label").Color(), clWindow);
}

TEST_F(ControlTest, PaintsBackToFrontAndOnlyInsideItself) {
    auto& red = Make<TGraphicProbe>(Bounds(1, 0, 3, 2));
    auto& blue = Make<TGraphicProbe>(Bounds(3, 1, 2, 2));
    red.SetColor(clRed);
    blue.SetColor(clBlue);
    // Each group of letters is one row of pixels. Red covers columns 1 to 3 of rows 0 and 1, blue
    // covers columns 3 and 4 of rows 1 and 2, so they share one pixel at column 3, row 1. Blue was
    // made later and wins it until red comes to the front.
    EXPECT_TRUE(LooksLike(TSnapshot(Form()).Part({0, 0, 6, 4}), ".RRR.. .RRBB. ...BB. ......"));
    red.BringToFront();
    EXPECT_TRUE(LooksLike(TSnapshot(Form()).Part({0, 0, 6, 4}), ".RRR.. .RRRB. ...BB. ......"));
    red.SetLeft(0);
    blue.Hide();
    EXPECT_TRUE(LooksLike(TSnapshot(Form()).Part({0, 0, 6, 4}), "RRR... RRR... ...... ......"));
}

TEST_F(ControlTest, BringingToFrontAndSendingToBackReorderTheControlsEachKindApart) {
    auto& g1 = Make<TGraphicProbe>(Bounds(0, 0, 5, 5));
    auto& g2 = Make<TGraphicProbe>(Bounds(0, 0, 5, 5));
    auto& w1 = Make<TWindowProbe>(Bounds(0, 0, 5, 5));
    auto& w2 = Make<TWindowProbe>(Bounds(0, 0, 5, 5));
    using TOrder = std::vector<TControl*>;
    struct TStep {
        TControl* Control;
        bool ToFront;
        TOrder Expected;  // from the back to the front
        TWinControl* TopWindow;
    };
    // Each step starts from the order that the last one left. Graphic controls stay behind the
    // windowed ones whatever is moved, and they have no window of their own, so moving `g2` leaves
    // the top window as it was.
    for (const TStep& step :
         {TStep{&g2, false, {&g2, &g1, &w1, &w2}, &w2}, TStep{&w1, true, {&g2, &g1, &w2, &w1}, &w1},
          TStep{&g2, true, {&g1, &g2, &w2, &w1}, &w1}, TStep{&w1, false, {&g1, &g2, &w1, &w2}, &w2}}) {
        step.ToFront ? step.Control->BringToFront() : step.Control->SendToBack();
        EXPECT_EQ(Form().Controls(), step.Expected);
        EXPECT_EQ(GetTopWindow(Form().Handle()), step.TopWindow->Handle());
    }
}

TEST_F(ControlTest, InvalidatingPaintsOnlyWhatOverlaps) {
    auto& first = Make<TGraphicProbe>(Bounds(0, 0, 20, 20));
    auto& overlapping = Make<TGraphicProbe>(Bounds(10, 10, 20, 20));
    auto& between = Make<TGraphicProbe>(Bounds(100, 100, 20, 20));
    auto& last = Make<TGraphicProbe>(Bounds(200, 200, 20, 20));
    // This settles the first paint, so each count stands at 1 before anything is invalidated.
    Pump();
    first.Invalidate();
    last.Invalidate();
    Pump();
    // `overlapping` shares the square from 10 to 20 with `first` and must paint again with it.
    // `between` lies apart from both invalid areas, even though it is inside the rectangle that
    // would enclose them.
    EXPECT_THAT((std::array{first.Paints, overlapping.Paints, between.Paints, last.Paints}),
                testing::ElementsAre(2, 2, 1, 2));
}

TEST_F(ControlTest, AmongAThousandOnlyTheInvalidOneAndWhatOverlapsItPaint) {
    std::vector<TGraphicProbe*> grid;
    // Forty probes fill a row and 25 rows hold the thousand, edge to edge, over an area of 400 by
    // 250.
    for (int i = 0; i < 1000; ++i) grid.push_back(&Make<TGraphicProbe>(Bounds(i % 40 * 10, i / 40 * 10, 10, 10)));
    auto& overlapping = Make<TGraphicProbe>(Bounds(205, 105, 10, 10));
    Pump();
    for (TGraphicProbe* probe : grid) probe->Paints = 0;
    overlapping.Paints = 0;

    // This is the probe in row 10, column 20, which covers (200, 100) to (210, 110). The extra
    // probe at (205, 105) overlaps it, but also three neighbours in the grid. Those must not
    // paint, since only the invalid area counts and it does not spread through what overlaps it.
    TGraphicProbe& invalid = *grid[10 * 40 + 20];
    invalid.Invalidate();
    Pump();
    EXPECT_EQ(invalid.Paints, 1);
    EXPECT_EQ(overlapping.Paints, 1);
    EXPECT_EQ(std::ranges::count_if(grid, [](const TGraphicProbe* probe) { return probe->Paints > 0; }), 1);
}

TEST_F(ControlTest, TheScreenChangesOnlyWhenAPaintIsComplete) {
    auto& probe = Make<TGraphicProbe>(Bounds(0, 0, 4, 4));
    probe.SetColor(clRed);
    Pump();
    probe.OnMessage = [&](TMessage& message) {
        // The pixel is read from the window through a device context of its own while the blue
        // paint is under way. It must still be the red of the last complete paint.
        if (message.Msg == WM_PAINT) Log.Add(ColorToString(TColor{GetPixel(TClientDC(Form().Handle()), 1, 1)}));
    };
    probe.SetColor(clBlue);
    EXPECT_EQ(TSnapshot(probe).At(1, 1), clBlue);
    EXPECT_EQ(Log.Take(), "clRed");
}

TEST_F(ControlTest, ItsCanvasWorksOutsideAPaintAndIsHarmlessWhileHidden) {
    auto& probe = Make<TGraphicProbe>(Bounds(1, 1, 2, 1));
    const auto scribble = [&probe] {
        // Pending paints must run first. One that came later would cover what is drawn here
        // directly.
        Pump();
        probe.Canvas().Brush().Set(clRed);
        // The rectangle reaches well past the probe on all sides, yet only its own 2 by 1 pixels
        // may turn red.
        probe.Canvas().FillRect({-5, -5, 9, 9});
    };
    scribble();
    EXPECT_TRUE(LooksLike(TSnapshot(Form()).Part({0, 0, 4, 3}), ".... .RR. ...."));

    probe.Hide();
    scribble();
    probe.SetParent(nullptr);
    scribble();
    EXPECT_EQ(TSnapshot(Form()).Count(clRed), 0);
    // Text can be measured even now, when the probe has no parent and so no window to draw on.
    EXPECT_EQ(probe.Canvas().TextHeight("H"), 13);
}

TEST_F(ControlTest, EqualFontsShareOneHandle) {
    auto& first = Make<TLabel>();
    auto& second = Make<TLabel>();
    first.Font().SetSize(17);
    second.Font().SetSize(17);
    EXPECT_EQ(first.Font().Handle(), second.Font().Handle());
}

/// The GDI objects that the process holds. Wine keeps no count, but knows a handle by its index alone.
int LiveGdiObjects() {
    constexpr UINT_PTR kLastIndex = 0xFFFF;
    int count = 0;
    for (UINT_PTR index = 0; index <= kLastIndex; ++index) {
        // `GetObjectType` returns zero for a value that is no valid handle, so trying each index
        // counts the live ones.
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }
    return count;
}

/// Windows keeps the device contexts that `GetDC` lends in a cache, which grows to the most that were ever out at once.
/// This fills it beyond what the canvases of many controls borrow together.
void FillTheCacheOfDeviceContexts(HWND window) {
    constexpr int kMoreThanCanvasesBorrow = 64;
    std::vector<HDC> lent;
    // All are borrowed before the first is returned. Returned one by one, the same context could
    // be lent again and the cache would not grow.
    for (int i = 0; i < kMoreThanCanvasesBorrow; ++i) lent.push_back(GetDC(window));
    for (HDC dc : lent) ReleaseDC(window, dc);
}

TEST_F(ControlTest, AThousandLabelsWithOneFontCostNoMoreGdiObjectsThanOne) {
    // This must come before the first count, or the cache's own growth would look like objects
    // that the labels cost.
    FillTheCacheOfDeviceContexts(Form().Handle());
    const auto addLabel = [this](int i) {
        // Twenty labels to a row and fifty rows fill the client area of 400 by 300 exactly, so
        // none lies outside it and goes unpainted.
        auto& label = Make<TLabel>(Bounds(i % 20 * 20, i / 20 * 6, 20, 6));
        label.Font().SetName("Arial");
        label.SetCaption("Label");
    };
    addLabel(0);
    // Painting makes the font and whatever else a label needs, so the count for one label is taken
    // only after it.
    Form().Repaint();
    const int one = LiveGdiObjects();
    for (int i = 1; i < 1000; ++i) addLabel(i);
    Form().Repaint();
    EXPECT_EQ(LiveGdiObjects(), one);
}

TEST_F(ControlTest, BoundsStayWithinWhatWindowsAllows) {
    auto& probe = Make<TGraphicProbe>();
    probe.SetBounds(INT_MAX, INT_MIN, INT_MAX, -1);
    // Each value is held to the limit on its own, and a negative size becomes 0.
    EXPECT_EQ(probe.BoundsRect(), Bounds(kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, 0));
}

TEST_F(ControlTest, CannotLieInsideItself) {
    auto& outer = Make<TPanel>();
    auto& inner = Make<TPanel>(outer, {});
    EXPECT_THROW(outer.SetParent(&inner), EInvalidOperation);
}

TEST_F(ControlTest, AParentFreesOwnedChildrenAndLetsGoOfTheOthers) {
    auto& panel = Make<TPanel>();
    // `Make` gives this label an owner, while `held` below belongs to its pointer alone. Freeing
    // the panel therefore destroys the first, but only takes the parent, and with it the window,
    // from the second.
    const TWeakPtr<TLabel> owned = &Make<TLabel>(panel, {});
    const auto held = Create<TPanel>();
    held->SetParent(&panel);
    panel.Free();
    EXPECT_EQ(owned.Get(), nullptr);
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_FALSE(held->HandleAllocated());
}

TEST_F(ControlTest, ADesignerTakesTheInputOfWhatItEdits) {
    struct TGreedyDesigner : TDesigner {
        bool IsDesignMsg(TControl& control, TMessage& message) override {
            if (message.Msg == WM_LBUTTONDOWN) Pressed = &control;
            return IsMouseMessage(message.Msg);
        }

        TControl* Pressed = nullptr;
    } designer;
    Form().SetDesigning(true);
    Form().SetDesigner(&designer);
    auto& probe = Make<TGraphicProbe>(Bounds(10, 10, 20, 20));
    probe.OnClick = Log.Handler("click");
    // Neither hiding nor disabling the probe may keep the press from the designer, though at run
    // time such a control would get no click.
    probe.Hide();
    probe.SetEnabled(false);
    Click(probe);
    // The designer is a local object, so the form must let go of it before the test ends.
    Form().SetDesigner(nullptr);
    EXPECT_EQ(designer.Pressed, &probe);
    EXPECT_EQ(Log.Take(), "");
}

/// Takes the press of the left button wholly, in place of the inherited handling, and moves without the event.
class TPressTaker : public TGraphicProbe {
public:
    using TGraphicProbe::TGraphicProbe;
    int Moves = 0;

protected:
    void Dispatch(TMessage& message) override {
        // The press never reaches the inherited code, which is what would prepare a click.
        if (message.Msg != WM_LBUTTONDOWN) TGraphicProbe::Dispatch(message);
    }
    void MouseMove(TShiftState, int, int) override { ++Moves; }
};

TEST_F(ControlTest, AClickNeedsTheInheritedPressButAReleaseOrADoubleClickDoesNot) {
    auto& probe = Make<TPressTaker>(Bounds(10, 10, 20, 20));
    probe.OnClick = Log.Handler("click");
    probe.OnDblClick = Log.Handler("double");
    probe.OnMouseDown = Log.Handler("down");
    probe.OnMouseUp = Log.Handler("up");
    probe.OnMouseMove = Log.Handler("move");
    Click(probe);
    EXPECT_EQ(Log.Take(), "up");
    DoubleClick(probe);
    // The first press is swallowed and leaves only its release. The second arrives as a
    // double-click message, which passes through and fires both `double` and `down`. No click
    // follows either release.
    EXPECT_EQ(Log.Take(), "up, double, down, up");
    MoveMouse(probe, TPoint{5, 5});
    MoveMouse(probe, TPoint{6, 7});
    EXPECT_GT(probe.Moves, 0);
    EXPECT_EQ(Log.Take(), "");  // the events fire from the inherited handlers alone
    EXPECT_FALSE(probe.MouseCapture());
}

TEST_F(ControlTest, ANewValueIsToldToWhatHooksTheControl) {
    struct TChangingProbe : TGraphicProbe {
        using TGraphicProbe::Changed;
        using TGraphicProbe::TGraphicProbe;
    };
    auto& probe = Make<TChangingProbe>(Bounds(0, 0, 10, 10));
    const TWndMethod inner = probe.WindowProc();
    probe.SetWindowProc([&](TMessage& message) {
        if (message.Msg == CM_CHANGED) Log.Add(message.LParam == ToParam<TControl>(&probe) ? "changed" : "other");
        // The hook replaces the whole window procedure, so it must pass each message on for the
        // probe to keep working.
        inner(message);
    });
    probe.Changed();
    // The hook refers to locals of this test, so it comes off before they go.
    probe.SetWindowProc(inner);
    EXPECT_EQ(Log.Take(), "changed");
}

TEST_F(ControlTest, AtDesignTimeAControlMayKeepTheMouseFromTheDesigner) {
    struct TGreedyDesigner : TDesigner {
        explicit TGreedyDesigner(TEventLog& log) : Log(log) {}
        bool IsDesignMsg(TControl&, TMessage& message) override {
            if (message.Msg == WM_LBUTTONDOWN) Log.Add("designer");
            return IsMouseMessage(message.Msg);
        }

        TEventLog& Log;
    } designer(Log);
    Form().SetDesigning(true);
    Form().SetDesigner(&designer);
    auto& probe = Make<TGraphicProbe>(Bounds(10, 10, 20, 20));
    // Its left half is a part that the user drags at design time too.
    probe.OnMessage = [this](TMessage& message) {
        if (message.Msg != CM_DESIGNHITTEST) return;
        const TPoint point = message.Point();
        // Hit tests with no key held come from mere mouse movement and are left out, so that the
        // log shows the presses alone.
        if (message.WParam != 0) Log.Add(Format("hit %d,%d keys %d", point.X, point.Y, int(message.WParam)));
        // A result other than zero keeps the mouse for the control. The press at x = 3 does so,
        // and the one at x = 15 goes to the designer, which also takes its release without logging
        // it.
        message.Result = point.X < 10;
    };
    probe.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
        Log.Add(Format("down %d,%d", x, y));
    };
    probe.OnMouseUp = Log.Handler("up");
    Click(probe, TPoint{3, 4});
    Click(probe, TPoint{15, 4});
    Form().SetDesigner(nullptr);
    EXPECT_EQ(Log.Take(), "hit 3,4 keys 1, down 3,4, up, hit 15,4 keys 1, designer");
}

TEST_F(ControlTest, RecordedBoundsLeaveTheWindowWhereItIs) {
    auto& panel = Make<TPanel>(Bounds(10, 20, 50, 40));
    panel.RecordBounds(Bounds(100, 80, 30, 30));
    // The control reports the recorded bounds, while its window below is still found at the old
    // ones.
    EXPECT_EQ(panel.BoundsRect(), Bounds(100, 80, 30, 30));
    RECT window;
    GetWindowRect(panel.Handle(), &window);
    // `GetWindowRect` answers in screen coordinates, so the corner is converted to compare with
    // bounds inside the form.
    const TPoint corner = Form().ScreenToClient({window.left, window.top});
    EXPECT_EQ(TRect(corner, TSize{window.right - window.left, window.bottom - window.top}), Bounds(10, 20, 50, 40));
}

TEST_F(ControlTest, KnowsItsFormAndMayBeGivenTheMouse) {
    auto& panel = Make<TPanel>(Bounds(0, 0, 50, 50));
    auto& probe = Make<TGraphicProbe>(panel, Bounds(5, 5, 10, 10));
    EXPECT_EQ(GetParentForm(probe), &Form());
    const auto loose = Create<TPanel>();
    EXPECT_EQ(GetParentForm(*loose), nullptr);

    SetCaptureControl(&probe);
    EXPECT_EQ(GetCaptureControl(), &probe);
    EXPECT_EQ(GetCapture(), panel.Handle());  // A graphic control holds it through its parent's window.
    SetCaptureControl(nullptr);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(ControlMessages, KeepTheNumbersThatOtherCodeSends) {
    // The values are written out as plain numbers so that a change to a constant shows up here.
    const std::pair<UINT, UINT> numbers[] = {
        {CM_ACTIVATE, 0xB000},    {CM_DEACTIVATE, 0xB001},    {CM_VISIBLECHANGED, 0xB00B}, {CM_ENABLEDCHANGED, 0xB00C},
        {CM_APPKEYDOWN, 0xB016},  {CM_APPSYSCOMMAND, 0xB017}, {CM_ENTER, 0xB01A},          {CM_EXIT, 0xB01B},
        {CM_GETDATALINK, 0xB02D}, {CM_RECREATEWND, 0xB033},   {CN_COMMAND, 0xBD11},
    };
    for (const auto& [message, number] : numbers) EXPECT_EQ(message, number) << std::hex << number;
}

}  // namespace
}  // namespace ryx::test
