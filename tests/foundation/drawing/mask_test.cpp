/*
 * Checks functions that derive new bitmaps from a picture: a mask with its matching image, the
 * embossed look of a disabled picture, and a grey version. They share the idea of a transparent
 * colour, whose pixels become white in the mask and black in the image, and stay as they are in
 * the grey version. Outputs may be the source itself, so a source has to be read before it is
 * overwritten.
 */
#include <ryx/foundation/drawing/mask.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(Masks, SplitAnAreaAtASystemColour) {
    const TBitmap source = BitmapOf("GGGG G.RW G#.B");
    TBitmap mask;
    TBitmap image;
    // The area holds the lower right 3 by 2 pixels. A system colour has to be resolved to RGB
    // before it can match a pixel.
    RYXBmpCreateMasksExt(source.Canvas(), {1, 1, 4, 3}, mask, image, clBtnFace);
    EXPECT_TRUE(mask.Monochrome());
    EXPECT_TRUE(LooksLike(mask, "W## #W#"));
    EXPECT_TRUE(LooksLike(image, "#RW ##B"));
}

TEST(Masks, MayReplaceTheBitmapItself) {
    TBitmap bitmap = BitmapOf("MR");
    TBitmap other;
    RYXBmpCreateMasks(bitmap, bitmap, other, bitmap.TransparentColor());
    EXPECT_TRUE(bitmap.Monochrome());
    EXPECT_TRUE(LooksLike(bitmap, "W#"));
    EXPECT_TRUE(LooksLike(other, "#R"));

    // Now the second output is the source, so the mask must be finished before the image replaces
    // it.
    bitmap = BitmapOf("BM");
    RYXBmpCreateMasks(bitmap, other, bitmap, clFuchsia);
    EXPECT_TRUE(LooksLike(other, "#W"));
    EXPECT_TRUE(LooksLike(bitmap, "B#"));
}

TEST(Masks, AndGreyPicturesCoverALargeBitmapOfOddSize) {
    TBitmap source(TPixels({301, 50}, ToPixel(clFuchsia)));
    // The spot touches the last column and the last row, where an error in the row length or the
    // loop bounds would show. It has 11 by 43 pixels.
    const TRect spot(290, 7, 301, 50);
    source.Canvas().Brush().SetColor(clRed);
    source.Canvas().FillRect(spot);
    TBitmap mask;
    TBitmap image;
    TBitmap grey;
    RYXBmpCreateMasks(source, mask, image, clFuchsia);
    RYXBmpCreateGrayscale(grey, source);
    for (const auto& [result, color] : {std::pair{mask, clBlack}, {image, clRed}, {grey, clGray}}) {
        EXPECT_EQ(TSnapshot(result).BoundsOf(color), spot);
        EXPECT_EQ(TSnapshot(result).Count(color), 11 * 43);
    }
}

TEST(DisabledPicture, EmbossesTheBlackPixelsOnTheTransparentColour) {
    TBitmap dest(TSize{4, 3});
    // Black pixels appear in the shadow colour, with a highlight one pixel to the right and below.
    // The highlight of the first falls on (2, 1), where the second one's shadow covers it, so only
    // the one at (3, 2) shows. Red is not black and vanishes.
    RYXBmpDrawDisabledState(dest, BitmapOf("#R M#"), 1, 0);
    EXPECT_TRUE(LooksLike(dest, "MsMM MMsM MMMW"));

    // Both the black pixels and their highlights fall outside the bitmap, and the earlier picture
    // is cleared.
    RYXBmpDrawDisabledState(dest, BitmapOf("## M#"), 3, -1);
    EXPECT_TRUE(LooksLike(dest, "MMMM MMMM MMMM"));
}

TEST(GreyPicture, TakesItsTonesFromTheAverageBrightness) {
    // The brightnesses are 551, 251, 250, 51, 50, 47 and 200, so their average is 200.
    const TLegend legend = {{'a', RgbColor(255, 255, 41)}, {'b', RgbColor(0, 251, 0)}, {'c', RgbColor(250, 0, 0)},
                            {'d', RgbColor(17, 17, 17)},   {'e', RgbColor(0, 0, 50)},  {'f', RgbColor(47, 0, 0)},
                            {'g', RgbColor(100, 100, 0)},  {'h', clBtnHighlight}};
    const TBitmap source = BitmapOf("MabcdefgM", legend);
    TBitmap grey;
    // With an average of 200 the limits are 250 and 50, and each belongs to the darker tone: 251
    // is highlight but 250 shadow, 51 shadow but 50 black. The fuchsia pixels do not count towards
    // the average.
    RYXBmpCreateGrayscale(grey, source);
    EXPECT_TRUE(LooksLike(grey, "MWhss##sM", legend));
    EXPECT_TRUE(LooksLike(source, "MabcdefgM", legend));

    // The limits move with the average: white itself only reaches the highlight tone here, and
    // red, at 255, turns black.
    RYXBmpCreateGrayscale(grey, BitmapOf("MWWWR"));
    EXPECT_TRUE(LooksLike(grey, "Mhhh#", legend));
}

TEST(GreyPicture, OfNothingVisibleIsACopy) {
    TBitmap grey;
    // There is no visible pixel to take an average from, so the division must be left out.
    RYXBmpCreateGrayscale(grey, BitmapOf("MM"));
    EXPECT_TRUE(LooksLike(grey, "MM"));
    RYXBmpCreateGrayscale(grey, TBitmap());
    EXPECT_TRUE(grey.Empty());
}

}  // namespace
}  // namespace ryx::test
