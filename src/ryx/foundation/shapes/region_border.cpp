/*
 * Holds the style and colours of a border in one frame, which the painters take whole. A setter
 * announces a change only when `SetField` reports one, so setting the same value again stays
 * silent, whereas `Assign` copies the frame in one step and announces it even if nothing differs.
 */
#include <ryx/foundation/shapes/region_border.h>

namespace ryx {

void TRYXRegionBorder::Describe(TClassBuilder<TRYXRegionBorder>& border) {
    using T = TRYXRegionBorder;
    border.Property("Style", &T::Style, &T::SetStyle).Default(TRYXRegionBorderStyle::rbSingle);
    // The colours are written even when they are the usual ones.
    border.Property("LightColor", &T::LightColor, &T::SetLightColor);
    border.Property("ShadowColor", &T::ShadowColor, &T::SetShadowColor);
    border.Property("SingleColor", &T::SingleColor, &T::SetSingleColor);
}

void TRYXRegionBorder::Assign(const TPersistent& source) {
    const auto* border = dynamic_cast<const TRYXRegionBorder*>(&source);
    // A source of another class is left to the inherited `Assign`.
    if (!border) return Inherited::Assign(source);
    frame_ = border->frame_;
    GetChange(nullptr);
}

void TRYXRegionBorder::SetStyle(TRYXRegionBorderStyle style) {
    if (SetField(frame_.Style, style)) GetChange(nullptr);
}

void TRYXRegionBorder::SetLightColor(TColor color) {
    if (SetField(frame_.LightColor, color)) GetChange(nullptr);
}

void TRYXRegionBorder::SetShadowColor(TColor color) {
    if (SetField(frame_.ShadowColor, color)) GetChange(nullptr);
}

void TRYXRegionBorder::SetSingleColor(TColor color) {
    if (SetField(frame_.SingleColor, color)) GetChange(nullptr);
}

}  // namespace ryx
