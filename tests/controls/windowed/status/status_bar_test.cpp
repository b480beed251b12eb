/*
 * Checks the status bar through a real window: tests change properties or send input, then compare
 * logged events, window styles or snapshot pixels. The fixture gives them one bar with three text
 * panels, out of old style, on a visible form 300 wide. Positions follow from one layout: panels
 * 50 wide, each after a gap of 3, so they start at 3, 56 and 109. Handlers write to a shared log,
 * and taking the log empties it, so a test can tell the events of one step from those of the next.
 */
#include <ryx/controls/windowed/status/status_bar.h>

#include <ryx/controls/graphic/labels/information_label.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXStatusPanelStyle;

class StatusBar : public TFormTest {
protected:
    StatusBar() {
        Form().SetClientSize({300, 200});
        // SetBoolean addresses properties by index: 0 is the simple panel, 1 the size grip, 2 the
        // old style and 3 the stretching last panel. A new bar is in old style, so index 2 is
        // turned off before the tests look at panels.
        Bar.SetBoolean(2, false);
        for (int i = 0; i < 3; ++i) Bar.Panels().Add().SetText("P" + std::to_string(i));
        Form().Show();
        Pump();
    }

    TRYXStatusBar& Bar = Make<TRYXStatusBar>();
};

TEST_F(StatusBar, ANewBarIsABottomAlignedOldStyleStripWithAGrip) {
    auto& fresh = Make<TRYXStatusBar>();
    EXPECT_EQ(fresh.Height(), 19);
    EXPECT_EQ(fresh.Align(), TAlign::alBottom);
    EXPECT_TRUE(fresh.OldStyle());
    EXPECT_TRUE(fresh.SizeGrip());
    EXPECT_TRUE(fresh.AutoSizeLastPanel());
    EXPECT_EQ(fresh.ControlGap(), 3);
    EXPECT_FALSE(fresh.ControlStyle().Contains(TControlStyleFlag::csAcceptsControls));
    EXPECT_TRUE(GetWindowLongA(fresh.Handle(), GWL_STYLE) & 0x100);  // the grip's style
    fresh.SetBoolean(1, false);  // without the grip, the status window is told to keep to the top
    // The mask reads two bits at once: the result 1 means that the grip's 0x100 is gone and the
    // lowest style bit is set.
    EXPECT_EQ(GetWindowLongA(fresh.Handle(), GWL_STYLE) & 0x101, 1);
    // The stored gap is the constructor's, not the declared default.
    EXPECT_NE(FormText(Form()).find("ControlGap = 3"), std::string::npos);
}

TEST_F(StatusBar, PanelsFollowEachOtherAndTheLastReachesTheEdge) {
    Bar.SetBoolean(1, false);
    Bar.Panels()[0].Font().SetColor(clRed);
    Bar.Panels()[0].SetText("|||");
    const TSnapshot shown(Bar);
    // Each panel's sunken bevel starts with a grey column at its left edge.
    for (const int x : {3, 56, 109}) EXPECT_EQ(shown.At(x, 5), clGray) << x;
    EXPECT_EQ(shown.At(2, 5), clSilver);
    EXPECT_EQ(shown.At(Bar.Width() - 1, 5), clWhite);  // the stretched last panel's light edge
    EXPECT_FALSE(shown.Part({3, 0, 53, 19}).BoundsOf(clRed).Empty());
}

TEST_F(StatusBar, AClickReportsThePanelUnderThePointer) {
    // With stretching off the last panel ends at 109 + 50 = 159, which leaves the click at 200 on
    // no panel.
    Bar.SetBoolean(3, false);
    Bar.OnPanelClick = [this](TObject*, int nr) { Log.Add("panel " + std::to_string(nr)); };
    Bar.OnMouseDown = Log.Handler("down");
    Bar.OnMouseUp = Log.Handler("up");
    Click(Bar, TPoint{60, 8});
    Click(Bar, TPoint{2, 8});
    Click(Bar, TPoint{200, 8});  // right of the last panel, which does not stretch
    // The gap before a panel counts as part of it, so x = 2 reports panel 0 though its bevel
    // starts at 3. The panel event comes before the mouse-up event, and the press itself logs no
    // "down".
    EXPECT_EQ(Log.Take(), "panel 1, up, panel 0, up, up");
    Bar.SetBoolean(2, true);
    Click(Bar, TPoint{60, 8});
    EXPECT_EQ(Log.Take(), "up");
}

