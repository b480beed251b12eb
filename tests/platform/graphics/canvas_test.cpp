/*
 * Draws on small bitmaps through a canvas and compares the pixels with short texts, one letter to
 * a pixel and a space between rows. Colours, styles and the copy mode stay in force for the calls
 * after them, so the order of statements within a test matters. The expected texts count on a new
 * bitmap being white. Several tests also work on the device context beneath the canvas, to check
 * what each side leaves of the other's settings. The last two tests use fonts and colour texts
 * without a canvas.
 */
#include <ryx/platform/graphics/canvas.h>

#include "support/test_bed.h"

#include <set>

namespace ryx::test {
namespace {

TEST(Canvas, CopiesWithinOneBitmapAlsoWhereTheAreasOverlap) {
    TBitmap bitmap = BitmapOf("RGB#");
    // Source and target share pixels 1 and 2. Copying pixel by pixel from the left would spread
    // the first R over the whole row and give RRRR.
    bitmap.Canvas().CopyRect({1, 0, 4, 1}, bitmap.Canvas(), {0, 0, 3, 1});
    EXPECT_TRUE(LooksLike(bitmap, "RRGB"));
    // Here the copy also stretches: the two source pixels R and G each become two wide, although
    // the target covers the source.
    bitmap.Canvas().CopyRect({0, 0, 4, 1}, bitmap.Canvas(), {1, 0, 3, 1});
    EXPECT_TRUE(LooksLike(bitmap, "RRGG"));
}

TEST(Canvas, AMonochromeSourceTakesTheFontsAndTheBrushsColours) {
    TBitmap mono = BitmapOf("#W");
    mono.SetMonochrome(true);
    TBitmap target(mono.Size());
    // Black pixels of a monochrome source take the font's colour and white ones the brush's, so
    // "#W" arrives as red and blue.
    target.Canvas().Font().SetColor(clRed);
    target.Canvas().Brush().SetColor(clBlue);
    target.Canvas().Draw(0, 0, mono);
    EXPECT_TRUE(LooksLike(target, "RB"));

    // With black and white the source acts as a mask under SRCAND: red and black gives black, blue
    // and white stays blue.
    target.Canvas().Font().SetColor(clBlack);
    target.Canvas().Brush().SetColor(clWhite);
    target.Canvas().SetCopyMode(SRCAND);
    target.Canvas().Draw(0, 0, mono);
    EXPECT_TRUE(LooksLike(target, "#B"));
}

TEST(Canvas, WhatIsSetOnItsHandleLastsUntilTheBrushChanges) {
    TBitmap bitmap(TSize{4, 4});
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clBlue);
    // The colour is set behind the canvas's back, after the brush. The blanks must therefore be
    // backed in red, which shows that TextOut does not put the brush's blue back first.
    SetBkColor(canvas.Handle(), ColorToRGB(clRed));
    canvas.TextOut(0, 0, "  ");
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);

    // A clear brush neither backs text nor fills, so the red pixel survives both calls.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.TextOut(0, 0, "  ");
    canvas.FillRect(bitmap.Rect());
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);

    // Setting a colour ends the clear style, and the same FillRect now paints. Column 4 is just
    // past the last one, 3, and reads as kNoPixel.
    canvas.Brush().SetColor(clLime);
    canvas.FillRect(bitmap.Rect());
    EXPECT_EQ(canvas.Pixel(0, 0), clLime);
    EXPECT_EQ(canvas.Pixel(4, 0), kNoPixel);
}

TEST(Canvas, APatternBrushOutlivesItsBitmap) {
    TBitmap bitmap(TSize{4, 1});
    {
        // The pattern is destroyed at the end of this block, before the brush is first used to
        // fill. The two-pixel tile then has to repeat across four pixels.
        const TBitmap pattern = BitmapOf("RB");
        bitmap.Canvas().Brush().SetBitmap(&pattern);
    }
    bitmap.Canvas().FillRect(bitmap.Rect());
    EXPECT_TRUE(LooksLike(bitmap, "RBRB"));
}

