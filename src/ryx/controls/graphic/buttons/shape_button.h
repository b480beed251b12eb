#pragma once

#include <ryx/controls/graphic/buttons/graphic_button.h>
#include <ryx/foundation/shapes/shape_outline.h>
#include <ryx/foundation/styles/shape_fill.h>

#include <optional>

namespace ryx {

/// A pressed face sinks into its shadow, or has no shadow and turns its bevel inwards.
RYX_ENUM(TRYXShapeButtonStyle, sbsShadow, sbs3D);

/// The face takes the state's colour from `Colors`, or shows `ShapeFill`.
RYX_ENUM(TRYXShapeButtonMode, sbmShapeFast, sbmShapeFill);

/// The colour of a shape button's face in each state.
class RYX_API TRYXShapeButtonColor : public TRYXObject {
    RYX_CLASS(TRYXShapeButtonColor, TRYXObject)
    static void Describe(TClassBuilder<TRYXShapeButtonColor>&);

public:
    void Assign(const TPersistent& source) override;

    TColor Disabled() const { return colors_.Disabled; }
    void SetDisabled(TColor color) { ChangeTo(colors_.Disabled, color); }
    TColor Down() const { return colors_.Down; }
    void SetDown(TColor color) { ChangeTo(colors_.Down, color); }
    TColor MouseOver() const { return colors_.MouseOver; }
    void SetMouseOver(TColor color) { ChangeTo(colors_.MouseOver, color); }
    /// Also the colour while the drop-down menu is open.
    TColor OptionSet() const { return colors_.OptionSet; }
    void SetOptionSet(TColor color) { ChangeTo(colors_.OptionSet, color); }
    TColor Up() const { return colors_.Up; }
    void SetUp(TColor color) { ChangeTo(colors_.Up, color); }

    TColor Of(TRYXButtonState state) const;

private:
    struct TColors {
        TColor Disabled = clBtnFace;
        TColor Down = clBtnFace;
        TColor MouseOver = clBtnFace;
        TColor OptionSet = clBtnFace;
        TColor Up = clBtnFace;
    };

    TColors colors_;
};

/// A button whose face is a geometric shape. With `AllowTransparency` it answers the mouse only inside that shape.
class RYX_API TRYXCustomShapeButton : public TRYXBaseGraphicButton {
    RYX_CLASS(TRYXCustomShapeButton, TRYXBaseGraphicButton)
    static void Describe(TClassBuilder<TRYXCustomShapeButton>&);

public:
    explicit TRYXCustomShapeButton(const TInit& init, TRYXShapeButtonStyle style = TRYXShapeButtonStyle::sbsShadow,
                                   TRYXShapeButtonMode mode = TRYXShapeButtonMode::sbmShapeFast);

    TRYXShapeButtonStyle Style() const { return style_; }
    void SetStyle(TRYXShapeButtonStyle style) { ChangeTo(style_, style); }

    TRYXShapeButtonMode Mode() const { return mode_; }
    void SetMode(TRYXShapeButtonMode mode) { ChangeTo(mode_, mode); }

    TRYXShape& Shape() { return shape_; }
    const TRYXShape& Shape() const { return shape_; }
    void SetShape(const TRYXShape& shape) { shape_.Assign(shape); }

    TRYXShapeButtonColor& Colors() { return colors_; }
    const TRYXShapeButtonColor& Colors() const { return colors_; }
    void SetColors(const TRYXShapeButtonColor& colors) { colors_.Assign(colors); }

    TRYXShapeFill& ShapeFill() { return shapeFill_; }
    const TRYXShapeFill& ShapeFill() const { return shapeFill_; }
    void SetShapeFill(const TRYXShapeFill& fill) { shapeFill_.Assign(fill); }

    /// The address of the picture of `sfBitmapList`. The list is not owned, and dropped when it is freed. A negative
    /// index is ignored.
    TRYXCustomImageList* ShapeFillImageList() const { return fillLink_.List(); }
    void SetShapeFillImageList(TRYXCustomImageList* list) { fillLink_.SetList(list); }
    int ShapeFillListIndex() const { return fillLink_.ListIndex(); }
    void SetShapeFillListIndex(int index) { fillLink_.SetListIndex(index); }
    int ShapeFillImageIndex() const { return fillLink_.ImageIndex(); }
    void SetShapeFillImageIndex(int index) { fillLink_.SetImageIndex(index); }

    void GetChange(TObject* sender) override;

protected:
    void Paint() override;
    bool VerifyTransparency(int x, int y) override;
    bool ShapeButtonColorChange() const override { return colors_.Up() != colors_.MouseOver(); }
    void BoundsChange(TRYXBoundsChangeStates state) override;
    HPALETTE GetPalette() override { return shapeFill_.GetPalette(); }
    void Dispatch(TMessage& message) override;
    void DefineProperties(TFiler& filer) override;
    void Loaded() override;

private:
    void GetIMLFaceChange(TObject* sender);
    TRYXShapeFigure RaisedFigure() const;
    bool LooksPressed() const;
    int PressShift() const;
    TRect GlyphRect() const;
    TBitmap FacePicture();
    void DrawFace(TCanvas& canvas);
    void DrawShape(TCanvas& canvas, const TBrush& brush, const TBitmap* picture);

    TRYXShape shape_;
    TRYXShapeButtonColor colors_;
    TRYXShapeFill shapeFill_;
    static constexpr const char* kFillLinkName = "InternalBtn";

    TRYXImageLink fillLink_{*this, {this, &TRYXCustomShapeButton::GetIMLFaceChange}, kFillLinkName};
    std::optional<TBitmap> fillBitmap_;
    TRYXShapeButtonStyle style_;
    TRYXShapeButtonMode mode_;
};

/// A shape button with a shadow and a plain face.
class RYX_API TRYXShapeButton : public TRYXCustomShapeButton {
    RYX_CLASS(TRYXShapeButton, TRYXCustomShapeButton)
    static void Describe(TClassBuilder<TRYXShapeButton>&);

public:
    explicit TRYXShapeButton(const TInit& init) : TRYXCustomShapeButton(init) {}
};

/// A shape button with a shadow and a fill.
class RYX_API TRYXShapeLabelButton : public TRYXCustomShapeButton {
    RYX_CLASS(TRYXShapeLabelButton, TRYXCustomShapeButton)
    static void Describe(TClassBuilder<TRYXShapeLabelButton>&);

public:
    explicit TRYXShapeLabelButton(const TInit& init)
        : TRYXCustomShapeButton(init, TRYXShapeButtonStyle::sbsShadow, TRYXShapeButtonMode::sbmShapeFill) {}
};

/// A shape button with a raised bevel and a plain face.
class RYX_API TRYX3DShapeButton : public TRYXCustomShapeButton {
    RYX_CLASS(TRYX3DShapeButton, TRYXCustomShapeButton)
    static void Describe(TClassBuilder<TRYX3DShapeButton>&);

public:
    explicit TRYX3DShapeButton(const TInit& init) : TRYXCustomShapeButton(init, TRYXShapeButtonStyle::sbs3D) {}
};

/// A shape button with a raised bevel and a fill.
class RYX_API TRYX3DShapeLabelButton : public TRYXCustomShapeButton {
    RYX_CLASS(TRYX3DShapeLabelButton, TRYXCustomShapeButton)
    static void Describe(TClassBuilder<TRYX3DShapeLabelButton>&);

public:
    explicit TRYX3DShapeLabelButton(const TInit& init)
        : TRYXCustomShapeButton(init, TRYXShapeButtonStyle::sbs3D, TRYXShapeButtonMode::sbmShapeFill) {}
};

}  // namespace ryx