TEST_F(StatusBar, SimplePanelShowsItsTextInPlaceOfThePanels) {
    Bar.Panels()[0].Font().SetColor(clRed);
    Bar.Font().SetColor(clBlue);
    Bar.SetSimpleText("Ready");
    Bar.SetBoolean(0, true);
    const TSnapshot shown(Bar);
    EXPECT_TRUE(shown.BoundsOf(clRed).Empty());
    EXPECT_FALSE(shown.BoundsOf(clBlue).Empty());
    EXPECT_EQ(shown.At(3, 5), clSilver);
}

TEST_F(StatusBar, OwnerDrawnPanelsGetTheirIndexAndInnerRectangle) {
    Bar.Panels()[1].SetStyle(spOwnerDraw);
    Bar.OnOwnerDrawPanel = [this](TObject*, int nr, const TRect& rect, TCanvas& canvas) {
        Log.Add("draw " + std::to_string(nr) + " at " + std::to_string(rect.Left));
        canvas.Brush().SetColor(clLime);
        canvas.FillRect(rect);
    };
    Bar.Repaint();
    EXPECT_EQ(Log.Take(), "draw 1 at 57");
    EXPECT_EQ(TSnapshot(Bar).At(80, 8), clLime);
}

TEST_F(StatusBar, AnEmbeddedPanelTakesThePanelsPlaceAndGoesWithTheItem) {
    auto& item = Bar.Panels()[1];
    item.SetStyle(spPanel);
    TRYXStatusCustomPanel* embedded = item.EmbeddedPanel();
    ASSERT_NE(embedded, nullptr);
    // Owner and parent differ: the form owns the container, and the bar holds it as a child.
    EXPECT_EQ(embedded->Owner(), &Form());
    EXPECT_EQ(embedded->Parent(), &Bar);
    EXPECT_EQ(embedded->PanelId(), item.PanelId());
    Bar.Repaint();
    EXPECT_TRUE(embedded->Visible());
    // Panel 1 covers 56 to 106 across and 0 to 19 down; one pixel of bevel on each side leaves
    // these bounds.
    EXPECT_EQ(embedded->BoundsRect(), TRect(57, 1, 105, 18));

    // Freed by itself, it leaves a text panel; a second one gets an id of its own.
    embedded->Free();
    EXPECT_EQ(item.Style(), spText);
    EXPECT_EQ(item.EmbeddedPanel(), nullptr);
    Bar.Panels()[0].SetStyle(spPanel);
    Bar.Panels()[2].SetStyle(spPanel);
    EXPECT_NE(Bar.Panels()[0].PanelId(), Bar.Panels()[2].PanelId());
    // The weak pointer turns null when its object is destroyed, so the test can see that the
    // container went without touching freed memory.
    const TWeakPtr<TRYXStatusCustomPanel> watched(Bar.Panels()[2].EmbeddedPanel());
    Bar.Panels()[2].SetStyle(spText);
    EXPECT_EQ(watched.Get(), nullptr);
}

