/*
 * Changes a device context in ten ways and checks that one checkpoint brings it back after each. A
 * snapshot function reads the settings that the changes touch, so that the states before and after
 * can be compared as a whole.
 */
#include <ryx/platform/graphics/dc_checkpoint.h>

#include "support/test_bed.h"

#include <functional>
#include <vector>

namespace ryx::test {
namespace {

TEST(DCCheckpoint, UndoesEachChangeAsOftenAsItIsMade) {
    const TOwnedBitmap bitmap(CreateBitmap(20, 20, 1, 1, nullptr));
    const TMemoryDC dc(bitmap);
    // Origin, clipping and text colour start away from their defaults, so a mere reset of the
    // context would not pass for a return to the checkpoint.
    SetViewportOrgEx(dc, 2, 3, nullptr);
    IntersectClipRect(dc, 1, 1, 9, 9);
    SetTextColor(dc, RGB(1, 2, 3));

    const auto state = [&] {
        // The mapped point shows changes of origin and transform: (5, 5) starts at (7, 8), and
        // doubling moves it to (12, 13).
        POINT corner{5, 5};
        LPtoDP(dc, &corner, 1);
        RECT clip{};
        GetClipBox(dc, &clip);
        return std::tuple(TPoint(corner), TRect(clip), GetTextColor(dc), GetBkMode(dc), GetROP2(dc), GetTextAlign(dc),
                          GetCurrentObject(dc, OBJ_FONT), GetCurrentObject(dc, OBJ_BRUSH));
    };
    const XFORM doubling{2, 0, 0, 2, 0, 0};
    const std::vector<std::function<void()>> changes = {
        [&] { OffsetViewportOrgEx(dc, 4, 4, nullptr); },
        [&] { SelectObject(dc, GetStockObject(ANSI_FIXED_FONT)); },
        [&] { IntersectClipRect(dc, 2, 2, 4, 4); },
        [&] { SelectObject(dc, GetStockObject(BLACK_BRUSH)); },
        [&] { SetTextColor(dc, RGB(9, 9, 9)); },
        [&] { SetTextAlign(dc, TA_RIGHT); },
        [&] { SetBkMode(dc, TRANSPARENT); },
        [&] { SetWindowOrgEx(dc, 1, 1, nullptr); },
        [&] { SetROP2(dc, R2_NOT); },
        [&] { SetGraphicsMode(dc, GM_ADVANCED) && SetWorldTransform(dc, &doubling); },
    };

    const auto before = state();
    TDCCheckpoint checkpoint(dc);
    // Two rounds with the same checkpoint show that returning does not use it up. The first
    // assertion makes sure that the change took effect, since otherwise the second would prove
    // nothing.
    for (std::size_t i = 0; i < 2 * changes.size(); ++i) {
        changes[i % changes.size()]();
        ASSERT_TRUE(state() != before) << i;
        checkpoint.Return();
        ASSERT_TRUE(state() == before) << i;
    }
}

}  // namespace
}  // namespace ryx::test
