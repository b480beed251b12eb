#pragma once

#include <ryx/foundation/shapes/region_border.h>
#include <ryx/foundation/shapes/region_mask.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// `rsBitmap` is the region in the `Mask`; `rsUserRegion` the one given to `SetUserRgn`.
RYX_ENUM(TRYXRegionShape, rsRect, rsRoundRect, rsBitmap, rsElliptic, rsStar, rsRoundShield, rsSharpShield, rsDiamond,
         rsOctagon, rsComb, rsHalfRound, rsUserRegion);

/// Gives the window of a control a shape, and paints the border of that shape. The owner calls `CreateRegion` and
/// `SetRegion` after each change of its size or of these settings.
class RYX_API TRYXRegion : public TRYXObject {
    RYX_CLASS(TRYXRegion, TRYXObject)
    static void Describe(TClassBuilder<TRYXRegion>&);

public:
    TRYXRegion() { Watch(border_, mask_); }

    /// Takes the settings, but not the user's region.
    void Assign(const TPersistent& source) override;

    TRYXRegionShape Shape() const { return shape_; }
    void SetShape(TRYXRegionShape shape);

    TRYXRegionBorder& Border() { return border_; }
    const TRYXRegionBorder& Border() const { return border_; }
    void SetBorder(const TRYXRegionBorder& border) { border_.Assign(border); }

    TRYXRegionMask& Mask() { return mask_; }
    const TRYXRegionMask& Mask() const { return mask_; }
    void SetMask(const TRYXRegionMask& mask) { mask_.Assign(mask); }

    /// The size of the ellipses in the corners of `rsRoundRect`.
    int RoundX() const { return round_.Width; }
    void SetRoundX(int width) { SetRound({width, round_.Height}); }
    int RoundY() const { return round_.Height; }
    void SetRoundY(int height) { SetRound({round_.Width, height}); }

    /// These keep a copy of the outline for `rsUserRegion`. They neither change `Shape` nor announce anything.
    void SetUserRgn(HRGN region);
    void SetUserPolygonRgn(std::span<const TPoint> points);

    /// The control whose window gets the region.
    TWinControl* Control() const { return control_; }
    void SetControl(TWinControl* control) { control_ = control; }

    /// These replace `Handle` with the shape, or with a plain rectangle, unless the control is being destroyed. A mask
    /// or user's region keeps its own size and place, and gives no region when it is empty.
    void CreateRegion(const TRect& rect);
    void CreateSpecialRectRgn(const TRect& rect);

    /// The region that was built last, or null. It may be changed before `SetRegion`.
    HRGN Handle() const { return region_; }

    /// Gives a copy of the region, if there is one, to the control's window, if there is one.
    void SetRegion();

    /// Drops the region, and takes it off the window.
    void FreeRegion();

    /// Paints the border. `rsBitmap` and `rsUserRegion` have none.
    void PaintRegionShape(TCanvas& canvas, const TRect& rect) const;

private:
    static constexpr int kDefaultRound = 20;

    void SetRound(TSize round);
    TSize Corner() const;
    TOwnedRegion Build(const TRect& rect) const;
    bool IsControlGoing() const { return control_ && control_->IsDestroying(); }
    HWND Window() const { return control_ ? control_->ExistingHandle() : nullptr; }

    TRYXRegionBorder border_;
    TRYXRegionMask mask_;
    TBytes userRegion_;
    TOwnedRegion region_;
    TWeakPtr<TWinControl> control_;
    TSize round_{kDefaultRound, kDefaultRound};
    TRYXRegionShape shape_ = TRYXRegionShape::rsRoundRect;
};

/// A region that also publishes its `Border`.
class RYX_API TRYXBorderRegion : public TRYXRegion {
    RYX_CLASS(TRYXBorderRegion, TRYXRegion)
    static void Describe(TClassBuilder<TRYXBorderRegion>&);
};

}  // namespace ryx
