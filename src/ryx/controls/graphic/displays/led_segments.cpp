/*
 * Maps characters to sets of segments and turns a segment into a six-point polygon. The two halves
 * meet only in `TRYXLEDSegment`: the table says which segments light, and `Outline` computes where
 * one lies from the cell's three measures, leaving the shape to `TSegmentShapes`.
 */
#include <ryx/controls/graphic/displays/led_segments.h>

#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>

namespace ryx {
namespace {

struct TCharacter {
    char Code;
    std::uint16_t Segments;
};

// The bits follow the order of the enumerators in `TRYXLEDSegment`, so reordering those changes
// what the characters look like. Letters are listed as capitals, and the lookup raises its
// argument to match.
constexpr auto kCharacters = std::to_array<TCharacter>({
    {'0', 0x1277}, {'1', 0x0180}, {'2', 0x005D}, {'3', 0x006D},  {'4', 0x002E}, {'5', 0x006B}, {'6', 0x007B},
    {'7', 0x0025}, {'8', 0x007F}, {'9', 0x006F}, {'A', 0x003F},  {'B', 0x01ED}, {'C', 0x0053}, {'D', 0x01E5},
    {'E', 0x005B}, {'F', 0x001B}, {'G', 0x007B}, {'H', 0x003E},  {'I', 0x0180}, {'J', 0x0074}, {'K', 0x141A},
    {'L', 0x0052}, {'M', 0x0636}, {'N', 0x1236}, {'O', 0x0077},  {'P', 0x001F}, {'Q', 0x1077}, {'R', 0x101F},
    {'S', 0x006B}, {'T', 0x0181}, {'U', 0x0076}, {'V', 0x0C12},  {'W', 0x1836}, {'X', 0x1E00}, {'Y', 0x0700},
    {'Z', 0x0C41}, {'(', 0x1400}, {')', 0x0A00}, {'*', 0x1F80},  {'+', 0x0188}, {'-', 0x0008}, {'.', 0x8000},
    {':', 0xA000}, {'[', 0x0053}, {']', 0x0065}, {'\\', 0x1200}, {'_', 0x0040},
});

/// Makes the outlines of one cell. Positions are relative to its corner.
class TSegmentShapes {
public:
    TSegmentShapes(const TRYXLEDCell& cell, TPoint corner) : cell_(cell), corner_(corner), tip_(cell.Thickness / 2) {}

    TRYXLEDPolygon Horizontal(TPoint start) const {
        // A bar with a point at either end. With the default cell the tip is 1 and `end` is 10, so
        // the bar runs from 0 to 11 across and from 0 to 2 down.
        const int end = tip_ + cell_.Horzsize;
        return At(start, {{{0, tip_}, {tip_, 0}, {end, 0}, {end + tip_, tip_}, {end, 2 * tip_}, {tip_, 2 * tip_}}});
    }

    TRYXLEDPolygon Vertical(TPoint start) const {
        const int end = tip_ + cell_.Vertsize;
        return At(start, {{{tip_, 0}, {2 * tip_, tip_}, {2 * tip_, end}, {tip_, end + tip_}, {0, end}, {0, tip_}}});
    }

    std::optional<TRYXLEDPolygon> Diagonal(TPoint start, int width, int height) const {
        // The signs of `width` and `height` give the direction, so zero in either leaves nothing
        // to draw. The steps take the same signs, which keeps the thickness on the side of the far
        // end. For -2, -5 and a step of 1 the points run from (0, 0) by way of (-1, 0) and (-2,
        // -4) to (-2, -5), and back by (-1, -5) and (0, -1).
        if (width == 0 || height == 0) return std::nullopt;
        const int step = Round(cell_.Thickness / 2.0L);
        const int dx = width < 0 ? -step : step;
        const int dy = height < 0 ? -step : step;
        return At(start, {{{0, 0}, {dx, 0}, {width, height - dy}, {width, height}, {width - dx, height}, {0, dy}}});
    }

    TRYXLEDPolygon Dot(TPoint start) const {
        const int size = cell_.Thickness;
        // A square needs four corners; the last one is repeated to fill the six points of the
        // array.
        return At(start, {{{size, -1}, {size, size - 1}, {0, size - 1}, {0, -1}, {0, -1}, {0, -1}}});
    }

private:
    TRYXLEDPolygon At(TPoint start, TRYXLEDPolygon shape) const {
        for (TPoint& point : shape) point = corner_ + start + point;
        return shape;
    }

    TRYXLEDCell cell_;
    TPoint corner_;
    int tip_;  ///< The length of a bar's pointed end.
};

}  // namespace

TRYXLEDSegments RYXLEDSegmentsOf(char character) {
    const auto* found = std::ranges::find(kCharacters, UpperCase(character), &TCharacter::Code);
    return TRYXLEDSegments::FromBits(found == kCharacters.end() ? 0 : found->Segments);
}

std::optional<TRYXLEDPolygon> TRYXLEDCell::Outline(TRYXLEDSegment segment, TPoint corner) const {
    using enum TRYXLEDSegment;
    const TSegmentShapes shapes(*this, corner);
    const int t = Thickness;
    const int v = Vertsize;
    // The default cell, 19 pixels wide, gives `right` 15, `center` 8, `leftOfCenter` 7,
    // `rightOfCenter` 11, `run` 2 and `rise` 5.
    const int right = 3 * t + Horzsize;
    const int center = (4 * t + Horzsize) / 2;
    const int leftOfCenter = center - t / 2;
    const int rightOfCenter = center + Round(1.5L * t);
    // Reaches zero when half of `Horzsize` equals the thickness, as with 4 and 2; the diagonals
    // then have no outline.
    const int run = Horzsize / 2 - t;
    const int rise = v - t;

    switch (segment) {
        case sgTop: return shapes.Horizontal({2 * t, t});
        case sgUpperLeft: return shapes.Vertical({t, 2 * t});
        case sgUpperRight: return shapes.Vertical({right, 2 * t});
        case sgMiddle: return shapes.Horizontal({2 * t, 3 * t + v});
        case sgLowerLeft: return shapes.Vertical({t, 4 * t + v});
        case sgLowerRight: return shapes.Vertical({right, 4 * t + v});
        case sgBottom: return shapes.Horizontal({2 * t, 5 * t + 2 * v});
        case sgUpperCenter: return shapes.Vertical({center, 2 * t});
        case sgLowerCenter: return shapes.Vertical({center, 4 * t + v});
        // Upper diagonals start above the middle bar and lower ones below it. By default that is
        // at 11 and 17, with the bar from 13 to 15.
        case sgToUpperLeft: return shapes.Diagonal({leftOfCenter, 2 * t + v}, -run, -rise);
        case sgToUpperRight: return shapes.Diagonal({rightOfCenter, 2 * t + v}, run, -rise);
        case sgToLowerLeft: return shapes.Diagonal({leftOfCenter, 5 * t + v}, -run, rise);
        case sgToLowerRight: return shapes.Diagonal({rightOfCenter, 5 * t + v}, run, rise);
        case sgMiddleDot: return shapes.Dot({center - 1, 3 * t + v});
        case sgTopDot: return shapes.Dot({center - 1, t});
        case sgBottomDot: return shapes.Dot({center - 1, 5 * t + 2 * v});
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

}  // namespace ryx
