/*
 * Builds bitmap files in memory, byte by byte, and checks what ReadBmp, ReadPackedDib and WriteBmp
 * make of them. A small struct describes a packed bitmap by its header fields, colour table and
 * pixels; the tests alter single fields and compare the decoded bits or expect EInvalidGraphic.
 * ReadBmp takes data that begins with the 14 bytes of the file header, whereas ReadPackedDib
 * starts at the info header. Decoded rows run from the bottom up, each padded to a multiple of
 * four bytes.
 */
#include <ryx/platform/graphics/dib.h>

#include <ryx/platform/runtime/exception.h>

#include <gtest/gtest.h>

#include <climits>

namespace ryx {
namespace {

// Values of the header's compression field: runs of 8 bits, runs of 4 bits, and pixels whose
// colour channels are given by masks.
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

/// A colour table of eight entries.
const std::vector<std::uint32_t> kEight(8);

// The defaults describe one pixel of 24 bits without compression. Several cases below fill the
// members by position, so their order must not change.
struct TPackedDib {
    int Width = 1;
    int Height = 1;
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    std::uint32_t HeaderSize = 40;
    // Depending on the case these are colours, channel masks or the rest of a longer header.
    std::vector<std::uint32_t> Table = {};  ///< What follows the first 40 bytes.
    TBytes Pixels = {};
    std::uint32_t ImageSize = 0;
    std::uint32_t Density = 0;

    // Writes 40 bytes of header whatever HeaderSize claims: 16 up to the bit count and six fields
    // of four bytes. A case with a longer header has to supply the remainder in Table.
    TBytes Bytes() const {
        TMemoryStream out;
        out.WriteValue(HeaderSize);
        out.WriteValue(Width);
        out.WriteValue(Height);
        out.WriteValue(std::uint16_t{1});
        out.WriteValue(BitCount);
        // The order is that of the file format: the density appears once for each direction, and
        // the final 0 counts the important colours.
        for (const std::uint32_t field : {Compression, ImageSize, Density, Density, ColorsUsed, 0U})
            out.WriteValue(field);
        for (const std::uint32_t entry : Table) out.WriteValue(entry);
        out.WriteBytes(Pixels);
        return out.Bytes();
    }

