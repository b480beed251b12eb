#include <ryx/foundation/styles/fill_object.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXFillOption;
using enum TRYXFillStyle;
using enum TRYXTileMode;

class FillObject : public testing::Test {
protected:
    FillObject() { Fill.OnChange = Log.Handler("change"); }

    /// A yellow row whose middle four pixels are filled, with lime as the background colour.
    TSnapshot Filled() const {
        TBitmap sheet = BitmapOf("YYYYYY");
        EXPECT_EQ(Fill.ClipFill(sheet.Canvas(), {1, 0, 5, 1}, clLime), !Fill.GetEmpty());
        EXPECT_EQ(sheet.Canvas().ClipRect(), sheet.Rect());
        EXPECT_EQ(sheet.Canvas().Brush().Bitmap(), nullptr);
        return sheet;
    }

    TRYXFillObject Fill;
    TEventLog Log;
};

TEST_F(FillObject, StartsEmptyUnlikeTheFillOfAShape) {
    EXPECT_EQ(std::tuple(Fill.Style(), Fill.TileMode(), Fill.Options()),
              std::tuple(sfNone, tmTile, TRYXFillOptions{foFillInner, foGrUseBitmap}));
    EXPECT_EQ(TRYXShapeFill().Style(), sfBrush);
}

TEST_F(FillObject, PaintsEachStyleAndKnowsWhatItLeavesOpen) {
    const struct {
        TRYXFillStyle Style;
        TRYXTileMode TileMode;
        TRYXFillOptions Options;
        const char* Picture;
        bool Transparent;
        bool MustRedraw;
    } cases[] = {
        {sfNone, tmTile, {foFillInner}, "YYYYYY", true, true},
        {sfBrush, tmTile, {}, "YCCCCY", false, false},
        {sfBrushBitmap, tmNone, {}, "YBRBRY", false, false},
        {sfBitmap, tmNone, {}, "YRBYYY", true, true},
        {sfBitmap, tmNone, {foFillInner}, "YRBGGY", false, true},
        {sfBitmap, tmCenter, {foFillInner}, "YGRBGY", false, true},
        {sfBitmap, tmStretch, {}, "YRRBBY", false, true},
        {sfBitmap, tmTile, {}, "YRBRBY", false, false},
        {sfBitmapList, tmCenter, {}, "YYMWYY", true, true},
        {sfGradient, tmTile, {}, "YBB##Y", false, true},
        {sfGradient, tmTile, {foGrUseBitmap}, "YBB##Y", false, true},
    };
    Fill.Brush().SetColor(clAqua);
    Fill.SetBitmap(BitmapOf("RB"));
    Fill.SetListBitmap(BitmapOf("MW"));
    Fill.Gradient().SetStyle(TRYXGradientStyle::gstHorizontal);
    Fill.Gradient().SetColorCount(2);
    for (const auto& [style, tileMode, options, picture, transparent, mustRedraw] : cases) {
        SCOPED_TRACE(picture);
        Fill.SetStyle(style);
        Fill.SetTileMode(tileMode);
        Fill.SetOptions(options);
        EXPECT_TRUE(LooksLike(Filled(), picture));
        EXPECT_EQ(Fill.GetEmpty(), style == sfNone);
        EXPECT_EQ(Fill.GetTransparent(), transparent);
        EXPECT_EQ(Fill.GetMustRedraw(), mustRedraw);
    }
}

TEST_F(FillObject, TheBackgroundShowsForAnEmptyBitmapAClearBrushAndBetweenHatchLines) {
    Fill.SetStyle(sfBitmap);
    EXPECT_TRUE(Fill.GetEmpty());
    EXPECT_TRUE(LooksLike(Filled(), "YGGGGY"));

    Fill.SetStyle(sfBrush);
    Fill.Brush().SetStyle(TBrushStyle::bsClear);
    EXPECT_TRUE(LooksLike(Filled(), "YGGGGY"));

    Fill.Brush().Set(clRed, TBrushStyle::bsVertical);
    TBitmap sheet(TSize{8, 8});
    Fill.FillCanvas(sheet.Canvas(), sheet.Rect(), clLime);
    EXPECT_EQ(TSnapshot(sheet).Count(clRed), 8);
    EXPECT_EQ(TSnapshot(sheet).Count(clLime), 56);
}

