#pragma once

#include <ryx/platform/graphics/color.h>

namespace ryx {

RYX_ENUM(TRYXLightColor, lcNone, lcBlue, lcRed, lcGreen, lcYellow, lcMarine, lcPurple);

/// How a light looks when it is on and when it is off.
struct TRYXLightColors {
    TColor Light;
    TColor Dark;

    bool operator==(const TRYXLightColors&) const = default;
};

constexpr TRYXLightColors RYXGetLightColors(TRYXLightColor color) {
    using enum TRYXLightColor;
    switch (color) {
        case lcBlue: return {clBlue, clNavy};
        case lcRed: return {clRed, clMaroon};
        case lcGreen: return {clLime, clGreen};
        case lcYellow: return {clYellow, clOlive};
        case lcMarine: return {clAqua, clTeal};
        case lcPurple: return {clFuchsia, clPurple};
        default: return {clBtnFace, clBtnFace};
    }
}

}  // namespace ryx
