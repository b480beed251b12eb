#include <ryx/controls/graphic/buttons/shape_button.h>

#include <ryx/controls/graphic/shapes/fill_painting.h>
#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/shapes/region_makers.h>
#include <ryx/platform/components/reader.h>

namespace ryx {
namespace {

using enum TRYXButtonState;
using enum TRYXShapeButtonMode;
using enum TRYXShapeButtonStyle;

constexpr int k3DPressShift = 2;

/// The inside of the outer ring of a shape that fills `client`, at the place of its shadow.
TOwnedRegion OutlineRegion(const TRect& client, const TRYXShapeFigure& figure) {
    const TRYXPointList outline = RYXShapeCalc(client, figure);
    const auto [left, top] = outline.GetPoint(0);
    const auto [right, bottom] = outline.GetPoint(1);
    const int corner = figure.CornerSize(client.Size());
    switch (figure.Shape) {
        case TRYXShapeType::stEllipse: return EllipticRegion({left, top, right, bottom});
        case TRYXShapeType::stRectangle: return RectRegion({left, top, right, bottom});
        case TRYXShapeType::stRoundRect:
            return TOwnedRegion(CreateRoundRectRgn(left, top, right, bottom, corner, corner));
        default: return PolygonRegion(outline.Points().first(outline.Points().size() / 2));
    }
}

}  // namespace

void TRYXShapeButtonColor::Describe(TClassBuilder<TRYXShapeButtonColor>& colors) {
    using T = TRYXShapeButtonColor;
    colors.Property("Disabled", &T::Disabled, &T::SetDisabled).Default(clBtnFace);
    colors.Property("Down", &T::Down, &T::SetDown).Default(clBtnFace);
    colors.Property("MouseOver", &T::MouseOver, &T::SetMouseOver).Default(clBtnFace);
    colors.Property("OptionSet", &T::OptionSet, &T::SetOptionSet).Default(clBtnFace);
    colors.Property("Up", &T::Up, &T::SetUp).Default(clBtnFace);
}

void TRYXShapeButtonColor::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* other = dynamic_cast<const TRYXShapeButtonColor*>(&source);
    if (!other) return Inherited::Assign(source);
    colors_ = other->colors_;
    Change();
}

TColor TRYXShapeButtonColor::Of(TRYXButtonState state) const {
    switch (state) {
        case bsUp: return colors_.Up;
        case bsMouseOver: return colors_.MouseOver;
        case bsDown: return colors_.Down;
        case bsOptionSet:
        case bsDropDownOpen: return colors_.OptionSet;
        case bsDisabledUp:
        case bsDisabledDown: return colors_.Disabled;
        default: return clWhite;
    }
}

void TRYXCustomShapeButton::Describe(TClassBuilder<TRYXCustomShapeButton>& button) {
    using T = TRYXCustomShapeButton;
    button.Publish("AllowTransparency", "AllowMouseOver", "AllowAllUp");
    button.Property("Colors", &T::Colors, &T::SetColors);
    button.Publish("GroupIndex", "Pressed", "DropDownMenu", "DropDownIndent", "DropDownRight", "MouseOver");
    button.Property("Mode", &T::Mode, &T::SetMode).Default(sbmShapeFast);
    button.Property("Shape", &T::Shape, &T::SetShape).NoDefaultFor("Brush.Color");
    button.Property("Style", &T::Style, &T::SetStyle).Default(sbsShadow);
    button.Publish("Transparent");
    button.Property("ShapeFill", &T::ShapeFill, &T::SetShapeFill);
    button.Property("ShapeFillImageList", &T::ShapeFillImageList, &T::SetShapeFillImageList).Stored([](T& self) {
        return self.fillLink_.IsStored();
    });
    button.Property("ShapeFillImageIndex", &T::ShapeFillImageIndex, &T::SetShapeFillImageIndex).Default(0);
    button.Property("ShapeFillListIndex", &T::ShapeFillListIndex, &T::SetShapeFillListIndex).Default(0);
}

TRYXCustomShapeButton::TRYXCustomShapeButton(const TInit& init, TRYXShapeButtonStyle style, TRYXShapeButtonMode mode)
    : TRYXBaseGraphicButton(init), style_(style), mode_(mode) {
    using enum TControlStyleFlag;
    SetControlStyle({csCaptureMouse, csDoubleClicks, csOpaque, csReplicatable});
    SetAllowMouseOver(true);
    shape_.Brush().SetColor(clBtnFace);
    Watch(shape_, colors_, shapeFill_);
}

void TRYXCustomShapeButton::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    // Older form files have this.
    filer.DefineProperty(
        "CaptionClip", [](TReader& reader) { reader.ReadBoolean(); }, nullptr, false);
}

// Changes

void TRYXCustomShapeButton::GetChange(TObject*) {
    fillBitmap_.reset();
    Transparent() && mode_ == sbmShapeFill && !IsLoading() ? Repaint() : Invalidate();
}

void TRYXCustomShapeButton::GetIMLFaceChange(TObject* sender) {
    shapeFill_.SetListBitmap(fillLink_.Bitmap());
    GetChange(sender);
}

