/*
 * Checks that a shaped panel and a shaped form give their windows the right region, and that
 * painting and clicks follow it. HasRegion compares the window's actual region with one built by
 * GDI, and snapshots count or pick pixels of colours chosen to stand out. The panel is expected to
 * take over a change at once, so its tests read the region straight after a setter. The form takes
 * it over at its next paint, so its tests call Invalidate and Pump in between.
 */
#include <ryx/controls/windowed/regions/panel_shape.h>

#include <ryx/platform/graphics/gdi.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXRegionShape;
using enum TRYXRegionBorderStyle;

/// The region that the window has now; null when it has none.
TOwnedRegion WindowRegionOf(HWND window) {
    // GetWindowRgn copies into a region that must already exist, so one is made first; its old
    // contents are replaced. ERROR is also the answer for a window without a region.
    TOwnedRegion region = RectRegion();
    if (GetWindowRgn(window, region) == ERROR) return {};
    return region;
}

// The exclusive-or keeps the pixels that belong to just one of the two regions, so an empty result
// means equality. A window without a region is never a match, even for an empty expectation.
bool HasRegion(HWND window, const TOwnedRegion& expected) {
    const TOwnedRegion actual = WindowRegionOf(window);
    // The same pixels, however the rectangles that make them up are cut.
    TOwnedRegion difference = RectRegion();
    return actual && CombineRgn(difference, actual, expected, RGN_XOR) == NULLREGION;
}

// The corner ellipse of 20 by 20 is the one a panel is expected to have before any test changes
// RoundX.
TOwnedRegion RoundRect(int width, int height) {
    return TOwnedRegion(CreateRoundRectRgn(0, 0, width, height, 20, 20));
}

class PanelShapeTest : public TFormTest {
protected:
    PanelShapeTest() {
        Panel.OnClick = Log.Handler("panel");
        Pump();
    }

    // The initializer runs before the constructor's body, so the panel exists when the handler is
    // attached.
    TRYXPanelShape& Panel = Make<TRYXPanelShape>(Bounds(20, 20, 100, 40));
};

TEST_F(PanelShapeTest, ItsWindowTakesTheShapeForEachSizeAndEachChange) {
    EXPECT_TRUE(HasRegion(Panel.Handle(), RoundRect(100, 40)));
    Panel.SetSize(200, 80);
    EXPECT_TRUE(HasRegion(Panel.Handle(), RoundRect(200, 80)));
    Panel.Region().SetShape(rsElliptic);
    EXPECT_TRUE(HasRegion(Panel.Handle(), TOwnedRegion(CreateEllipticRgn(0, 0, 200, 80))));
    Panel.Region().SetShape(rsRoundRect);
    Panel.Region().SetRoundX(40);
    // Only the width of the corner ellipse was changed, so the height stays at 20.
    EXPECT_TRUE(HasRegion(Panel.Handle(), TOwnedRegion(CreateRoundRectRgn(0, 0, 200, 80, 40, 20))));
}

TEST_F(PanelShapeTest, APanelWithoutAWindowGetsItsShapeOnceItHasOne) {
    // The panel is given its bounds and shape before it has a parent, and thus before there is a
    // window to apply them to. They have to be kept and applied when SetParent brings the window.
    auto& fresh = Form().Make<TRYXPanelShape>();
    fresh.SetBounds(150, 150, 60, 30);
    fresh.Region().SetShape(rsElliptic);
    EXPECT_FALSE(fresh.HandleAllocated());
    fresh.SetParent(&Form());
    Pump();
    ASSERT_TRUE(fresh.HandleAllocated());
    EXPECT_TRUE(HasRegion(fresh.Handle(), TOwnedRegion(CreateEllipticRgn(0, 0, 60, 30))));
}

