/*
 * Checks that transparent controls show the right piece of what lies behind them, and how the
 * panels build, keep and redraw their backgrounds. TGlass paints itself fuchsia and then calls
 * DrawBackground, so a missing or shifted background becomes visible. The tests move, resize or
 * refill the controls, let pending messages run with Pump, and compare what is on the screen with
 * and without a control. Where just a single panel matters, its drawing or the size of its
 * BackBitmap is checked instead.
 */
#include <ryx/foundation/containers/bitmap_list.h>
#include <ryx/foundation/controls/form_shape.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/platform/components/class_registry.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFillStyle;

/// Wipes its area and then asks for the background, so that only a right answer makes it invisible.
class TGlass : public TRYXGraphicControl {
    RYX_CLASS(TGlass, TRYXGraphicControl)
    static void Describe(TClassBuilder<TGlass>&);

public:
    using TRYXGraphicControl::TRYXGraphicControl;

protected:
    void Paint() override {
        Canvas().Brush().Set(clFuchsia);
        Canvas().FillRect(ClientRect());
        DrawBackground(Canvas(), ClientRect());
    }
};

void TGlass::Describe(TClassBuilder<TGlass>&) {}

TSnapshot OnScreen(TControl& control) {
    // Pending moves and paints have to reach the screen first, because the picture is taken from
    // there and not from the control.
    Pump();
    return TSnapshot::OfScreen(control.ClientRect().Moved(control.ClientOrigin()));
}

/// A gradient panel holds a transparent panel with a window border, that another one, and that a graphic control.
class BackgroundTest : public TFormTest {
protected:
    BackgroundTest() {
        // An elliptic gradient changes both across and down, so a piece taken from the wrong place
        // differs from the right one.
        Back.FillObject().Gradient().SetStyle(TRYXGradientStyle::gstElliptic);
        Back.FillObject().Gradient().SetColorCount(200);
        Back.FillObject().SetStyle(sfGradient);
        Outer.Bevel().SetMode(TRYXBevelMode::bmWindows);
        Outer.SetTransparent(true);
        Inner.SetTransparent(true);
    }

    /// Whether the inside of the transparent panels looks as the panel behind them does without them.
    bool ShowsThrough() {
        const TSnapshot with = OnScreen(Outer);
        // This is Outer's client area in the coordinates of Back, which leaves out the window
        // border, as that is not transparent. Hiding Outer takes Inner and Glass along, and
        // showing it again restores the scene for the next change.
        const TRect area = Outer.ClientRect().Moved(Back.ScreenToClient(Outer.ClientOrigin()));
        Outer.Hide();
        const TSnapshot without = OnScreen(Back).Part(area);
        Outer.Show();
        Pump();
        return with == without;
    }

    // Each control lies in the one declared before it, so the order of these members matters. With
    // a different offset at each level and in each direction, one that is left out or swapped
    // shows up.
    TRYXPanelFill& Back = Make<TRYXPanelFill>(Bounds(7, 9, 200, 150));
    TRYXSimplePanel& Outer = Make<TRYXSimplePanel>(Back, Bounds(11, 13, 100, 90));
    TRYXBackPanel& Inner = Make<TRYXBackPanel>(Outer, Bounds(17, 19, 60, 50));
    TGlass& Glass = Make<TGlass>(Inner, Bounds(5, 3, 30, 30));
};

TEST_F(BackgroundTest, NestedTransparentControlsStayInvisible) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"at first", [] {}},
        {"graphic control moved", [this] { Glass.SetLeft(20); }},
        {"inner panel moved", [this] { Inner.SetTop(30); }},
        {"outer panel moved", [this] { Outer.SetBounds(60, 40, 100, 90); }},
        {"owner grown", [this] { Back.SetSize(350, 250); }},
        {"owner shrunk", [this] { Back.SetSize(180, 140); }},
        {"colour changed", [this] { Back.FillObject().Gradient().SetColor(clYellow); }},
        {"bitmap stretched",
         [this] {
             Back.FillObject().SetBitmap(BitmapOf("RGB BRG GBR"));
             Back.FillObject().SetTileMode(TRYXTileMode::tmStretch);
             Back.FillObject().SetStyle(sfBitmap);
         }},
        {"stretched further", [this] { Back.SetSize(300, 280); }},
    };
    // The changes add up. Outer, moved to 60, 40 with a size of 100 by 90, still fits when Back
    // shrinks to 180 by 140.
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(ShowsThrough()) << what;
    }
}

