/*
 * Checks how a form shape component cuts its form's window to a region, paints a fill and border
 * behind the controls, and lets the user drag the form by its client area. The fixture puts one
 * initialised shape on a visible form with a client area of 400 by 300. Outlines are probed
 * through Windows itself, by asking which window lies at a point or by reading the window region,
 * and colours are read from the screen after a Pump. The later tests build forms of their own, to
 * cover loading from form text and behaviour in a designer.
 */
#include <ryx/foundation/controls/form_shape.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/foundation/controls/ryx_panel.h>
#include <ryx/foundation/shapes/region_makers.h>
#include <ryx/platform/components/class_registry.h>
#include <ryx/platform/ui/label.h>

#include "support/test_bed.h"

#include <algorithm>

namespace ryx::test {
namespace {

using enum TRYXRegionShape;
using enum TRYXFillStyle;

/// Null when the window has none.
TOwnedRegion WindowRegion(TForm& form) {
    // GetWindowRgn copies into a region that must already exist, so one is made first. It returns
    // ERROR for a window without a region.
    TOwnedRegion region = RectRegion();
    return GetWindowRgn(form.Handle(), region) == ERROR ? TOwnedRegion() : std::move(region);
}

/// Whether the form's window is there, at a point of the client area.
bool Covers(TForm& form, TPoint point) {
    // WindowFromPoint passes over parts that the region cuts away. Points are in client
    // coordinates, so a negative y lies in the caption.
    return WindowFromPoint(form.ClientToScreen(point)) == form.Handle();
}

// Reads the screen, not a control's own canvas, so it sees the form and its children as they are
// put together. The Pump lets pending paints finish first.
TSnapshot OnScreen(TForm& form, const TRect& area) {
    Pump();
    return TSnapshot::OfScreen(area.Moved(form.ClientOrigin()));
}

/// No two neighbouring pixels are alike.
TBitmap Picture(TSize size, int blue) {
    TPixels pixels(size);
    for (int y = 0; y < size.Height; ++y) {
        // The colour follows the position, so a background drawn even one pixel off fails a
        // comparison. Blue tells one picture from another.
        for (int x = 0; x < size.Width; ++x) pixels(x, y) = ToPixel(RgbColor(x, y, blue));
    }
    return TBitmap(pixels);
}

// Leaves the panel nothing of its own to draw. Any pixel that differs from the form's fill then
// comes from a wrong background.
void MakeInvisible(TRYXSimplePanel& panel) {
    panel.Bevel().SetMode(TRYXBevelMode::bmCustom);
    panel.Bevel().SetStyleInner(TRYXBevelStyle::bvNone);
    panel.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    panel.SetTransparent(true);
}

/// Invisible only if the background that it is handed is the right one.
class TPane : public TRYXGraphicControl {
public:
    using TRYXGraphicControl::TRYXGraphicControl;

protected:
    void Paint() override {
        FillControl();
        DrawBackground(Canvas(), ClientRect());
    }
};

class FormShape : public TFormTest {
protected:
    // Shape is a member with an initialiser, so it is already made on the form when this body
    // runs.
    FormShape() { Shape.Init(); }

    LRESULT HitTest(TPoint point) {
        // WM_NCHITTEST carries screen coordinates. Sending it directly asks the form's window
        // without moving the pointer.
        return SendMessageA(Form().Handle(), WM_NCHITTEST, 0, PointParam(Form().ClientToScreen(point)));
    }

