#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/drawing/frame.h>

namespace ryx {

/// Which settings make the border: the two rings, `StandardStyle`, `EdgeStyle`, or none but Windows' own.
RYX_ENUM(TRYXBevelMode, bmCustom, bmStandard, bmEdge, bmWindows);

/// The edges of Windows' `DrawEdge`. The first four are one line wide, the others two.
RYX_ENUM(TRYXEdgeStyle, etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched, etRaised,
         etSunken);

RYX_ENUM(TRYXFrameSide, fsBottom, fsLeft, fsRight, fsTop);
using TRYXFrameSides = TSet<TRYXFrameSide>;

inline constexpr TRYXFrameSides kAllFrameSides{TRYXFrameSide::fsBottom, TRYXFrameSide::fsLeft, TRYXFrameSide::fsRight,
                                               TRYXFrameSide::fsTop};

/// These two give the edge and the sides as `DrawEdge` takes them.
RYX_API UINT RYXEdgeFlags(TRYXEdgeStyle style);
RYX_API UINT RYXSideFlags(TRYXFrameSides sides);

/// The width of a ring, from 0 to `TRYXBevel::kMaxBevelWidth`.
using TRYXBevelWidth = int;

/// The width of a gap, from 0 to `TRYXBevel::kMaxBorderWidth`.
using TRYXBorderWidth = int;

/// The border of a control. Widths beyond their range are taken as its nearest end.
class RYX_API TRYXBevel : public TRYXObject {
    RYX_CLASS(TRYXBevel, TRYXObject)
    static void Describe(TClassBuilder<TRYXBevel>&);

public:
    static constexpr TRYXBevelWidth kMaxBevelWidth = 50;
    static constexpr TRYXBorderWidth kMaxBorderWidth = 255;

    void Assign(const TPersistent& source) override;

    TRYXBevelMode Mode() const { return look_.Mode; }
    void SetMode(TRYXBevelMode mode);

    /// `bvShadow` takes both rings: setting it on one sets the other, and leaving it makes the other `bvNone`.
    TRYXBevelStyle StyleInner() const { return look_.StyleInner; }
    void SetStyleInner(TRYXBevelStyle style);
    TRYXBevelStyle StyleOuter() const { return look_.StyleOuter; }
    void SetStyleOuter(TRYXBevelStyle style);

    /// With `bvShadow` the inner width is that of the frame, and the outer one the depth of the shadow.
    TRYXBevelWidth WidthInner() const { return look_.WidthInner; }
    void SetWidthInner(TRYXBevelWidth width);
    TRYXBevelWidth WidthOuter() const { return look_.WidthOuter; }
    void SetWidthOuter(TRYXBevelWidth width);

    /// The gap between the two rings.
    TRYXBorderWidth BorderWidth() const { return look_.BorderWidth; }
    void SetBorderWidth(TRYXBorderWidth width);

    /// The gap between the border and the client area, in every mode.
    TRYXBorderWidth BorderInnerWidth() const { return look_.BorderInnerWidth; }
    void SetBorderInnerWidth(TRYXBorderWidth width);

    /// Of the two gaps, and of the corners that a shadow leaves open.
    TColor BorderColor() const { return look_.BorderColor; }
    void SetBorderColor(TColor color) { ChangeTo(look_.BorderColor, color); }
    TColor LightColor() const { return look_.LightColor; }
    void SetLightColor(TColor color) { ChangeTo(look_.LightColor, color); }
    TColor ShadowColor() const { return look_.ShadowColor; }
    void SetShadowColor(TColor color) { ChangeTo(look_.ShadowColor, color); }

    /// A new one is announced only in `bmStandard`.
    TRYXBorderStyle StandardStyle() const { return look_.StandardStyle; }
    void SetStandardStyle(TRYXBorderStyle style);

    TRYXEdgeStyle EdgeStyle() const { return look_.EdgeStyle; }
    void SetEdgeStyle(TRYXEdgeStyle style) { ChangeTo(look_.EdgeStyle, style); }

    /// The sides that `bmEdge` draws. The others take their room all the same.
    TRYXFrameSides BorderSides() const { return look_.BorderSides; }
    void SetBorderSides(TRYXFrameSides sides) { ChangeTo(look_.BorderSides, sides); }

    /// Set by an owner that has a window. In `bmWindows` that window gets the border, and the bevel has none.
    bool WindowedOwner() const { return look_.WindowedOwner; }
    void SetWindowedOwner(bool windowed) { look_.WindowedOwner = windowed; }

    /// Whether a windowed owner must make its window anew after a change: always in `bmWindows`, and once on leaving
    /// it.
    bool GetRecreateWnd();

    /// The width of the border on the left and top.
    int GetBevelExtend() const;
    /// That on the right and bottom, which is more where there is a shadow.
    int GetBevelExtendRightBottom() const;

    /// What the border leaves of `rect`.
    TRect ClientRect(const TRect& rect) const;

    /// Returns the rectangle inside. `transparent` leaves the gaps and the shadow's corners unpainted.
    TRect PaintBevel(TCanvas& canvas, const TRect& rect, bool transparent) const;

private:
    struct TLook {
        TRYXBevelMode Mode = TRYXBevelMode::bmCustom;
        TRYXBevelStyle StyleInner = TRYXBevelStyle::bvNone;
        TRYXBevelStyle StyleOuter = TRYXBevelStyle::bvNone;
        TRYXBevelWidth WidthInner = 1;
        TRYXBevelWidth WidthOuter = 1;
        TRYXBorderWidth BorderWidth = 0;
        TRYXBorderWidth BorderInnerWidth = 0;
        TColor BorderColor = clBtnFace;
        TColor LightColor = clBtnHighlight;
        TColor ShadowColor = clBtnShadow;
        TRYXBorderStyle StandardStyle = TRYXBorderStyle::lsSingleLowered;
        TRYXEdgeStyle EdgeStyle = TRYXEdgeStyle::etEtched;
        TRYXFrameSides BorderSides = kAllFrameSides;
        bool WindowedOwner = false;
    };

    bool HasShadow() const;
    bool UsesWindowBorder() const;
    int FrameWidth() const;
    void SetRingStyle(TRYXBevelStyle& ring, TRYXBevelStyle& otherRing, TRYXBevelStyle style);
    void PaintFrame(TCanvas& canvas, TRect& rect, bool transparent) const;
    void PaintRings(TCanvas& canvas, TRect& rect, bool transparent) const;
    void PaintEdge(TCanvas& canvas, TRect& rect) const;
    void PaintGap(TCanvas& canvas, TRect& rect, int width, bool transparent) const;

    TLook look_;
    bool recreateRequested_ = false;
};

}  // namespace ryx
