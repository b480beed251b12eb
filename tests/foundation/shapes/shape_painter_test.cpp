/*
 * Paints shapes on a small lime bitmap and examines the pixels. The fixture keeps a figure, which
 * says what outline to build, and a filling, which says how to fill it; tests change these and
 * call Paint for a snapshot. Small pictures are compared pixel by pixel, larger ones by counting
 * colours or against a second painting. Lime marks the pixels that were not painted.
 */
#include <ryx/foundation/shapes/shape_painter.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXShapeType;
using enum TRYXSimpleBevelStyle;

class ShapePainter : public testing::Test {
protected:
    ShapePainter() {
        Bevel.SetWidth(1);
        Bevel.SetLightColor(clYellow);
        Bevel.SetShadowColor(clBlue);
        Shadow.SetDepth(2);
        Brush.SetColor(clRed);
    }

    /// Paints on a lime ground, with a margin at the top and left.
    TSnapshot Paint(TSize size, int margin = 0, const TRYXPointList* outline = nullptr) {
        TBitmap ground(TPixels({size.Width + margin, size.Height + margin}, ToPixel(clLime)));
        // Without an outline the painter works it out from the figure. One that is passed in is
        // used as it is, even if it was made for another figure.
        RYXShapeDraw(TRect({margin, margin}, size), ground.Canvas(), Figure, Filling, outline);
        return ground;
    }

    // Figure points to Bevel and Filling refers to Brush, so these have to be declared first.
    // Later changes to them take effect at the next Paint without setting Figure or Filling again.
    TRYXSimpleBevel Bevel;
    TRYXShadow Shadow;
    TBrush Brush;
    TRYXShapeFigure Figure{.Bevel = &Bevel};
    TRYXShapeFilling Filling{.Brush = Brush};
};

TEST_F(ShapePainter, PutsTheShapeAboveAndLeftOfItsShadow) {
    Figure.Shadow = &Shadow;
    // Without a pen, Windows draws the shadow's rectangle one pixel smaller.
    EXPECT_TRUE(LooksLike(Paint({7, 6}), R"(
        #####GG
        #RRR#GG
        #RRR#sG
        #####sG
        GGssssG
        GGGGGGG)"));

    // This outline was made with a shadow and so starts at (2, 2). With the shadow removed the
    // painter no longer moves the shape back by that depth, and the black frame stays where the
    // points are.
    const TRYXPointList raised = RYXShapeCalc({0, 0, 7, 6}, Figure);
    Figure.Shadow = nullptr;
    EXPECT_EQ(Paint({7, 6}, 0, &raised).BoundsOf(clBlack), TRect(2, 2, 7, 6));
}

TEST_F(ShapePainter, ATracingShadowLetsTheGroundShowThrough) {
    Figure.Shadow = &Shadow;
    Shadow.SetDepth(6);
    Shadow.SetStyle(TRYXShadowStyle::hssTracing);
    // The shape ends at 20 - 6 = 14, so this part shows shadow alone. Of its 16 pixels half are
    // painted and half are ground.
    const TSnapshot shadow = Paint({20, 20}).Part({14, 14, 18, 18});
    EXPECT_EQ(shadow.Count(clLime), 8);
    EXPECT_EQ(shadow.Count(clGreen), 8);
}

TEST_F(ShapePainter, InsetAndOffsetExchangeTheirColours) {
    const char* picture = R"(
        uuuul
        uRRRl
        uRRRl
        ullll)";
    Bevel.SetStyle(sbOffset);
    EXPECT_TRUE(LooksLike(Paint({5, 4}), picture, {{'u', clYellow}, {'l', clBlue}}));
    Bevel.SetStyle(sbInset);
    EXPECT_TRUE(LooksLike(Paint({5, 4}), picture, {{'u', clBlue}, {'l', clYellow}}));
    Bevel.SetWidth(0);
    const TSnapshot plain = Paint({5, 4});
    // With a width of 0 neither bevel colour may appear, so fill and ground account for all 5 * 4
    // pixels.
    EXPECT_EQ(plain.Count(clRed) + plain.Count(clLime), 20);
}

