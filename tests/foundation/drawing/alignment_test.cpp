/*
 * Checks that RYXAlignRect keeps an item's size and takes only its position from the alignment.
 */
#include <ryx/foundation/drawing/alignment.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXAlignment;

TEST(Alignment, PlacesAnItemAtEachOfTheNinePlaces) {
    // The spare space is 17 by 7; halved and rounded down it gives 8 and 3, hence 18 and 23.
    const TPoint corners[] = {{10, 20}, {18, 20}, {27, 20}, {10, 23}, {18, 23}, {27, 23}, {10, 27}, {18, 27}, {27, 27}};
    for (const TRYXAlignment alignment : EnumValues<TRYXAlignment>()) {
        EXPECT_EQ(RYXAlignRect(alignment, Bounds(99, 99, 3, 3), Bounds(10, 20, 20, 10)),
                  TRect(corners[Ord(alignment)], {3, 3}));
    }
}

TEST(Alignment, ALargeItemJutsOut) {
    // Spare space of -3 and -5 is halved towards zero, to -1 and -2.
    EXPECT_EQ(RYXAlignRect(agCenter, {0, 0, 13, 15}, {0, 0, 10, 10}), Bounds(-1, -2, 13, 15));
    EXPECT_EQ(RYXAlignRect(agBottomRight, {0, 0, 13, 15}, {0, 0, 10, 10}), Bounds(-3, -5, 13, 15));
}

}  // namespace
}  // namespace ryx::test
