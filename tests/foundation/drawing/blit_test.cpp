/*
 * Draws two- to four-pixel pictures onto a yellow sheet and checks both the pixels and the
 * rectangle that RYXBmpDraw reports as covered. The mode flags decide size and place first, then
 * how the picture combines with the ground through a colour key or a mask. The clipping variants
 * must narrow the clip the caller has set and not replace it. Clip, palette, copy mode and device
 * colours have to be as before once a call returns.
 */
#include <ryx/foundation/drawing/blit.h>

#include <ryx/foundation/drawing/gradient.h>

#include "support/test_bed.h"
#include "yellow_sheet.h"

namespace ryx::test {
namespace {

using enum TRYXBlitFlag;

TEST(Blit, PlacesThePicture) {
    const struct {
        TRYXBlitMode Mode;
        TRect Dest;
        const char* Picture;
        TRect Covered;
    } cases[] = {
        {{}, {1, 1, 2, 2}, "YYYYYY YRBYYY YYYYYY YYYYYY", {1, 1, 3, 2}},
        {{}, {1, 1, 1, 3}, "YYYYYY YYYYYY YYYYYY YYYYYY", {}},
        {{bfCenter}, {1, 0, 6, 4}, "YYYYYY YYRBYY YYYYYY YYYYYY", {2, 1, 4, 2}},
        {{bfCenter, bfStretch}, {1, 0, 5, 3}, "YRRBBY YRRBBY YRRBBY YYYYYY", {1, 0, 5, 3}},
        {{bfStretch, bfFitWidth}, {0, 0, 6, 1}, "RRRBBB RRRBBB RRRBBB YYYYYY", {0, 0, 6, 3}},
        {{bfStretch, bfFitHeight}, {0, 0, 1, 2}, "RRBBYY RRBBYY YYYYYY YYYYYY", {0, 0, 4, 2}},
        {{bfStretch, bfFitWidth, bfFitHeight}, {1, 1, 5, 4}, "YYYYYY YRRBBY YRRBBY YYYYYY", {1, 1, 5, 3}},
        {{bfStretch, bfTile}, {1, 0, 4, 2}, "YRBRBY YRBRBY YRBRBY YYYYYY", {1, 0, 4, 2}},
        {{bfTile}, {-1000001, -7, 1000000, 1000000}, "BRBRBR BRBRBR BRBRBR BRBRBR", {-1000001, -7, 1000000, 1000000}},
    };
    // Without bfStretch the picture keeps its 2 by 1 size and may leave the destination, but a
    // destination of no width draws nothing. Fitting the width of 6 gives a height of 3, even in a
    // destination one pixel high. Fitting both ways takes the smaller scale, so 4 by 3 yields 4 by
    // 2. Tiles count from the destination's left edge: column 0 is 1000001 pixels from it, an odd
    // number, and so shows B.
    for (const auto& [mode, dest, picture, covered] : cases) {
        TBitmap sheet = YellowSheet(6, 4);
        EXPECT_EQ(RYXBmpDraw(sheet.Canvas(), dest, BitmapOf("RB"), mode), covered);
        EXPECT_TRUE(LooksLike(sheet, picture));
    }
}

TEST(Blit, DrawsNothingOfAnEmptyOrMarkedBitmap) {
    TBitmap sheet = YellowSheet(2, 1);
    TBitmap marked = BitmapOf("RB");
    // A pen position of (-1, 0) on its canvas marks a bitmap as not to be drawn.
    marked.Canvas().MoveTo(-1, 0);
    EXPECT_EQ(RYXBmpDraw(sheet.Canvas(), sheet.Rect(), marked), TRect());
    // An empty bitmap has no ratio to fit and no width to step by, so these modes need a check
    // before they calculate.
    for (const TRYXBlitMode mode : {TRYXBlitMode{bfStretch, bfFitWidth}, {bfStretch, bfFitHeight}, {bfTile}})
        EXPECT_EQ(RYXBmpDraw(sheet.Canvas(), sheet.Rect(), TBitmap(), mode), TRect());
    EXPECT_TRUE(LooksLike(sheet, "YY"));
}

TEST(Blit, CombinesWithWhatIsThere) {
    const struct {
        TRYXBlitMode Mode;
        const char* Picture;
    } cases[] = {
        {{bfTransparent}, "RYYY"},
        {{bfTransparent, bfStretch}, "RRYY"},
        {{bfTransparent, bfTile}, "RYRY"},
        {{bfMask, bfTransparent}, "RYYY"},
        {{bfMask}, "RBYY"},
        {{bfBrushCopy, bfTransparent}, "BBYY"},
    };
    // Blue is the transparent colour, so the second pixel stays yellow. bfMask changes nothing
    // here as no mask is passed: alone it draws opaquely, and with bfTransparent the colour key
    // still decides.
    for (const auto& [mode, picture] : cases) {
        TBitmap sheet = YellowSheet(4, 1);
        RYXBmpDraw(sheet.Canvas(), sheet.Rect(), BitmapOf("RB"), mode, clBlue);
        EXPECT_TRUE(LooksLike(sheet, picture));
    }
}

TEST(Blit, DrawsAPartThroughAMaskAndPutsTheCanvasBack) {
    const TBitmap image = BitmapOf("GR#B");
    TBitmap mask = image;
    mask.Mask(clBlack);
    TBitmap sheet = YellowSheet(4, 1);
    TCanvas& canvas = sheet.Canvas();
    // GDI colours a monochrome bitmap with the text and background colours of the target, so
    // drawing a mask has to change them. These unusual values show whether they come back, and
    // whether the copy mode is left out of the drawing.
    canvas.Font().SetColor(clLime);
    canvas.Brush().SetColor(clAqua);
    canvas.SetCopyMode(SRCINVERT);

    // Picture and mask are both read from x = 1. The black pixel is white in the mask and leaves
    // the sheet yellow; a mask read from x = 0 would spare the wrong pixel.
    RYXBmpDrawExt(canvas, sheet.Rect(), image.Canvas(), {1, 0, 4, 1}, {bfMask}, clBlack, {.Mask = &mask.Canvas()});
    EXPECT_TRUE(LooksLike(sheet, "RYBY"));
    EXPECT_EQ(canvas.CopyMode(), SRCINVERT);
    EXPECT_EQ(GetTextColor(canvas.Handle()), ColorToRGB(clLime));
    EXPECT_EQ(GetBkColor(canvas.Handle()), ColorToRGB(clAqua));
}

TEST(Blit, ClipsWithinTheCallersClipAndPutsClipAndPaletteBack) {
    TBitmap picture = BitmapOf("RB");
    picture.SetPalette(RYXGradientCreatePalette(std::array{clRed, clBlue}));
    TBitmap sheet = YellowSheet(6, 2);
    TCanvas& canvas = sheet.Canvas();
    const TClipScope clip(canvas.Handle(), TRect(1, 0, 6, 2));
    const HGDIOBJ palette = GetCurrentObject(canvas.Handle(), OBJ_PAL);

    // Tiling starts with R at column 0, which the caller's clip hides, so B and R remain in
    // columns 1 and 2.
    RYXBmpClipDraw(canvas, {0, 0, 3, 1}, picture, {bfClip, bfTile, bfPalette});
    EXPECT_TRUE(LooksLike(sheet, "YBRYYY YYYYYY"));
    EXPECT_EQ(GetCurrentObject(canvas.Handle(), OBJ_PAL), palette);

    // With bfClip the two-pixel picture is cut to one pixel; without it the B runs on into column
    // 5.
    RYXBmpClipDrawExt(canvas, {4, 0, 5, 1}, picture.Canvas(), picture.Rect(), {bfClip});
    RYXBmpClipDrawExt(canvas, {4, 1, 5, 2}, picture.Canvas(), picture.Rect(), {});
    EXPECT_TRUE(LooksLike(sheet, "YBRYRY YYYYRB"));
    EXPECT_EQ(canvas.ClipRect(), TRect(1, 0, 6, 2));
}

TEST(Blit, ComposesTwoTransparentPictures) {
    TBitmap source = BitmapOf("RMM");
    TBitmap target = BitmapOf("CBC");
    TBitmap sheet = YellowSheet(4, 1);
    RYXMaskBmpDraw(sheet.Canvas(), {1, 0, 4, 1}, source, target, clFuchsia, clAqua);
    EXPECT_TRUE(LooksLike(sheet, "YRBY"));
    // The source serves as its own mask during the call and does not get its picture back: opaque
    // pixels end up black, transparent ones white.
    EXPECT_TRUE(LooksLike(source, "#WW"));
}

}  // namespace
}  // namespace ryx::test