TEST_F(PanelShapeTest, AClickOutsideTheShapeGoesToWhatLiesBehind) {
    Form().OnClick = Log.Handler("form");
    // The corners are quarter circles of radius 10. The point (1, 1) is 9 away from the centre
    // (10, 10) in both directions, and 81 + 81 is more than 100, so it is outside. The point (98,
    // 38) misses the opposite corner in the same way.
    Click(Panel, TPoint(1, 1));
    Click(Panel, TPoint(50, 20));
    Click(Panel, TPoint(98, 38));
    EXPECT_EQ(Log.Take(), "form, panel, form");
}

TEST_F(PanelShapeTest, WithoutABorderItShowsNeitherBevelNorCaption) {
    Panel.SetCaption("Shape");
    Panel.Font().SetColor(clRed);
    Panel.Bevel().SetMode(TRYXBevelMode::bmStandard);
    Panel.SetBevel(Panel.Bevel());
    // This count comes first to prove that the red caption is visible at all; without it the later
    // 0 would show nothing.
    EXPECT_GT(TSnapshot(Panel).Count(clRed), 10);
    Panel.Region().Border().SetStyle(rbNone);
    EXPECT_TRUE(Panel.GetEmpty());
    const TSnapshot bare(Panel);
    // Any trace of a bevel or caption would lower the count below the full 2400 pixels.
    EXPECT_EQ(bare.Count(clRed), 0);
    // Nothing but the face inside the corners.
    EXPECT_EQ(bare.Part(TRect(10, 5, 90, 35)).Count(clSilver), 80 * 30);
}

TEST_F(PanelShapeTest, ABitmapShapeShowsTheMasksBorderPicture) {
    TBitmap picture(TSize(100, 40));
    picture.Canvas().Brush().Set(clBlue);
    picture.Canvas().FillRect(picture.Rect());
    Panel.Region().Mask().SetBorderBmp(picture);
    // The fill style is set to something other than sfNone so that the check below can tell that
    // SetUseRgnBitmap changed it.
    Panel.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    Panel.SetUseRgnBitmap(false);
    Panel.Region().SetShape(rsBitmap);
    EXPECT_EQ(TSnapshot(Panel).Count(clBlue), 0);
    Panel.SetUseRgnBitmap(true);
    EXPECT_EQ(Panel.FillObject().Style(), TRYXFillStyle::sfNone);
    EXPECT_EQ(TSnapshot(Panel).At(50, 20), clBlue);
}

TEST_F(PanelShapeTest, TheFaceFollowsABitmapShapeAndUseRgnBitmapAtOnce) {
    Panel.SetColor(clYellow);
    TBitmap picture(TSize(100, 40));
    picture.Canvas().Brush().Set(clBlue);
    picture.Canvas().FillRect(picture.Rect());
    Panel.Region().Mask().SetBorderBmp(picture);
    Panel.Region().SetShape(rsBitmap);
    // The mask is blue and the panel yellow, so one pixel in the middle tells which is shown. No
    // snapshot is preceded by an Invalidate, as the setters alone must bring the new face.
    EXPECT_EQ(TSnapshot(Panel).At(50, 20), clBlue);
    Panel.SetUseRgnBitmap(false);
    EXPECT_EQ(TSnapshot(Panel).At(50, 20), clYellow);
    Panel.SetUseRgnBitmap(true);
    EXPECT_EQ(TSnapshot(Panel).At(50, 20), clBlue);
}

TEST_F(PanelShapeTest, AFormFileBringsTheShapeAlong) {
    auto form = Create<TForm>();
    form->SetBounds(0, 0, 300, 200);
    ReadFormText(R"(object Form: TForm
        object Shape: TRYXPanelShape
          Left = 10
          Top = 10
          Width = 80
          Height = 50
          Region.Shape = rsDiamond
          UseRgnBitmap = False
        end
      end)",
                 *form);
    auto& shape = form->Component<TRYXPanelShape>("Shape");
    EXPECT_EQ(shape.Region().Shape(), rsDiamond);
    EXPECT_FALSE(shape.UseRgnBitmap());
    form->Show();
    Pump();
    const TOwnedRegion region = WindowRegionOf(shape.Handle());
    ASSERT_TRUE(region);
    // The diamond's tips are at the middles of the sides. For 80 by 50 the point (2, 2) gives 38 /
    // 40 + 23 / 25, well over 1, and is outside, while (40, 25) is the centre.
    EXPECT_FALSE(PtInRegion(region, 2, 2));
    EXPECT_TRUE(PtInRegion(region, 40, 25));
}

