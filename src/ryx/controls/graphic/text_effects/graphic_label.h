#pragma once

#include <ryx/controls/graphic/text_effects/text_transform.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/foundation/styles/caption_effects.h>
#include <ryx/foundation/styles/fill_object.h>

#include <string>

namespace ryx {

/// A line of at least two letters that form a figure, such as a wave or an arch. It starts opaque.
class RYX_API TRYXCustomGraphicLabel : public TRYXGraphicControl {
    RYX_CLASS(TRYXCustomGraphicLabel, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXCustomGraphicLabel>&);

public:
    explicit TRYXCustomGraphicLabel(const TInit& init);

    /// Takes the look of another graphic label, except `InvertCaption` and `BrushBackColor`.
    void Assign(const TPersistent& source) override;

    /// With `AutoSize`, it first fits the label to its caption.
    void GetChange(TObject* sender) override;

    TRYXTransLabelTypes Transform() const { return transform_.Type; }
    void SetTransform(TRYXTransLabelTypes type) { ChangeTo(transform_.Type, type); }

    /// The height of a wave or an arch in tenths of a pixel; for `tmArrow`, the pixels from one letter to the next.
    int Factor() const { return transform_.Factor; }
    void SetFactor(int factor) { ChangeTo(transform_.Factor, factor); }

    TRYXTransLabelAttr Attributes() const { return transform_.Attributes; }
    void SetAttributes(TRYXTransLabelAttr attributes) { ChangeTo(transform_.Attributes, attributes); }

    /// The tilt of every letter, with `taToggled`.
    TRYXToggle Toggle() const { return transform_.Toggle; }
    void SetToggle(TRYXToggle toggle);

    /// To which side, and by how many pixels, `taPerspective` extrudes the letters.
    TRYXPerspective Perspective() const { return transform_.Perspective; }
    void SetPerspective(TRYXPerspective perspective) { ChangeTo(transform_.Perspective, perspective); }
    int PerspectiveDepth() const { return transform_.PerspectiveDepth; }
    void SetPerspectiveDepth(int depth);

    /// Draws the text from its last letter to its first.
    bool InvertCaption() const { return transform_.Invert; }
    void SetInvertCaption(bool invert) { ChangeTo(transform_.Invert, invert); }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { ChangeTo(autoSize_, autoSize); }

    /// The angle, the letter spacing and the 3D effect.
    TRYXFxCaption& FontFx() { return fontFx_; }
    const TRYXFxCaption& FontFx() const { return fontFx_; }
    void SetFontFx(const TRYXFxCaption& fontFx) { fontFx_.Assign(fontFx); }

    /// What shows in the letters in place of the font's colour. `sfBitmapList` takes the label's image.
    TRYXFillObject& FillObject() { return fillObject_; }
    const TRYXFillObject& FillObject() const { return fillObject_; }
    void SetFillObject(const TRYXFillObject& fill) { fillObject_.Assign(fill); }

    /// The colour that stands for "transparent" in a filled text. It must differ from the font's.
    TColor BrushBackColor() const { return brushBackColor_; }
    void SetBrushBackColor(TColor color) { ChangeTo(brushBackColor_, color); }

protected:
    /// The text that is drawn. `Caption` is what `AutoSize` measures, so keep the two of the same size.
    virtual std::string GetLabelText() const { return Caption(); }

    void Paint() override;
    void Dispatch(TMessage& message) override;
    void GetIMLChange(TObject* sender) override;
    HPALETTE GetPalette() override { return fillObject_.GetPalette(); }

private:
    void DrawLetters(TCanvas& stencil, const TRect& rect, const TFont& font) const;

    TRYXTextTransform transform_;
    TRYXFxCaption fontFx_;
    TRYXFillObject fillObject_;
    TColor brushBackColor_ = clBtnFace;
    bool autoSize_ = false;
};

/// The graphic label whose text is its `Caption`.
class RYX_API TRYXGraphicLabel : public TRYXCustomGraphicLabel {
    RYX_CLASS(TRYXGraphicLabel, TRYXCustomGraphicLabel)
    static void Describe(TClassBuilder<TRYXGraphicLabel>&);

public:
    using TRYXCustomGraphicLabel::TRYXCustomGraphicLabel;
};

}  // namespace ryx
