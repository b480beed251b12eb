#include <ryx/foundation/drawing/alignment.h>

namespace ryx {
namespace {

constexpr int kPlacesPerRow = 3;

/// How much of `room` lies before an item at the start (0), in the middle (1) or at the end (2).
int Lead(int place, int room) {
    if (place == 0) return 0;
    return place == 1 ? room / 2 : room;
}

}  // namespace

TRect RYXAlignRect(TRYXAlignment alignment, const TRect& item, const TRect& frame) {
    const TPoint lead(Lead(Ord(alignment) % kPlacesPerRow, frame.Width() - item.Width()),
                      Lead(Ord(alignment) / kPlacesPerRow, frame.Height() - item.Height()));
    return {frame.TopLeft() + lead, item.Size()};
}

}  // namespace ryx
