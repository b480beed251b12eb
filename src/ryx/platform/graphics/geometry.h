#pragma once

#include <ryx/platform/runtime/win32.h>

#include <algorithm>

namespace ryx {

/// A position or a distance, in pixels.
struct TPoint {
    int X = 0;
    int Y = 0;

    constexpr TPoint() = default;
    constexpr TPoint(int x, int y) : X(x), Y(y) {}
    constexpr TPoint(const POINT& point) : X(point.x), Y(point.y) {}
    constexpr operator POINT() const { return {X, Y}; }

    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr TPoint operator-(TPoint a) { return {-a.X, -a.Y}; }
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

/// A width and a height, in pixels.
struct TSize {
    int Width = 0;
    int Height = 0;

    constexpr bool Empty() const { return Width <= 0 || Height <= 0; }
    friend constexpr bool operator==(TSize, TSize) = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}
    constexpr TRect(TPoint corner, TSize size)
        : TRect(corner.X, corner.Y, corner.X + size.Width, corner.Y + size.Height) {}
    constexpr explicit TRect(TSize size) : Right(size.Width), Bottom(size.Height) {}
    constexpr TRect(const RECT& rect) : TRect(rect.left, rect.top, rect.right, rect.bottom) {}
    constexpr operator RECT() const { return {Left, Top, Right, Bottom}; }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr TPoint Center() const { return {Left + Width() / 2, Top + Height() / 2}; }
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }

    constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    constexpr bool Intersects(const TRect& other) const { return !Intersection(other).Empty(); }

    [[nodiscard]] constexpr TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    [[nodiscard]] constexpr TRect Moved(TPoint by) const { return Moved(by.X, by.Y); }

    /// Grown on every side, or shrunk for negative amounts.
    [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
        return {Left - dx, Top - dy, Right + dx, Bottom + dy};
    }

    /// All zero when the two have nothing in common.
    [[nodiscard]] constexpr TRect Intersection(const TRect& other) const {
        const TRect common(std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                           std::min(Bottom, other.Bottom));
        return common.Empty() ? TRect() : common;
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

}  // namespace ryx
