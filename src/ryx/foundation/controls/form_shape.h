#pragma once

#include <ryx/foundation/controls/background_source.h>
#include <ryx/foundation/controls/image_part.h>
#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/foundation/shapes/region.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// Gives its form the outline of a region and paints the form's background, which it also hands to the transparent
/// controls on the form. A form has at most one.
class RYX_API TRYXFormShape : public TRYXWndProcComponent, public TRYXImagePart, public TRYXBackgroundSource {
    RYX_CLASS(TRYXFormShape, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXFormShape>&);

public:
    explicit TRYXFormShape(const TInit& init);

    /// With `rsBitmap` the form also takes the size of the mask's `BorderBmp`.
    TRYXBorderRegion& Region() { return region_; }
    const TRYXBorderRegion& Region() const { return region_; }
    void SetRegion(const TRYXBorderRegion& region) { region_.Assign(region); }

    /// Whether, with `rsBitmap`, the mask's `BorderBmp` is the background in place of the fill.
    bool UseRgnBitmap() const { return useRgnBitmap_; }
    void SetUseRgnBitmap(bool use);

    /// Whether the form can be dragged by its client area, wherever that has no control.
    bool FormDragable() const { return formDragable_; }
    void SetFormDragable(bool dragable) { formDragable_ = dragable; }

    /// Whether the caption bar stays above the shape.
    bool ShowFormCaption() const { return showFormCaption_; }
    void SetShowFormCaption(bool show);

    /// Without a fill the form erases itself as usual, and shows no border.
    TRYXFillObject& FillObject() { return fill_; }
    const TRYXFillObject& FillObject() const { return fill_; }
    void SetFillObject(const TRYXFillObject& fill) { fill_.Assign(fill); }

    /// The image is the picture of a fill in the style `sfBitmapList`. Unlike a control's, these setters take any
    /// index and announce nothing: it shows when the form is next painted.
    void SetListIndex(int index) { ImageLink().StepToItem(index); }
    void SetImageIndex(int index) { ImageLink().StepTo(index); }

    /// These give the outline for `rsUserRegion`, in client coordinates. `region` stays the caller's.
    void SetPolygonShape(std::span<const TPoint> points);
    void SetRegionShape(HRGN region);

    /// Builds the window's region afresh. Every change of a setting or of the form's size does that.
    void ReRegion();

    /// Paints the background and the border onto `dc` or, without one, onto the form.
    void PaintBorder(HDC dc = nullptr);

    void GetChange(TObject* sender) override;

    bool BackBitmapCheck() override;
    const TBitmap* BackBitmap() override;
    TPoint BackMapPoint(TPoint point) override { return point; }
    bool BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) override;

protected:
    void GetIMLChange(TObject* sender) override { GetChange(sender); }
    void AfterConstruction() override;
    void Loaded() override;
    void WndProc(TMessage& message) override;

private:
    /// The owner, unless it is no form or either of them is being freed.
    TForm* LiveForm() const;

    bool HasBitmapShape() const { return region_.Shape() == TRYXRegionShape::rsBitmap; }
    bool ShowsRegionBitmap() const { return useRgnBitmap_ && HasBitmapShape(); }
    bool HasFill() const { return fill_.Style() != TRYXFillStyle::sfNone; }
    bool HasListFill() const { return fill_.Style() == TRYXFillStyle::sfBitmapList; }

    void BuildWindowRegion(const TForm& form);
    void ApplyWindowRegion(TForm& form);
    void FitToBitmap(TForm& form) const;

    const TBitmap& RenderedFill();
    void Paint(TCanvas& canvas, const TRect& client);
    void OutlineMask(TCanvas& canvas) const;
    void BackgroundChanged();

    void HitTest(TMessage& message);
    void EraseBackground(TMessage& message);

    TRYXBorderRegion region_;
    TRYXFillObject fill_;
    TBitmap background_;  ///< The fill at the size of the client area; empty while it is out of date.
    bool useRgnBitmap_ = true;
    bool formDragable_ = true;
    bool showFormCaption_ = true;
    bool rightButtonDown_ = false;
};

}  // namespace ryx