    TRYXFormShape& Shape = Make<TRYXFormShape>();
};

TEST_F(FormShape, ShapesTheClientAreaAndKeepsOrCutsTheCaption) {
    const TPoint caption(200, -10);
    Shape.Region().SetShape(rsDiamond);
    // The diamond has its centre at (200, 150). For (103, 78) the sum 97/200 + 72/150 is about
    // 0.97, just inside; for (97, 72) it is 103/200 + 78/150, about 1.04, just outside.
    EXPECT_TRUE(Covers(Form(), {103, 78}));
    EXPECT_FALSE(Covers(Form(), {97, 72}));
    EXPECT_TRUE(Covers(Form(), caption));

    Shape.SetShowFormCaption(false);
    EXPECT_FALSE(Covers(Form(), caption));

    Shape.Region().SetShape(rsRect);
    EXPECT_TRUE(Covers(Form(), {200, 0}));
    // The cut runs exactly between the caption and the client area: row 0 stays and row -1 goes.
    EXPECT_FALSE(Covers(Form(), {200, -1}));
}

TEST_F(FormShape, FollowsAResizeWhichTheFormSeesToo) {
    Form().OnResize = Log.Handler("resize");
    Shape.Region().SetShape(rsDiamond);
    Form().SetClientSize({200, 100});
    // The shape listens to the resize too, but must not take the event away from the form's own
    // handler.
    EXPECT_EQ(Log.Take(), "resize");
    // Both points would give the opposite answer with the old 400 by 300 diamond. In the new one,
    // centred at (100, 50), (20, 50) gives 0.8 and (190, 90) gives 1.7.
    EXPECT_TRUE(Covers(Form(), {20, 50}));
    EXPECT_FALSE(Covers(Form(), {190, 90}));
}

TEST_F(FormShape, AMinimizedFormKeepsOnlyItsCaption) {
    Shape.Region().SetShape(rsStar);
    const TOwnedRegion star = WindowRegion(Form());
    ShowWindow(Form().Handle(), SW_MINIMIZE);
    const int height = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    // Window regions count from the window's top left corner, frame included, so the strip starts
    // at 0, 0 and is one frame plus one caption high.
    EXPECT_TRUE(EqualRgn(WindowRegion(Form()), RectRegion({0, 0, Form().Width(), height})));
    ShowWindow(Form().Handle(), SW_RESTORE);
    // Restoring must bring back the same star, not leave the strip in place.
    EXPECT_TRUE(EqualRgn(WindowRegion(Form()), star));
}

TEST_F(FormShape, AnEmptyMaskOrOutlineLeavesTheFormWhole) {
    const TRect bounds = Form().BoundsRect();
    Shape.Region().SetShape(rsStar);
    Shape.Region().SetShape(rsBitmap);
    // The star's region has to be removed as well; leaving it would keep the old outline under the
    // new shape.
    EXPECT_EQ(WindowRegion(Form()).Get(), nullptr);
    EXPECT_EQ(Form().BoundsRect(), bounds);
    EXPECT_EQ(OnScreen(Form(), Form().ClientRect()).Count(clSilver), 400 * 300);

    // No polygon has been given yet, so this shape has no outline and the form stays whole.
    Shape.Region().SetShape(rsUserRegion);
    EXPECT_TRUE(Covers(Form(), {60, 60}));
    // The long side of the triangle is the line x + y = 100, so (40, 40) with 80 is inside and
    // (60, 60) with 120 is outside.
    Shape.SetPolygonShape(std::vector<TPoint>{{0, 0}, {100, 0}, {0, 100}});
    EXPECT_TRUE(Covers(Form(), {40, 40}));
    EXPECT_FALSE(Covers(Form(), {60, 60}));
}

TEST_F(FormShape, TheBareClientAreaActsAsTheCaption) {
    auto& label = Make<TLabel>();
    // With automatic sizing the label could shrink away from (60, 60), the point tested below.
    label.SetAutoSize(false);
    label.SetBoundsRect({50, 50, 90, 70});
    EXPECT_EQ(HitTest({200, 200}), HTCAPTION);
    EXPECT_EQ(HitTest({60, 60}), HTCLIENT);
    // A label has no window of its own, so the form answers for it. Once disabled, it no longer
    // keeps its area from acting as the caption.
    label.SetEnabled(false);
    EXPECT_EQ(HitTest({60, 60}), HTCAPTION);

    // While the right button is down the client area stops posing as the caption. Either a release
    // or a loss of capture must end that state, or dragging would stay off.
    for (const UINT release : {WM_NCRBUTTONUP, WM_CAPTURECHANGED}) {
        SendMessageA(Form().Handle(), WM_NCRBUTTONDOWN, HTNOWHERE, 0);
        EXPECT_EQ(HitTest({200, 200}), HTCLIENT);
        SendMessageA(Form().Handle(), release, HTNOWHERE, 0);
        EXPECT_EQ(HitTest({200, 200}), HTCAPTION);
    }
    Shape.SetFormDragable(false);
    EXPECT_EQ(HitTest({200, 200}), HTCLIENT);
}

TEST_F(FormShape, PaintsItsBorderOnlyOverAFill) {
    Shape.Region().SetShape(rsRect);
    Shape.Region().Border().SetSingleColor(clBlue);
    // The border colour is set, but without a fill style neither border nor fill is drawn.
    EXPECT_TRUE(LooksLike(OnScreen(Form(), {0, 100, 3, 101}), "..."));
    Shape.FillObject().Brush().SetColor(clRed);
    Shape.FillObject().SetStyle(sfBrush);
    // One blue border pixel at the left edge, then the red brush.
    EXPECT_TRUE(LooksLike(OnScreen(Form(), {0, 100, 3, 101}), "BRR"));
}

TEST_F(FormShape, TransparentChildrenShowWhatIsBehindThem) {
    auto& panel = Make<TRYXSimplePanel>({100, 80, 260, 200});
    auto& nested = Make<TRYXSimplePanel>(panel, {20, 30, 80, 90});
    MakeInvisible(panel);
    MakeInvisible(nested);
    auto& graphic = Make<TPane>({60, 120, 85, 150});

    // Encloses the panel, the nested panel and the graphic control both before and after their
    // moves, with some bare form around them.
    const TRect middle(60, 60, 280, 220);
    const auto expectPicture = [&](const TBitmap& picture, const char* when) {
        EXPECT_TRUE(OnScreen(Form(), middle) == TSnapshot(picture).Part(middle)) << when;
    };
    // Larger than the form, so the picture doesn't repeat and each screen pixel can be compared
    // with the same pixel of the picture.
    Shape.FillObject().SetBitmap(Picture({500, 400}, 1));
    Shape.FillObject().SetStyle(sfBitmap);
    expectPicture(Picture({500, 400}, 1), "at first");
    EXPECT_TRUE(graphic.CheckOptimized());

    // A moved child must show the part of the picture behind its new place, not carry the old part
    // along.
    panel.SetBounds(87, 71, 170, 130);
    nested.SetLeft(33);
    graphic.SetTop(170);
    expectPicture(Picture({500, 400}, 1), "after a move");

    Shape.FillObject().SetBitmap(Picture({500, 400}, 2));
    expectPicture(Picture({500, 400}, 2), "after a change of fill");

    Shape.FillObject().SetTileMode(TRYXTileMode::tmCenter);
    // Paints the centred picture at the old size first, where 500 by 400 on 400 by 300 starts at
    // (-50, -50). After the resize it starts at (0, 0), so any child or strip that isn't redrawn
    // is 50 pixels off.
    Pump();
    Form().SetClientSize({500, 400});
    expectPicture(Picture({500, 400}, 2), "after a resize");

    Shape.FillObject().SetStyle(sfNone);
    // Without a fill the form has no background to hand on, so the control falls back to the
    // ordinary way and plain form colour shows everywhere.
    EXPECT_FALSE(graphic.CheckOptimized());
    EXPECT_EQ(OnScreen(Form(), middle).Count(clSilver), middle.Width() * middle.Height());
}

TEST_F(FormShape, ATransparentPanelTakesItsColourWhileTheMaskHasNoBitmap) {
    auto& panel = Make<TRYXSimplePanel>(Bounds(100, 80, 20, 10));
    MakeInvisible(panel);
    panel.SetColor(clRed);
    Shape.Region().SetShape(rsBitmap);
    // The mask is chosen but holds no bitmap, so there is nothing to show through and the panel
    // fills its 200 pixels with its own colour.
    EXPECT_EQ(OnScreen(Form(), panel.BoundsRect()).Count(clRed), 20 * 10);
}

TEST_F(FormShape, TakesItsFillFromAListForAsLongAsThatLives) {
    auto& list = Make<TRYXBitmapList>();
    // Two bitmaps of one pixel each; as a fill they repeat, so a whole area takes the one colour.
    for (const char* picture : {"R", "B"}) list.Items(list.Add()).SetBitmap(BitmapOf(picture));
    Shape.FillObject().SetStyle(sfBitmapList);
    Shape.SetImageList(&list);
    EXPECT_TRUE(LooksLike(OnScreen(Form(), {50, 50, 52, 51}), "RR"));

    Shape.OnChange = Log.Handler("change");
    Shape.SetListIndex(1);
    // A new index alone fires no OnChange, and the test invalidates the form itself before it
    // looks for the new colour.
    EXPECT_EQ(Log.Take(), "");
    Form().Invalidate();
    EXPECT_TRUE(LooksLike(OnScreen(Form(), {50, 50, 52, 51}), "BB"));

    Shape.SetListIndex(-1);
    // Painting with an index that names no bitmap must not fail, and must leave the index at -1.
    Form().Repaint();
    EXPECT_EQ(Shape.ListIndex(), -1);

    list.Free();
    EXPECT_EQ(Shape.ImageList(), nullptr);
    // The log was emptied above, so this one event comes from the list's death.
    EXPECT_EQ(Log.Take(), "change");
}

TEST_F(FormShape, IsTheLastOfItsClassAmongTheComponentsOfAControlsForm) {
    auto& panel = Make<TRYXSimplePanel>(Bounds(0, 0, 100, 100));
    auto& onForm = Make<TLabel>(Bounds(120, 0, 40, 20));
    auto& onPanel = Make<TLabel>(panel, Bounds(5, 5, 40, 20));
    // The function under test returns an index into the form's component list, so the expected
    // value is found the same way.
    const auto place = [this](const TComponent& component) {
        return static_cast<int>(std::ranges::find(Form().Components(), &component) - Form().Components().begin());
    };
    EXPECT_EQ(RYXCheckForFormShape(onForm), place(Shape));
    EXPECT_EQ(RYXCheckForFormShape(panel), place(Shape));
    // The label's parent is the panel and not the form, so it gets -1 although a shape exists.
    EXPECT_EQ(RYXCheckForFormShape(onPanel), -1);

    auto& second = Make<TRYXFormShape>();
    // Puts another component after the second shape, so that the last shape isn't simply the last
    // component.
    Make<TLabel>();
    EXPECT_EQ(RYXCheckForFormShape(onForm), place(second));

    second.Free();
    Shape.Free();
    EXPECT_EQ(RYXCheckForFormShape(onForm), -1);
}

TEST_F(FormShape, MayBeFreedByTheFormsHandlers) {
    // Frees the shape in the middle of a resize that it follows too, so it mustn't touch its own
    // members once the handler has run. Shape dangles from then on; only the form may be asked.
    Form().OnResize = [this] { Shape.Free(); };
    Form().SetWidth(300);
    EXPECT_EQ(HitTest({100, 100}), HTCLIENT);
}

TEST(FormShapeFromFile, AlwaysHoldsTheColoursOfTheBorder) {
    const auto model = Create<TForm>();
    model->Make<TRYXFormShape>();
    // The component is untouched, yet the text names all three colours, so they are written
    // without regard to a default.
    EXPECT_THAT(FormText(*model), testing::HasSubstr("    Region.Border.LightColor = clBtnHighlight\n"
                                                     "    Region.Border.ShadowColor = clBtnShadow\n"
                                                     "    Region.Border.SingleColor = clBlack\n"));
}

TEST(FormShapeFromFile, ABitmapGivesTheFormItsSizeOutlineAndBackground) {
    const TBitmap skin = Picture({160, 120}, 7);
    const TOwnedRegion diamond = RYXCreateDiamondRgn(TRect(skin.Size()));
    const auto model = Create<TForm>();
    // Without a frame the window is as large as its client area, so the 160 by 120 bitmap gives
    // the bounds directly.
    model->SetBorderStyle(TFormBorderStyle::bsNone);
    model->SetBounds(100, 100, 400, 300);
    auto& region = model->Make<TRYXFormShape>().Region();
    region.SetShape(rsBitmap);
    region.Mask().GetRegionData(diamond);
    region.Mask().SetBorderBmp(skin);
    auto& panel = model->Make<TRYXSimplePanel>();
    panel.SetParent(model.get());
    panel.SetBounds(65, 50, 30, 20);
    MakeInvisible(panel);

    // The reader makes components from the class names in the text and so must know the panel's
    // class.
    RegisterClasses<TRYXSimplePanel>();
    const auto form = Create<TForm>();
    ReadFormText(FormText(*model), *form);
    form->Show();
    // The position stays as saved, while the saved size of 400 by 300 gives way to that of the
    // bitmap.
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 160, 120));
    EXPECT_TRUE(EqualRgn(WindowRegion(*form), diamond));
    // The panel with ten pixels around it, all well inside the diamond, so the comparison meets no
    // cut edge.
    const TRect middle(55, 40, 105, 80);
    EXPECT_TRUE(OnScreen(*form, middle) == TSnapshot(skin).Part(middle));
}

TEST(FormShapeInDesigner, IsTheOnlyOneAndMerelyOutlinesItsMask) {
    const auto form = Create<TForm>();
    form->SetDesigning(true);
    auto& shape = form->Make<TRYXFormShape>();
    // The limit of one holds in a designer; at run time a second shape can be made, as another
    // test does.
    EXPECT_THROW(form->Make<TRYXFormShape>(), RYXEOneInstError);

    shape.FillObject().SetStyle(sfBrush);
    EXPECT_FALSE(shape.BackBitmapCheck());
    shape.Region().Mask().GetRegionData(RectRegion({1, 0, 5, 3}));
    shape.Region().SetShape(rsBitmap);
    // The window stays whole in a designer, or the cut parts couldn't be worked on.
    EXPECT_EQ(WindowRegion(*form).Get(), nullptr);

    TBitmap preview(TPixels({6, 3}, ToPixel(clRed)));
    shape.PaintBorder(preview.Canvas().Handle());
    // The mask spans columns 1 to 4 of 6. Only its rim turns white, and the pixels inside and
    // outside keep their red.
    EXPECT_TRUE(LooksLike(preview, "RWWWWR RWRRWR RWWWWR"));
}

}  // namespace
}  // namespace ryx::test
