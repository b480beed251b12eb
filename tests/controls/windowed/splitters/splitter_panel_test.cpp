#include <ryx/controls/windowed/splitters/splitter_panel.h>

#include <ryx/foundation/base/coded_string.h>
#include <ryx/foundation/base/paths.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/cursor.h>
#include <ryx/platform/ui/screen.h>

#include "support/random_steps.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXSplitterOrientation;

class SplitterPanelTest : public TFormTest {
protected:
    SplitterPanelTest() {
        Store.SetTarget(TRYXIniTarget::itIniFile);
        Store.SetIniPrefix(TRYXPathPrefix::ppFixed);
        Store.SetIniFile(Folder.Path("splitters"));
        Store.SetCommon(true);
        Panel.SetIniLink(&Store);
        Panel.SetName("Splitter");
    }

    /// The panels that are left would save their layouts into the folder, which goes first.
    ~SplitterPanelTest() override {
        for (TComponent* component : Form().Components()) {
            if (auto* panel = dynamic_cast<TRYXSplitterPanel*>(component)) panel->SetIniUse(TRYXIniUse::ioNone);
        }
    }

    /// Gives the panel more panes, up to `count`.
    void AddPanes(TRYXSplitterPanel& panel, int count) {
        while (panel.GetPaneCount() < count) {
            auto& pane = Make<TRYXSplitterPane>();
            pane.SetName("Extra" + std::to_string(panel.GetPaneCount()));
            panel.AddPane(pane);
        }
    }

    /// The bounds of the panes in list order.
    static std::vector<TRect> Cells(const TRYXSplitterPanel& panel) {
        std::vector<TRect> cells;
        for (int i = 0; i < panel.GetVisiblePaneCount(); ++i) cells.push_back(panel.GetVisiblePanes(i)->BoundsRect());
        return cells;
    }

    /// The names of the panes in list order.
    static std::string Order(const TRYXSplitterPanel& panel) {
        std::string order;
        for (int i = 0; i < panel.GetPaneCount(); ++i) order += (i ? "," : "") + panel.GetPane(i)->Name();
        return order;
    }

    std::string Saved(const char* suffix) {
        return Store.ReadString("Common", std::string("SplitPanel") + suffix, "-");
    }
    void Save(const char* suffix, const std::string& value) {
        Store.WriteString("Common", std::string("SplitPanel") + suffix, value);
    }

    TTempFolder Folder;
    TRYXIniCtrl& Store = Make<TRYXIniCtrl>();
    TRYXSplitterPanel& Panel = Make<TRYXSplitterPanel>(Bounds(10, 10, 200, 100));
};

TEST_F(SplitterPanelTest, ANewPanelHasTwoPanesSideBySideAndOneBar) {
    auto fresh = Create<TRYXSplitterPanel>();
    EXPECT_EQ(fresh->GetPaneCount(), 2);
    EXPECT_EQ(fresh->Bars().Count(), 1);
    EXPECT_EQ(fresh->Orientation(), spVertRight);
    EXPECT_EQ(fresh->BoundsRect().Size(), TSize(200, 100));
    EXPECT_FALSE(fresh->TabStop());
    EXPECT_FALSE(fresh->InstantUpdate());
    EXPECT_TRUE(fresh->BarsMovable());
    EXPECT_EQ(fresh->IniKey(), "SplitPanel");
    EXPECT_EQ(fresh->Section(), "Common");
    EXPECT_EQ(fresh->IniUse(), TRYXIniUse::ioNone);
    EXPECT_EQ(fresh->IniSaveOptions(), (TRYXSplitterIniSaveOptions{TRYXSplitterIniSaveOption::ssOrderVisible,
                                                                   TRYXSplitterIniSaveOption::ssPosition}));
    EXPECT_EQ(fresh->GetPane(0)->PaneIndex(), 0);
    EXPECT_EQ(fresh->GetPane(1)->PaneIndex(), 1);
    EXPECT_EQ(fresh->GetPane(2), nullptr);

    // The panes of a panel on a form are the form's, named for their class.
    EXPECT_EQ(Panel.GetPane(0)->Owner(), &Form());
    EXPECT_EQ(Order(Panel), "RYXSplitterPane1,RYXSplitterPane2");
    ASSERT_EQ(Panel.BevelExt(), 0);
    const TRYXSplitterBarItem& bar = Panel.Bars()[0];
    EXPECT_EQ(bar.TrackSize(), 197);
    EXPECT_EQ(bar.Position(), 98);
    EXPECT_EQ(Panel.GetBarRect(0), TRect(98, 0, 101, 100));
    EXPECT_EQ(Cells(Panel), (std::vector<TRect>{{0, 0, 98, 100}, {101, 0, 200, 100}}));
}

