/*
 * Checks single shapes and grids of repeated shapes by the pixels they paint. Most tests pass a
 * shape through Plain first, which leaves a black outline of one pixel around a red inside, so
 * each later change can be told by its colour. Silver pixels are the form showing through. The
 * tests cover the fill modes, image lists, captions and form files, and then how a grid divides
 * its area, up to extreme counts and sizes.
 */
#include <ryx/controls/graphic/shapes/shape_control.h>

#include <ryx/controls/graphic/shapes/repeated_shape.h>
#include <ryx/foundation/containers/bitmap_list.h>

#include "support/test_bed.h"

#include <climits>

namespace ryx::test {
namespace {

using enum TRYXFillStyle;
using enum TRYXShapeControlMode;

/// Leaves the bare shape, in red.
template <class T>
T& Plain(T& shape) {
    shape.Shadow().SetStyle(TRYXShadowStyle::hssNone);
    shape.Bevel().SetWidth(1);
    shape.Brush().SetColor(clRed);
    return shape;
}

void ShowBlueText(TRYXBaseShape& shape, const std::string& text) {
    // Blue keeps the text apart from the red brush and the black outline, so its bounds can be
    // measured by colour.
    shape.Caption().Font().SetColor(clBlue);
    shape.Caption().SetCaption(text);
}

using ShapeControl = TFormTest;

TEST_F(ShapeControl, StartsAsARectangleWithAShadowAndFollowsItsSize) {
    auto& shape = Make<TRYXShapeControl>(Bounds(10, 10, 40, 30));
    // The shadow takes 6 pixels of each dimension, so a shape of 40 by 30 is drawn as 34 by 24,
    // and its outline is 2 thick. The same 6 come off after resizing.
    EXPECT_EQ(TSnapshot(shape).BoundsOf(clBlack), TRect(0, 0, 34, 24));
    EXPECT_EQ(TSnapshot(shape).BoundsOf(clWhite), TRect(2, 2, 32, 22));
    EXPECT_EQ(TSnapshot(shape).At(36, 26), clGray);
    EXPECT_EQ(TSnapshot(shape).At(38, 2), clSilver);

    shape.SetSize(60, 50);
    shape.SetColor(clYellow);
    shape.SetTransparent(false);
    EXPECT_EQ(TSnapshot(shape).BoundsOf(clBlack), TRect(0, 0, 54, 44));
    EXPECT_EQ(TSnapshot(shape).At(58, 2), clYellow);
}

TEST_F(ShapeControl, EachFillShowsOnlyInsideTheShapeAndOnlyInAFillMode) {
    const struct {
        TRYXFillStyle Style;
        TColor Middle;
    } cases[] = {
        {sfNone, clSilver}, {sfBrushBitmap, clLime}, {sfBrush, clRed}, {sfBitmap, clLime}, {sfGradient, clBlue}};

    auto& shape = Plain(Make<TRYXShapeControl>(Bounds(10, 10, 40, 40)));
    shape.SetShape(TRYXShapeType::stEllipse);
    shape.ShapeFill().SetBitmap(TBitmap(TPixels({8, 8}, ToPixel(clLime))));
    shape.ShapeFill().Gradient().SetEndColor(clBlue);
    for (const auto& [style, middle] : cases) {
        SCOPED_TRACE(static_cast<int>(style));
        shape.ShapeFill().SetStyle(style);
        shape.SetMode(scmShapeFill);
        // The three points are the middle, the outline at the top, and a corner of the control
        // that lies outside the ellipse and must stay silver under each fill.
        EXPECT_EQ(TSnapshot(shape).At(20, 20), middle);
        EXPECT_EQ(TSnapshot(shape).At(20, 0), clBlack);
        EXPECT_EQ(TSnapshot(shape).At(2, 2), clSilver);
        // In this mode the brush is used whatever the fill style says, so the middle turns red
        // again.
        shape.SetMode(scmShapeFast);
        EXPECT_EQ(TSnapshot(shape).At(20, 20), clRed);
    }
}

TEST_F(ShapeControl, AListImageFillsItAndPixelsOfItsColorShowTheBackground) {
    auto& list = Make<TRYXBitmapList>();
    list.Items(list.Add()).SetBitmap(BitmapOf("BY"));
    auto& shape = Plain(Make<TRYXShapeLabel>(Bounds(10, 10, 6, 3)));
    shape.ShapeFill().SetStyle(sfBitmapList);
    shape.SetImageList(&list);
    EXPECT_TRUE(LooksLike(shape, "###### #YBYB# ######"));

    // Yellow is now the colour of the control, so yellow pixels of the image let the form through.
    shape.SetColor(clYellow);
    EXPECT_TRUE(LooksLike(shape, "###### #.B.B# ######"));

    // Deleting the list has to detach it from the shape, which is painted again right after.
    delete &list;
    EXPECT_TRUE(LooksLike(shape, "###### #....# ######"));
    shape.SetColor(clAqua);
    EXPECT_TRUE(LooksLike(shape, "###### #....# ######"));
}

TEST_F(ShapeControl, OnlyAFillModeKeepsTheCaptionClearOfTheTeeth) {
    auto& fast = Plain(Make<TRYXTeethShape>(Bounds(10, 10, 80, 40)));
    auto& filled = Plain(Make<TRYXTeethShapeLabel>(Bounds(10, 60, 80, 40)));
    ShowBlueText(fast, "Hi");
    ShowBlueText(filled, "Hi");

    EXPECT_NEAR(TSnapshot(fast).BoundsOf(clBlue).Center().X, 40, 1);
    // The filled shape centres its caption 5 pixels further left, away from the teeth on its right
    // side. The text is otherwise the same, so the whole rectangle can be compared.
    EXPECT_EQ(TSnapshot(filled).BoundsOf(clBlue), TSnapshot(fast).BoundsOf(clBlue).Moved(-5, 0));
    EXPECT_GT(TSnapshot(fast).Part({72, 0, 80, 40}).Count(clSilver), 40);
}

TEST_F(ShapeControl, CaptionClipCutsTheCaptionAtTheOutline) {
    auto& shape = Plain(Make<TRYXShapeLabel>(Bounds(10, 10, 100, 30)));
    // A square in 100 by 30 is 30 wide and centred, from 35 to 65. The text is wider than that and
    // spills out until it is clipped.
    shape.SetSquare(true);
    ShowBlueText(shape, "MMMMMMMMM");
    EXPECT_LT(TSnapshot(shape).BoundsOf(clBlue).Left, 35);

    shape.SetCaptionClip(true);
    const TRect text = TSnapshot(shape).BoundsOf(clBlue);
    EXPECT_GE(text.Left, 35);
    EXPECT_LE(text.Right, 65);

    shape.SetEnabled(false);
    EXPECT_EQ(TSnapshot(shape).Count(clBlue), 0);
}

TEST_F(ShapeControl, IsReadFromAFormFile) {
    ReadFormText(R"(object Form: TForm
          object Arrow: TRYXShapeLabel
            Width = 40
            Height = 40
            Brush.Color = clRed
            Shadow.Style = hssNone
            Shape = stDirectUp
            Mode = scmShapeFast
          end
        end)",
                 Form());
    auto& arrow = dynamic_cast<TRYXShapeLabel&>(*Form().FindComponent("Arrow"));
    // The two points mirror each other, 6 pixels from the bottom and from the top, so an arrow
    // drawn the wrong way up would fail.
    EXPECT_EQ(TSnapshot(arrow).At(10, 34), clRed);
    EXPECT_EQ(TSnapshot(arrow).At(10, 6), clSilver);
    EXPECT_EQ(RoundTrip(arrow)->Mode(), scmShapeFast);
}

using RepeatedShape = TFormTest;

TEST_F(RepeatedShape, SharesItsAreaAmongFiveByFiveShapes) {
    auto& grid = Plain(Make<TRYXRepeatedShape>(Bounds(10, 10, 100, 100)));
    // Each of the 25 cells is 20 by 20, and the outline leaves 18 by 18 of it in red.
    EXPECT_EQ(TSnapshot(grid).Count(clRed), 25 * 18 * 18);
    EXPECT_EQ(grid.ShapeWidth(), 20);
    EXPECT_EQ(grid.ShapeHeight(), 20);
}

TEST_F(RepeatedShape, LaysOutCellsByCountOrBySize) {
    for (const bool transparent : {true, false}) {
        SCOPED_TRACE(transparent);
        auto& grid = Plain(Make<TRYXRepeatedShape>(Bounds(10, transparent ? 10 : 30, 13, 3)));
        grid.SetTransparent(transparent);
        grid.SetHorCount(3);
        grid.SetVerCount(1);
        grid.SetHorOffset(1);
        // Three cells of 3 and two gaps of 1 use 11 of the 13 columns, and the last two stay
        // empty.
        EXPECT_TRUE(LooksLike(grid, "###.###.###.. #R#.#R#.#R#.. ###.###.###.."));

        grid.SetSetPerCount(false);
        grid.SetShapeWidth(4);
        grid.ShapeFill().SetBitmap(BitmapOf("YB"));
        grid.ShapeFill().SetStyle(sfBitmap);
        // Cells of 4 start at 0, 5 and 10, and the control cuts off the last. The image starts
        // anew in each cell, with its first yellow column under the outline; one pattern across
        // the control would swap the colours in the second cell.
        EXPECT_TRUE(LooksLike(grid, "####.####.### #BY#.#BY#.#BY ####.####.###"));
    }
}

TEST_F(RepeatedShape, CellsWithoutASizeShowNothing) {
    auto& grid = Plain(Make<TRYXRepeatedShape>(Bounds(10, 10, 30, 30)));
    // No cells by count, and then cells whose size was never set: both must leave all 900 pixels
    // to the background.
    grid.SetHorCount(0);
    EXPECT_EQ(TSnapshot(grid).Count(clSilver), 30 * 30);
    grid.SetSetPerCount(false);
    grid.SetTransparent(false);
    EXPECT_EQ(TSnapshot(grid).Count(clSilver), 30 * 30);
}

TEST_F(RepeatedShape, HugeGridsCostNoMoreThanWhatShows) {
    auto& grid = Plain(Make<TRYXRepeatedShape>(Bounds(10, 10, 3, 3)));
    grid.SetTransparent(false);
    grid.SetHorCount(INT_MAX);
    // An overlap of 3 gives each cell the full width of 3 and puts them all on the same spot.
    // Painting them one by one would mean over two billion rounds, and multiplying the count by
    // the width overflows an int.
    grid.SetHorOffset(-3);
    grid.SetVerCount(1);
    EXPECT_TRUE(LooksLike(grid, "### #R# ###"));

    grid.SetSetPerCount(false);
    grid.SetShapeWidth(INT_MAX);
    grid.SetShapeHeight(INT_MAX);
    grid.ShapeFill().SetStyle(sfGradient);
    // Only the top left corner of the huge cell is in view, so the right and bottom outlines are
    // missing.
    EXPECT_TRUE(LooksLike(grid, "### #BB #BB"));
}

}  // namespace
}  // namespace ryx::test
