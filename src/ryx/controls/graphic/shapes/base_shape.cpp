/*
 * Paints a control as a geometric figure or a toothed rectangle with bevel, shadow and caption,
 * and keeps two results between paints: the outline and the rendered fill. GetChange,
 * BoundsChange, Loaded and Dispatch drop or renew what no longer holds. Paint then draws straight
 * onto the canvas in the fast modes, while most fills go through an offscreen bitmap that is
 * copied with the control's colour left out. Outline and FillBitmap compute their value on first
 * use, so code that alters something they depend on has to reset them.
 */
#include <ryx/controls/graphic/shapes/base_shape.h>

#include <ryx/controls/graphic/shapes/fill_painting.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/blit.h>

#include <algorithm>

namespace ryx {

using enum TRYXFillStyle;
using enum TRYXShapeControlMode;

// The defaults given here match the initial values of the fields, so the two have to be changed
// together.
void TRYXBaseShape::Describe(TClassBuilder<TRYXBaseShape>& shape) {
    using T = TRYXBaseShape;
    shape.Declare("Mode", &T::Mode, &T::SetMode).Default(scmShapeFast);
    shape.Declare("Teeth", &T::Teeth, &T::SetTeeth);

    shape.Publish("About", "Align");
    shape.Property("Bevel", &T::Bevel, &T::SetBevel);
    shape.Property("Brush", &T::Brush, &T::SetBrush);
    shape.Property("BrushBackColor", &T::BrushBackColor, &T::SetBrushBackColor).Default(clBtnFace);
    shape.Property("Caption", &T::Caption, &T::SetCaption);
    shape.Property("CaptionClip", &T::CaptionClip, &T::SetCaptionClip).Default(false);
    shape.Publish("Color", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu");
    shape.Property("RoundPercent", &T::RoundPercent, &T::SetRoundPercent)
        .As("TRYXPercent")
        .Range(0, 100)
        .Default(kDefaultRoundPercent);
    shape.Property("Shadow", &T::Shadow, &T::SetShadow);
    shape.Property("Shape", &T::Shape, &T::SetShape).Default(TRYXShapeType::stRectangle);
    shape.Publish("ShowHint");
    shape.Property("Square", &T::Square, &T::SetSquare).Default(false);
    shape.Publish("Transparent", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                  "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag", "OnMouseEnter", "OnMouseExit");
    shape.Property("ShapeFill", &T::ShapeFill, &T::SetShapeFill);
}

// GetChange tells the caption from the other watched members by its address.
TRYXBaseShape::TRYXBaseShape(const TInit& init, TRYXShapeControlMode mode) : TRYXBaseGraphicControl(init), mode_(mode) {
    Watch(bevel_, brush_, caption_, shadow_, shapeFill_, teeth_);
}

// Values outside the range are pulled to its nearer end: 140 is stored as 100 and -5 as 0.
void TRYXBaseShape::SetRoundPercent(TRYXPercent percent) {
    ChangeTo(roundPercent_, std::clamp(percent, 0, 100));
}

bool TRYXBaseShape::HasTeeth() const {
    return IsOneOf(mode_, scmTeethFast, scmTeethFill);
}

bool TRYXBaseShape::HasFill() const {
    return IsOneOf(mode_, scmShapeFill, scmTeethFill);
}

// Changes

void TRYXBaseShape::GetChange(TObject* sender) {
    // The calculation writes to the teeth, which must not happen while only some of their settings have been read.
    if (sender != &caption_ && !IsLoading()) outline_ = RYXShapeCalc(ClientRect(), Figure());
    // Even a caption change drops the rendered fill, since a clipped caption is part of it. The
    // outline doesn't depend on the text and stays.
    GetShapeChange();
    Inherited::GetChange(sender);
}

void TRYXBaseShape::GetIMLChange(TObject* sender) {
    shapeFill_.SetListBitmap(ImageLink().Bitmap());
    Inherited::GetIMLChange(sender);
}

// A mere move keeps the outline and the fill; only a new size makes them out of date.
void TRYXBaseShape::BoundsChange(TRYXBoundsChangeStates state) {
    if (state.Contains(TRYXBoundsChangeState::bcSize)) DropOutline();
    Inherited::BoundsChange(state);
}

// GetChange leaves the outline alone during loading, so one computed earlier may not fit the
// settings read since. Dropping it makes the next call of Outline work from the complete set.
void TRYXBaseShape::Loaded() {
    DropOutline();
    Inherited::Loaded();
}

void TRYXBaseShape::Dispatch(TMessage& message) {
    // The fill is rendered on the control's colour, and may hold the caption.
    if (message.Msg == CM_COLORCHANGED || message.Msg == CM_ENABLEDCHANGED) GetShapeChange();
    Inherited::Dispatch(message);
}

// The fill goes with the outline, because its bitmap is cut to the client area and, for sfBrush,
// has the shape itself drawn into it.
void TRYXBaseShape::DropOutline() {
    outline_.reset();
    GetShapeChange();
}

// Painting

HPALETTE TRYXBaseShape::GetPalette() {
    return HasFill() ? shapeFill_.GetPalette() : nullptr;
}

// The pointers lead to the control's own members, so the result must not outlive the control.
// Teeth is null outside the two teeth modes.
TRYXShapeFigure TRYXBaseShape::Figure() {
    return {.Shape = shape_,
            .Teeth = HasTeeth() ? &teeth_ : nullptr,
            .Square = square_,
            .RoundPercent = roundPercent_,
            .Bevel = &bevel_,
            .Shadow = &shadow_};
}

TRYXShapeFilling TRYXBaseShape::Filling(const TBrush& brush, const TBitmap* bitmap) const {
    return {.Brush = brush, .Bitmap = bitmap, .Color = Color(), .BrushBackColor = brushBackColor_};
}

const TRYXPointList& TRYXBaseShape::Outline() {
    if (!outline_) outline_ = RYXShapeCalc(ClientRect(), Figure());
    return *outline_;
}

const TBitmap& TRYXBaseShape::FillBitmap() {
    if (!fillBitmap_) fillBitmap_ = OffscreenPaint();
    return *fillBitmap_;
}

// Lays the fill out from the origin but cuts the bitmap to the client area: a gradient area of 300
// by 50 on a control of 100 by 50 gives a bitmap of 100 by 50 that holds the first third of the
// fill.
TBitmap TRYXBaseShape::OffscreenPaint() {
    const TRect area(GetGradientRect().Size());
    TBitmap fill = RenderFill(shapeFill_, area.Intersection(ClientRect()).Size(), area, Color());
    if (fill.Empty()) return fill;
    if (shapeFill_.Style() == sfBrush) DrawShape(fill.Canvas(), Filling(brush_));
    if (captionClip_) DrawCaption(fill.Canvas(), WithoutTeeth(area));
    return fill;
}

// Takes off the strip on the side the teeth point to. Teeth 8 wide that point right turn a
// rectangle of 100 by 40 into one of 92 by 40.
TRect TRYXBaseShape::WithoutTeeth(TRect rect) const {
    if (!HasTeeth()) return rect;
    const int width = ClampCoordinate(teeth_.Width());
    const int height = ClampCoordinate(teeth_.Height());
    switch (teeth_.Direction()) {
        case TRYXDirection::tdRight: rect.Right -= width; break;
        case TRYXDirection::tdLeft: rect.Left += width; break;
        case TRYXDirection::tdDown: rect.Bottom -= height; break;
        case TRYXDirection::tdUp: rect.Top += height; break;
    }
    return rect;
}

void TRYXBaseShape::Paint() {
    // This also keeps Outline from calculating with teeth of which only some settings have been
    // read.
    if (IsLoading() || ClientRect().Empty()) return;
    if (!Transparent()) FillControl();
    if (HasFill()) {
        DrawFilledShape();
        if (!captionClip_) DrawCaption(Canvas(), WithoutTeeth(ClientRect()));
    } else {
        DrawShape(Canvas(), Filling(brush_));
        DrawCaption(Canvas(), ClientRect());
    }
}

void TRYXBaseShape::DrawShape(TCanvas& canvas, const TRYXShapeFilling& filling) {
    RYXShapeDraw(ClientRect(), canvas, Figure(), filling, &Outline());
}

void TRYXBaseShape::DrawFilledShape() {
    // A brush alone can express these two styles, so the shape needs no rendered fill and no
    // transparent copy.
    if (IsOneOf(shapeFill_.Style(), sfNone, sfBrushBitmap)) {
        return DrawShape(Canvas(), Filling(TRYXFillBrush(shapeFill_, brush_)));
    }
    TBitmap shape;
    // The bitmap starts in the control's colour, which the copy below leaves out, so the
    // background stays visible around the shape.
    RYXBmpCreateFromRect(shape, ClientRect(), Color());
    DrawShape(shape.Canvas(), Filling(brush_, &FillBitmap()));
    // The variable keeps the palette selected until the copy is done; an unnamed result would let
    // go of it at once.
    const TSelectedPalette palette = SelectGradientPalette(shapeFill_, Canvas());
    RYXBmpDraw(Canvas(), ClientRect(), shape, {TRYXBlitFlag::bfTransparent}, Color());
}

void TRYXBaseShape::DrawCaption(TCanvas& canvas, const TRect& rect) {
    const int line = bevel_.Width();
    // A bevel of 2 and a shadow offset of 3 give margins of 7, so a rectangle of 100 by 40 leaves
    // 93 by 33 for the text.
    const int margins = 2 * line + Figure().ShadowOffset();
    const TRect area = Bounds(line, line, rect.Width() - margins, rect.Height() - margins);
    caption_.DrawCaption(canvas, GetLabelText(), area, RYXEnabledStyle(Enabled()), Color());
}

}  // namespace ryx