TEST_F(BackgroundTest, AGraphicControlOfThePanelsOwnSizeGetsItsOwnPiece) {
    Outer.Free();
    const TSnapshot bare = OnScreen(Back);
    // The control is as large as the client area but starts at 20, 30. Equal sizes must not be
    // taken to mean that the whole background can be copied without a shift.
    Make<TGlass>(Back, Back.ClientRect().Moved(20, 30));
    EXPECT_TRUE(OnScreen(Back) == bare);
}

TEST_F(BackgroundTest, WithoutAnOwnerTheControlsFallBackToTheirColour) {
    Glass.Hide();
    Inner.SetColor(clRed);
    // Once Back is transparent itself it offers no bitmap, so Inner has nothing to copy and fills
    // its 60 by 50 pixels with its own colour. Glass is hidden so that it does not cover any of
    // them.
    Back.SetTransparent(true);
    EXPECT_EQ(Inner.BackBitmap(), nullptr);
    EXPECT_EQ(OnScreen(Inner).Count(clRed), 60 * 50);
}

using BackPanelTest = TFormTest;

TEST_F(BackPanelTest, TilesItsImageForAsLongAsItHasOne) {
    auto& list = Make<TRYXBitmapList>();
    list.Items(list.Add()).SetBitmap(BitmapOf("RB GY"));
    auto& panel = Make<TRYXBackPanel>(Bounds(3, 3, 5, 3));
    Make<TRYXSimplePanel>(panel, Bounds(1, 1, 3, 2)).SetTransparent(true);
    panel.SetImageList(&list);
    // The transparent panel starts at 1, 1 and must carry on the pattern from there: its first
    // pixel is Y, not the R with which the tile begins.
    EXPECT_TRUE(LooksLike(OnScreen(panel), "RBRBR GYGYG RBRBR"));

    list.Free();
    // The panel must let go of a list that is freed. All 5 * 3 pixels then turn silver, those of
    // the transparent panel included.
    EXPECT_EQ(OnScreen(panel).Count(clSilver), 15);
}

using PanelFillTest = TFormTest;

TEST_F(PanelFillTest, KeepsALargerBackgroundUnlessItIsAGradient) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 100, 60));
    const auto backSize = [&panel] { return panel.BackBitmap()->Size(); };
    // Each size follows the one before; the client area must lie inside the bitmap, right and bottom edges excluded.
    const std::tuple<TSize, TSize, TSize> cases[] = {
        // new size, then the bitmap's with a brush and with a gradient
        {{80, 50}, {100, 60}, {80, 50}},    // smaller both ways: kept
        {{90, 50}, {100, 60}, {90, 50}},    // wider, still inside
        {{90, 60}, {90, 60}, {90, 60}},     // as high as the bitmap: drawn again
        {{89, 40}, {90, 60}, {89, 40}},     // smaller both ways again
        {{120, 40}, {120, 40}, {120, 40}},  // wider than the bitmap
    };
    // A gradient spans the whole area, so a bitmap larger than the panel would show just a part of
    // it, whereas a brush looks right in a larger one too.
    for (const TRYXFillStyle style : {sfBrush, sfGradient}) {
        SCOPED_TRACE(EnumName(style));
        // The second round starts from 120 by 40. Going back to a height of 60 no longer fits that
        // bitmap and forces a new one, which the assertion below needs.
        panel.SetSize(100, 60);
        panel.FillObject().SetStyle(style);
        ASSERT_EQ(backSize(), TSize(100, 60));
        for (const auto& [size, brush, gradient] : cases) {
            panel.SetSize(size.Width, size.Height);
            EXPECT_EQ(backSize(), style == sfBrush ? brush : gradient) << size.Width << "x" << size.Height;
        }
    }
}

