#include <ryx/foundation/base/buffer.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TBytes Block(char letter) {
    return {static_cast<TBytes::value_type>(letter)};
}

void Fill(TRYXBuffer& buffer, std::string_view letters) {
    for (const char letter : letters) buffer.Insert(Block(letter));
}

/// Once round the ring, from the cursor.
std::string Ring(TRYXBuffer& buffer) {
    std::string letters;
    for (int i = 0; i < buffer.Count(); ++i, buffer.Next()) letters += static_cast<char>(buffer.Current()->front());
    return letters;
}

TEST(Buffer, AFullOneLeavesTheBlockWithTheCaller) {
    TRYXBuffer buffer;
    EXPECT_TRUE(buffer.Insert(Block('a')));

    TBytes second = Block('b');
    EXPECT_FALSE(buffer.Insert(std::move(second)));
    EXPECT_EQ(second, Block('b'));  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(Ring(buffer), "a");
}

TEST(Buffer, InsertsAfterTheCursorAndDeletesBackwards) {
    TRYXBuffer buffer;
    buffer.SetMaxEntries(TRYXBuffer::kNoLimit);
    Fill(buffer, "abc");
    buffer.Prev();
    Fill(buffer, "x");
    EXPECT_EQ(Ring(buffer), "xcab");

    buffer.Delete();
    EXPECT_EQ(Ring(buffer), "bca");
    buffer.Prev();
    buffer.Delete();
    EXPECT_EQ(Ring(buffer), "cb");

    for (int i = 0; i < 3; ++i) buffer.Delete();
    buffer.Next();
    EXPECT_EQ(buffer.Current(), nullptr);
    Fill(buffer, "yz");
    EXPECT_EQ(Ring(buffer), "zy");
}

TEST(Buffer, ALowerLimitDeletesFromTheEnd) {
    for (const auto& [limit, ring] : {std::pair{5, "abcde"}, {2, "ba"}, {0, ""}, {-1, "abcde"}, {-7, ""}}) {
        TRYXBuffer buffer;
        buffer.SetMaxEntries(9);
        Fill(buffer, "abcde");
        buffer.Next();
        buffer.SetMaxEntries(limit);
        EXPECT_EQ(Ring(buffer), ring) << limit;
    }
}

}  // namespace
}  // namespace ryx::test