    TDib Read() const {
        TMemoryStream stream(Bytes());
        return ReadPackedDib(stream);
    }
};

TEST(Bmp, WritesTheStandardLayoutAndReadsItInMidStream) {
    const TDib dib{2, 1, 1, {0x112233, 0xFFFFFF}, {0x80, 0, 0, 0}};
    // The pixels begin at 14 + 40 + 2 * 4 = 62, and one padded row of four bytes makes the file 66
    // bytes long.
    TBytes expected = {'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0};
    const TBytes body = TPackedDib{.Width = 2, .BitCount = 1, .Table = dib.Colors, .Pixels = dib.Bits}.Bytes();
    expected.insert(expected.end(), body.begin(), body.end());
    // The size field lies at 14 + 20 = 34. TPackedDib leaves it 0, while WriteBmp fills it in.
    expected[34] = 4;  // the size of the pixels

    TMemoryStream stream;
    WriteBmp(stream, dib);
    EXPECT_EQ(stream.Bytes(), expected);

    WriteBmp(stream, dib);
    stream.WriteText("rest");
    // The second file begins at 66, so the reader must count the pixel offset from where the file
    // starts, not from the start of the stream. It must also stop at the end of the pixels, with
    // the four bytes of "rest" unread.
    stream.SetPosition(66);
    const TDib back = ReadBmp(stream);
    EXPECT_EQ(back.Colors, dib.Colors);
    EXPECT_EQ(back.Bits, dib.Bits);
    EXPECT_EQ(stream.Remaining(), 4);
}

TEST(Bmp, ReadsACoreHeaderWithAShortTable) {
    // A core header has 16-bit dimensions and colours of three bytes. The pixel offset 32 leaves
    // 32 - 14 - 12 = 6 bytes for the table, hence two colours; the reader fills up the other 254
    // with 0.
    TMemoryStream stream(TBytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,  // file header
                                12,  0,   0, 0, 1, 0, 1, 0, 1, 0, 8,  0,        // 1 x 1 x 8 bits
                                1,   2,   3, 4, 5, 6, 1, 0, 0, 0});
    const TDib dib = ReadBmp(stream);
    ASSERT_EQ(dib.Colors.size(), 256U);
    EXPECT_EQ(dib.Colors[1], 0x060504U);
    EXPECT_EQ(dib.Colors[2], 0U);
    EXPECT_EQ(dib.Bits, (TBytes{1, 0, 0, 0}));
}

TEST(Bmp, DecodesEveryKindOfPixels) {
    std::vector<std::uint32_t> version5 = {0xFF000000, 0xFF0000, 0xFF00};
    // The masks are the first 12 of the 84 bytes that a header of 124 has beyond the basic 40;
    // zeros fill the rest.
    version5.resize((124 - 40) / 4);
    // Pixels of 16 bits come out as 24 bits, with channels scaled to the full range: in the 5-5-5
    // case a green of 16 out of 31 becomes 132 out of 255. Runs come out unpacked, and pixels that
    // a move skips are 0. A missing end mark is accepted there because the row is already full.
    const struct {
        const char* Name;
        TPackedDib File;
        TBytes Bits;
    } cases[] = {
        {"top-down", {.Height = -2, .Pixels = {1, 2, 3, 0, 4, 5, 6, 0}}, {4, 5, 6, 0, 1, 2, 3, 0}},
        {"24 bits with a table", {.ColorsUsed = 1, .Table = {9}, .Pixels = {1, 2, 3, 0}}, {1, 2, 3, 0}},
        {"no width", {.Width = 0, .Height = -5}, {}},
        {"no width in 4 bits with a short table",
         {.Width = 0, .Height = 2, .BitCount = 4, .ColorsUsed = 1, .Table = {0}},
         {}},
        {"5-5-5", {.Width = 2, .BitCount = 16, .Pixels = {0x00, 0x7C, 0x1F, 0x02}}, {0, 0, 255, 255, 132, 0, 0, 0}},
        {"5-6-5",
         {.BitCount = 16, .Compression = kBitFields, .Table = {0xF800, 0x07E0, 0x1F}, .Pixels = {0xE0, 0x07, 0, 0}},
         {0, 255, 0, 0}},
        {"32 bits", {.BitCount = 32, .Pixels = {1, 2, 3, 4}}, {1, 2, 3, 4}},
        {"version 5 masks",
         {.BitCount = 32, .Compression = kBitFields, .HeaderSize = 124, .Table = version5, .Pixels = {9, 1, 2, 3}},
         {1, 2, 3, 0}},
        {"runs of 8 bits: to the end of a row, literal with padding, moved to the last pixel",
         {4, 4, 8, kRle8, 8, 40, kEight, {4, 7, 0, 0, 0, 3, 1, 2, 3, 0, 0, 2, 0, 2, 1, 5, 0, 0, 0, 1}},
         {7, 7, 7, 7, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {"runs of 4 bits without an end mark",
         {8, 1, 4, kRle4, 8, 40, kEight, {3, 0x12, 0, 5, 0x34, 0x56, 0x70, 0}},
         {0x12, 0x13, 0x45, 0x67}},
        {"runs of 8 bits with a table larger than needed",
         {2, 1, 8, kRle8, 300, 40, std::vector<std::uint32_t>(300), {2, 255, 0, 1}},
         {255, 255, 0, 0}},
        {"4 bits within a short table",
         {.Width = 3, .BitCount = 4, .ColorsUsed = 2, .Table = {0, 0}, .Pixels = {0x10, 0x10, 0, 0}},
         {0x10, 0x10, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.File.Read().Bits, c.Bits) << c.Name;
}

TEST(Bmp, ToleratesWrongFieldsThatThePictureDoesNotNeed) {
    // The true size follows from the dimensions or from the runs themselves, so a wrong size field
    // must not lead to a refusal.
    const struct {
        const char* Name;
        TPackedDib File;
        TBytes Bits;
    } cases[] = {
        {"a wrong size of the pixels", {.Pixels = {1, 2, 3, 0}, .ImageSize = 999}, {1, 2, 3, 0}},
        {"any density", {.Pixels = {1, 2, 3, 0}, .Density = 0xFFFFFFFF}, {1, 2, 3, 0}},
        {"runs that say they are longer than the file",
         {2, 1, 8, kRle8, 8, 40, kEight, {2, 1, 0, 1}, 4000},
         {1, 1, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.File.Read().Bits, c.Bits) << c.Name;

    TBytes file = {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 54, 0, 0, 0};  // a file size far too large
    const TBytes body = TPackedDib{.Pixels = {1, 2, 3, 0}}.Bytes();
    file.insert(file.end(), body.begin(), body.end());
    // The header claims almost 2 GB, but the pixel offset of 54 is right and all the pixels are
    // there, so the picture can be read.
    TViewStream stream(file);
    EXPECT_EQ(ReadBmp(stream).Bits, (TBytes{1, 2, 3, 0}));
}

TEST(Bmp, RefusesHostileHeaders) {
    const TBytes some(16);
    // INT_MIN has no positive counterpart, and the product of two INT_MAX sides overflows 32 bits.
    // Sides of 10000 would need 300 million bytes where 16 are present. With runs the data may be
    // short, so 20000 by 20000 has to be refused for its unpacked size. The last case ends after
    // one of four rows without an end mark.
    const TPackedDib cases[] = {
        {.Width = -1, .Pixels = some},
        {.Height = INT_MIN, .Pixels = some},
        {.Width = INT_MAX, .Height = INT_MAX, .Pixels = some},
        {.Width = 10000, .Height = 10000, .Pixels = some},
        {.BitCount = 7, .Pixels = some},
        {.Compression = kRle8, .Pixels = some},
        {.Compression = 4, .Pixels = some},
        {.BitCount = 1, .ColorsUsed = UINT_MAX, .Pixels = some},
        {.HeaderSize = UINT_MAX, .Pixels = some},
        {20000, 20000, 8, kRle8, 1, 40, {0}, {0, 1}},
        {4, 4, 8, kRle8, 8, 40, kEight, {4, 1, 0, 0}},
    };
    // The pointer difference prints the index of the failing case, as these have no names.
    for (const TPackedDib& c : cases) EXPECT_THROW(c.Read(), EInvalidGraphic) << &c - cases;
}

TEST(Bmp, RefusesPixelsThatFallOutsideTheBitmapOrItsColours) {
    const TPackedDib runs8{4, 2, 8, kRle8, 8, 40, kEight};
    const TPackedDib runs4{4, 2, 4, kRle4, 8, 40, kEight};
    const TPackedDib row8{4, 1, 8, kRle8, 8, 40, kEight};
    const TPackedDib row4{4, 1, 4, kRle4, 8, 40, kEight};
    const TPackedDib plain8{.BitCount = 8, .ColorsUsed = 2, .Table = {0, 0}};
    // The padding at the end of the row may hold anything.
    const TPackedDib plain1{.Width = 9, .BitCount = 1, .ColorsUsed = 1, .Table = {0}};
    // Each pair differs by a small step across a limit, and the intact half must load, so the
    // refusal can only come from that step. In a row of four, a run of 4 fits and one of 5 does
    // not; a move may reach column 4, just behind the last pixel, but not 5. A table of eight
    // colours allows 7 and refuses 8.
    const struct {
        const char* Name;
        TPackedDib File;
        TBytes Sound;
        TBytes Damaged;
    } cases[] = {
        {"a run of 8 bits past the end of its row", runs8, {4, 7, 0, 1}, {5, 7, 0, 1}},
        {"a run of 8 bits after some pixels", runs8, {3, 7, 1, 7, 0, 1}, {3, 7, 2, 7, 0, 1}},
        {"a literal run of 8 bits", runs8, {1, 7, 0, 3, 1, 2, 3, 0, 0, 1}, {2, 7, 0, 3, 1, 2, 3, 0, 0, 1}},
        {"a run of 4 bits past the end of its row", runs4, {4, 0x12, 0, 1}, {5, 0x12, 0, 1}},
        {"a literal run of 4 bits", runs4, {0, 4, 0x12, 0x34, 0, 1}, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}},
        {"a move beyond the right edge", runs8, {0, 2, 4, 0, 0, 1}, {0, 2, 5, 0, 0, 1}},
        {"a move beyond the last row", runs8, {0, 2, 0, 1, 0, 1}, {0, 2, 0, 2, 0, 1}},
        {"a move of 4 bits beyond the last row", runs4, {2, 0x11, 0, 2, 0, 1, 0, 1}, {2, 0x11, 0, 2, 0, 2, 0, 1}},
        {"a run after the last row", row8, {4, 1, 0, 0, 0, 1}, {4, 1, 0, 0, 1, 1, 0, 1}},
        {"a run of 8 bits in a colour beyond the table", row8, {4, 7, 0, 1}, {4, 8, 0, 1}},
        {"a run of 4 bits in a colour beyond the table", row4, {4, 0x17, 0, 1}, {4, 0x19, 0, 1}},
        {"8 bits in a colour beyond the table", plain8, {1, 0, 0, 0}, {2, 0, 0, 0}},
        {"1 bit beyond a table of one colour", plain1, {0, 0x7F, 0xFF, 0xFF}, {0, 0x80, 0, 0}},
    };
    for (const auto& c : cases) {
        TPackedDib file = c.File;
        file.Pixels = c.Sound;
        EXPECT_NO_THROW(file.Read()) << c.Name;
        file.Pixels = c.Damaged;
        EXPECT_THROW(file.Read(), EInvalidGraphic) << c.Name;
    }
}

TEST(Bmp, RefusesAFileCutAnywhere) {
    TMemoryStream whole;
    // The whole file has 14 + 40 + 64 + 8 = 126 bytes, so every length from 0 to 125 is tried.
    // Each must end in EInvalidGraphic, wherever the cut falls.
    WriteBmp(whole, {3, 2, 4, std::vector<std::uint32_t>(16), TBytes(8)});
    for (std::size_t size = 0; size < whole.Bytes().size(); ++size) {
        TViewStream cut(TByteView(whole.Bytes()).first(size));
        EXPECT_THROW(ReadBmp(cut), EInvalidGraphic) << size;
    }
}

}  // namespace
}  // namespace ryx
