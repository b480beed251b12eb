/*
 * Measures and paints the border of a control in one of four modes, and tells the owner when its
 * window must be made anew. The settings live in `look_`; setters adjust them, and measuring and
 * painting both choose by the same mode. `FrameWidth` and `PaintFrame` therefore have to change
 * together, or `ClientRect` and the rectangle that `PaintBevel` returns drift apart.
 */
#include <ryx/foundation/styles/bevel.h>

#include <array>

namespace ryx {
namespace {

using enum TRYXBevelMode;
using enum TRYXBevelStyle;

/// What an edge and Windows' border take, even where only one line of them is drawn.
constexpr int kEdgeWidth = 2;

// Indexed by the ordinal of `TRYXEdgeStyle`, so the order must follow that enumeration.
constexpr std::array<UINT, kEnumCount<TRYXEdgeStyle>> kEdges = {BDR_RAISEDINNER, BDR_RAISEDOUTER, BDR_SUNKENINNER,
                                                                BDR_SUNKENOUTER, EDGE_BUMP,       EDGE_ETCHED,
                                                                EDGE_RAISED,     EDGE_SUNKEN};
// In the order of `TRYXFrameSide`.
constexpr std::array<UINT, kEnumCount<TRYXFrameSide>> kSideFlags = {BF_BOTTOM, BF_LEFT, BF_RIGHT, BF_TOP};

}  // namespace

UINT RYXEdgeFlags(TRYXEdgeStyle style) {
    return kEdges.at(Ord(style));
}

// Left and top, for example, give `BF_LEFT | BF_TOP`; an empty set gives 0.
UINT RYXSideFlags(TRYXFrameSides sides) {
    UINT flags = 0;
    for (const TRYXFrameSide side : EnumValues<TRYXFrameSide>()) {
        if (sides.Contains(side)) flags |= kSideFlags.at(Ord(side));
    }
    return flags;
}

// The defaults given here equal the initial values in `TLook`; change the two together.
void TRYXBevel::Describe(TClassBuilder<TRYXBevel>& bevel) {
    using T = TRYXBevel;
    bevel.Property("StyleInner", &T::StyleInner, &T::SetStyleInner).Default(bvNone);
    bevel.Property("StyleOuter", &T::StyleOuter, &T::SetStyleOuter).Default(bvNone);
    bevel.Property("WidthInner", &T::WidthInner, &T::SetWidthInner)
        .As("TRYXBevelWidth")
        .Range(0, kMaxBevelWidth)
        .Default(1);
    bevel.Property("WidthOuter", &T::WidthOuter, &T::SetWidthOuter)
        .As("TRYXBevelWidth")
        .Range(0, kMaxBevelWidth)
        .Default(1);
    bevel.Property("BorderColor", &T::BorderColor, &T::SetBorderColor).Default(clBtnFace);
    bevel.Property("BorderSides", &T::BorderSides, &T::SetBorderSides).Default(kAllFrameSides);
    bevel.Property("BorderWidth", &T::BorderWidth, &T::SetBorderWidth)
        .As("TRYXBorderWidth")
        .Range(0, kMaxBorderWidth)
        .Default(0);
    bevel.Property("BorderInnerWidth", &T::BorderInnerWidth, &T::SetBorderInnerWidth)
        .As("TRYXBorderWidth")
        .Range(0, kMaxBorderWidth)
        .Default(0);
    bevel.Property("EdgeStyle", &T::EdgeStyle, &T::SetEdgeStyle).Default(TRYXEdgeStyle::etEtched);
    bevel.Property("LightColor", &T::LightColor, &T::SetLightColor).Default(clBtnHighlight);
    bevel.Property("Mode", &T::Mode, &T::SetMode);
    bevel.Property("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBtnShadow);
    bevel.Property("StandardStyle", &T::StandardStyle, &T::SetStandardStyle);
}

void TRYXBevel::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* bevel = dynamic_cast<const TRYXBevel*>(&source);
    if (!bevel) return Inherited::Assign(source);
    // Asked before `look_` is overwritten, while the old mode is still known. A new look that uses
    // Windows' border needs no request, because `GetRecreateWnd` tests for that itself.
    if (UsesWindowBorder()) recreateRequested_ = true;
    look_ = bevel->look_;
    Change();
}

void TRYXBevel::SetMode(TRYXBevelMode mode) {
    if (mode == look_.Mode) return;
    // True on entering `bmWindows` as well as on leaving it. The request is made before the
    // change, so that whoever hears of the change already finds it.
    if (look_.WindowedOwner && IsOneOf(bmWindows, mode, look_.Mode)) recreateRequested_ = true;
    ChangeTo(look_.Mode, mode);
}

void TRYXBevel::SetStyleInner(TRYXBevelStyle style) {
    SetRingStyle(look_.StyleInner, look_.StyleOuter, style);
}

void TRYXBevel::SetStyleOuter(TRYXBevelStyle style) {
    SetRingStyle(look_.StyleOuter, look_.StyleInner, style);
}

// Keeps the rule that either both rings are `bvShadow` or neither is. With both at `bvShadow`,
// setting the inner one to `bvNone` makes the outer one `bvNone` too. The other ring is written
// first, so the change is made known with the pair already consistent.
void TRYXBevel::SetRingStyle(TRYXBevelStyle& ring, TRYXBevelStyle& otherRing, TRYXBevelStyle style) {
    if (style == ring) return;
    if (ring == bvShadow) otherRing = bvNone;
    if (style == bvShadow) otherRing = bvShadow;
    ChangeTo(ring, style);
}

void TRYXBevel::SetWidthInner(TRYXBevelWidth width) {
    // Limited before it is stored: 80 becomes 50, and -3 becomes 0.
    ChangeTo(look_.WidthInner, std::clamp(width, 0, kMaxBevelWidth));
}

void TRYXBevel::SetWidthOuter(TRYXBevelWidth width) {
    ChangeTo(look_.WidthOuter, std::clamp(width, 0, kMaxBevelWidth));
}

void TRYXBevel::SetBorderWidth(TRYXBorderWidth width) {
    ChangeTo(look_.BorderWidth, std::clamp(width, 0, kMaxBorderWidth));
}

void TRYXBevel::SetBorderInnerWidth(TRYXBorderWidth width) {
    ChangeTo(look_.BorderInnerWidth, std::clamp(width, 0, kMaxBorderWidth));
}

void TRYXBevel::SetStandardStyle(TRYXBorderStyle style) {
    // `SetField` has to stand first, as the style is stored in every mode, even where it is not
    // drawn.
    if (SetField(look_.StandardStyle, style) && look_.Mode == bmStandard) Change();
}

bool TRYXBevel::GetRecreateWnd() {
    // The exchange comes first so that it always runs. Behind the other test it would be skipped
    // in `bmWindows`, and an old request would stay pending. Reading uses the request up: after
    // leaving `bmWindows` the first call gives true, the next false.
    return std::exchange(recreateRequested_, false) || UsesWindowBorder();
}

bool TRYXBevel::HasShadow() const {
    // Looking at one ring is enough, since `SetRingStyle` gives both the shadow together.
    return look_.Mode == bmCustom && look_.StyleOuter == bvShadow;
}

bool TRYXBevel::UsesWindowBorder() const {
    return look_.Mode == bmWindows && look_.WindowedOwner;
}

int TRYXBevel::FrameWidth() const {
    // The depth of the shadow is missing here because it takes room on the right and bottom only.
    if (HasShadow()) return look_.WidthInner;
    switch (look_.Mode) {
        case bmCustom:
            return RYXDrawFrame3DExt(look_.StyleOuter, look_.WidthOuter) + look_.BorderWidth +
                   RYXDrawFrame3DExt(look_.StyleInner, look_.WidthInner);
        case bmStandard: return RYXDrawStdFrameExt(look_.StandardStyle);
        case bmEdge: return look_.BorderSides.Empty() ? 0 : kEdgeWidth;
        case bmWindows: break;
    }
    // Reached in `bmWindows`, where an owner without a window has the border painted for it.
    return kEdgeWidth;
}

int TRYXBevel::GetBevelExtend() const {
    // With Windows' own border even the inner gap counts for nothing. Otherwise a `bmEdge` border
    // with an inner gap of 3 takes 2 + 3 = 5.
    return UsesWindowBorder() ? 0 : FrameWidth() + look_.BorderInnerWidth;
}

int TRYXBevel::GetBevelExtendRightBottom() const {
    // A shadow with inner width 1, outer width 4 and an inner gap of 2 takes 3 on the left and
    // top, and 7 here.
    return GetBevelExtend() + (HasShadow() ? look_.WidthOuter : 0);
}

// With those widths, a rectangle of 0, 0, 100, 50 leaves 3, 3, 93, 43.
TRect TRYXBevel::ClientRect(const TRect& rect) const {
    const int leftTop = GetBevelExtend();
    const int rightBottom = GetBevelExtendRightBottom();
    return {rect.Left + leftTop, rect.Top + leftTop, rect.Right - rightBottom, rect.Bottom - rightBottom};
}

TRect TRYXBevel::PaintBevel(TCanvas& canvas, const TRect& rect, bool transparent) const {
    if (GetBevelExtend() == 0) return rect;
    TRect inside = rect;
    // Moves `inside` past the frame, so the gap that follows lies within it.
    PaintFrame(canvas, inside, transparent);
    PaintGap(canvas, inside, look_.BorderInnerWidth, transparent);
    return inside;
}

void TRYXBevel::PaintFrame(TCanvas& canvas, TRect& rect, bool transparent) const {
    switch (look_.Mode) {
        case bmCustom: return PaintRings(canvas, rect, transparent);
        case bmStandard: return RYXDrawStdFrame(canvas, rect, look_.StandardStyle);
        case bmEdge: return PaintEdge(canvas, rect);
        // Only for an owner without a window: with one, the extent is 0 and `PaintBevel` has
        // returned before this.
        case bmWindows: return RYXDrawStdFrame(canvas, rect, TRYXBorderStyle::lsLoweredExt);
    }
}

void TRYXBevel::PaintRings(TCanvas& canvas, TRect& rect, bool transparent) const {
    if (HasShadow()) {
        return RYXDrawFrameShadow(canvas, rect, look_.LightColor, look_.ShadowColor, look_.BorderColor,
                                  look_.WidthOuter, look_.WidthInner, transparent);
    }
    // From the outside in, each step working on the rectangle that the last one left.
    RYXDrawFrame3D(canvas, rect, look_.StyleOuter, look_.LightColor, look_.ShadowColor, look_.WidthOuter);
    PaintGap(canvas, rect, look_.BorderWidth, transparent);
    RYXDrawFrame3D(canvas, rect, look_.StyleInner, look_.LightColor, look_.ShadowColor, look_.WidthInner);
}

void TRYXBevel::PaintEdge(TCanvas& canvas, TRect& rect) const {
    if (look_.BorderSides.Empty()) return;
    RECT box = rect;
    DrawEdge(canvas.Handle(), &box, RYXEdgeFlags(look_.EdgeStyle), RYXSideFlags(look_.BorderSides));
    // `DrawEdge` got a copy, so the room is taken here: 2 on all four sides, even those not drawn
    // and for edges of one line, just as `FrameWidth` counts it.
    rect = rect.Inflated(-kEdgeWidth, -kEdgeWidth);
}

void TRYXBevel::PaintGap(TCanvas& canvas, TRect& rect, int width, bool transparent) const {
    if (!transparent) return RYXDrawFlatFrame(canvas, rect, look_.BorderColor, width);
    // Nothing is painted, but the gap keeps its room.
    rect = rect.Inflated(-width, -width);
}

}  // namespace ryx
