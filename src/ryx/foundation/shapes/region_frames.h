#pragma once

// The borders along the outlines of regions. Each painter draws with the canvas's pen, whose colour it leaves changed;
// a plain outline that is closed is also filled with the canvas's brush.

#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// `rbSingleRaised` and `rbSingleLowered` are a plain line with a relief inside it. The two `psb` styles are the
/// border of a push button, whose lower right side is doubled.
RYX_ENUM(TRYXRegionBorderStyle, rbNone, rbLowered, rbRaised, rbSingle, rbSingleRaised, rbSingleLowered, rbRaisedpsb,
         rbLoweredpsb);

/// The colours and the style of a region's border.
struct TRYXRegionFrame {
    TColor LightColor = clBtnHighlight;
    TColor ShadowColor = clBtnShadow;
    TColor SingleColor = clBlack;
    TRYXRegionBorderStyle Style = TRYXRegionBorderStyle::rbSingle;
};

RYX_API void RYXFrameRectRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameEllipticRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameStarRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameRoundShieldRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameSharpShieldRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameDiamondRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameOctagonRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameCombRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);
RYX_API void RYXFrameHalfRoundRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame);

/// `corner` is the size of the ellipses in the corners. A relief leaves the pen 4 pixels wide.
RYX_API void RYXFrameRoundRectRgn(TCanvas& canvas, const TRect& rect, const TRYXRegionFrame& frame, TSize corner);

}  // namespace ryx
