/*
 * Puts TRYXImageListItem, a strip of equally sized images with optional masks, through edits,
 * growth, loading and drawing, and then checks TRYXImageList, which serves images out of several
 * strips. Strip builds an item, the test edits it, and Drawn paints its images in a row on silver.
 * The result is compared with a picture in letters, where M is fuchsia and a dot is silver, so a
 * dot shows where a mask let the ground through.
 */
#include <ryx/foundation/containers/image_list.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXBlitFlag;
using enum TRYXImageDrawStyle;

/// An item of one-pixel images, in which fuchsia is transparent.
std::unique_ptr<TRYXImageListItem> Strip(std::string_view pixels, bool masked = true) {
    auto strip = Create<TRYXImageListItem>(1, 1);
    strip->SetMasked(masked);
    for (const char& pixel : pixels) strip->AddMasked(BitmapOf({&pixel, 1}), clFuchsia);
    return strip;
}

/// All images side by side on a button's face.
TBitmap Drawn(const TRYXImageListItem& strip) {
    TBitmap target(TPixels({strip.Count() * strip.Width(), strip.Height()}, ToPixel(clSilver)));
    for (int i = 0; i < strip.Count(); ++i) strip.Draw(target.Canvas(), i * strip.Width(), 0, i);
    return target;
}

TEST(ImageListItem, MasksFollowTheirImagesThroughEveryEdit) {
    const auto strip = Strip("RMGB");
    TEventLog log;
    strip->OnChange = log.Handler("change");

    // Taking R out of RMGB and putting it back at index 2 gives MGRB. A mask that stayed behind at
    // index 1 would now hide G.
    strip->Move(0, 2);
    EXPECT_TRUE(LooksLike(Drawn(*strip), ".GRB"));
    strip->InsertImages(1, *Strip("YM"));
    EXPECT_TRUE(LooksLike(Drawn(*strip), ".Y.GRB"));
    strip->Delete(0);
    // Five images are left after the first deletion, so index 5 is out of range: nothing changes
    // and no event is raised, which makes three events for four calls.
    strip->Delete(5);
    EXPECT_EQ(log.Take(), "change, change, change");

    strip->Replace(1, BitmapOf("CR"));
    strip->ReplaceMasked(2, BitmapOf("W"), clWhite);
    strip->InsertImages(99, *Strip("YG"));
    EXPECT_TRUE(LooksLike(Drawn(*strip), "YC.RBYG"));
    EXPECT_TRUE(LooksLike(strip->GetMaskBitmap(2), "W"));
}

TEST(ImageListItem, MasksOfWideImagesMoveWithThem) {
    const auto strip = Create<TRYXImageListItem>(3, 1);
    strip->SetMasked(true);
    for (const char* image : {"RMB", "MGM", "YMM"}) strip->AddMasked(BitmapOf(image), clFuchsia);
    strip->Insert(0, BitmapOf("CCC"));
    strip->Move(3, 1);
    // The source must be taken as it was before the insertion: all four images, CCC, Y.., R.B and
    // .G., go in between Y.. and R.B.
    strip->InsertImages(2, *strip);
    EXPECT_TRUE(LooksLike(Drawn(*strip), "CCCY..CCCY..R.B.G.R.B.G."));
}

TEST(ImageListItem, MayBeItsOwnSource) {
    const auto strip = Strip("RM");
    strip->Assign(*strip);
    strip->AddImages(*strip);
    // The strip is R.R. by now, and inserting it after its own first image gives R, then R.R.,
    // then .R. again.
    strip->InsertImages(1, *strip);
    EXPECT_TRUE(LooksLike(Drawn(*strip), "RR.R..R."));
}

TEST(ImageListItem, ImagesWithoutAMaskBecomeOpaque) {
    const auto strip = Strip("R", false);
    strip->SetMasked(true);
    strip->AddImages(*Strip("MB", false));
    EXPECT_TRUE(LooksLike(Drawn(*strip), "RMB"));
}

TEST(ImageListItem, RefusesOtherSizesAndPlaces) {
    const auto strip = Create<TRYXImageListItem>(2, 1);
    strip->SetMasked(true);
    strip->Add(BitmapOf("RB"));
    const TBitmap narrow = BitmapOf("RRR");
    EXPECT_THROW(strip->Add(narrow), EInvalidGraphicOperation);
    EXPECT_THROW(strip->Add(BitmapOf("RR RR")), EInvalidGraphicOperation);
    EXPECT_THROW(strip->Insert(0, BitmapOf("GG"), &narrow), EInvalidGraphicOperation);
    EXPECT_THROW(strip->AddImages(*Strip("R")), EInvalidGraphicOperation);
    EXPECT_THROW(strip->Replace(1, BitmapOf("GG")), EListError);
    EXPECT_THROW(strip->Move(0, -1), EListError);
    EXPECT_THROW(Create<TRYXImageListItem>(0, 1), EInvalidGraphicOperation);

    // A width of zero is ignored and keeps the images, whereas a real change of width empties the
    // strip.
    strip->SetWidth(0);
    EXPECT_TRUE(LooksLike(Drawn(*strip), "RB"));
    strip->SetWidth(3);
    EXPECT_TRUE(strip->Empty());
}

TEST(ImageListItem, GrowsInStepsUpToTheLimit) {
    const auto strip = Strip("RGBYC");
    // Space is taken four images at a time, so five one-pixel images need a bitmap eight pixels
    // wide.
    EXPECT_EQ(strip->GetImageBitmap().Width(), 8);
    strip->SetAllocBy(0);
    strip->InsertImages(0, *Strip("WWWW"));
    EXPECT_TRUE(LooksLike(Drawn(*strip), "WWWWRGBYC"));

    const auto wide = Create<TRYXImageListItem>(8192, 1);
    // Four images of 8192 pixels reach 32768. A fifth would need 40960 and is refused, with the
    // count unchanged.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wide->PrepareSpace(), i);
    EXPECT_THROW(wide->PrepareSpace(), EInvalidGraphicOperation);
    EXPECT_THROW(wide->AddImages(*wide), EInvalidGraphicOperation);
    EXPECT_EQ(wide->Count(), 4);
}

