#pragma once

#include <ryx/controls/graphic/labels/effect_label.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// An effect label whose letters show a brush, a bitmap or a gradient. While it is disabled, or the fill is empty, they
/// have the font's colour.
class RYX_API TRYXCustomLabelFill : public TRYXCustomLabel {
    RYX_CLASS(TRYXCustomLabelFill, TRYXCustomLabel)
    static void Describe(TClassBuilder<TRYXCustomLabelFill>&);

public:
    explicit TRYXCustomLabelFill(const TInit& init);

    /// In `sfBitmapList` it shows the image that `ImageList` and the two indexes address.
    TRYXFillObject& FillObject() { return fill_; }
    const TRYXFillObject& FillObject() const { return fill_; }
    void SetFillObject(const TRYXFillObject& fill) { fill_.Assign(fill); }

    /// The colour that is left out of the letters. It also lies between the lines of a hatch.
    TColor BrushBackColor() const { return brushBackColor_; }
    void SetBrushBackColor(TColor color) { ChangeTo(brushBackColor_, color); }

    void GetChange(TObject* sender) override;

protected:
    void Paint() override;
    void GetIMLChange(TObject* sender) override;
    void Dispatch(TMessage& message) override;

private:
    void DrawLetters(TCanvas& stencil, const TRect& frame, const TFont& font);

    TRYXFillObject fill_;
    TColor brushBackColor_ = clBtnFace;
};

/// The label fill with a caption.
class RYX_API TRYXLabelFill : public TRYXCustomLabelFill {
    RYX_CLASS(TRYXLabelFill, TRYXCustomLabelFill)
    static void Describe(TClassBuilder<TRYXLabelFill>&);

public:
    explicit TRYXLabelFill(const TInit& init) : TRYXCustomLabelFill(init) {}
};

}  // namespace ryx
