#pragma once

#include <ryx/foundation/controls/ryx_graphic_control.h>

namespace ryx {

/// What is shaded: nothing, the inside of the bevel, or the bevel too.
RYX_ENUM(TRYXShadowFillStyle, sfNone, sfShadow, sfFullShadow);

/// Shades what lies under it, by darkening every other pixel.
class RYX_API TRYXShadowFill : public TRYXGraphicControl {
    RYX_CLASS(TRYXShadowFill, TRYXGraphicControl)
    static void Describe(TClassBuilder<TRYXShadowFill>&);

public:
    explicit TRYXShadowFill(const TInit& init) : TRYXGraphicControl(init) {}

    /// The pixels are combined with it by AND. `clWhite`, which would change nothing, is taken as `clBlack`.
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color);

    TRYXShadowFillStyle Style() const { return style_; }
    void SetStyle(TRYXShadowFillStyle style);

    bool GetEmpty() const override;

protected:
    void Paint() override;

private:
    TColor shadowColor_ = clBlack;
    TRYXShadowFillStyle style_ = TRYXShadowFillStyle::sfShadow;
};

}  // namespace ryx