void TRYXCustomShapeButton::BoundsChange(TRYXBoundsChangeStates state) {
    if (state.Contains(TRYXBoundsChangeState::bcSize)) GetChange(nullptr);
    Inherited::BoundsChange(state);
}

void TRYXCustomShapeButton::Loaded() {
    fillBitmap_.reset();
    Inherited::Loaded();
}

void TRYXCustomShapeButton::Dispatch(TMessage& message) {
    // The fill that is kept goes before the inherited handling repaints in the new colour.
    if (message.Msg == CM_COLORCHANGED) fillBitmap_.reset();
    Inherited::Dispatch(message);
}

// The face

TRYXShapeFigure TRYXCustomShapeButton::RaisedFigure() const {
    return {.Shape = shape_.Shape(),
            .Square = shape_.Square(),
            .RoundPercent = shape_.RoundPercent(),
            .Bevel = &shape_.Bevel(),
            .Shadow = style_ == sbsShadow ? &shape_.Shadow() : nullptr};
}

bool TRYXCustomShapeButton::VerifyTransparency(int x, int y) {
    if (!ClientRect().Contains({x, y})) return false;
    const TRYXShapeFigure figure = RaisedFigure();
    const TOwnedRegion region = OutlineRegion(ClientRect(), figure);
    return !region || PtInRegion(region, x + figure.ShadowOffset(), y + figure.ShadowOffset());
}

bool TRYXCustomShapeButton::LooksPressed() const {
    return IsSunk() || State() == bsDisabledDown;
}

int TRYXCustomShapeButton::PressShift() const {
    return style_ == sbs3D ? k3DPressShift : shape_.Shadow().Depth();
}

TRect TRYXCustomShapeButton::GlyphRect() const {
    const int line = shape_.Bevel().Width();
    const int depth = shape_.Shadow().Depth();
    const int shift = IsSunk() ? PressShift() : 0;
    return TRect(line, line, Width() - line - depth, Height() - line - depth).Moved(shift, shift);
}

TBitmap TRYXCustomShapeButton::FacePicture() {
    if (!fillBitmap_) fillBitmap_ = RenderFill(shapeFill_, ClientRect().Size(), ClientRect(), Color());
    TBitmap picture = *fillBitmap_;
    // The picture stays under its moved copy, for a face that does not move as far.
    if (LooksPressed()) picture.Canvas().Draw(PressShift(), PressShift(), *fillBitmap_);
    return picture;
}

void TRYXCustomShapeButton::Paint() {
    if (IsLoading() || ClientRect().Empty()) return;
    if (!Transparent()) FillControl();
    const TSelectedPalette palette = SelectGradientPalette(shapeFill_, Canvas());
    const bool hasBackground = !Transparent() || DrawBackground(Canvas(), ClientRect());
    if (hasBackground || mode_ == sbmShapeFast) return DrawFace(Canvas());

    TBitmap face;
    RYXBmpCreateFromRect(face, ClientRect(), Color());
    DrawFace(face.Canvas());
    RYXBmpDrawExt(Canvas(), ClientRect(), face.Canvas(), face.Rect(), {TRYXBlitFlag::bfTransparent}, Color(),
                  {.Palette = GetPalette()});
}

void TRYXCustomShapeButton::DrawFace(TCanvas& canvas) {
    if (mode_ == sbmShapeFast) {
        TBrush plain;
        plain.SetColor(colors_.Of(State()));
        DrawShape(canvas, plain, nullptr);
    } else if (IsPictureFill(shapeFill_)) {
        const TBitmap picture = FacePicture();
        DrawShape(canvas, shape_.Brush(), &picture);
    } else {
        DrawShape(canvas, TRYXFillBrush(shapeFill_, shape_.Brush()), nullptr);
    }
    DrawGlyphAndText(canvas, GlyphRect());
}

void TRYXCustomShapeButton::DrawShape(TCanvas& canvas, const TBrush& brush, const TBitmap* picture) {
    const bool pressed = LooksPressed();
    TRYXShapeFigure figure = RaisedFigure();
    const TRYXPointList outline = RYXShapeCalc(ClientRect(), figure);
    if (pressed) figure.Shadow = nullptr;

    TRYXSimpleBevel relief;
    if (style_ == sbs3D) {
        relief.Assign(shape_.Bevel());
        relief.SetStyle(pressed ? TRYXSimpleBevelStyle::sbInset : TRYXSimpleBevelStyle::sbOffset);
        figure.Bevel = &relief;
    }
    RYXShapeDraw(ClientRect(), canvas, figure, {brush, picture, Color(), Color()}, &outline);
}

// A kind that starts with another value than the default one always stores it, or the default could not be chosen.

void TRYXShapeButton::Describe(TClassBuilder<TRYXShapeButton>&) {}

void TRYXShapeLabelButton::Describe(TClassBuilder<TRYXShapeLabelButton>& button) {
    button.Amend("Mode").NoDefault();
}

void TRYX3DShapeButton::Describe(TClassBuilder<TRYX3DShapeButton>& button) {
    button.Amend("Style").NoDefault();
}

void TRYX3DShapeLabelButton::Describe(TClassBuilder<TRYX3DShapeLabelButton>& button) {
    button.Amend("Mode").NoDefault();
    button.Amend("Style").NoDefault();
}

}  // namespace ryx
