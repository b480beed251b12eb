#pragma once

#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/shapes/region.h>
#include <ryx/platform/ui/form.h>

namespace ryx {

/// A filled panel whose window has the outline of `Region`, which it also paints as its border. The window's region
/// follows every change of the size and of `Region`; a panel without a window gets it once its window is sized.
class RYX_API TRYXPanelShape : public TRYXCustomPanelFill {
    RYX_CLASS(TRYXPanelShape, TRYXCustomPanelFill)
    static void Describe(TClassBuilder<TRYXPanelShape>&);

public:
    explicit TRYXPanelShape(const TInit& init);

    /// A border of the style `rbNone` also hides the bevel and the caption.
    TRYXBorderRegion& Region() { return region_; }
    const TRYXBorderRegion& Region() const { return region_; }
    void SetRegion(const TRYXBorderRegion& region) { region_.Assign(region); }

    /// Whether, with the shape `rsBitmap`, the mask's `BorderBmp` is the panel's face, with the fill drawn over it.
    /// Switching it on sets the fill's style to `sfNone`.
    bool UseRgnBitmap() const { return useRgnBitmap_; }
    void SetUseRgnBitmap(bool use);

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override;

protected:
    void Loaded() override;
    void Paint() override;
    void CreateBack(bool force) override;
    void Dispatch(TMessage& message) override;
    void BeforeDestruction() override;

private:
    void ApplyRegion();
    /// Builds the background afresh and tells the children that show it.
    void RenewBack();

    TRYXBorderRegion region_;
    bool useRgnBitmap_ = true;
};

/// A form with the outline of `Region`, for applications to derive their forms from. The window's region is built at
/// each paint, so a change of `Region` shows at the next one.
class RYX_API TRYXRegionForm : public TForm {
    RYX_CLASS(TRYXRegionForm, TForm)
    static void Describe(TClassBuilder<TRYXRegionForm>&);

public:
    explicit TRYXRegionForm(const TInit& init);

    TRYXBorderRegion& Region() { return region_; }
    const TRYXBorderRegion& Region() const { return region_; }
    void SetRegion(const TRYXBorderRegion& region) { region_.Assign(region); }

protected:
    /// Fires `OnPaint` between applying the region and painting its border.
    void Paint() override;

private:
    /// Applies the region unless the window has it already: applying repaints, and so would start the paint again.
    void ApplyRegion();

    TRYXBorderRegion region_;
};

}  // namespace ryx
