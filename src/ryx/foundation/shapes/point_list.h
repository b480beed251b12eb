#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/export.h>

#include <initializer_list>
#include <span>
#include <vector>

namespace ryx {

/// The outline of a shape, as `RYXShapeCalc` hands it to `RYXShapeDraw`.
class RYX_API TRYXPointList {
public:
    TRYXPointList() = default;
    TRYXPointList(std::initializer_list<TPoint> points) : points_(points) {}

    int Count() const { return static_cast<int>(points_.size()); }

    /// Past the last point, `GetPoint` gives `fallback` and `PutPoint` does nothing. A negative index raises
    /// `EListError`.
    TPoint GetPoint(int index, TPoint fallback = {}) const;
    void PutPoint(int index, TPoint point);

    void AddPoint(TPoint point) { points_.push_back(point); }
    void Clear() { points_.clear(); }

    std::span<TPoint> Points() { return points_; }
    std::span<const TPoint> Points() const { return points_; }

    bool operator==(const TRYXPointList&) const = default;

private:
    std::vector<TPoint> points_;
};

/// These move every point.
RYX_API void RYXOffsetPointArray(std::span<TPoint> points, int dx, int dy);
RYX_API void RYXOffsetPointList(TRYXPointList& list, int dx, int dy);

}  // namespace ryx