TEST_F(SplitterPanelTest, TheBarsPixelsComeFromItsPercentWithinItsLimits) {
    TRYXSplitterBarItem& bar = Panel.Bars()[0];
    struct TCase {
        int Min;
        int Max;
        int Position;
    };
    // A track of 197: 50 % is 98; the margin at the far end wins over Min.
    for (const auto& [min, max, position] : {TCase{0, 0, 98}, TCase{120, 0, 120}, TCase{120, 100, 97}}) {
        bar.SetMin(min);
        bar.SetMax(max);
        EXPECT_EQ(bar.Position(), position) << min << " " << max;
        bar.SetMin(0);
        bar.SetMax(0);
    }

    // Pixels set by code snap to the nearest whole percent once the bars are laid out, which the setter does itself
    // unless an update holds it back.
    bar.SetPosition(99);
    EXPECT_EQ(bar.PosPercent(), 50);
    EXPECT_EQ(bar.Position(), 98);
    Panel.BeginUpdate();
    bar.SetPosition(99);
    EXPECT_EQ(bar.Position(), 99);
    Panel.EndUpdate(true);

    bar.SetPosPercent(150);
    EXPECT_EQ(bar.PosPercent(), 100);
    EXPECT_EQ(bar.Position(), 197);

    // A resize keeps the percentage.
    bar.SetPosPercent(25);
    Panel.SetWidth(403);
    EXPECT_EQ(bar.Position(), 100);
}

TEST_F(SplitterPanelTest, ThePanesTakeTheirCellsClockwiseInEveryOrientation) {
    AddPanes(Panel, 3);
    ASSERT_EQ(Panel.Bars().Count(), 2);
    // Bars at 50 %: across the height of 100 at 48, across the width of 200 at 98, each 3 wide.
    struct TCase {
        TRYXSplitterOrientation Orientation;
        std::vector<TRect> Cells;
        TRect Bar1;
    };
    const TCase cases[] = {
        {spHorzDown, {{0, 0, 200, 48}, {101, 51, 200, 100}, {0, 51, 98, 100}}, {98, 51, 101, 100}},
        {spHorzUp, {{0, 0, 98, 48}, {101, 0, 200, 48}, {0, 51, 200, 100}}, {98, 0, 101, 48}},
        {spVertRight, {{0, 0, 98, 100}, {101, 0, 200, 48}, {101, 51, 200, 100}}, {101, 48, 200, 51}},
        {spVertLeft, {{0, 0, 98, 48}, {101, 0, 200, 100}, {0, 51, 98, 100}}, {0, 48, 98, 51}},
    };
    for (const TCase& c : cases) {
        Panel.SetOrientation(c.Orientation);
        EXPECT_EQ(Cells(Panel), c.Cells) << Ord(c.Orientation);
        EXPECT_EQ(Panel.GetBarRect(1), c.Bar1) << Ord(c.Orientation);
        EXPECT_TRUE(Panel.GetBarRect(2).Empty());
    }

    // Four panes; the crossing bars at 25 % of the width and 75 % of the height.
    Panel.SetOrientation(spCross);
    EXPECT_EQ(Panel.Orientation(), spVertLeft);
    AddPanes(Panel, 4);
    Panel.SetOrientation(spCross);
    ASSERT_EQ(Panel.Orientation(), spCross);
    Panel.Bars()[0].SetPosPercent(25);
    Panel.Bars()[1].SetPosPercent(75);
    EXPECT_EQ(Panel.GetBarRect(0), TRect(49, 0, 52, 100));
    EXPECT_EQ(Panel.GetBarRect(1), TRect(0, 72, 200, 75));
    EXPECT_TRUE(Panel.GetBarRect(2).Empty());
    EXPECT_EQ(Cells(Panel),
              (std::vector<TRect>{{0, 0, 49, 72}, {52, 0, 200, 72}, {52, 75, 200, 100}, {0, 75, 49, 100}}));

    // A fifth pane stays out.
    auto& fifth = Make<TRYXSplitterPane>();
    EXPECT_EQ(Panel.AddPane(fifth), -1);
    EXPECT_EQ(fifth.PaneIndex(), -1);
    EXPECT_EQ(Panel.GetPaneCount(), 4);

    // Hiding a pane leaves the cross, and the others share the room.
    Panel.GetPane(1)->Hide();
    EXPECT_EQ(Panel.Orientation(), spVertRight);
    EXPECT_EQ(Panel.GetVisiblePaneCount(), 3);
    EXPECT_EQ(Panel.GetVisiblePanes(1), Panel.GetPane(2));
    // Nor does the cross come back while a pane is hidden: it would leave the others where they were.
    Panel.SetOrientation(spCross);
    EXPECT_EQ(Panel.Orientation(), spVertRight);
}

