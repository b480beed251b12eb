#include <ryx/foundation/base/arithmetic.h>

#include <ryx/foundation/base/bits.h>
#include <ryx/platform/components/strings.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

TEST(Arithmetic, PowersWrap) {
    EXPECT_EQ(RYXExp(2, 10), 1024);
    EXPECT_EQ(RYXExp(-3, 3), -27);
    EXPECT_EQ(RYXExp(5, -1), 1);
    EXPECT_EQ(RYXExp(2, 31), INT_MIN);
    EXPECT_EQ(RYXExp(2, INT_MAX), 0);
}

TEST(Arithmetic, FindsMeansAndExtremes) {
    EXPECT_EQ(RYXMidI(-3, 0), -1);
    EXPECT_EQ(RYXMidI(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(RYXMax({-5, -2, -9}), -2);
    EXPECT_EQ(RYXMin({5, 2, 9}), 2);
    EXPECT_EQ(RYXMaxR({}), 0);
}

TEST(Arithmetic, ListsDivisorsByValue) {
    const std::pair<int, const char*> cases[] = {{12, "1 2 3 4 6 12 "},
                                                 {16, "1 2 4 8 16 "},
                                                 {2, "1 2 "},
                                                 {1, ""},
                                                 {1953125, "1 5 25 125 625 3125 15625 78125 390625 1953125 "},
                                                 {INT_MAX, "1 2147483647 "}};
    for (const auto& [number, expected] : cases) {
        TStringList list{"old"};
        list.SetSorted(true);
        RYXGetDivider(list, number);
        std::string found;
        for (const std::string& line : list) found += line + ' ';
        EXPECT_EQ(found, expected);
    }
}

TEST(Bits, AreSetAndCleared) {
    std::uint8_t bits = 0x80;
    RYXSetBitUpTo(bits, 2);
    RYXSetBit(bits, 1, false);
    RYXSetBit(bits, 4, false);
    RYXSetBit(bits, 40, true);
    EXPECT_EQ(bits, 0x85);
    EXPECT_TRUE(RYXGetBit(bits, 7));
    EXPECT_FALSE(RYXGetBit(bits, 1));
}

}  // namespace
}  // namespace ryx::test
