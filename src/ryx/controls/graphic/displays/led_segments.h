#pragma once

// The sixteen segments of an LED character: where they lie, and which of them each character lights.

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <array>
#include <optional>

namespace ryx {

/// The first seven are those of a classic digit. The diagonals run from the middle to the corner that names them.
RYX_ENUM(TRYXLEDSegment, sgTop, sgUpperLeft, sgUpperRight, sgMiddle, sgLowerLeft, sgLowerRight, sgBottom, sgUpperCenter,
         sgLowerCenter, sgToUpperLeft, sgToUpperRight, sgToLowerLeft, sgToLowerRight, sgMiddleDot, sgTopDot,
         sgBottomDot);
using TRYXLEDSegments = TSet<TRYXLEDSegment>;

inline constexpr auto kDigitSegments = TRYXLEDSegments::FromBits(0x007F);

/// A small letter lights those of its capital; a character that the display does not know lights none.
RYX_API TRYXLEDSegments RYXLEDSegmentsOf(char character);

using TRYXLEDPolygon = std::array<TPoint, 6>;

/// The measures of one character, in pixels.
struct RYX_API TRYXLEDCell {
    int Horzsize = 9;
    int Vertsize = 7;
    int Thickness = 2;

    TSize Size() const { return {Horzsize + 5 * Thickness, 2 * Vertsize + 7 * Thickness}; }

    /// The outline in a cell whose top left corner is at `corner`. Empty for a diagonal that has no room.
    std::optional<TRYXLEDPolygon> Outline(TRYXLEDSegment segment, TPoint corner = {}) const;
};

}  // namespace ryx
