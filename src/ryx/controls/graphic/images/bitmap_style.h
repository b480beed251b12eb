#pragma once

#include <ryx/foundation/drawing/blit.h>

namespace ryx {

/// How a picture is placed in its control. `sbAutosize` fits the control to the picture instead. The last three stretch
/// in proportion: until all of it fits, to the control's height, and to the control's width.
RYX_ENUM(TRYXBitmapStyle, sbNone, sbAutosize, sbCenter, sbStretch, sbTile, sbKeepAspRatio, sbKeepWidth, sbKeepHeight);

/// The mode in which `RYXBmpDraw` places a picture that way.
constexpr TRYXBlitMode RYXBitmapStyleMode(TRYXBitmapStyle style) {
    using enum TRYXBitmapStyle;
    using enum TRYXBlitFlag;
    switch (style) {
        case sbCenter: return {bfCenter};
        case sbStretch: return {bfStretch};
        case sbTile: return {bfTile};
        case sbKeepAspRatio: return {bfStretch, bfFitHeight, bfFitWidth};
        case sbKeepWidth: return {bfStretch, bfFitHeight};
        case sbKeepHeight: return {bfStretch, bfFitWidth};
        default: return {};
    }
}

}  // namespace ryx