TEST_F(PanelFillTest, ADesignerOutlinesItOnlyWhileItHasNothingToShow) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 40, 20));
    panel.SetDesigning(true);
    panel.FillObject().Gradient().SetColor(clRed);
    panel.FillObject().Gradient().SetEndColor(clBlue);
    // Black can stand for the outline because nothing else here brings it in: the gradient runs
    // from red to blue, and the caption is a blank that leaves no ink.
    const auto outlined = [&panel] { return TSnapshot(panel).Count(clBlack) > 0; };
    EXPECT_TRUE(outlined());
    const std::pair<const char*, std::function<void()>> contents[] = {
        {"caption", [&panel] { panel.SetCaption(" "); }},
        {"fill", [&panel] { panel.FillObject().SetStyle(sfGradient); }},
        {"bevel", [&panel] { panel.Bevel().SetStyleInner(TRYXBevelStyle::bvRaised); }},
    };
    for (const auto& [what, fill] : contents) {
        fill();
        EXPECT_FALSE(outlined()) << what;
        // All three contents are cleared, so that the next one is tried on its own.
        panel.SetCaption("");
        panel.FillObject().SetStyle(sfNone);
        panel.Bevel().SetStyleInner(TRYXBevelStyle::bvNone);
        EXPECT_TRUE(outlined()) << what;
    }
    panel.SetDesigning(false);
    panel.Invalidate();
    EXPECT_FALSE(outlined());
}

TEST_F(PanelFillTest, IsReadFromAFormFileWithBevelGradientAndCaption) {
    ReadFormText(R"(
        object Form: TForm
          object Panel: TRYXPanelFill
            Width = 100
            Height = 60
            Alignment = agBottomRight
            Bevel.StyleOuter = bvLowered
            Caption = 'H'
            FillObject.Gradient.Color = clRed
            FillObject.Gradient.EndColor = clBlue
            FillObject.Style = sfGradient
            Font.Color = clYellow
            FontFx.ShadowColor = clLime
            FontFx.Style = tdShadow
            ParentFont = False
          end
        end)",
                 Form());
    // The lowered bevel takes one pixel, so the gradient begins with red at 1, 1 and has nearly
    // reached blue in row 58, the last inside the bevel. The caption lies in the lower right
    // corner, and its shadow covers the same extent one pixel further right and down.
    const TSnapshot panel(Form().Component<TRYXPanelFill>("Panel"));
    EXPECT_EQ(panel.At(0, 0), clGray);
    EXPECT_EQ(panel.At(1, 1), clRed);
    EXPECT_GT(Channels(panel.At(1, 58)).Blue, 230);
    const TRect caption = panel.BoundsOf(clYellow);
    EXPECT_TRUE(TRect(85, 44, 99, 59).Contains(caption.TopLeft()));
    EXPECT_EQ(panel.BoundsOf(clLime), caption.Moved(1, 1));
}

TEST_F(PanelFillTest, ATurnedCaptionGetsATrueTypeFont) {
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 100, 100));
    panel.SetCaption("Upwards");
    // Bitmap fonts cannot be turned on Windows, so setting an angle makes the panel switch to a
    // scalable font. The turned text is higher than wide and centred near half the height of 100.
    panel.FontFx().SetAngle(90);
    EXPECT_EQ(panel.Font().Name(), "Arial");
    const TRect ink = TSnapshot(panel).BoundsOf(clBlack);
    EXPECT_GT(ink.Height(), 2 * ink.Width());
    EXPECT_NEAR(ink.Center().Y, 50, 4);
}

TEST_F(PanelFillTest, ShowsANewColourWhereItsFillLeavesGaps) {
    auto& list = Make<TRYXBitmapList>();
    list.Items(list.Add()).SetBitmap(BitmapOf("R"));
    auto& panel = Make<TRYXPanelFill>(Bounds(0, 0, 3, 1));
    panel.FillObject().SetStyle(sfBitmapList);
    panel.FillObject().SetTileMode(TRYXTileMode::tmCenter);
    panel.SetImageList(&list);
    EXPECT_TRUE(LooksLike(panel, ".R."));
    // The centred pixel leaves x = 0 and x = 2 to the panel's colour. Changing that colour
    // therefore has to draw the background again, although the fill is the same as before.
    panel.SetColor(clBlue);
    EXPECT_TRUE(LooksLike(panel, "BRB"));
}

