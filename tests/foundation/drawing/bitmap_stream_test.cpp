/*
 * Saves bitmaps as BMP data at a requested number of colours and reads them back. One writer
 * returns to the start of the stream when it is done; the other puts a length before the data and
 * stays at the end.
 */
#include <ryx/foundation/drawing/bitmap_stream.h>

#include <ryx/platform/runtime/exception.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(BitmapStream, WritesTheHeadersAndPixelsOfEachDepth) {
    const struct {
        int Colors;
        WORD BitCount;
        DWORD PixelsAt;
        DWORD ImageSize;
    } cases[] = {{2, 1, 62, 8}, {16, 4, 118, 16}, {256, 8, 1078, 24}, {0, 24, 54, 64}};
    // Rows are padded to 4 bytes: 10 pixels at 4 bits need 5 bytes and take 8, so two rows take
    // 16. The pixels start after 54 header bytes and 4 bytes for each palette colour, here 54 + 16
    // * 4 = 118.
    const TBitmap bitmap = BitmapOf("#WWWWWWWW# ##WWWWWWWW");
    for (const auto& [colors, bitCount, pixelsAt, imageSize] : cases) {
        SCOPED_TRACE(colors);
        TMemoryStream expected;
        expected.WriteValue(BITMAPFILEHEADER{0x4D42, pixelsAt + imageSize, 0, 0, pixelsAt});
        expected.WriteValue(BITMAPINFOHEADER{40, 10, 2, 1, bitCount, BI_RGB, imageSize, 0, 0, 0, 0});

        TMemoryStream stream;
        RYXBmpSaveDIBStream(stream, bitmap, colors);
        EXPECT_EQ(stream.Size(), pixelsAt + imageSize);
        EXPECT_THAT(stream.Text(), testing::StartsWith(expected.Text()));

        TBitmap copy;
        // Loading needs no seek, because the writer has rewound the stream.
        copy.LoadFromStream(stream);
        EXPECT_EQ(TSnapshot(copy), TSnapshot(bitmap));
    }
}

TEST(BitmapStream, OnlyTheRewindingWriterKeepsAMonochromeBitmapAtOneBit) {
    TBitmap mask = BitmapOf("#W");
    mask.SetMonochrome(true);

    TMemoryStream plain;
    plain.WriteText("ab");
    RYXBmpSaveDIBStream(plain, mask, 16);
    // Two bytes were there before. The request for 16 colours gives way to the 1-bit form of 62 +
    // 4 bytes.
    EXPECT_EQ(plain.Size(), 2 + 62 + 4);
    EXPECT_EQ(plain.Position(), 0);

    TMemoryStream sized;
    RYXBmpWriteSizedDIB(sized, mask, 16);
    EXPECT_EQ(sized.Position(), 4 + 118 + 4);
    sized.SetPosition(0);
    // The length leaves out its own 4 bytes.
    EXPECT_EQ(sized.ReadValue<std::int32_t>(), 118 + 4);
    EXPECT_EQ(sized.ReadText(2), "BM");
}

TEST(BitmapStream, RaisesForABitmapThatIsEmptyOrCannotBeRead) {
    TMemoryStream stream;
    EXPECT_THROW(RYXBmpSaveDIBStream(stream, TBitmap(), 0), EInvalidGraphic);

    const TBitmap lost = BitmapOf("RB");
    // Without its GDI handle the bitmap cannot be read, and not even the length may reach the
    // stream.
    DeleteObject(lost.Handle());
    EXPECT_THROW(RYXBmpWriteSizedDIB(stream, lost, 256), Exception);
    EXPECT_EQ(stream.Size(), 0);
}

}  // namespace
}  // namespace ryx::test
