#include <ryx/foundation/styles/small_bar.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXMeterDirection;

TEST(SmallBar, SharesTheLengthAmongItsBlocks) {
    TRYXSmallBar bar;
    bar.SetVSpace(1);
    EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 100, 50), 7);
    EXPECT_EQ(bar.GetBarExtend(mdHorizontalReverse, 95, 50), 6);
    EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 15, 50), -1);
    EXPECT_EQ(bar.GetBarExtend(mdVertical, 100, 50), 4);
    EXPECT_EQ(bar.GetBarExtend(mdVerticalReverse, 100, 69), 5);

    bar.SetBarCount(0);
    EXPECT_EQ(bar.GetBarExtend(mdHorizontal, 100, 50), 0);
}

}  // namespace
}  // namespace ryx::test
