/*
 * Checks the colour list, the palette made from colours, and the painting of gradients. With few
 * colours the bands are wide enough to compare as pictures. Painting can go straight to the canvas
 * under a clip, or by an off-screen bitmap, with or without a palette; these roads must give the
 * same pixels and leave the canvas state as it was.
 */
#include <ryx/foundation/drawing/gradient.h>

#include "support/test_bed.h"
#include "yellow_sheet.h"

namespace ryx::test {
namespace {

using testing::ElementsAre;
using enum TRYXGradientFlag;
using enum TRYXGradientStyle;

constexpr TColor kRedAndBlue[] = {clRed, clBlue};

TEST(GradientColors, RunFromStartToEndWithHalvesRoundedAway) {
    // The middle lies 127.5 from both ends. Rounding the distance away from zero gives 255 - 128 =
    // 127 for red and 0 + 128 for blue.
    EXPECT_THAT(RYXGradientCreateColorList(clRed, clBlue, 3), ElementsAre(clRed, RgbColor(127, 0, 128), clBlue));
    // A single colour is the start, with the system colour resolved to its RGB value.
    EXPECT_THAT(RYXGradientCreateColorList(clBtnFace, clBlue, 1), ElementsAre(clSilver));
    EXPECT_THAT(RYXGradientCreateColorList(clRed, clBlue, 0), ElementsAre());
}

TEST(GradientColors, MakeAPalette) {
    PALETTEENTRY entries[3] = {};
    // Three entries are requested so that a palette with one too many would show. The temporary
    // palette lives until the call has returned.
    EXPECT_EQ(GetPaletteEntries(RYXGradientCreatePalette(kRedAndBlue), 0, 3, entries), 2U);
    EXPECT_THAT(entries[0], testing::FieldsAre(255, 0, 0, PC_NOCOLLAPSE));
    EXPECT_THAT(entries[1], testing::FieldsAre(0, 0, 255, PC_NOCOLLAPSE));
    EXPECT_FALSE(RYXGradientCreatePalette({}));
}

TEST(GradientPainting, GivesEachStyleTheSameLookByEveryRoad) {
    const struct {
        TRYXGradientStyle Style;
        const char* Picture;
    } cases[] = {
        {gstHorizontal, "RRRBB RRRBB RRRBB RRRBB"},  {gstVertical, "RRRRR RRRRR BBBBB BBBBB"},
        {gstSquare, "BBBBB BRRRB BRRRB BRRRB"},      {gstTopLeft, "RRRBB RRRBB BBBBB BBBBB"},
        {gstTopRight, "BBRRR BBRRR BBBBB BBBBB"},    {gstBottomLeft, "BBBBB BBBBB RRRBB RRRBB"},
        {gstBottomRight, "BBBBB BBBBB BBRRR BBRRR"},
    };
    const TRect rect(2, 1, 7, 5);
    for (const auto& [style, picture] : cases) {
        // With two colours, the 5 columns split into 3 and 2 and the 4 rows into 2 and 2.
        for (const TRYXGradientFlags flags : {TRYXGradientFlags{gfClip}, {gfOffScreen}, {gfClip, gfPalette}}) {
            SCOPED_TRACE(EnumName(style));
            TBitmap sheet = YellowSheet(9, 7);
            RYXGradientPaint(sheet.Canvas(), rect, clRed, clBlue, 2, style, flags);
            EXPECT_TRUE(LooksLike(TSnapshot(sheet).Part(rect), picture));
            // The yellow count shows that nothing outside the rectangle was painted: 63 - 20 = 43
            // pixels.
            EXPECT_EQ(TSnapshot(sheet).Count(clYellow), 9 * 7 - 5 * 4);
        }
    }
}

TEST(GradientPainting, EllipsesReachBeyondTheRectangleUnlessClipped) {
    TBitmap sheet = YellowSheet(200, 200);
    // To reach the corners of the square the circle needs a radius of 50 times the root of 2,
    // about 71. The innermost of the 16 steps has 71 / 16, about 4.
    RYXGradientPaint(sheet.Canvas(), {50, 50, 150, 150}, clRed, clBlue, 16, gstElliptic);
    const TSnapshot picture(sheet);
    // The radii are 71 and 4. GDI may leave out the outermost pixel of a shape without a pen.
    EXPECT_NEAR(picture.BoundsOf(clBlue).Width(), 141, 1);
    EXPECT_NEAR(picture.BoundsOf(clRed).Width(), 7, 1);
    EXPECT_EQ(picture.At(100, 100), clRed);
}

TEST(GradientPainting, KeepsToTheCallersClipAndPutsClipAndPaletteBack) {
    const TOwnedPalette palette = RYXGradientCreatePalette(kRedAndBlue);
    for (const TRYXGradientFlag road : {gfClip, gfOffScreen}) {
        TBitmap sheet = YellowSheet(6, 1);
        TCanvas& canvas = sheet.Canvas();
        const TClipScope clip(canvas.Handle(), TRect(1, 0, 6, 1));
        const HGDIOBJ previous = GetCurrentObject(canvas.Handle(), OBJ_PAL);

        // Four columns give RRBB, and the caller's clip hides the first. The off-screen road has
        // to respect that clip too when it copies its bitmap to the canvas.
        RYXGradientPaintExt(canvas, {0, 0, 4, 1}, gstHorizontal, kRedAndBlue, palette, {road, gfPalette});
        EXPECT_TRUE(LooksLike(sheet, "YRBBYY"));
        EXPECT_EQ(canvas.ClipRect(), TRect(1, 0, 6, 1));
        EXPECT_EQ(GetCurrentObject(canvas.Handle(), OBJ_PAL), previous);
    }
}

}  // namespace
}  // namespace ryx::test
