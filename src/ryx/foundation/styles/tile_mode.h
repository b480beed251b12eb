#pragma once

#include <ryx/foundation/drawing/blit.h>
#include <ryx/foundation/styles/shape_fill.h>

namespace ryx {

/// The mode in which `RYXBmpDraw` places a bitmap that way.
constexpr TRYXBlitMode RYXTileMode2DSF(TRYXTileMode mode) {
    switch (mode) {
        case TRYXTileMode::tmCenter: return {TRYXBlitFlag::bfCenter};
        case TRYXTileMode::tmStretch: return {TRYXBlitFlag::bfStretch};
        case TRYXTileMode::tmTile: return {TRYXBlitFlag::bfTile};
        default: return {};
    }
}

}  // namespace ryx