TEST_F(SplitterPanelTest, RemovingAPaneDropsABarAndRenumbersTheRest) {
    AddPanes(Panel, 3);
    TRYXSplitterPane* first = Panel.GetPane(0);
    first->Free();
    EXPECT_EQ(Panel.GetPaneCount(), 2);
    EXPECT_EQ(Panel.Bars().Count(), 1);
    EXPECT_EQ(Panel.GetPane(0)->PaneIndex(), 0);
    EXPECT_EQ(Panel.GetPane(1)->PaneIndex(), 1);
    EXPECT_EQ(Cells(Panel), (std::vector<TRect>{{0, 0, 98, 100}, {101, 0, 200, 100}}));
    EXPECT_THROW(Panel.ExChangePanes(0, 2), EListError);
    EXPECT_THROW(Panel.MovePane(-1, 0), EListError);
}

TEST_F(SplitterPanelTest, TheOrderAndVisibilityOfThePanesGoToTheStoreAndComeBack) {
    AddPanes(Panel, 3);
    Panel.SetIniUse(TRYXIniUse::ioUseLink);
    const std::string before = Order(Panel);
    Panel.RotatePanes();
    EXPECT_EQ(Order(Panel), "Extra2,RYXSplitterPane1,RYXSplitterPane2");
    EXPECT_EQ(Panel.GetPane(0)->TabOrder(), 0);
    Panel.WriteData();
    EXPECT_EQ(Saved("PaneO"), "2,0,1");
    EXPECT_EQ(Saved("PaneV"), "1,1,1");
    EXPECT_EQ(Saved("Bars"), "50,50");
    EXPECT_EQ(Saved("Colors"), "-");

    // A panel read from a form file takes the order when it is loaded.
    Panel.RotatePanes();
    Panel.RotatePanes();
    ASSERT_EQ(Order(Panel), before);
    auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    auto& loaded = copy->Component<TRYXSplitterPanel>(Panel.Name());
    EXPECT_EQ(Order(loaded), "Extra2,RYXSplitterPane1,RYXSplitterPane2");
}

TEST_F(SplitterPanelTest, AnOrderFromTheStoreIsTheTabOrder) {
    Panel.SetIniUse(TRYXIniUse::ioUseLink);
    Save("PaneO", "1,0");
    auto copy = Create<TForm>();
    ReadFormText(FormText(Form()), *copy);
    auto& loaded = copy->Component<TRYXSplitterPanel>(Panel.Name());
    ASSERT_EQ(Order(loaded), "RYXSplitterPane2,RYXSplitterPane1");
    EXPECT_EQ(loaded.GetPane(0)->TabOrder(), 0);
    EXPECT_EQ(loaded.GetPane(1)->TabOrder(), 1);
    EXPECT_EQ(loaded.GetPane(0)->BoundsRect(), TRect(0, 0, 98, 100));

    // Read while the program runs, the order is laid out at once.
    Panel.ReadData();
    ASSERT_EQ(Order(Panel), "RYXSplitterPane2,RYXSplitterPane1");
    EXPECT_EQ(Panel.GetPane(0)->TabOrder(), 0);
    EXPECT_EQ(Cells(Panel), (std::vector<TRect>{{0, 0, 98, 100}, {101, 0, 200, 100}}));
}

