#include <ryx/platform/graphics/bitmap.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TPixelFormat;

TEST(Bitmap, ResizingKeepsThePixelsAndTheFormat) {
    for (const TPixelFormat format : {pfDevice, pf4bit, pf8bit, pf24bit, pf32bit}) {
        TBitmap bitmap = BitmapOf("RB #G");
        bitmap.SetPixelFormat(format);
        bitmap.SetSize({3, 1});
        EXPECT_TRUE(LooksLike(bitmap, "RBW")) << EnumName(format);
        EXPECT_EQ(bitmap.PixelFormat(), format);
    }
}

TEST(Bitmap, MayHaveAHeightWithoutAWidth) {
    TBitmap bitmap(TSize{-3, 2});
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Handle(), nullptr);
    bitmap.Canvas().FillRect({0, 0, 5, 5});
    bitmap.SetWidth(1);
    EXPECT_TRUE(LooksLike(bitmap, "W W"));
    EXPECT_THROW(bitmap.SetSize({100'000, 100'000}), EOutOfResources);
}

TEST(Bitmap, ACopySharesItsImageUntilOneSideWrites) {
    TBitmap first = BitmapOf("RR");
    first.Canvas().SetPixel(0, 0, clLime);
    TBitmap second = first;
    TBitmap target(first.Size());
    target.Canvas().Draw(0, 0, second);
    EXPECT_EQ(second.Handle(), first.Handle());

    first.Canvas().SetPixel(1, 0, clBlue);
    EXPECT_TRUE(LooksLike(first, "GB"));
    EXPECT_TRUE(LooksLike(second, "GR"));
}

TEST(Bitmap, HoldsADeviceContextOnlyWhileInUse) {
    TBitmap locked(TSize{1, 1});
    locked.Canvas().Lock();
    locked.Canvas().Handle();
    std::vector<TBitmap> bitmaps(200, TBitmap(TSize{1, 1}));
    for (TBitmap& bitmap : bitmaps) {
        bitmap.Canvas().MoveTo(-1, 7);
        bitmap.Canvas().SetPixel(0, 0, clRed);
    }
    EXPECT_LT(std::ranges::count_if(bitmaps, [](TBitmap& bitmap) { return bitmap.Canvas().HandleAllocated(); }), 30);
    EXPECT_TRUE(locked.Canvas().HandleAllocated());
    EXPECT_EQ(bitmaps.front().Canvas().PenPos(), TPoint(-1, 7));
    EXPECT_TRUE(LooksLike(bitmaps.front(), "R"));
}

TEST(Bitmap, AMaskIsWhiteWhereTheColourWas) {
    TBitmap mask = BitmapOf("RBRBRBRBR BBBBBBBBR");
    TBitmap mono = mask;
    mask.Mask(clRed);
    EXPECT_TRUE(mask.Monochrome());
    EXPECT_TRUE(LooksLike(mask, "W#W#W#W#W ########W"));

    mono.Canvas().Brush().SetColor(clBlue);
    mono.SetMonochrome(true);
    EXPECT_TRUE(LooksLike(mono, "#W#W#W#W# WWWWWWWW#"));
}

TEST(Bitmap, DrawsWithoutItsBottomLeftColourWhenTransparent) {
    TBitmap glyph = BitmapOf("RM MB");
    EXPECT_EQ(glyph.TransparentColor(), TColor{0x02FF00FF});
    glyph.SetTransparent(true);
    TBitmap target = BitmapOf("GGG GGG");
    target.Canvas().Draw(1, 0, glyph);
    EXPECT_TRUE(LooksLike(target, "GRG GGB"));
}

TEST(Bitmap, ShowsWhatIsDrawnAfterItWasSharedAndDormant) {
    TBitmap bitmap = BitmapOf("RG");
    TBitmap(bitmap).Dormant();
    bitmap.Canvas().SetPixel(0, 0, clBlue);
    EXPECT_TRUE(LooksLike(bitmap, "BG"));
}

TEST(Bitmap, ComesBackFromAStreamAndFromSleepInItsFormat) {
    for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
        TBitmap bitmap = BitmapOf("#WW W#W");
        bitmap.SetPixelFormat(format);
        bitmap.Dormant();
        TMemoryStream stream;
        bitmap.SaveToStream(stream);
        stream.SetPosition(0);
        TBitmap loaded;
        loaded.LoadFromStream(stream);
        EXPECT_EQ(loaded.PixelFormat(), format);
        EXPECT_TRUE(LooksLike(loaded, "#WW W#W")) << EnumName(format);
    }
}

