#pragma once

#include <ryx/platform/graphics/geometry.h>
#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/export.h>

#include <array>

namespace ryx {

/// The nine places of an item in a frame, row by row.
RYX_ENUM(TRYXAlignment, agTopLeft, agTopCenter, agTopRight, agCenterLeft, agCenter, agCenterRight, agBottomLeft,
         agBottomCenter, agBottomRight);

/// The `DrawText` flags of each `TRYXAlignment`.
inline constexpr std::array<UINT, kEnumCount<TRYXAlignment>> TRYXALIGNFLAGS = {
    DT_TOP | DT_LEFT,     DT_TOP | DT_CENTER,     DT_TOP | DT_RIGHT,      //
    DT_VCENTER | DT_LEFT, DT_VCENTER | DT_CENTER, DT_VCENTER | DT_RIGHT,  //
    DT_BOTTOM | DT_LEFT,  DT_BOTTOM | DT_CENTER,  DT_BOTTOM | DT_RIGHT,
};

/// The entry of that table.
constexpr UINT RYXAlignFlags(TRYXAlignment alignment) {
    return TRYXALIGNFLAGS.at(static_cast<std::size_t>(alignment));
}

/// `DrawText` can place several lines only in this row; for the others, `RYXAlignTextRect` finds their rectangle.
constexpr bool RYXIsTopRow(TRYXAlignment alignment) {
    return alignment < TRYXAlignment::agCenterLeft;
}

/// A rectangle of the size of `item`, placed in `frame`. One that is too large juts out.
RYX_API TRect RYXAlignRect(TRYXAlignment alignment, const TRect& item, const TRect& frame);

}  // namespace ryx
