#pragma once

#include <ryx/controls/graphic/images/bitmap_style.h>
#include <ryx/foundation/controls/ryx_graphic_control.h>

namespace ryx {

/// The base of the controls that show a picture inside a bevel.
class RYX_API TRYXBaseImage : public TRYXGraphicControl {
    RYX_CLASS(TRYXBaseImage, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXBaseImage>&);

public:
    explicit TRYXBaseImage(const TInit& init) : TRYXGraphicControl(init) {}

    /// Draws without realizing the picture's palette first.
    bool QuickDraw() const { return quickDraw_; }
    void SetQuickDraw(bool quick);

    TRYXBitmapStyle Style() const { return style_; }
    void SetStyle(TRYXBitmapStyle style);

    /// Fits the control to its picture if `Style` asks for that, and tells whether the size has changed.
    bool CorrectBounds() { return AdjustSize(); }

protected:
    /// `mode` with the flags that place a picture as `Style` says.
    TRYXBlitMode AddStyleFlags(TRYXBlitMode mode) const;

    /// The size that `CorrectBounds` gives the control for a picture of that size.
    std::optional<TSize> FittedSize(TSize picture) const;

    /// Realizes `palette` on the control's canvas for a scope, unless `QuickDraw` is on.
    TSelectedPalette UsePalette(HPALETTE palette);

    static void PublishMouseEvents(auto& image) {
        image.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                      "OnMouseUp", "OnStartDrag");
    }

private:
    TRYXBitmapStyle style_ = TRYXBitmapStyle::sbNone;
    bool quickDraw_ = true;
};

}  // namespace ryx