TEST(Canvas, LeavesAForeignDeviceContextWithItsOwnObjects) {
    const TMemoryDC dc;
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    TCanvas canvas(dc);
    canvas.Pen().SetColor(clRed);
    EXPECT_NE(GetCurrentObject(canvas.Handle(), OBJ_PEN), pen);
    // Letting go of the device context must select its former pen again; otherwise the canvas's
    // red pen would stay selected in a context that is not its own.
    canvas.SetHandle(nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_THROW(canvas.LineTo(1, 1), EInvalidOperation);
}

TEST(Canvas, DrawsOnADeviceContextItIsGivenUntilGivenNone) {
    TBitmap target(TSize{3, 1});
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    canvas.SetHandle(target.Canvas().Handle());
    canvas.Brush().SetColor(clRed);
    canvas.FillRect({0, 0, 1, 1});
    // The clip region leaves only column 2 open, so the blue fill over all three columns misses
    // the red pixel and the untouched white one.
    SelectClipRgn(canvas.Handle(), RectRegion({2, 0, 3, 1}));
    canvas.Brush().SetColor(clBlue);
    canvas.FillRect({0, 0, 3, 1});
    canvas.SetHandle(nullptr);
    EXPECT_FALSE(canvas.HandleAllocated());
    EXPECT_THROW(canvas.FillRect({0, 0, 1, 1}), EInvalidOperation);
    EXPECT_TRUE(LooksLike(target, "RWB"));
}

TEST(Canvas, TextRectFillsItsRectangleAndDrawsNothingOutside) {
    TBitmap bitmap(TSize{40, 20});
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clLime);
    canvas.Font().SetColor(clRed);
    // The text starts at 0, left of the rectangle, and is wider than the bitmap, so it would spill
    // over both sides if it were not clipped.
    canvas.TextRect({10, 0, 20, 20}, 0, 0, "WWWWWWWW");
    // Outside the rectangle all stays white; inside there are only the brush and the font's colour.
    std::set<TColor> inside;
    std::set<TColor> outside;
    const TPixels drawn = bitmap.Pixels();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) (x >= 10 && x < 20 ? inside : outside).insert(ToColor(drawn(x, y)));
    }
    EXPECT_EQ(inside, (std::set{clRed, clLime}));
    EXPECT_EQ(outside, std::set{clWhite});

    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.TextRect({30, 0, 40, 20}, 30, 0, "");
    EXPECT_EQ(canvas.Pixel(35, 5), clWhite);
}

TEST(Canvas, AFocusRectangleGoesWhenDrawnAgain) {
    TBitmap bitmap = BitmapOf("RGBRG GBRGB RGBRG");
    const TSnapshot before(bitmap);
    // DrawFocusRect combines the frame with the pixels by XOR, so a second call over the same
    // rectangle restores them. The varied colours show that this holds for more than a plain
    // ground.
    bitmap.Canvas().DrawFocusRect(bitmap.Rect());
    EXPECT_NE(TSnapshot(bitmap), before);
    bitmap.Canvas().DrawFocusRect(bitmap.Rect());
    EXPECT_EQ(TSnapshot(bitmap), before);
}

TEST(Canvas, StretchDrawsAGraphicOverTheRectangle) {
    const TBitmap source = BitmapOf("RB");
    TBitmap target(TSize{6, 2});
    // Two source pixels over four columns and two rows give each pixel a block of two by two. An
    // empty bitmap, drawn afterwards, changes nothing.
    target.Canvas().StretchDraw({1, 0, 5, 2}, source);
    EXPECT_TRUE(LooksLike(target, "WRRBBW WRRBBW"));
    target.Canvas().StretchDraw({0, 0, 6, 2}, TBitmap());
    EXPECT_TRUE(LooksLike(target, "WRRBBW WRRBBW"));
}

