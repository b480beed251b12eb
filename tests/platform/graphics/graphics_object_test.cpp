/*
 * Tests pens, brushes and fonts both as objects that announce their changes and by the pixels they
 * leave on a bitmap. Two helpers draw with a given pen or brush on a fresh white bitmap and reduce
 * the result to a text or to counts per row. The last test loads bitmaps from resources of the
 * test program itself.
 */
#include <ryx/platform/graphics/bitmap.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(GraphicsObject, AnAssignmentAnnouncesItselfOnceWithTheObjectAsSender) {
    TFont font;
    TPen pen;
    TBrush brush;
    std::vector<TObject*> senders;
    // The handler is shared by all three objects, so the list of senders shows both who reported
    // and how often.
    const auto note = [&](TObject* sender) { senders.push_back(sender); };
    font.OnChange = note;
    pen.OnChange = note;
    brush.OnChange = note;

    TFont bold;
    bold.SetStyle({TFontStyle::fsBold});
    bold.SetColor(clRed);
    font.Assign(bold);
    // The font already equals bold, so this second assignment must stay silent. The first one
    // changes style and colour together and still counts once.
    font.Assign(bold);
    EXPECT_EQ(font.Style(), bold.Style());
    EXPECT_EQ(font.Color(), clRed);

    TPen dotted;
    dotted.Set(clBlue, 3, TPenStyle::psDot);
    pen.Assign(dotted);
    EXPECT_EQ(pen.Width(), 3);

    TBrush cross;
    cross.Set(clLime, TBrushStyle::bsCross);
    brush.Assign(cross);
    brush.Assign(cross);
    EXPECT_EQ(brush.Style(), TBrushStyle::bsCross);

    EXPECT_EQ(senders, (std::vector<TObject*>{&font, &pen, &brush}));
    EXPECT_THROW(font.Assign(pen), EConvertError);
}

/// Which pixels of a row a line of the pen covers.
std::string LineOf(const TPen& pen) {
    TBitmap bitmap(TSize{24, 1});
    bitmap.Canvas().Pen().Assign(pen);
    // A polyline leaves out its end point, so going to 24 covers pixels 0 to 23, the entire row.
    bitmap.Canvas().Polyline({{0, 0}, {24, 0}});
    std::string text = TSnapshot(bitmap).Text({{'R', clRed}, {' ', clWhite}});
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

TEST(GraphicsObject, APenOfWidthZeroDrawsOnePixelWideAndADottedOneHasGaps) {
    TPen solid;
    solid.SetColor(clRed);
    EXPECT_EQ(LineOf(solid), std::string(24, 'R'));
    solid.SetWidth(0);
    EXPECT_EQ(LineOf(solid), std::string(24, 'R'));

    TPen dotted;
    dotted.Set(clRed, 0, TPenStyle::psDot);
    // Where the dots fall is left open: the line only needs both drawn pixels and gaps. Widths 0
    // and 1 must then give the same pattern.
    const std::string line = LineOf(dotted);
    EXPECT_NE(line.find('R'), std::string::npos) << line;
    EXPECT_NE(line.find(' '), std::string::npos) << line;
    dotted.SetWidth(1);
    EXPECT_EQ(LineOf(dotted), line);
}

/// The rows of a 16 by 16 fill with the brush: for each, how many pixels are not white.
std::vector<int> FilledBy(const TBrush& brush) {
    TBitmap bitmap(TSize{16, 16});
    bitmap.Canvas().Brush().Assign(brush);
    bitmap.Canvas().FillRect(bitmap.Rect());
    const TPixels pixels = bitmap.Pixels();
    std::vector<int> rows;
    for (int y = 0; y < 16; ++y)
        rows.push_back(std::ranges::count_if(pixels.Row(y), [](TPixel p) { return p != 0xFFFFFF; }));
    return rows;
}

TEST(GraphicsObject, ACrossHatchAndAPatternRepeatEveryEightPixels) {
    TBrush cross;
    cross.Set(clRed, TBrushStyle::bsCross);
    // Each band of eight rows has one full line, and two pixels of the upright lines in every other row.
    std::vector<int> rows = FilledBy(cross);
    EXPECT_EQ(std::ranges::count(rows, 16), 2);
    EXPECT_EQ(std::ranges::count(rows, 2), 14);

    TBitmap tile(TSize{8, 8});
    // The single blue pixel repeats at columns 3 and 11 and in rows 5 and 13, which gives two
    // pixels in each of those two rows.
    tile.Canvas().SetPixel(3, 5, clBlue);
    TBrush pattern;
    pattern.SetBitmap(&tile);
    rows = FilledBy(pattern);
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}));
}

TEST(Bitmap, LoadsFromAResourceByNumberOrName) {
    HMODULE module = GetModuleHandleA(nullptr);
    TBitmap byNumber;
    byNumber.LoadFromResourceID(module, 701);
    EXPECT_TRUE(LooksLike(byNumber, "RGB"));
    TBitmap byName;
    byName.LoadFromResourceName(module, "STRIP");
    EXPECT_TRUE(LooksLike(byName, "RGB"));

    EXPECT_THROW(byName.LoadFromResourceName(module, "RAM"), EResNotFound);
    EXPECT_THROW(byName.LoadFromResourceID(module, 702), EResNotFound);
    // The failed loads must leave the bitmap loaded before them in place.
    EXPECT_TRUE(LooksLike(byName, "RGB"));
}

}  // namespace
}  // namespace ryx::test
