/*
 * Turns the chosen shape into a GDI region, puts it on the window of a control and paints a border
 * to match. Building and applying are separate steps: `CreateRegion` stores the region, and
 * `SetRegion` hands the window a copy, so the stored one can be altered in between. The setters do
 * not rebuild the region themselves. `Build` and `PaintRegionShape` switch over the same shapes
 * and have to agree on their geometry, or the border would leave the edge of the window.
 */
#include <ryx/foundation/shapes/region.h>

#include <ryx/foundation/shapes/region_data.h>
#include <ryx/foundation/shapes/region_makers.h>
#include <ryx/foundation/shapes/vertices.h>

namespace ryx {
namespace {

using enum TRYXRegionShape;

/// Half of the pen falls outside the region.
constexpr int kBorderPenWidth = 2;

}  // namespace

void TRYXRegion::Describe(TClassBuilder<TRYXRegion>& region) {
    // The defaults here repeat the initial values of the members and have to change with them.
    region.Property("Shape", &TRYXRegion::Shape, &TRYXRegion::SetShape).Default(rsRoundRect);
    // Only declared at this level; `TRYXBorderRegion` publishes it by name.
    region.Declare("Border", &TRYXRegion::Border, &TRYXRegion::SetBorder);
    region.Property("Mask", &TRYXRegion::Mask, &TRYXRegion::SetMask);
    region.Property("RoundX", &TRYXRegion::RoundX, &TRYXRegion::SetRoundX).Default(kDefaultRound);
    region.Property("RoundY", &TRYXRegion::RoundY, &TRYXRegion::SetRoundY).Default(kDefaultRound);
}

void TRYXBorderRegion::Describe(TClassBuilder<TRYXBorderRegion>& region) {
    region.Publish("Border");
}

void TRYXRegion::Assign(const TPersistent& source) {
    const auto* region = dynamic_cast<const TRYXRegion*>(&source);
    if (!region) return Inherited::Assign(source);
    // These two are written past their setters, so the call at the end is what announces them.
    shape_ = region->shape_;
    round_ = region->round_;
    border_.BeginUpdate();
    SetBorder(region->border_);
    border_.Endupdate(false);
    SetMask(region->mask_);
    GetChange(nullptr);
}

void TRYXRegion::SetShape(TRYXRegionShape shape) {
    if (SetField(shape_, shape)) GetChange(nullptr);
}

void TRYXRegion::SetRound(TSize round) {
    // Other shapes do not use the rounding, so for them it is stored without a notice.
    if (SetField(round_, round) && shape_ == rsRoundRect) GetChange(nullptr);
}

TSize TRYXRegion::Corner() const {
    return {ClampCoordinate(round_.Width), ClampCoordinate(round_.Height)};
}

void TRYXRegion::SetUserRgn(HRGN region) {
    // Kept as bytes, so the caller still owns its handle and `Build` can make a new region each
    // time.
    userRegion_ = RegionToData(region);
}

void TRYXRegion::SetUserPolygonRgn(std::span<const TPoint> points) {
    // The temporary region lives until the call returns, by which time its bytes have been copied.
    SetUserRgn(PolygonRegion(points));
}

void TRYXRegion::CreateRegion(const TRect& rect) {
    // When the control is being destroyed, the region built before stays as it is.
    if (!IsControlGoing()) region_ = Build(rect);
}

void TRYXRegion::CreateSpecialRectRgn(const TRect& rect) {
    if (!IsControlGoing()) region_ = RectRegion(rect);
}

TOwnedRegion TRYXRegion::Build(const TRect& rect) const {
    switch (shape_) {
        case rsRect: return RectRegion(rect);
        case rsRoundRect:
            return TOwnedRegion(
                CreateRoundRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom, Corner().Width, Corner().Height));
        case rsBitmap: return mask_.CreateRegion();
        case rsElliptic: return EllipticRegion(rect);
        case rsStar: return RYXCreateStarRgn(rect);
        case rsRoundShield: return RYXCreateRoundShieldRgn(rect);
        case rsSharpShield: return RYXCreateSharpShieldRgn(rect);
        case rsDiamond: return RYXCreateDiamondRgn(rect);
        case rsOctagon: return RYXCreateOctagonRgn(rect);
        case rsComb: return RYXCreateCombRgn(rect);
        case rsHalfRound: return EllipticRegion(HalfRoundEllipse(rect));
        case rsUserRegion: return RegionFromData(userRegion_);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

void TRYXRegion::SetRegion() {
    if (!region_ || !Window()) return;
    // `CombineRgn` needs a destination that already exists; the shape it starts with is
    // overwritten.
    TOwnedRegion copy = RectRegion();
    CombineRgn(copy, region_, nullptr, RGN_COPY);
    // A window that accepts a region owns it.
    if (SetWindowRgn(Window(), copy, TRUE)) static_cast<void>(copy.Release());
}

void TRYXRegion::FreeRegion() {
    if (!region_) return;
    // FALSE takes the region off without redrawing the window.
    if (Window()) SetWindowRgn(Window(), nullptr, FALSE);
    region_ = {};
}

void TRYXRegion::PaintRegionShape(TCanvas& canvas, const TRect& rect) const {
    // With a clear brush, closed figures draw their line and leave the inside as it was.
    canvas.Brush().Set(canvas.Brush().Color(), TBrushStyle::bsClear);
    canvas.Pen().SetWidth(kBorderPenWidth);
    const TRYXRegionFrame& frame = border_.Frame();
    switch (shape_) {
        case rsRect: return RYXFrameRectRgn(canvas, rect, frame);
        case rsRoundRect: return RYXFrameRoundRectRgn(canvas, rect, frame, Corner());
        case rsElliptic: return RYXFrameEllipticRgn(canvas, rect, frame);
        case rsStar: return RYXFrameStarRgn(canvas, rect, frame);
        case rsRoundShield: return RYXFrameRoundShieldRgn(canvas, rect, frame);
        case rsSharpShield: return RYXFrameSharpShieldRgn(canvas, rect, frame);
        case rsDiamond: return RYXFrameDiamondRgn(canvas, rect, frame);
        case rsOctagon: return RYXFrameOctagonRgn(canvas, rect, frame);
        case rsComb: return RYXFrameCombRgn(canvas, rect, frame);
        case rsHalfRound: return RYXFrameHalfRoundRgn(canvas, rect, frame);
        case rsBitmap:
        case rsUserRegion: return;
    }
}

}  // namespace ryx
