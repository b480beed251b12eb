#include <ryx/controls/graphic/meters/shadow_fill.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/bitmap_fill.h>

namespace ryx {

using enum TRYXShadowFillStyle;

void TRYXShadowFill::Describe(TClassBuilder<TRYXShadowFill>& fill) {
    using T = TRYXShadowFill;
    fill.Publish("About", "Align", "Bevel", "ParentShowHint");
    fill.Property("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBlack);
    fill.Publish("ShowHint");
    fill.Property("Style", &T::Style, &T::SetStyle).Default(sfShadow);
    fill.Publish("Visible");
}

void TRYXShadowFill::SetShadowColor(TColor color) {
    if (SetField(shadowColor_, color == clWhite ? clBlack : color)) Invalidate();
}

void TRYXShadowFill::SetStyle(TRYXShadowFillStyle style) {
    if (SetField(style_, style)) Invalidate();
}

bool TRYXShadowFill::GetEmpty() const {
    return BevelExt() == 0 && style_ == sfNone;
}

void TRYXShadowFill::Paint() {
    Inherited::Paint();
    const TRect area = style_ == sfFullShadow ? ClientRect() : BeveledRect();
    if (style_ == sfNone || area.Empty()) return;
    RYXFillPattern(Canvas().Handle(), area, RYXApplication().GetBrushBitmap(shadowColor_));
}

}  // namespace ryx
