/*
 * Reads and writes the points of an outline by index, and shifts them in place.
 */
#include <ryx/foundation/shapes/point_list.h>

#include <ryx/foundation/base/points.h>
#include <ryx/platform/runtime/exception.h>

namespace ryx {

TPoint TRYXPointList::GetPoint(int index, TPoint fallback) const {
    // Only the upper bound is tested here. With 3 points, index 3 gives the fallback, while -1
    // goes on to `CheckIndex`.
    return index < Count() ? points_[CheckIndex(index, points_.size())] : fallback;
}

void TRYXPointList::PutPoint(int index, TPoint point) {
    if (index < Count()) points_[CheckIndex(index, points_.size())] = point;
}

void RYXOffsetPointArray(std::span<TPoint> points, int dx, int dy) {
    RYXOffsetPoints(points, dx, dy);
}

void RYXOffsetPointList(TRYXPointList& list, int dx, int dy) {
    RYXOffsetPointArray(list.Points(), dx, dy);
}

}  // namespace ryx