TEST_F(SplitterPanelTest, ABadOrderOrCountInTheStoreChangesNothing) {
    AddPanes(Panel, 3);
    Panel.SetIniUse(TRYXIniUse::ioUseLink);
    const std::string order = Order(Panel);
    // An index twice would drop a pane from the layout; a wrong count is left as well.
    for (const char* value : {"0,0,1", "1,0", "2,1,0,3"}) {
        Save("PaneO", value);
        Panel.ReadData();
        EXPECT_EQ(Order(Panel), order) << value;
    }
    Save("PaneO", "0,1,3");
    EXPECT_THROW(Panel.ReadData(), EListError);
    Save("PaneO", "0,x,1");
    EXPECT_THROW(Panel.ReadData(), EConvertError);
    EXPECT_EQ(Order(Panel), order);

    // A form that is loaded raises the same, out of the panel's Loaded.
    auto copy = Create<TForm>();
    EXPECT_THROW(ReadFormText(FormText(Form()), *copy), EConvertError);

    // Bars beyond the ends are taken as the ends; one that is no number changes none.
    Save("PaneO", "");
    Save("Bars", "150,-5");
    Panel.ReadData();
    EXPECT_EQ(Panel.Bars()[0].PosPercent(), 100);
    EXPECT_EQ(Panel.Bars()[1].PosPercent(), 0);
    Save("Bars", "30,wide");
    EXPECT_THROW(Panel.ReadData(), EConvertError);
    EXPECT_EQ(Panel.Bars()[0].PosPercent(), 100);

    // With a pane hidden one bar is written for the two bar items, so the next start leaves the bars alone.
    Panel.GetPane(2)->Hide();
    Panel.WriteData();
    EXPECT_EQ(Saved("Bars"), "100");
    Panel.Bars()[0].SetPosPercent(40);
    Panel.ReadData();
    EXPECT_EQ(Panel.Bars()[0].PosPercent(), 40);
    EXPECT_FALSE(Panel.GetPane(2)->Visible());
}

TEST_F(SplitterPanelTest, ColoursAndFontsAreKeptWhenAsked) {
    Panel.SetIniUse(TRYXIniUse::ioUseLink);
    Panel.SetIniSaveOptions({TRYXSplitterIniSaveOption::soColor, TRYXSplitterIniSaveOption::soFont});
    Panel.GetPane(0)->SetColor(clRed);
    Panel.GetPane(1)->Font().SetName("Arial");
    Panel.GetPane(1)->Font().SetSize(14);
    Panel.WriteData();
    EXPECT_EQ(Saved("PaneO"), "-");
    EXPECT_EQ(Saved("Bars"), "-");
    EXPECT_EQ(RYXGetCodedCount(Saved("Colors"), ','), 2);
    EXPECT_EQ(RYXGetCodedCount(Saved("Fonts"), '|'), 2);

    Panel.GetPane(0)->SetColor(clBlue);
    Panel.GetPane(1)->Font().SetSize(8);
    Panel.ReadData();
    EXPECT_EQ(Panel.GetPane(0)->Color(), clRed);
    EXPECT_EQ(Panel.GetPane(1)->Font().Size(), 14);
    EXPECT_EQ(Panel.GetPane(1)->Font().Name(), "Arial");
}

TEST_F(SplitterPanelTest, WithoutAStoreOnlyTheEventsRunAndAPanelThatGoesSavesItsLayout) {
    auto& panel = Make<TRYXSplitterPanel>(Bounds(10, 150, 100, 50));
    std::string log;
    panel.OnIniReadData = [&](TObject* sender, TRYXIniCtrl* store, const std::string& section) {
        log += (sender == &panel ? "panel " : "? ") + std::string(store ? "store " : "none ") + section + " ";
    };
    panel.OnIniWriteData = panel.OnIniReadData;
    panel.ReadData();
    panel.WriteData();
    panel.Free();
    EXPECT_EQ(log, "panel none Common panel none Common ");
    EXPECT_EQ(Saved("PaneO"), "-");

    // At design time the store is left alone.
    auto& designed = Make<TRYXSplitterPanel>(Bounds(10, 150, 100, 50));
    designed.SetIniLink(&Store);
    designed.SetIniUse(TRYXIniUse::ioUseLink);
    designed.SetDesigning(true);
    designed.Free();
    EXPECT_EQ(Saved("Bars"), "-");

    Panel.SetIniUse(TRYXIniUse::ioUseLink);
    Panel.SetIniKey("Left");
    Panel.Bars()[0].SetPosPercent(70);
    Panel.Free();
    EXPECT_EQ(Store.ReadString("Common", "LeftBars", ""), "70");
    EXPECT_EQ(Store.ReadString("Common", "LeftPaneO", ""), "0,1");
}