TEST_F(StatusBar, AnSpPanelItemWithoutItsContainerStillGetsItsBevelAndTheOthersPaint) {
    // A copied item keeps the style but has no container; neither does one on a bar without an owner.
    auto& source = Bar.Panels()[0];
    source.SetStyle(spPanel);
    Bar.Panels()[1].Assign(source);
    ASSERT_EQ(Bar.Panels()[1].Style(), spPanel);
    ASSERT_EQ(Bar.Panels()[1].EmbeddedPanel(), nullptr);
    Bar.Panels()[2].Font().SetColor(clRed);
    Bar.Panels()[2].SetText("|||");
    const TSnapshot shown(Bar);
    EXPECT_EQ(shown.At(56, 5), clGray);
    EXPECT_FALSE(shown.Part({109, 0, Bar.Width(), 19}).BoundsOf(clRed).Empty());
    EXPECT_NO_THROW(Bar.UpdatePanel(1));

    auto bare = Create<TRYXStatusBar>();
    auto& item = bare->Panels().Add();
    item.SetStyle(spPanel);
    EXPECT_EQ(item.EmbeddedPanel(), nullptr);
}

TEST_F(StatusBar, ATextChangeRepaintsThatPanelAloneAndASizeChangeTheBar) {
    for (int i = 0; i < 3; ++i) Bar.Panels()[i].SetStyle(spOwnerDraw);
    Bar.OnOwnerDrawPanel = [this](TObject*, int nr, const TRect&, TCanvas&) { Log.Add(std::to_string(nr)); };
    Bar.Panels()[1].SetText("A");
    // No messages are pumped before the log is read, so the panel has to be drawn within the
    // SetText call.
    EXPECT_EQ(Log.Take(), "1");
    // Index 0 of a panel is its width. Changing it moves the panels to its right, so repainting
    // this one alone would not be enough.
    Bar.Panels()[1].SetInteger(0, 60);
    EXPECT_EQ(Log.Take(), "0, 1, 2");
    Bar.Panels()[2].SetText("B");  // the last panel may stretch, so the bar is drawn again
    EXPECT_EQ(Log.Take(), "0, 1, 2");
}

TEST_F(StatusBar, UnderSimplePanelAChangedPanelDrawsNothing) {
    Bar.Panels()[1].SetStyle(spOwnerDraw);
    Bar.OnOwnerDrawPanel = [this](TObject*, int nr, const TRect&, TCanvas&) { Log.Add(std::to_string(nr)); };
    Bar.SetBoolean(0, true);
    Pump();
    Log.Take();
    Bar.Panels()[1].SetText("A");
    EXPECT_EQ(Log.Take(), "");
}

TEST_F(StatusBar, PanelsAsWideOrAsFarAsAnIntegerGoesPaintAndTakeClicks) {
    Bar.OnPanelClick = [this](TObject*, int nr) { Log.Add("panel " + std::to_string(nr)); };
    // Index 0 is the width, and index 1 pushes the panel's start to the right. Adding INT_MAX to a
    // start of 3 does not fit an int, so the layout must not let such sums wrap to a negative
    // position.
    Bar.Panels()[0].SetInteger(0, INT_MAX);
    Bar.Panels()[1].SetInteger(1, INT_MAX);
    Bar.Panels()[2].SetInteger(0, INT_MAX);
    Bar.Panels()[2].SetInteger(1, INT_MAX);
    Bar.Panels()[1].SetText("A");
    const TSnapshot shown(Bar);
    EXPECT_EQ(shown.At(3, 5), clGray);  // the first panel still starts where it did
    Click(Bar, TPoint{200, 8});
    EXPECT_EQ(Log.Take(), "panel 0");
    Bar.Panels()[0].SetInteger(0, 50);
    Bar.Panels()[0].SetInteger(1, INT_MAX);
    Bar.Repaint();
    Click(Bar, TPoint{200, 8});
    EXPECT_EQ(Log.Take(), "panel 0");  // its far-off start is still right of the click
}

