#pragma once

#include <ryx/foundation/drawing/alignment.h>
#include <ryx/foundation/styles/shape_fill.h>

namespace ryx {

/// Paint the background where a bitmap leaves the area open; do not realize a bitmap's palette; compose a gradient off
/// screen.
RYX_ENUM(TRYXFillOption, foFillInner, foQuickDraw, foGrUseBitmap);
using TRYXFillOptions = TSet<TRYXFillOption>;

/// A fill that paints rectangles itself. It starts as `sfNone`.
class RYX_API TRYXFillObject : public TRYXShapeFill {
    RYX_CLASS(TRYXFillObject, TRYXShapeFill)
    static void Describe(TClassBuilder<TRYXFillObject>&);

public:
    TRYXFillObject();

    /// Keeps its own `Alignment` and offsets.
    void Assign(const TPersistent& source) override;

    /// These three place a bitmap in `tmNone`. A change is announced only while they do.
    TRYXAlignment Alignment() const { return alignment_; }
    void SetAlignment(TRYXAlignment alignment);
    int OffsetX() const { return offset_.X; }
    void SetOffsetX(int offset);
    int OffsetY() const { return offset_.Y; }
    void SetOffsetY(int offset);

    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush) { brush_.Assign(brush); }

    TRYXFillOptions Options() const { return options_; }
    void SetOptions(TRYXFillOptions options) { ChangeTo(options_, options); }

    /// Whether the fill leaves parts of its area unpainted.
    bool GetTransparent() const;

    /// Fills `rect`, with `color` behind a hatch or a bitmap. A bitmap or gradient may reach beyond it. Returns false
    /// when the fill is empty.
    bool FillCanvas(TCanvas& canvas, const TRect& rect, TColor color) const;

    /// The same, cut off at `rect`.
    bool ClipFill(TCanvas& canvas, const TRect& rect, TColor color) const;

private:
    static constexpr TRYXFillOptions kDefaultOptions{TRYXFillOption::foFillInner, TRYXFillOption::foGrUseBitmap};

    void PlacementChanged();
    void FillBackground(TCanvas& canvas, const TRect& rect, TColor color) const;
    void FillWithBrush(TCanvas& canvas, const TRect& rect, TColor color) const;
    void FillWithPattern(TCanvas& canvas, const TRect& rect) const;
    void FillWithPicture(TCanvas& canvas, const TRect& rect, const TBitmap& picture, TColor color) const;
    TRect PlaceOf(const TBitmap& picture, const TRect& rect) const;

    TBrush brush_;
    TRYXAlignment alignment_ = TRYXAlignment::agTopLeft;
    TPoint offset_;
    TRYXFillOptions options_ = kDefaultOptions;
};

}  // namespace ryx