TEST_F(SplitterPanelTest, ADragShowsARectangleAndMovesTheBarAtTheRelease) {
    TRYXSplitterBarItem& bar = Panel.Bars()[0];
    bar.SetMin(20);
    std::string log;
    Panel.OnSplitChange = [&](TObject*, int index) { log += "split " + std::to_string(index) + " "; };
    bar.OnChange = [&](TObject*) { log += "change "; };

    MoveMouse(Panel, TPoint(99, 50));
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crHSplit));
    PressMouse();
    ASSERT_TRUE(Panel.Dragging());
    MoveMouse(Panel, TPoint(129, 50));
    const TPoint origin = Panel.ClientToScreen({0, 0});
    ASSERT_EQ(Panel.DragRectangles().size(), 1U);
    EXPECT_EQ(Panel.DragRectangles()[0], TRect(origin.X + 128, origin.Y, origin.X + 131, origin.Y + 100));
    EXPECT_EQ(Panel.GetPane(0)->Width(), 98);  // the panes wait for the release

    // The mouse cannot take the bar below Min.
    MoveMouse(Panel, TPoint(2, 50));
    EXPECT_EQ(Panel.DragRectangles()[0].Left, origin.X + 20);
    MoveMouse(Panel, TPoint(61, 50));
    ReleaseMouse();
    EXPECT_FALSE(Panel.Dragging());
    EXPECT_TRUE(Panel.DragRectangles().empty());
    // The point was held at 21 while the mouse went on to 2, so the bar is 40 right of its Min.
    EXPECT_EQ(bar.Position(), 60);
    EXPECT_EQ(bar.PosPercent(), 30);
    EXPECT_EQ(Panel.GetPane(0)->Width(), 60);
    EXPECT_EQ(log, "change split 0 ");

    // The next resize snaps it to its whole percent.
    Panel.SetHeight(90);
    EXPECT_EQ(bar.Position(), 59);
}

TEST_F(SplitterPanelTest, ADragThatLosesTheMouseEndsAndLeavesTheBar) {
    TRYXSplitterBarItem& bar = Panel.Bars()[0];
    PressMouse(Panel, TPoint(99, 50));
    MoveMouse(Panel, TPoint(129, 50));
    ASSERT_EQ(Panel.DragRectangles().size(), 1U);
    ReleaseCapture();
    EXPECT_FALSE(Panel.Dragging());
    EXPECT_FALSE(bar.Dragging());
    EXPECT_TRUE(Panel.DragRectangles().empty());
    // A move with the button still down no longer drags, nor does the release move the bar.
    MoveMouse(Panel, TPoint(149, 50));
    EXPECT_TRUE(Panel.DragRectangles().empty());
    ReleaseMouse();
    EXPECT_EQ(bar.Position(), 98);
    EXPECT_EQ(Panel.GetPane(0)->Width(), 98);
    // No longer flagged, the bar keeps its percentage through a resize: 50 % of 400.
    Panel.SetWidth(403);
    EXPECT_EQ(bar.Position(), 200);
}

TEST_F(SplitterPanelTest, WithInstantUpdateThePanesFollowTheMouse) {
    Panel.SetInstantUpdate(true);
    TRYXSplitterBarItem& bar = Panel.Bars()[0];
    bar.SetMax(50);
    PressMouse(Panel, TPoint(99, 50));
    // The bar itself moves, so no rectangle stands for it.
    EXPECT_TRUE(Panel.DragRectangles().empty());
    MoveMouse(Panel, TPoint(119, 50));
    EXPECT_TRUE(Panel.DragRectangles().empty());
    EXPECT_EQ(bar.Position(), 118);
    EXPECT_EQ(Panel.GetPane(1)->Left(), 121);
    // Not beyond the track less Max: 197 - 50.
    MoveMouse(Panel, TPoint(199, 50));
    EXPECT_EQ(bar.Position(), 147);
    ReleaseMouse();
    EXPECT_EQ(bar.Position(), 147);
}