/// Counts its paints, and the changes of its window's place, which applying a region brings.
class TCountingForm : public TRYXRegionForm {
    RYX_CLASS(TCountingForm, TRYXRegionForm)
    static void Describe(TClassBuilder<TCountingForm>&) {}

public:
    using TRYXRegionForm::TRYXRegionForm;

    int Paints = 0;
    int Placings = 0;

protected:
    void Paint() override {
        ++Paints;
        Inherited::Paint();
    }
    // Each message is counted and then passed on, so the form behaves as its base class does.
    void Dispatch(TMessage& message) override {
        if (message.Msg == WM_WINDOWPOSCHANGED) ++Placings;
        Inherited::Dispatch(message);
    }
};

/// A region form, shown.
class RegionFormTest : public TFormTest {
protected:
    RegionFormTest() {
        Shaped->SetBounds(500, 100, 200, 120);
        Shaped->Show();
        Pump();
    }

    HWND Window() const { return Shaped->Handle(); }
    TRect Client() const { return Shaped->ClientRect(); }

    std::unique_ptr<TCountingForm> Shaped = Create<TCountingForm>();
};

TEST_F(RegionFormTest, ItsWindowGetsTheShapeAtItsPaintAndThePaintsComeToAnEnd) {
    const auto roundRect = [this] {
        // The client size is read at each call, so the expectation follows the form.
        return TOwnedRegion(CreateRoundRectRgn(0, 0, Client().Right, Client().Bottom, 20, 20));
    };
    EXPECT_TRUE(HasRegion(Window(), roundRect()));
    EXPECT_GT(Shaped->Paints, 0);

    // Without a change, a paint applies nothing, which would place the window again and repaint it.
    Shaped->Paints = Shaped->Placings = 0;
    Shaped->Invalidate();
    Pump();
    EXPECT_EQ(std::pair(Shaped->Paints, Shaped->Placings), std::pair(1, 0));

    // A change waits for the next paint.
    Shaped->Region().SetShape(rsElliptic);
    Pump();
    // The count is still 1 from the Invalidate above: setting a shape does not ask for a paint,
    // and the window keeps its old region.
    EXPECT_EQ(Shaped->Paints, 1);
    EXPECT_TRUE(HasRegion(Window(), roundRect()));
    Shaped->Invalidate();
    Pump();
    EXPECT_TRUE(HasRegion(Window(), TOwnedRegion(CreateEllipticRgn(0, 0, Client().Right, Client().Bottom))));
    EXPECT_GT(Shaped->Placings, 0);
    const int paints = Shaped->Paints;
    // The count includes the paint from before the change, which leaves at most two more: the one
    // that applies the region and one that the new placing causes.
    EXPECT_LE(paints, 3);
    // Half a second without new paints shows that applying the region does not set off an endless
    // round of them.
    AdvanceTime(500);
    Pump();
    EXPECT_EQ(Shaped->Paints, paints);
}

TEST_F(RegionFormTest, ItsBorderIsPaintedInsideTheClientArea) {
    Shaped->Region().SetShape(rsRect);
    Shaped->Region().Border().SetStyle(rbSingle);
    Shaped->Region().Border().SetSingleColor(clRed);
    Shaped->Invalidate();
    Pump();
    const TSnapshot client(*Shaped);
    EXPECT_GT(client.Count(clRed), 0);
    // The pen of two pixels stands on a rectangle two inside the edge.
    EXPECT_GE(client.BoundsOf(clRed).Left, 1);
    // Such a pen covers the columns 1 and 2, and a start at either is accepted.
    EXPECT_LE(client.BoundsOf(clRed).Left, 2);
}

}  // namespace
}  // namespace ryx::test
