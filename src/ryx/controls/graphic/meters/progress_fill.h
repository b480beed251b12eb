#pragma once

#include <ryx/controls/graphic/meters/meter.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// A meter whose bar is a brush, a bitmap or a gradient, for descendants that take their value from elsewhere.
class RYX_API TRYXCustomProgressFill : public TRYXBaseMeter {
    RYX_CLASS(TRYXCustomProgressFill, TRYXBaseMeter)
    static void Describe(TClassBuilder<TRYXCustomProgressFill>&);

public:
    explicit TRYXCustomProgressFill(const TInit& init);

    /// In `sfBitmapList` it shows the meter's image. Beside the bar, the caption has the colour of its brush.
    TRYXFillObject& FillObject() { return fillObject_; }
    const TRYXFillObject& FillObject() const { return fillObject_; }
    void SetFillObject(const TRYXFillObject& fill) { fillObject_.Assign(fill); }

    /// Shows in the gaps of a hatch, and round a bitmap.
    TColor BrushBackColor() const { return brushBackColor_; }
    void SetBrushBackColor(TColor color);

    /// The frame of the bar.
    TRYXBorderStyle Bar3D() const { return bar3D_; }
    void SetBar3D(TRYXBorderStyle style);

protected:
    void DrawBar(TCanvas& canvas, const TRect& filled, const TRect& rest, const TRect& whole) override;
    void GetIMLChange(TObject* sender) override;

private:
    TRYXFillObject fillObject_;
    TColor brushBackColor_ = clBtnFace;
    TRYXBorderStyle bar3D_ = TRYXBorderStyle::lsNone;
};

/// A progress bar that is filled with a brush, a bitmap or a gradient.
class RYX_API TRYXProgressFill : public TRYXCustomProgressFill {
    RYX_CLASS(TRYXProgressFill, TRYXCustomProgressFill)
    static void Describe(TClassBuilder<TRYXProgressFill>&);

public:
    explicit TRYXProgressFill(const TInit& init) : TRYXCustomProgressFill(init) {}
};

}  // namespace ryx