TEST_F(SplitterPanelTest, CrossingBarsAreDraggedTogetherAndALockedBarNotAtAll) {
    AddPanes(Panel, 4);
    Panel.SetOrientation(spCross);
    Panel.SetInstantUpdate(true);
    std::string log;
    Panel.OnSplitChange = [&](TObject*, int index) { log += std::to_string(index) + " "; };
    // Bar 0 at 98 (upright), bar 1 at 48 (across).
    MoveMouse(Panel, TPoint(99, 49));
    EXPECT_EQ(GetCursor(), Screen().CursorHandle(crCross));
    PressMouse();
    MoveMouse(Panel, TPoint(89, 69));
    ReleaseMouse();
    EXPECT_EQ(Panel.Bars()[0].Position(), 88);
    EXPECT_EQ(Panel.Bars()[1].Position(), 68);
    EXPECT_EQ(log, "0 1 ");

    Panel.Bars()[1].SetLocked(true);
    Panel.Bars()[1].SetDesignSelected(true);
    MoveMouse(Panel, TPoint(150, 69));
    EXPECT_NE(GetCursor(), Screen().CursorHandle(crVSplit));
    Drag(Panel, {150, 69}, {150, 90});
    EXPECT_EQ(Panel.Bars()[1].Position(), 68);
    EXPECT_FALSE(Panel.Bars()[1].DesignSelected());
}

TEST_F(SplitterPanelTest, CrossingBarsReleasedTogetherKeepThePixelsOfTheDrag) {
    AddPanes(Panel, 4);
    Panel.SetOrientation(spCross);
    // Bar 0 at 98 of a track of 197, bar 1 at 48 of 97. 99 is 50 % of the first, whose whole percent is 98 again.
    Drag(Panel, {99, 49}, {100, 69});
    EXPECT_EQ(Panel.Bars()[0].Position(), 99);
    EXPECT_EQ(Panel.Bars()[0].PosPercent(), 50);
    EXPECT_EQ(Panel.Bars()[1].Position(), 68);
    EXPECT_EQ(Panel.Bars()[1].PosPercent(), 70);
    EXPECT_EQ(Cells(Panel)[0], TRect(0, 0, 99, 68));
}

TEST_F(SplitterPanelTest, TheDesignerLetsABarBeDraggedAndARightClickMarksIt) {
    Panel.SetDesigning(true);
    const auto hit = [this](WPARAM keys, TPoint point) {
        return Panel.Perform(CM_DESIGNHITTEST, keys, MAKELPARAM(point.X, point.Y));
    };
    EXPECT_EQ(hit(MK_LBUTTON, {99, 50}), 1);
    EXPECT_EQ(hit(MK_LBUTTON, {20, 50}), 0);
    EXPECT_EQ(hit(MK_RBUTTON, {99, 50}), 0);
    EXPECT_TRUE(Panel.Bars()[0].DesignSelected());
    hit(MK_RBUTTON, {20, 50});
    EXPECT_FALSE(Panel.Bars()[0].DesignSelected());
    Panel.SetBarsMovable(false);
    EXPECT_EQ(hit(MK_LBUTTON, {99, 50}), 0);
    EXPECT_TRUE(Panel.Bars()[0].DesignSelected());
    Panel.SetDesigning(false);
}

TEST_F(SplitterPanelTest, TheBarsAreFilledInsideTheirFrames) {
    Panel.GetPane(0)->SetColor(clWhite);
    Panel.GetPane(1)->SetColor(clWhite);
    TRYXSplitterBarItem& bar = Panel.Bars()[0];
    bar.SetColor(clRed);
    bar.SetWidth(6);
    Panel.Repaint();
    // The bar: 6 wide at 97 (50 % of 194).
    const TSnapshot plain(Panel);
    EXPECT_EQ(plain.At(97, 50), clRed);
    EXPECT_EQ(plain.At(102, 50), clRed);
    EXPECT_EQ(plain.At(96, 50), clWhite);
    EXPECT_NE(plain.At(103, 50), clRed);

    bar.SetBorderStyle(TRYXBorderStyle::lsLoweredExt);
    Panel.Repaint();
    const TSnapshot framed(Panel);
    // The frame leaves (99, 2) to (101, 98) inside; the fill reaches a pixel further right and down.
    EXPECT_NE(framed.At(97, 50), clRed);
    EXPECT_EQ(framed.At(99, 2), clRed);
    EXPECT_EQ(framed.At(101, 50), clRed);
    EXPECT_EQ(framed.At(100, 98), clRed);
    EXPECT_NE(framed.At(102, 50), clRed);
}