/// Whether the control's client area looks as what lies behind it does without it.
bool IsInvisible(TControl& control) {
    Pump();
    // The area is worked out in screen coordinates, so the same spot can be looked at once the
    // control is hidden. Each snapshot needs a pump before it; none follows Show, because the next
    // call begins with one.
    const TRect area = control.ClientRect().Moved(control.ClientOrigin());
    const TSnapshot with = TSnapshot::OfScreen(area);
    control.Hide();
    Pump();
    const bool same = with == TSnapshot::OfScreen(area);
    control.Show();
    return same;
}

using FilledFormTest = TFormTest;

/// A shaped form with a gradient holds a fill panel and, beside it, a transparent panel. In each of them lies a
/// transparent panel that holds a graphic control, and another graphic control lies on the form itself.
TEST_F(FilledFormTest, TransparentControlsFromAFormFileFollowMovesSizesAndFills) {
    // The form text names TGlass, and the reader can create it by that name only after it has been
    // registered.
    RegisterClasses<TGlass>();
    ReadFormText(R"(
        object Form: TForm
          ClientWidth = 400
          ClientHeight = 300
          object Shape: TRYXFormShape
            FillObject.Gradient.Color = clNavy
            FillObject.Gradient.EndColor = clYellow
            FillObject.Style = sfGradient
          end
          object Fill: TRYXPanelFill
            Left = 20
            Top = 20
            Width = 200
            Height = 150
            Alignment = agBottomRight
            Bevel.StyleOuter = bvLowered
            Caption = 'H'
            FillObject.Gradient.Color = clRed
            FillObject.Gradient.EndColor = clBlue
            FillObject.Style = sfGradient
            FontFx.Style = tdShadow
            object Outer: TRYXSimplePanel
              Left = 10
              Top = 10
              Width = 120
              Height = 90
              Transparent = True
              object Inner: TRYXSimplePanel
                Left = 10
                Top = 10
                Width = 70
                Height = 50
                Transparent = True
                object Glass: TGlass
                  Left = 5
                  Top = 5
                end
              end
            end
          end
          object Beside: TRYXSimplePanel
            Left = 240
            Top = 60
            Width = 120
            Height = 100
            Transparent = True
            object Nested: TRYXSimplePanel
              Left = 10
              Top = 10
              Width = 60
              Height = 50
              Transparent = True
              object NestedGlass: TGlass
                Left = 20
                Top = 15
              end
            end
          end
          object Lone: TGlass
            Left = 60
            Top = 200
          end
        end)",
                 Form());
    const auto part = [this](const char* name) -> TControl& { return Form().Component<TControl>(name); };
    auto& fill = Form().Component<TRYXPanelFill>("Fill");
    auto& shape = Form().Component<TRYXFormShape>("Shape");
    // These changes add up as well. Apart from the first, each one touches both the controls on
    // Fill and those that lie on the form's own gradient, so a stale copy of either background is
    // noticed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"at first", [] {}},
        {"moved",
         [&] {
             part("Glass").SetLeft(25);
             part("Inner").SetTop(25);
             part("Outer").SetLeft(40);
             fill.SetLeft(10);
             part("Nested").SetLeft(30);
             part("Beside").SetTop(80);
             part("Lone").SetLeft(100);
         }},
        {"resized",
         [&] {
             fill.SetSize(210, 170);
             part("Inner").SetSize(60, 60);
             Form().SetClientSize({450, 330});
         }},
        {"fills changed",
         [&] {
             fill.FillObject().Gradient().SetColor(clYellow);
             shape.FillObject().Gradient().SetEndColor(clLime);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Hiding one of these hides the controls nested in it, so Inner, Glass, Nested and
        // NestedGlass are checked along with them.
        for (const char* name : {"Outer", "Beside", "Lone"})
            EXPECT_TRUE(IsInvisible(part(name))) << what << ": " << name;
    }
}

}  // namespace
}  // namespace ryx::test
