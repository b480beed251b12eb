#pragma once

#include <ryx/platform/components/type_info.h>
#include <ryx/platform/ui/input.h>

#include <string>

namespace ryx {

/// A virtual key in the low byte, with 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt.
enum class TShortCut : std::uint16_t {};

inline constexpr TShortCut scNone{0};

/// A short cut taken apart.
struct TKeyStroke {
    WORD Key = 0;
    TShiftState Shift;
};

RYX_API TShortCut ShortCut(WORD key, TShiftState shift = {});
RYX_API TKeyStroke ShortCutToKey(TShortCut shortCut);

/// As a menu shows it: "Shift+Ctrl+F5". Empty for a key that has no name.
RYX_API std::string ShortCutToText(TShortCut shortCut);

template <>
struct TTypeTraits<TShortCut> : TOrdinalTraits<TShortCut> {
    static TTypeInfo Info() { return {.Name = "TShortCut", .Max = UINT16_MAX}; }
};

}  // namespace ryx
