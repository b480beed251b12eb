#pragma once

#include <ryx/platform/components/type_info.h>
#include <ryx/platform/runtime/win32.h>

namespace ryx {

/// The number of a mouse cursor in the screen's table. Other numbers can be given cursors through `TScreen`.
enum class TCursor : std::int16_t {};

inline constexpr TCursor crDefault{0};
inline constexpr TCursor crNone{-1};
inline constexpr TCursor crArrow{-2};
inline constexpr TCursor crCross{-3};
inline constexpr TCursor crIBeam{-4};
inline constexpr TCursor crSize{-5};
inline constexpr TCursor crSizeNESW{-6};
inline constexpr TCursor crSizeNS{-7};
inline constexpr TCursor crSizeNWSE{-8};
inline constexpr TCursor crSizeWE{-9};
inline constexpr TCursor crUpArrow{-10};
inline constexpr TCursor crHourGlass{-11};
inline constexpr TCursor crDrag{-12};
inline constexpr TCursor crNoDrop{-13};
inline constexpr TCursor crHSplit{-14};
inline constexpr TCursor crVSplit{-15};
inline constexpr TCursor crNo{-18};
inline constexpr TCursor crAppStart{-19};
inline constexpr TCursor crHelp{-20};
inline constexpr TCursor crHandPoint{-21};

/// The cursor for one of the numbers above: Windows' own, but for `crDrag`, `crNoDrop`, `crHSplit` and `crVSplit`,
/// which are drawn here. Null for `crNone`, and the arrow for any other number.
RYX_API HCURSOR StandardCursor(TCursor cursor);

template <>
struct TTypeTraits<TCursor> : TOrdinalTraits<TCursor> {
    RYX_API static TTypeInfo Info();
};

}  // namespace ryx
