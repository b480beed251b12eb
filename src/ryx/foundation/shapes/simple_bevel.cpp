/*
 * Declares the bevel's properties, copies one bevel to another as a whole, and keeps the width in
 * range.
 */
#include <ryx/foundation/shapes/simple_bevel.h>

#include <ryx/foundation/styles/bevel.h>

#include <algorithm>

namespace ryx {

void TRYXSimpleBevel::Describe(TClassBuilder<TRYXSimpleBevel>& bevel) {
    using T = TRYXSimpleBevel;
    // The defaults here equal the initial values in `TLook`.
    bevel.Property("Width", &T::Width, &T::SetWidth)
        .As("TRYXBevelWidth")
        .Range(0, TRYXBevel::kMaxBevelWidth)
        .Default(2);
    bevel.Property("Style", &T::Style, &T::SetStyle).Default(TRYXSimpleBevelStyle::sbNormal);
    bevel.Property("Color", &T::Color, &T::SetColor).Default(clBlack);
    bevel.Property("LightColor", &T::LightColor, &T::SetLightColor).Default(clBtnHighlight);
    bevel.Property("ShadowColor", &T::ShadowColor, &T::SetShadowColor).Default(clBtnShadow);
}

void TRYXSimpleBevel::Assign(const TPersistent& source) {
    const auto* bevel = dynamic_cast<const TRYXSimpleBevel*>(&source);
    if (!bevel) return Inherited::Assign(source);
    // Assigning a bevel to itself returns before `Change`.
    if (bevel == this) return;
    look_ = bevel->look_;
    Change();
}

void TRYXSimpleBevel::SetWidth(int width) {
    // Widths out of range are pulled to the nearest limit, not refused: -3 becomes 0, which draws
    // no line.
    ChangeTo(look_.Width, std::clamp(width, 0, TRYXBevel::kMaxBevelWidth));
}

}  // namespace ryx
