#include <ryx/platform/ui/input.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TShiftKey;

TEST(ShiftState, ComesFromTheKeysOfAMouseMessageAndGoesBack) {
    const std::pair<WPARAM, TShiftState> cases[] = {
        {0, {}},
        {MK_SHIFT, {ssShift}},
        {MK_CONTROL | MK_LBUTTON, {ssCtrl, ssLeft}},
        {MK_RBUTTON | MK_MBUTTON, {ssRight, ssMiddle}},
        {MK_SHIFT | MK_CONTROL | MK_LBUTTON | MK_RBUTTON | MK_MBUTTON, {ssShift, ssCtrl, ssLeft, ssRight, ssMiddle}},
    };
    // Alt, which mouse messages do not carry, is read from the keyboard, where it is up.
    for (const auto& [keys, shift] : cases) {
        EXPECT_EQ(KeysToShiftState(keys), shift) << keys;
        EXPECT_EQ(ShiftStateToKeys(shift), keys) << keys;
    }
    EXPECT_EQ(ShiftStateToKeys({ssAlt, ssDouble}), 0U);
}

}  // namespace
}  // namespace ryx::test
