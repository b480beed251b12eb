#include <ryx/platform/graphics/metafile.h>

#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// The frame, in hundredths of a millimetre, of so many of the screen's device pixels.
RECT FrameOf(int width, int height) {
    const TScreenDC screen;
    return {0, 0, MulDiv(width, GetDeviceCaps(screen, HORZSIZE) * 100, GetDeviceCaps(screen, HORZRES)),
            MulDiv(height, GetDeviceCaps(screen, VERTSIZE) * 100, GetDeviceCaps(screen, VERTRES))};
}

/// A red left and a blue right half of 192 by 96 pixels, on a frame that holds just that.
HENHMETAFILE Recorded(const RECT& frame = FrameOf(192, 96)) {
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    {
        TCanvas canvas(dc);
        canvas.Brush().SetColor(clRed);
        canvas.FillRect({0, 0, 96, 96});
        canvas.Brush().SetColor(clBlue);
        canvas.FillRect({96, 0, 192, 96});
    }
    return CloseEnhMetaFile(dc);
}

TBitmap Drawn(const TMetafile& metafile, TSize size) {
    TBitmap bitmap(size);
    bitmap.Canvas().StretchDraw(TRect(size), metafile);
    return bitmap;
}

TBytes Saved(const TMetafile& metafile) {
    TMemoryStream stream;
    metafile.SaveToStream(stream);
    return stream.Bytes();
}

TEST(Metafile, DrawsWhatWasRecordedOverTheWholeRectangle) {
    TMetafile metafile;
    EXPECT_TRUE(metafile.Empty());
    int changes = 0;
    metafile.OnChange = [&changes] { ++changes; };
    metafile.SetHandle(Recorded());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(LooksLike(Drawn(metafile, {4, 2}), "RRBB RRBB"));

    // Its size is that of its frame at the screen's 96 pixels to the inch.
    metafile.SetHandle(Recorded({0, 0, 5080, 2540}));
    EXPECT_EQ(metafile.MMSize(), TSize(5080, 2540));
    EXPECT_EQ(metafile.Size(), TSize(192, 96));
    EXPECT_EQ(changes, 2);

    // Its own handle again keeps it as it is.
    metafile.SetHandle(metafile.Handle());
    EXPECT_EQ(metafile.MMSize(), TSize(5080, 2540));
    EXPECT_TRUE(LooksLike(Drawn(metafile, {4, 2}), "RRBB RRBB"));
    EXPECT_EQ(changes, 2);

    metafile.SetHandle(nullptr);
    EXPECT_TRUE(metafile.Empty());
    EXPECT_EQ(metafile.Handle(), nullptr);
    EXPECT_EQ(changes, 3);
}

TEST(Metafile, ComesBackFromAStreamAndReadsNoFurtherThanItsEnd) {
    TMetafile metafile;
    metafile.SetHandle(Recorded());
    const TBytes bytes = Saved(metafile);
    ASSERT_FALSE(bytes.empty());

    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.WriteText("after");
    stream.SetPosition(0);
    TMetafile copy;
    copy.LoadFromStream(stream);
    EXPECT_EQ(stream.ReadText(5), "after");
    EXPECT_EQ(Saved(copy), bytes);
    EXPECT_TRUE(LooksLike(Drawn(copy, {2, 1}), "RB"));

    // A copy shares the handle; the last one to go deletes it.
    TMetafile shared;
    shared.Assign(copy);
    EXPECT_EQ(shared.Handle(), copy.Handle());
    copy.Clear();
    EXPECT_TRUE(LooksLike(Drawn(shared, {2, 1}), "RB"));

    // Nothing left to read gives an empty one, which writes nothing.
    copy.LoadFromStream(stream);
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(Saved(copy).empty());
}

TEST(Metafile, RefusesDamagedDataAndStaysAsItWas) {
    TMetafile metafile;
    metafile.SetHandle(Recorded());
    const TBytes good = Saved(metafile);
    auto damaged = [&good](std::size_t offset, std::uint8_t value) {
        TBytes bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    const TBytes cases[] = {
        damaged(0, 2),                            // not the header record
        damaged(40, 0),                           // no signature
        damaged(50, 0x7F),                        // longer than what there is
        TBytes(good.begin(), good.begin() + 60),  // cut short
        TBytes(10, 0),                            // no header at all
    };
    for (const TBytes& bytes : cases) {
        TMemoryStream stream(bytes);
        EXPECT_THROW(metafile.LoadFromStream(stream), EInvalidGraphic);
        EXPECT_EQ(Saved(metafile), good);
    }
    const TBitmap notAMetafile(TSize{1, 1});
    EXPECT_THROW(metafile.SetHandle(reinterpret_cast<HENHMETAFILE>(notAMetafile.Handle())), EInvalidGraphic);
    EXPECT_EQ(Saved(metafile), good);
}

}  // namespace
}  // namespace ryx::test
