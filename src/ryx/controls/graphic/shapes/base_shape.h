#pragma once

#include <ryx/foundation/controls/base_control.h>
#include <ryx/foundation/shapes/shape_painter.h>
#include <ryx/foundation/styles/caption.h>
#include <ryx/foundation/styles/shape_fill.h>

#include <optional>
#include <string>

namespace ryx {

/// A shape, or a rectangle with teeth; painted with the brush (fast), or with `ShapeFill`.
RYX_ENUM(TRYXShapeControlMode, scmShapeFast, scmShapeFill, scmTeethFast, scmTeethFill);

/// The base of the controls that show a geometric shape with a shadow, a bevel and a caption.
class RYX_API TRYXBaseShape : public TRYXBaseGraphicControl {
    RYX_CLASS(TRYXBaseShape, TRYXBaseGraphicControl)
    static void Describe(TClassBuilder<TRYXBaseShape>&);

public:
    explicit TRYXBaseShape(const TInit& init, TRYXShapeControlMode mode = TRYXShapeControlMode::scmShapeFast);

    TRYXShapeControlMode Mode() const { return mode_; }
    void SetMode(TRYXShapeControlMode mode) { ChangeTo(mode_, mode); }

    TRYXShapeType Shape() const { return shape_; }
    void SetShape(TRYXShapeType shape) { ChangeTo(shape_, shape); }

    /// Whether the shape keeps to a square in the middle of the control.
    bool Square() const { return square_; }
    void SetSquare(bool square) { ChangeTo(square_, square); }

    /// The size of the corners of `stRoundRect`, in percent of the shorter side.
    TRYXPercent RoundPercent() const { return roundPercent_; }
    void SetRoundPercent(TRYXPercent percent);

    /// They take the place of `Shape` in the two teeth modes.
    TRYXTeeth& Teeth() { return teeth_; }
    const TRYXTeeth& Teeth() const { return teeth_; }
    void SetTeeth(const TRYXTeeth& teeth) { teeth_.Assign(teeth); }

    TRYXSimpleBevel& Bevel() { return bevel_; }
    const TRYXSimpleBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXSimpleBevel& bevel) { bevel_.Assign(bevel); }

    TRYXShadow& Shadow() { return shadow_; }
    const TRYXShadow& Shadow() const { return shadow_; }
    void SetShadow(const TRYXShadow& shadow) { shadow_.Assign(shadow); }

    /// Fills the shape in the fast modes, and for `sfBrush`.
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush) { brush_.Assign(brush); }

    /// What shows between the lines of a hatched brush.
    TColor BrushBackColor() const { return brushBackColor_; }
    void SetBrushBackColor(TColor color) { ChangeTo(brushBackColor_, color); }

    /// Fills the shape in the fill modes. Its pixels of the control's `Color` let the background through.
    TRYXShapeFill& ShapeFill() { return shapeFill_; }
    const TRYXShapeFill& ShapeFill() const { return shapeFill_; }
    void SetShapeFill(const TRYXShapeFill& fill) { shapeFill_.Assign(fill); }

    TRYXCaption& Caption() { return caption_; }
    const TRYXCaption& Caption() const { return caption_; }
    void SetCaption(const TRYXCaption& caption) { caption_.Assign(caption); }

    /// In the fill modes, makes the caption a part of the fill, so that the outline cuts it off.
    bool CaptionClip() const { return captionClip_; }
    void SetCaptionClip(bool clip) { ChangeTo(captionClip_, clip); }

    void GetChange(TObject* sender) override;

protected:
    /// The text to show. Here it is that of `Caption`. A descendant calls `GetChange` when its own text changes.
    virtual std::string GetLabelText() { return caption_.Caption(); }

    /// Draws that text in an area of the size of `rect`, less the bevel and the shadow.
    virtual void DrawCaption(TCanvas& canvas, const TRect& rect);

    /// The area over which the fill is laid out. Here it is the whole control.
    virtual TRect GetGradientRect() { return ClientRect(); }

    /// Has the fill rendered anew when it is next needed.
    void GetShapeChange() { fillBitmap_.reset(); }

    /// The rendered fill, with the caption in it if that is clipped.
    const TBitmap& FillBitmap();

    /// The settings as `RYXShapeDraw` takes them.
    TRYXShapeFigure Figure();
    TRYXShapeFilling Filling(const TBrush& brush, const TBitmap* bitmap = nullptr) const;

    void Paint() override;
    void BoundsChange(TRYXBoundsChangeStates state) override;
    /// Hands the image to `ShapeFill`.
    void GetIMLChange(TObject* sender) override;
    HPALETTE GetPalette() override;
    void Dispatch(TMessage& message) override;
    void Loaded() override;

private:
    bool HasTeeth() const;
    bool HasFill() const;
    const TRYXPointList& Outline();
    void DropOutline();
    TRect WithoutTeeth(TRect rect) const;
    TBitmap OffscreenPaint();
    void DrawShape(TCanvas& canvas, const TRYXShapeFilling& filling);
    void DrawFilledShape();

    TRYXSimpleBevel bevel_;
    TBrush brush_;
    TRYXCaption caption_;
    TRYXShadow shadow_;
    TRYXShapeFill shapeFill_;
    TRYXTeeth teeth_;
    std::optional<TRYXPointList> outline_;
    std::optional<TBitmap> fillBitmap_;
    TColor brushBackColor_ = clBtnFace;
    TRYXPercent roundPercent_ = kDefaultRoundPercent;
    TRYXShapeControlMode mode_;
    TRYXShapeType shape_ = TRYXShapeType::stRectangle;
    bool captionClip_ = false;
    bool square_ = false;
};

}  // namespace ryx
