/*
 * Checks how a progress bar and a shadow control fill their area, pixel by pixel. The controls are
 * a few pixels in size, so a picture with one letter for each pixel can describe the whole result.
 * Several tests repaint or free something between two pictures, to show that a pattern keeps its
 * place and that a freed image list is no longer used.
 */
#include <ryx/controls/graphic/meters/progress_fill.h>
#include <ryx/controls/graphic/meters/shadow_fill.h>
#include <ryx/foundation/containers/bitmap_list.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

class ProgressFill : public TFormTest {
protected:
    ProgressFill() { Meter.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone); }

    // Without a bevel the bar has all 6 pixels. The left edge of 11 is no multiple of the pattern
    // widths 2 and 8, so a pattern aligned to the form instead of the bar would look shifted.
    TRYXProgressFill& Meter = Make<TRYXProgressFill>(Bounds(11, 10, 6, 1));
};

TEST_F(ProgressFill, ShowsTheImageOfItsListForAsLongAsThereIsOne) {
    auto& list = Make<TRYXBitmapList>();
    list.Items(list.Add()).SetBitmap(BitmapOf("RB"));
    list.Items(list.Add()).SetBitmap(BitmapOf("GY"));
    Meter.FillObject().SetStyle(TRYXFillStyle::sfBitmapList);
    Meter.SetPosition(50);
    Meter.SetImageList(&list);
    EXPECT_TRUE(LooksLike(Meter, "RBR..."));
    Meter.SetListIndex(1);
    EXPECT_TRUE(LooksLike(Meter, "GYG..."));
    Meter.SetBrushBackColor(clAqua);
    // The meter has to let go of the freed list and fall back on the back colour of its brush.
    list.Free();
    EXPECT_TRUE(LooksLike(Meter, "CCC..."));
}

TEST_F(ProgressFill, APatternStartsAtTheCornerOfTheBar) {
    Meter.FillObject().SetBitmap(BitmapOf("RGBYMCWN"));
    Meter.FillObject().SetStyle(TRYXFillStyle::sfBrushBitmap);
    // 70% of 6 pixels is 4.2, so 4 are filled.
    Meter.SetPosition(70);
    EXPECT_TRUE(LooksLike(Meter, "RGBY.."));
    Form().Invalidate();
    EXPECT_TRUE(LooksLike(Meter, "RGBY.."));
}

TEST_F(ProgressFill, AtZeroItHasACaptionInTheColourOfItsBrushButNoFrame) {
    Meter.SetSize(100, 20);
    Meter.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    Meter.FillObject().Brush().SetColor(clRed);
    Meter.SetBar3D(TRYXBorderStyle::lsSingleRaised);
    Meter.SetOptionsText(TRYXMeterTextOptions::toPercent);
    const TSnapshot empty(Meter);
    EXPECT_GT(empty.Count(clRed), 0);
    // Red and silver together make up all 100 * 20 pixels, which leaves none for a frame.
    EXPECT_EQ(empty.Count(clRed) + empty.Count(clSilver), 2000);
    Meter.SetPosition(20);
    // The bar is 20 wide, and its frame takes one pixel on each side. Only the first 30 columns
    // are examined, to keep the red of the caption out.
    EXPECT_EQ(TSnapshot(Meter).Part({0, 0, 30, 20}).BoundsOf(clRed), TRect(1, 1, 19, 19));
}

class ShadowFill : public TFormTest {
protected:
    ShadowFill() { Form().SetColor(clYellow); }

    TRYXShadowFill& Fill = Make<TRYXShadowFill>(Bounds(10, 10, 4, 4));
};

TEST_F(ShadowFill, CombinesEveryOtherPixelWithItsColour) {
    // The colours are combined bit by bit: fuchsia and yellow share only their red part, so red
    // shows. White would change nothing this way, and the setter stores black instead.
    Fill.SetShadowColor(clFuchsia);
    EXPECT_TRUE(LooksLike(Fill, "YRYR RYRY YRYR RYRY"));
    Fill.SetShadowColor(clWhite);
    EXPECT_EQ(Fill.ShadowColor(), clBlack);
    EXPECT_TRUE(LooksLike(Fill, "Y#Y# #Y#Y Y#Y# #Y#Y"));
}

TEST_F(ShadowFill, ThePatternKeepsItsPlaceWhenAPartIsRepainted) {
    const TSnapshot whole(Fill);
    // The repainted part starts one pixel to the right of the control, so a pattern that began at
    // the part's own corner would come out inverted.
    Form().InvalidateRect(Bounds(11, 10, 2, 2));
    EXPECT_EQ(TSnapshot(Fill), whole);
}

TEST_F(ShadowFill, TheStyleDecidesWhetherTheBevelIsShaded) {
    using enum TRYXShadowFillStyle;
    Fill.Bevel().SetStyleOuter(TRYXBevelStyle::bvRaised);
    // A full shadow covers half of the 4 * 4 pixels, which is 8; inside the bevel 2 * 2 remain,
    // and half of them is 2.
    for (const auto& [style, dots] : {std::pair{sfShadow, 2}, {sfFullShadow, 8}, {sfNone, 0}}) {
        Fill.SetStyle(style);
        EXPECT_EQ(TSnapshot(Fill).Count(clBlack), dots) << EnumName(style);
    }
    EXPECT_FALSE(Fill.GetEmpty());
    Fill.Bevel().SetStyleOuter(TRYXBevelStyle::bvNone);
    EXPECT_TRUE(Fill.GetEmpty());
}

}  // namespace
}  // namespace ryx::test