TEST(Canvas, AClipScopeNarrowsInDrawingCoordinatesAndThenWidensAgain) {
    TBitmap bitmap(TSize{6, 1});
    TCanvas& canvas = bitmap.Canvas();
    // From here on drawing coordinate x lies on pixel x + 1. The outer scope 0 to 4 covers pixels
    // 1 to 4, and the inner one, cut to 2 to 4, covers pixels 3 and 4.
    SetViewportOrgEx(canvas.Handle(), 1, 0, nullptr);
    const TClipScope outer(canvas.Handle(), TRect(0, 0, 4, 1));
    canvas.Brush().SetColor(clRed);
    {
        const TClipScope inner(canvas.Handle(), RectRegion({2, 0, 9, 1}));
        canvas.FillRect({-9, 0, 9, 1});
    }
    canvas.Brush().SetColor(clBlue);
    // With the inner scope gone, the outer one still cuts this fill to coordinate 0, which is
    // pixel 1.
    canvas.FillRect({-9, 0, 1, 1});
    EXPECT_TRUE(LooksLike(bitmap, "WBWRRW"));
}

TEST(Canvas, DrawsInMoreColoursThanThereAreHandles) {
    TBitmap bitmap(TSize{1, 1});
    const TPen kept;
    HPEN handle = kept.Handle();
    // Windows limits the GDI handles a process may hold, so pens of earlier colours have to be
    // released on the way. The pen held by kept must not be among them, which the check of its
    // handle proves.
    for (std::uint32_t color = 1; color <= 70'000; ++color) {
        bitmap.Canvas().Pen().SetColor(TColor{color});
        bitmap.Canvas().Polyline({{0, 0}, {1, 0}});
    }
    EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), TColor{70'000});
    EXPECT_EQ(GetObjectType(handle), OBJ_PEN);
}

TEST(Canvas, GivenBothKindsOfEllipsisUsesTheOneThatMakesTheTextFit) {
    const auto drawn = [](const std::string& text, UINT flags) {
        TBitmap bitmap(TSize{80, 13});
        bitmap.Canvas().DrawText(text, bitmap.Rect(), flags);
        return TSnapshot(bitmap);
    };
    // Fifty letters W cannot fit in 80 pixels. A long directory can be shortened in the path, but
    // a long last part or a text of two lines needs the ellipsis at the end.
    const std::string word(50, 'W');
    const std::pair<std::string, UINT> cases[] = {
        {word + "\\a.txt", DT_PATH_ELLIPSIS},
        {"C:\\" + word, DT_END_ELLIPSIS},
        {word + "\r\n" + word, DT_END_ELLIPSIS},
    };
    for (const auto& [text, needed] : cases) {
        EXPECT_EQ(drawn(text, DT_PATH_ELLIPSIS | DT_END_ELLIPSIS), drawn(text, needed)) << text;
    }
}

TEST(Font, KeepsAnAngleAcrossAChangeOfColourOnly) {
    TFont font;
    LOGFONTA turned = font.LogFont();
    // Escapement counts tenths of a degree, so 900 is a quarter turn. TFont has to carry it over
    // when only the colour changes.
    turned.lfEscapement = 900;
    turned.lfItalic = TRUE;
    font.SetHandle(TOwnedFont(CreateFontIndirectA(&turned)));
    font.SetColor(clRed);
    EXPECT_EQ(font.LogFont().lfEscapement, 900);
    EXPECT_EQ(font.Style(), TFontStyles{TFontStyle::fsItalic});

    font.SetSize(12);
    // Twelve points at 96 pixels to the inch are 12 * 96 / 72 = 16 pixels, negative because
    // LOGFONT then means the character height. Setting the size drops the angle.
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(font.LogFont().lfEscapement, 0);
}

TEST(Color, GoesToTextAndBack) {
    const std::pair<TColor, const char*> cases[] = {
        {clRed, "clRed"}, {TColor{0x80000010}, "clBtnShadow"}, {TColor{0x02123456}, "$02123456"}};
    for (const auto& [color, text] : cases) {
        EXPECT_EQ(ColorToString(color), text);
        EXPECT_EQ(StringToColor(text), color);
    }
    EXPECT_THROW(StringToColor("clSparkling"), EConvertError);
}

}  // namespace
}  // namespace ryx::test