TEST_F(StatusBar, TheGripSizesTheFormAndHidesWhileItIsMaximizedInPanelStyle) {
    const TRect client = Bar.ClientRect();
    TPoint corner{client.Right - 3, client.Bottom - 3};
    ClientToScreen(Bar.Handle(), reinterpret_cast<POINT*>(&corner));
    // WM_NCHITTEST takes screen coordinates, hence the conversion above. HTBOTTOMRIGHT makes
    // Windows size the window from that corner.
    EXPECT_EQ(SendMessageA(Bar.Handle(), WM_NCHITTEST, 0, MAKELPARAM(corner.X, corner.Y)), HTBOTTOMRIGHT);
    // The grip's grooves are the only grey in the corner: the last panel's bevel is light there.
    const auto grooves = [this] {
        const TRect area = Bar.ClientRect();
        return TSnapshot(Bar).Part({area.Right - 12, area.Bottom - 12, area.Right - 1, area.Bottom - 1}).Count(clGray);
    };
    EXPECT_GT(grooves(), 10);

    SendMessageA(Form().Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Pump();
    ASSERT_EQ(Form().WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(grooves(), 0);
    Bar.SetBoolean(2, true);
    // Old style keeps its grip even on the maximized form, so the grooves come back.
    EXPECT_GT(grooves(), 10);
}

TEST_F(StatusBar, ASizeMessageResizesButDoesNotMoveTheBar) {
    Bar.OnResize = Log.Handler("resize");
    auto& child = Make<TRYXInformationLabel>(Bar, Bounds(0, 0, 10, 10));
    child.SetAlign(TAlign::alClient);
    const TRect before = Bar.BoundsRect();
    SendMessageA(Bar.Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(Bar.Width(), Bar.Height()));
    EXPECT_EQ(Log.Take(), "resize");
    EXPECT_EQ(Bar.BoundsRect(), before);
    // Aligned children keep clear of the grip.
    EXPECT_EQ(child.BoundsRect().Right, Bar.ClientWidth() - 12 - Bar.BevelExt());
}

TEST_F(StatusBar, HostedLabelsWidenByTheGap) {
    Bar.SetBoolean(2, true);
    auto& label = Make<TRYXInformationLabel>(Bar, Bounds(20, 2, 10, 10));
    label.SetAutoSize(true);
    // Brings the width up to date with the starting gap of 3, so the later growth is 10 - 3 = 7.
    label.CorrectBounds();
    const int before = label.Width();
    Bar.SetGap(10);
    EXPECT_EQ(label.Width(), before + 7);
    EXPECT_EQ(Bar.GetControlGap(), 10);
}

TEST_F(StatusBar, OldStyleWarnsOnlyAtDesignTime) {
    // At run time neither switch may open the message box, since no answer has been prepared yet.
    Bar.SetBoolean(2, true);
    Bar.SetBoolean(2, false);
    Bar.SetDesigning(true);
    // Has to exist before the switch, because the modal box would otherwise wait for a user.
    const TModalAnswer answer(IDOK);
    Bar.SetBoolean(2, true);
    EXPECT_NE(answer.Text().find("Switching to OldStyle is not recommended"), std::string::npos);
    EXPECT_TRUE(Bar.OldStyle());
    Bar.SetDesigning(false);
}

TEST_F(StatusBar, EmbeddedPanelsFindTheirItemsAfterLoading) {
    // The loaded copy is searched by name, so both components need one before the form is written.
    Bar.SetName("Bar");
    Bar.Panels()[2].SetStyle(spPanel);
    TRYXStatusCustomPanel* embedded = Bar.Panels()[2].EmbeddedPanel();
    embedded->SetName("Inner");
    const std::string text = FormText(Form());
    EXPECT_NE(text.find("BarPanelId = "), std::string::npos);
    auto copy = Create<TForm>();
    ReadFormText(text, *copy);
    auto& bar = copy->Component<TRYXStatusBar>("Bar");
    // The link is found again through the stored id, and must lead to the copy's own container,
    // not to the one on the first form.
    EXPECT_EQ(bar.Panels()[2].EmbeddedPanel(), &copy->Component<TRYXStatusCustomPanel>("Inner"));
    EXPECT_EQ(bar.Panels()[0].EmbeddedPanel(), nullptr);
}

}  // namespace
}  // namespace ryx::test