TEST(ImageListItem, ServesAConvertedStripBeyondTheLimit) {
    TPixels pixels({40000, 1});
    pixels(39990, 0) = ToPixel(clRed);
    const auto strip = Create<TRYXImageListItem>();
    strip->ConvertBmpToIML(TBitmap(pixels), 4000, false);
    const auto copy = Create<TRYXImageListItem>();
    copy->Assign(*strip);
    EXPECT_EQ(copy->TransparentColor(3999), clRed);
}

TEST(ImageListItem, LoadsABitmapFile) {
    const TTempFolder folder;
    const std::string path = folder.Path("pair.bmp");
    BitmapOf("RMGM MBMY").SaveToFile(path);
    const auto strip = Create<TRYXImageListItem>();
    EXPECT_THROW(strip->LoadFromBitmap(path, 3, true), Exception);
    EXPECT_THROW(strip->LoadFromBitmap(path, 0, true), Exception);

    strip->LoadFromBitmap(path, 2, true);
    EXPECT_EQ(strip->Description(), "pair.bmp");
    EXPECT_EQ(strip->GetImageRect(1), Bounds(2, 0, 2, 2));
    // The bitmap's bottom-left pixel is fuchsia and its top-left one red, and it is fuchsia that
    // turns transparent in both images.
    EXPECT_TRUE(LooksLike(Drawn(*strip), "R.G. .B.Y"));
}

TEST(ImageListItem, AStripThatWasStoredInBlackAndWhiteTakesColours) {
    const auto strip = Strip("#W", false);
    strip->SetPixelFormat(TRYXSavePixelFormat::spfMono);
    TMemoryStream stream;
    strip->SaveToStream(stream);
    stream.SetPosition(0);
    strip->LoadFromStream(stream);
    strip->Add(BitmapOf("R"));
    EXPECT_TRUE(LooksLike(Drawn(*strip), "#WR"));
}

TEST(ImageListItem, DrawsInEveryStyle) {
    const struct {
        TRYXImageDrawStyle Style;
        TColor Back;
        TColor Blend;
        const char* Picture;
    } cases[] = {
        {idsNormal, clNone, clBlue, "RR. RR."},
        {idsNormal, clYellow, clBlue, "RRY RRY"},
        {idsTransparent, clYellow, clBlue, "RR. RR."},
        {idsBlend, clYellow, clNone, "RRY RRY"},
        {idsBlend, clYellow, clBlue, "RBY BRB"},
        {idsDenseBlend, clYellow, clBlue, "BBB BRB"},
        {TRYXImageDrawStyle{4}, clYellow, clBlue, "... ..."},
    };
    const auto strip = Create<TRYXImageListItem>(3, 2);
    strip->SetMasked(true);
    strip->AddMasked(BitmapOf("RRM RRM"), clFuchsia);
    // With blue as the blend colour, idsBlend paints it where x + y is odd, and idsDenseBlend
    // everywhere but at x = 1, y = 1. Transparent pixels are blended too, as at x = 2, y = 1. The
    // style without a name draws nothing.
    for (const auto& each : cases) {
        strip->SetDrawStyle(each.Style);
        strip->SetBackColor(each.Back);
        strip->SetBlendColor(each.Blend);
        EXPECT_TRUE(LooksLike(Drawn(*strip), each.Picture)) << Ord(each.Style);
    }
    strip->SetDrawMask(true);
    EXPECT_TRUE(LooksLike(Drawn(*strip), "##W ##W"));
}

TEST(ImageList, ServesTheImagesOfItsStrips) {
    const auto list = Create<TRYXImageList>();
    for (const bool masked : {false, true}) list->Items(list->Add()).ConvertBmpToIML(BitmapOf("MRGM"), 2, masked);
    EXPECT_EQ(list->ItemCount(1), 2);
    EXPECT_EQ(list->ItemCount(2), -1);
    EXPECT_TRUE(list->IsValidItem(1, 1));
    // ItemCount is -1 for a missing item, and -2 is less than that, so comparing the index with
    // the count alone would let the last pair through.
    for (const auto& [item, image] : {std::pair{1, 2}, {1, -1}, {2, 0}, {2, -2}})
        EXPECT_FALSE(list->IsValidItem(item, image));
    EXPECT_EQ(list->GetColorAtPoint({1, 0}, 0, 1), clFuchsia);

    TBitmap target = BitmapOf("............");
    // Both strips hold MR and GM. Transparent drawing drops the green at the left end of the
    // unmasked GM and keeps its fuchsia. The masked GM becomes GG and two gaps when stretched to
    // four pixels, and G, gap, G when tiled over three. The last call names red, so M is left of
    // MR.
    list->DrawExt(target.Canvas(), Bounds(0, 0, 2, 1), {bfTransparent}, 0, 1);
    EXPECT_EQ(list->DrawExt(target.Canvas(), Bounds(2, 0, 4, 1), {bfStretch}, 1, 1), Bounds(2, 0, 4, 1));
    list->ClipDraw(target.Canvas(), Bounds(6, 0, 3, 1), {bfTile, bfClip}, clLime, 1, 1);
    list->ClipDraw(target.Canvas(), Bounds(10, 0, 2, 1), {bfTransparent}, clRed, 0, 0);
    EXPECT_TRUE(LooksLike(target, ".MGG..G.G.M."));
}

}  // namespace
}  // namespace ryx::test
