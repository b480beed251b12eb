/*
 * Pins down the bytes of the compressed format and the refusal of damaged input. A block starts
 * with 80 for stored bytes or 40 for compressed ones; a compressed block has groups of up to 16
 * items behind a 16-bit command. A stream is a total length followed by blocks, each behind its
 * own length. Block, Packed and Expanded turn these calls into functions on strings, so that a
 * test can compare literal bytes.
 */
#include <ryx/foundation/storage/compressed_block.h>

#include <ryx/platform/runtime/exception.h>

#include "support/hex.h"
#include "support/test_bed.h"

#include <random>

namespace ryx::test {
namespace {

std::string Block(const std::string& source) {
    return std::string(AsText(RYXLZRWCompress(AsBytes(source))));
}

std::string Packed(const std::string& bytes) {
    TMemoryStream source(bytes);
    TMemoryStream image;
    SaveCompressedStream(source, image, source.Size());
    return image.Text();
}

std::string Expanded(const std::string& image) {
    TMemoryStream source(image);
    TMemoryStream bytes;
    LoadCompressedStream(source, bytes);
    // Reading has to stop exactly at the end of the image.
    EXPECT_EQ(source.Remaining(), 0);
    return bytes.Text();
}

// The fixed seed gives the same bytes in every run. Fewer letters make the noise easier to
// compress.
std::string Noise(std::size_t length, unsigned letters = 256) {
    std::mt19937 random(1);
    std::string noise(length, '\0');
    for (char& c : noise) c = static_cast<char>(random() % letters);
    return noise;
}

TEST(CompressedBlock, EncodesAndDecodesKnownBytes) {
    // Command bits count from the top: 0 is a plain byte, 1 a copy or a run. A copy has 12 bits of
    // distance and 4 bits of length less 3, so 0036 goes back 3 and copies 9. A run is 00, its
    // length less 16 in two bytes, and the byte itself. Its limit is 4095, so 5000 splits into
    // 0FEF + 16 = 4095 and 0379 + 16 = 905.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", Hex("80 61 62 63")},
        {"abcabcabcabc", Hex("40 1000 616263 0036")},
        {std::string(15, 'A'), Hex("40 4000 41 001B")},
        {std::string(16, 'A'), Hex("40 8000 00 0000 41")},
        {std::string(20, 'A'), Hex("40 8000 00 0004 41")},
        {std::string(5000, 'A'), Hex("40 C000 00 0FEF 41 00 0379 41")},
        // A second group, and a copy that is cut at 18 bytes.
        {"abcdefghijklmnopqrsabcdefghijklmnopqrs",
         Hex("40 0000") + "abcdefghijklmnop" + Hex("1000") + "qrs" + Hex("013F") + "s"},
        // As long as its source, which still pays.
        {"abcabcab", Hex("40 1000 616263 0032")},
        {"abcabca", Hex("80") + "abcabca"},
        // "BFP" has the hash of "abc" and takes its place, so the second "abc" finds nothing to copy.
        {"abcBFPabc" + std::string(20, 'z'), Hex("40 0040") + "abcBFPabc" + Hex("00 0004 7A")},
        // Only where an item starts is remembered: the "bcd" inside the first copy is not.
        {"abcdabcdbcd", Hex("40 0C00 61626364 0041 0070")},
    };
    for (const auto& [source, block] : cases) {
        EXPECT_EQ(Block(source), block);
        EXPECT_EQ(AsText(RYXLZRWDecompress(AsBytes(block))), source);
    }
}

TEST(CompressedBlock, AShortLastGroupHasOnlyItsOwnBitsAtTheTop) {
    std::string runs;
    std::string items;
    // The letters alternate so that neighbouring runs do not merge. Sixteen runs use up the first
    // command, FFFF, and "x" and "y" open a second one.
    for (const char letter : std::string("ABABABABABABABAB")) {
        runs += std::string(16, letter);
        items += Hex("00 0000") + letter;
    }
    const std::string block = Hex("40 FFFF") + items + Hex("0000") + "xy";
    EXPECT_EQ(Block(runs + "xy"), block);
    EXPECT_EQ(AsText(RYXLZRWDecompress(AsBytes(block))), runs + "xy");
}

TEST(CompressedBlock, ACopyReachesBack4095BytesAndNoFurther) {
    // The distance is 3 + 4092 = 4095, or FFF, the largest that 12 bits hold. With one more byte
    // between them the second "xyz" is written out.
    EXPECT_EQ(Block("xyz" + std::string(4092, 'A') + "xyz"), Hex("40 1800 78797A 00 0FEC 41 FFF0"));
    EXPECT_EQ(Block("xyz" + std::string(4093, 'A') + "xyz"), Hex("40 1000 78797A 00 0FED 41 78797A"));
}

TEST(CompressedBlock, TheLastPositionsOfAFullBlockAreNotCopiedFrom) {
    // Eight full runs, so that the first "u" lies at 32767 and at 32768.
    const std::string runs(32760, 'A');
    EXPECT_THAT(Block(runs + "abcdefg" + "uvwuvw"), testing::EndsWith("u" + Hex("2000") + "vw" + Hex("0030")));
    EXPECT_THAT(Block(runs + "abcdefgh" + "uvwuvw"), testing::EndsWith(Hex("0000") + "uvwuvw"));
}

TEST(CompressedStream, IsATotalAndBlocksOfAtMost32781Bytes) {
    EXPECT_EQ(Packed(""), Int32(0));
    // The total counts the length field too: 4 + 4 = 8.
    EXPECT_EQ(Packed("abc"), Hex("08000000 04000000 80616263"));

    const std::string noise = Noise(32782);
    // Noise does not shrink, so both blocks are stored. The last byte no longer fits the first
    // block and gets one of its own.
    const std::string blocks = Sized(Hex("80") + noise.substr(0, 32781)) + Sized(Hex("80") + noise.back());
    EXPECT_TRUE(Packed(noise) == Sized(blocks));
}

TEST(CompressedStream, GivesBackWhatItWasGiven) {
    // 100,000 bytes make three full blocks and a rest of 1,657.
    for (const std::string& bytes : {std::string(), Noise(100'000), Noise(100'000, 3), std::string(100'000, 'x')})
        EXPECT_TRUE(Expanded(Packed(bytes)) == bytes);
}

TEST(CompressedStream, TakesTheCountOrWhatIsLeftAtBothPositions) {
    TMemoryStream source("abcdef");
    TMemoryStream image;
    image.WriteText("<");
    SaveCompressedStream(source, image, 2);
    // More is asked for than is there, so the four remaining bytes are taken.
    SaveCompressedStream(source, image, 100'000);
    image.WriteText(">");
    EXPECT_EQ(image.Text(), "<" + Sized(Sized(Hex("80") + "ab")) + Sized(Sized(Hex("80") + "cdef")) + ">");
}

TEST(CompressedStream, RefusesDamage) {
    // FF80 announces nine runs of 4095 bytes, 36,855 in all. Eight would still fit the 32,781
    // bytes of a block, so the ninth is the one to refuse.
    std::string tooManyRuns = Hex("40 FF80");
    for (int run = 0; run < 9; ++run) tooManyRuns += Hex("00 0FEF 41");

    // The cases go from the outside in: total, block length, then items within a block. The copy
    // from before the start goes back 2 when only one byte has been written. The lengths near
    // INT_MAX are there for sums that could overflow.
    const std::pair<const char*, std::string> cases[] = {
        {"total cut short", Hex("0800")},
        {"negative total", Int32(-1)},
        {"total below the block", Int32(7) + Sized(Hex("80616263"))},
        {"total above the blocks", Int32(9) + Sized(Hex("80616263"))},
        {"empty block", Sized(Int32(0))},
        {"negative length", Int32(8) + Int32(-4) + "abcd"},
        {"length beyond the stream", Int32(INT_MAX) + Int32(INT_MAX - 4) + "abcd"},
        {"block too long", Sized(Sized(Hex("80") + std::string(32782, 'x')))},
        {"command cut short", Sized(Sized(Hex("40 80")))},
        {"copy cut short", Sized(Sized(Hex("40 4000 61 00")))},
        {"run cut short", Sized(Sized(Hex("40 8000 00 0004")))},
        {"copy from before the start", Sized(Sized(Hex("40 4000 61 0020")))},
        {"output too long", Sized(Sized(tooManyRuns))},
    };
    for (const auto& [damage, image] : cases) EXPECT_THROW(Expanded(image), EReadError) << damage;
}

}  // namespace
}  // namespace ryx::test
