#pragma once

#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/geometry.h>

#include <cstdint>
#include <span>
#include <vector>

namespace ryx {

/// A colour as it lies in DIB memory: 0x00RRGGBB.
using TPixel = std::uint32_t;

constexpr std::uint32_t SwapRedAndBlue(std::uint32_t value) {
    return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

inline TPixel ToPixel(TColor color) {
    return SwapRedAndBlue(ColorToRGB(color));
}

constexpr TColor ToColor(TPixel pixel) {
    return TColor{SwapRedAndBlue(pixel)};
}

/// A picture in plain memory, row by row from the top, for work on many pixels.
class TPixels {
public:
    TPixels() = default;
    explicit TPixels(TSize size, TPixel fill = 0)
        : size_(size.Empty() ? TSize() : size), data_(static_cast<std::size_t>(size_.Width) * size_.Height, fill) {}

    TSize Size() const { return size_; }
    int Width() const { return size_.Width; }
    int Height() const { return size_.Height; }

    /// The point must lie inside.
    TPixel& operator()(int x, int y) { return data_[Index(x, y)]; }
    TPixel operator()(int x, int y) const { return data_[Index(x, y)]; }

    std::span<TPixel> All() { return data_; }
    std::span<const TPixel> All() const { return data_; }
    std::span<TPixel> Row(int y) { return All().subspan(Index(0, y), size_.Width); }
    std::span<const TPixel> Row(int y) const { return All().subspan(Index(0, y), size_.Width); }

    bool operator==(const TPixels&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_.Width + x; }

    TSize size_;
    std::vector<TPixel> data_;
};

}  // namespace ryx
