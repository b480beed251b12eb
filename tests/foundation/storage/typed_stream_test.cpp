/*
 * Checks how single values, string lists and bitmaps are laid out in a stream. Values carry no
 * type mark, so they must be read in the order they were written. Lists and bitmaps go into a data
 * block that may be compressed, and the reader has to be given the same choice as the writer.
 */
#include <ryx/foundation/storage/typed_stream.h>

#include <ryx/foundation/storage/data_block.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/runtime/exception.h>

#include "support/hex.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(TypedStream, StoresSmallValuesAndCutsALongText) {
    TMemoryStream stream;
    stWriteInteger(stream, -2);
    stWriteWord(stream, 0x1234);
    stWriteByte(stream, 7);
    stWriteString(stream, "");
    stWriteString(stream, std::string(256, 'x'));
    // Numbers are little-endian. A string has one byte of length in front, so 255 characters is
    // the limit and the 256th is dropped.
    EXPECT_EQ(stream.Text(), Hex("FEFFFFFF 3412 07 00 FF") + std::string(255, 'x'));

    stream.SetPosition(0);
    EXPECT_EQ(stReadInteger(stream), -2);
    EXPECT_EQ(stReadWord(stream), 0x1234);
    EXPECT_EQ(stReadByte(stream), 7);
    EXPECT_EQ(stReadString(stream), "");
    EXPECT_EQ(stReadString(stream), std::string(255, 'x'));
    EXPECT_THROW(stReadByte(stream), EReadError);
}

TEST(TypedStream, StoresAStringListAsItsTextPlainOrCompressed) {
    const TStringList lines{"a", "b"};
    const std::string text = "a\r\nb\r\n";
    for (const bool compressed : {false, true}) {
        TMemoryStream stream;
        stWriteStringList(stream, lines, compressed);
        EXPECT_EQ(stream.Text(), compressed ? Sized(Sized(Hex("80") + text)) : Sized(text));

        stream.SetPosition(0);
        // The old line has to be gone after reading, as the list is replaced and not extended.
        TStringList copy{"old"};
        stReadStringList(stream, copy, compressed);
        EXPECT_EQ(copy.Lines(), lines.Lines());
    }
}

TEST(TypedStream, AFalseLengthIsRefusedAndChangesNothing) {
    // Three bytes follow the length, so 4 is just one too many.
    for (const int length : {-1, 4, INT_MAX}) {
        TStringList lines{"kept"};
        TMemoryStream stream(Int32(length) + "abc");
        EXPECT_THROW(stReadStringList(stream, lines, false), EReadError);
        EXPECT_EQ(lines.Text(), "kept\r\n");
    }
}

TEST(TypedStream, StoresABitmapAtTheDepthAskedFor) {
    // The bit count of a bitmap file: 14 bytes of file header and 14 more into the info header.
    constexpr std::size_t kBitCountOffset = 28;
    const TBitmap bitmap = BitmapOf("#W# WW#");
    for (const bool compressed : {false, true}) {
        // The number of colours decides the depth: 2 need 1 bit, 16 need 4 and 256 need 8. Both 0
        // and kKeepColors give 24 here.
        for (const auto& [colors, bits] : {std::pair{kKeepColors, 24}, {0, 24}, {2, 1}, {16, 4}, {256, 8}}) {
            TMemoryStream stream;
            stream.WriteText("<");
            stWriteBitmap(stream, bitmap, compressed, colors);
            stream.WriteText(">");

            stream.SetPosition(1);
            EXPECT_EQ(ReadDataBlock(stream, compressed).at(kBitCountOffset), bits);
            stream.SetPosition(1);
            TBitmap copy;
            stReadBitmap(stream, copy, compressed);
            EXPECT_TRUE(LooksLike(copy, "#W# WW#")) << colors;
            // Only the closing mark is left, so the reader took its own block and nothing behind
            // it.
            EXPECT_EQ(stream.Remaining(), 1);
        }
    }
}

}  // namespace
}  // namespace ryx::test