/// A file of a bitmap 2 by 1 in 8 bits with the colours red and blue, coded in runs.
TBytes RunLengthFile(const TBytes& code) {
    constexpr std::uint32_t kPixelsAt = 14 + 40 + 2 * 4;
    TMemoryStream file;
    file.WriteText("BM");
    for (const std::uint32_t field : {kPixelsAt + static_cast<std::uint32_t>(code.size()), 0U, kPixelsAt, 40U, 2U, 1U})
        file.WriteValue(field);
    file.WriteValue(std::uint16_t{1});
    file.WriteValue(std::uint16_t{8});
    for (const std::uint32_t field :
         {1U, static_cast<std::uint32_t>(code.size()), 0U, 0U, 2U, 0U, 0xFF0000U, 0x0000FFU})
        file.WriteValue(field);
    file.WriteBytes(code);
    return file.Bytes();
}

TEST(Bitmap, ADamagedFileLeavesItAsItWas) {
    TBitmap bitmap = BitmapOf("R");
    TViewStream damaged("BM and nothing that makes sense");
    EXPECT_THROW(bitmap.LoadFromStream(damaged), EInvalidGraphic);
    EXPECT_TRUE(LooksLike(bitmap, "R"));

    const TBytes sound = RunLengthFile({1, 0, 1, 1, 0, 1});
    TViewStream soundStream(sound);
    bitmap.LoadFromStream(soundStream);
    EXPECT_TRUE(LooksLike(bitmap, "RB"));
    for (const TBytes& code : {TBytes{3, 1, 0, 1}, TBytes{0, 2, 3, 0, 0, 1}, TBytes{2, 2, 0, 1}}) {
        const TBytes file = RunLengthFile(code);
        TViewStream stream(file);
        EXPECT_THROW(bitmap.LoadFromStream(stream), EInvalidGraphic);
        EXPECT_TRUE(LooksLike(bitmap, "RB"));
    }
}

TEST(Bitmap, HandsItsHandleOverWithoutRobbingACopy) {
    TBitmap first = BitmapOf("RB");
    const TBitmap copy = first;
    TBitmap second;
    second.SetHandle(first.ReleaseHandle());
    EXPECT_TRUE(first.Empty());
    EXPECT_TRUE(LooksLike(second, "RB"));
    EXPECT_TRUE(LooksLike(copy, "RB"));
}

TEST(Bitmap, AnnouncesEachKindOfChange) {
    TEventLog log;
    TBitmap bitmap;
    bitmap.OnChange = log.Handler("change");
    bitmap.Assign(BitmapOf("R"));
    bitmap.Canvas().FillRect(bitmap.Rect());
    bitmap.SetWidth(2);
    bitmap.SetWidth(2);
    EXPECT_EQ(log.Take(), "change, change, change");
}

TEST(Bitmap, ItsCanvasMayBeDetachedByHand) {
    TBitmap copy;
    {
        TBitmap bitmap = BitmapOf("R");
        bitmap.Canvas().FillRect(bitmap.Rect());
        bitmap.Canvas().SetHandle(nullptr);
        copy = bitmap;
    }
    EXPECT_NE(copy.Handle(), nullptr);
    EXPECT_TRUE(LooksLike(copy, "W"));
}

TEST(Bitmap, ItsDeviceContextKeepsNoClipAfterThePaintThatSetIt) {
    // A paint is one message, and each message has its scope of leases. A device context that outlives it is one that
    // is locked, or that was in use already when the message came.
    for (const bool locked : {true, false}) {
        TBitmap bitmap(TSize{4, 1});
        TCanvas& canvas = bitmap.Canvas();
        if (locked) canvas.Lock();
        canvas.Handle();
        {
            const TDCLeaseScope paint;
            SelectClipRgn(canvas.Handle(), RectRegion({0, 0, 2, 1}));
            canvas.Brush().SetColor(clRed);
            canvas.FillRect(bitmap.Rect());
        }
        EXPECT_TRUE(canvas.HandleAllocated());
        canvas.Brush().SetColor(clBlue);
        canvas.FillRect({1, 0, 4, 1});
        EXPECT_TRUE(LooksLike(bitmap, "RBBB")) << locked;
        if (locked) canvas.Unlock();
    }
}

TEST(Bitmap, ASourceHandleOutlastsACopysFirstChange) {
    const TBitmap source = BitmapOf("RB");
    TBitmap target = source;
    HDC from = source.Canvas().SourceHandle();
    BitBlt(target.Canvas().Handle(), 1, 0, 1, 1, from, 0, 0, SRCCOPY);
    EXPECT_TRUE(LooksLike(target, "RR"));
}

TEST(Bitmap, DrawsTransparentlyOnlyWhatItHasAndAlsoOntoItself) {
    TBitmap target = BitmapOf("GGGGGG");
    BitmapOf("RB").DrawTransparent(target.Canvas(), {0, 0, 6, 1}, {-1, 0, 2, 1}, clBlue);
    EXPECT_TRUE(LooksLike(target, "GGRRGG"));
    target.DrawTransparent(target.Canvas(), {1, 0, 6, 1}, {0, 0, 5, 1}, target.TransparentColor());
    EXPECT_TRUE(LooksLike(target, "GGRRRG"));
}

}  // namespace
}  // namespace ryx::test