TEST_F(SplitterPanelTest, TheSplitCursorsAreBarsWithArrows) {
    struct TCase {
        TCursor Cursor;
        bool Turned;
    };
    for (const auto& [cursor, turned] : {TCase{crHSplit, false}, TCase{crVSplit, true}}) {
        const HCURSOR handle = Screen().CursorHandle(cursor);
        ASSERT_NE(handle, LoadCursorA(nullptr, IDC_SIZEWE));
        const auto at = [turned](int along, int across) {
            return turned ? TPoint(across, along) : TPoint(along, across);
        };
        const TWindowDC screen(nullptr);
        const TOwnedBitmap bitmap(CreateCompatibleBitmap(screen, 32, 32));
        const TMemoryDC dc(bitmap);
        const RECT all{0, 0, 32, 32};
        FillRect(dc, &all, TOwnedBrush(CreateSolidBrush(ColorToRGB(clBlue))));
        DrawIconEx(dc, 0, 0, handle, 32, 32, 0, nullptr, DI_NORMAL);
        const TSnapshot shown(dc, {0, 0, 32, 32});
        const auto pixel = [&](TPoint point) { return shown.At(point.X, point.Y); };
        EXPECT_EQ(pixel(at(13, 10)), clBlack);  // a post of the bar
        EXPECT_EQ(pixel(at(15, 10)), clWhite);  // the gap between the posts
        EXPECT_EQ(pixel(at(3, 15)), clBlack);   // the tips of the arrows
        EXPECT_EQ(pixel(at(28, 16)), clBlack);
        EXPECT_EQ(pixel(at(2, 2)), clBlue);
    }
}

/// Whatever the panes and bars go through, each shown pane has a cell of its own inside the panel, and the bars keep
/// up with the panes.
TEST_F(SplitterPanelTest, RandomChangesKeepTheLayoutWhole) {
    int made = 0;
    const auto step = [&](std::mt19937& random) -> std::string {
        const auto pick = [&random](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
        switch (pick(8)) {
            case 0: {
                auto& pane = Make<TRYXSplitterPane>();
                pane.SetName("Made" + std::to_string(++made));
                return "add " + std::to_string(Panel.AddPane(pane));
            }
            case 1:
                if (Panel.GetPaneCount() == 0) return "none to free";
                Panel.GetPane(pick(Panel.GetPaneCount()))->Free();
                return "free a pane";
            case 2: Panel.RotatePanes(); return "rotate";
            case 3: {
                const auto orientation = static_cast<TRYXSplitterOrientation>(pick(5));
                Panel.SetOrientation(orientation);
                return "orientation " + std::to_string(Ord(orientation));
            }
            case 4:
                if (Panel.GetPaneCount() == 0) return "none to hide";
                Panel.GetPane(pick(Panel.GetPaneCount()))->SetVisible(pick(3) != 0);
                return "show or hide";
            case 5:
                if (Panel.Bars().Count() == 0) return "no bar";
                Panel.Bars()[pick(Panel.Bars().Count())].SetPosPercent(pick(101));
                return "percent";
            case 6: Panel.SetBounds(10, 10, 40 + pick(300), 40 + pick(200)); return "size";
            default:
                if (Panel.Bars().Count() == 0) return "no bar";
                Panel.Bars()[pick(Panel.Bars().Count())].SetWidth(pick(12));
                return "bar width";
        }
    };
    const auto fault = [&]() -> std::string {
        const int panes = Panel.GetPaneCount();
        if (panes > RYXMAXSPLITPANE) return "too many panes";
        if (Panel.Bars().Count() < panes - 1) return "too few bars";
        if (Panel.Orientation() == spCross && panes < 4) return "a cross of fewer than four panes";
        std::vector<TRect> cells = Cells(Panel);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (Panel.GetVisiblePanes(static_cast<int>(i))->Parent() != &Panel) return "a pane elsewhere";
            if (Panel.GetVisiblePanes(static_cast<int>(i))->PaneIndex() < 0) return "a pane without its index";
            if (!cells[i].Empty() && cells[i].Intersection(Panel.ClientRect()) != cells[i]) return "a pane outside";
            for (std::size_t j = 0; j < i; ++j) {
                if (cells[i].Intersects(cells[j]))
                    return "panes " + std::to_string(j) + " and " + std::to_string(i) + " overlap";
            }
        }
        return {};
    };
    RunRandomSteps(ReplayableSeed(), 400, step, fault);
}

}  // namespace
}  // namespace ryx::test