TEST_F(ShapePainter, EveryRaisedShapeIsLitFromTheUpperLeft) {
    // Gives the average of x + y over the pixels of one colour, which is smaller the nearer they
    // are to the upper left. The divisor is at least 1, so a missing colour gives 0.
    const auto weight = [](const TSnapshot& picture, TColor color) {
        int sum = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) sum += picture.At(x, y) == color ? x + y : 0;
        }
        return sum / std::max(picture.Count(color), 1);
    };
    const auto expectLit = [&](std::string_view name) {
        const TSnapshot picture = Paint({60, 60});
        EXPECT_EQ(picture.At(30, 30), clRed) << name;
        // This count is needed for the next check: if yellow were missing, its weight of 0 would
        // pass as the smaller one.
        EXPECT_GT(picture.Count(clYellow), 30) << name;
        EXPECT_LT(weight(picture, clYellow), weight(picture, clBlue)) << name;
    };
    Bevel.SetStyle(sbOffset);
    Bevel.SetWidth(2);
    for (const TRYXShapeType shape : EnumValues<TRYXShapeType>()) {
        Figure.Shape = shape;
        expectLit(EnumName(shape));
    }
    TRYXTeeth teeth;
    Figure.Teeth = &teeth;
    for (const TRYXDirection direction : EnumValues<TRYXDirection>()) {
        teeth.SetDirection(direction);
        teeth.SetCount(2);
        expectLit(EnumName(direction));
    }
}

TEST_F(ShapePainter, LooksTheSameWhereverTheRectangleIs) {
    const TBitmap picture(TPixels({40, 40}, ToPixel(clAqua)));
    Figure.Shadow = &Shadow;
    // The cast gives both entries of the list the same type, without which the loop does not
    // compile.
    for (const TBitmap* bitmap : {static_cast<const TBitmap*>(nullptr), &picture}) {
        Filling.Bitmap = bitmap;
        for (const TRYXShapeType shape : EnumValues<TRYXShapeType>()) {
            Figure.Shape = shape;
            // The part cut out is the 40 by 30 rectangle behind the margin, so only the position
            // differs between the two paintings.
            EXPECT_EQ(Paint({40, 30}, 11).Part({11, 11, 51, 41}), Paint({40, 30})) << EnumName(shape);
        }
    }
}

TEST_F(ShapePainter, ABitmapFillsJustWhatABrushWould) {
    Figure.Shape = stStar;
    Figure.Shadow = &Shadow;
    const TSnapshot brushed = Paint({40, 40});
    const TBitmap picture(TPixels({50, 50}, ToPixel(clRed)));
    Filling.Bitmap = &picture;
    // The brush changes to aqua so that it would show if it were still used beside the bitmap. The
    // colours in the loop must not show either, whether or not they occur in the drawing.
    Brush.SetColor(clAqua);
    for (const TColor around : {clBtnFace, clWhite, clBlack}) {
        Filling.Color = around;
        EXPECT_EQ(Paint({40, 40}), brushed) << ColorToString(around);
    }
}

TEST_F(ShapePainter, AHatchStandsOnTheBackColourButAClearBrushStaysClear) {
    Filling.BrushBackColor = clAqua;
    Brush.SetStyle(TBrushStyle::bsHorizontal);
    // The part leaves out the frame of one pixel. Hatch lines are 8 pixels apart, so the 8 by 8
    // pixels hold one red row and 56 pixels of back colour.
    const TSnapshot inside = Paint({10, 10}).Part({1, 1, 9, 9});
    EXPECT_EQ(inside.Count(clRed), 8);
    EXPECT_EQ(inside.Count(clAqua), 56);

    Brush.SetStyle(TBrushStyle::bsClear);
    // The back colour is still aqua, but a clear brush leaves all 8 * 8 inner pixels as they were.
    EXPECT_EQ(Paint({10, 10}).Count(clLime), 64);
}

TEST_F(ShapePainter, AnOutlineOfTooFewPointsDrawsNothing) {
    const TRYXPointList rectangle = RYXShapeCalc({0, 0, 9, 9}, Figure);
    Figure.Shape = stStar;
    // The rectangle's list has 2 * 2 points, while a star needs 10 for one ring. The painter has
    // to notice this before it reads past the end, and all 81 pixels stay lime.
    EXPECT_EQ(Paint({9, 9}, 0, &rectangle).Count(clLime), 81);
}

}  // namespace
}  // namespace ryx::test
