#pragma once

#include <ryx/foundation/controls/ryx_graphic_control.h>
#include <ryx/foundation/styles/caption.h>
#include <ryx/foundation/styles/fill_object.h>

namespace ryx {

/// A filled rectangle with a bevel and a caption. It is transparent whenever its fill leaves gaps.
class RYX_API TRYXFill : public TRYXGraphicControl {
    RYX_CLASS(TRYXFill, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXFill>&);

public:
    explicit TRYXFill(const TInit& init);

    /// It takes the place of the plain text of other controls.
    TRYXCaption& Caption() { return caption_; }
    const TRYXCaption& Caption() const { return caption_; }
    void SetCaption(const TRYXCaption& caption) { caption_.Assign(caption); }

    /// In `sfBitmapList` it shows the image that `ImageList` and the two indexes address.
    TRYXFillObject& FillObject() { return fill_; }
    const TRYXFillObject& FillObject() const { return fill_; }
    void SetFillObject(const TRYXFillObject& fill) { fill_.Assign(fill); }

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override;

protected:
    void Paint() override;
    void GetIMLChange(TObject* sender) override;
    HPALETTE GetPalette() override { return fill_.GetPalette(); }

private:
    TRYXCaption caption_;
    TRYXFillObject fill_;
};

}  // namespace ryx