TEST_F(FillObject, AClippedFillKeepsToTheCallersClipAndPutsItBack) {
    Fill.SetStyle(sfBrush);
    Fill.Brush().SetColor(clRed);
    TBitmap sheet = BitmapOf("YYYYYY");
    const TClipScope clip(sheet.Canvas().Handle(), TRect(1, 0, 6, 1));

    EXPECT_TRUE(Fill.ClipFill(sheet.Canvas(), {0, 0, 4, 1}, clLime));
    EXPECT_TRUE(LooksLike(sheet, "YRRRYY"));
    EXPECT_EQ(sheet.Canvas().ClipRect(), TRect(1, 0, 6, 1));
}

TEST_F(FillObject, AlignmentAndOffsetsCountOnlyForAnUntiledBitmap) {
    Fill.SetStyle(sfBitmap);
    Fill.SetBitmap(BitmapOf("RB"));
    Log.Take();
    Fill.SetAlignment(TRYXAlignment::agTopRight);
    Fill.SetOffsetX(-1);
    EXPECT_EQ(Log.Take(), "");

    Fill.SetTileMode(tmNone);
    EXPECT_TRUE(LooksLike(Filled(), "YGRBGY"));
    Fill.SetOffsetX(INT_MAX);
    Fill.SetOffsetY(INT_MIN);
    EXPECT_EQ(Log.Take(), "change, change, change");
    EXPECT_TRUE(LooksLike(Filled(), "YGGGGY"));
}

TEST_F(FillObject, HearsOfItsPartsButNotOfTheListBitmap) {
    Fill.SetListBitmap(BitmapOf("R"));
    EXPECT_EQ(Log.Take(), "");
    Fill.SetBitmap(BitmapOf("R"));
    Fill.Brush().SetColor(clRed);
    Fill.Gradient().SetEndColor(clRed);
    EXPECT_EQ(Log.Take(), "change, change, change");
}

TEST_F(FillObject, AssignAnnouncesOnceAndKeepsThePlacement) {
    TRYXFillObject other;
    other.SetStyle(sfBitmapList);
    other.SetTileMode(tmNone);
    other.SetListBitmap(BitmapOf("RB"));
    other.SetOptions({});
    other.SetOffsetX(2);
    other.Brush().SetColor(clAqua);
    other.Gradient().SetColor(clRed);
    Fill.SetOffsetX(1);

    Fill.Assign(other);
    Fill.Assign(Fill);
    EXPECT_EQ(Log.Take(), "change");
    EXPECT_TRUE(LooksLike(Filled(), "YYRBYY"));
    EXPECT_EQ(Fill.Gradient().Colors().front(), clRed);

    Fill.Assign(TRYXShapeFill());
    EXPECT_EQ(Log.Take(), "change");
    EXPECT_TRUE(LooksLike(Filled(), "YCCCCY"));
}

TEST_F(FillObject, TheGradientKeepsItsColoursAndPaletteReady) {
    TRYXGradient& gradient = Fill.Gradient();
    Fill.SetStyle(sfGradient);
    EXPECT_EQ(gradient.Colors().size(), 16U);
    EXPECT_EQ(Fill.GetPalette(), nullptr);

    gradient.BeginUpdate();
    gradient.SetColorCount(0);
    gradient.SetPaletteRealize(true);
    EXPECT_THAT(gradient.Colors(), testing::ElementsAre(clBlue, clBlack));
    EXPECT_EQ(GetPaletteEntries(Fill.GetPalette(), 0, 0, nullptr), 2U);

    gradient.SetPaletteRealize(false);
    EXPECT_EQ(Fill.GetPalette(), nullptr);
}

}  // namespace
}  // namespace ryx::test
