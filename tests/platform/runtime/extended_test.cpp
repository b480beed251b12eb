#include <ryx/platform/runtime/extended.h>

#include <gtest/gtest.h>

#include <cmath>

namespace ryx {
namespace {

TEST(Extended, HoldsTheTenBytesOfAnEightyBitFloat) {
    // Sign and exponent (biased by 16383) in the top two bytes, then 64 bits of mantissa with its leading one.
    const std::pair<long double, TExtendedBytes> cases[] = {
        {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        {0.0L, {}},
        {INFINITY, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(FloatToExtended(value), bytes) << value;
        EXPECT_EQ(ExtendedToFloat(bytes), value) << value;
    }
}

TEST(Extended, KeepsEveryBitOfADouble) {
    for (const double value : {0.1, -1e300, 5e-324, 44197.60416666666}) {
        EXPECT_EQ(static_cast<double>(ExtendedToFloat(FloatToExtended(value))), value);
    }
    const long double third = 1.0L / 3;
    EXPECT_EQ(ExtendedToFloat(FloatToExtended(third)), third);
}

}  // namespace
}  // namespace ryx
