/*
 * Publishes, copies and limits the colour, depth and style of a shadow, all held in one struct.
 */
#include <ryx/foundation/styles/shadow.h>

#include <algorithm>

namespace ryx {

void TRYXShadow::Describe(TClassBuilder<TRYXShadow>& shadow) {
    const TLook initial;
    shadow.Property("Color", &TRYXShadow::Color, &TRYXShadow::SetColor).Default(initial.Color);
    shadow.Property("Depth", &TRYXShadow::Depth, &TRYXShadow::SetDepth)
        .As("TRYXShadowDepth")
        .Range(0, kMaxDepth)
        .Default(initial.Depth);
    shadow.Property("Style", &TRYXShadow::Style, &TRYXShadow::SetStyle).Default(initial.Style);
}

void TRYXShadow::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* shadow = dynamic_cast<const TRYXShadow*>(&source);
    if (!shadow) return Inherited::Assign(source);
    // Copied whole and without a setter, so the Change below is the only announcement.
    look_ = shadow->look_;
    Change();
}

void TRYXShadow::SetDepth(TRYXShadowDepth depth) {
    // A depth of -3 becomes 0, and one above kMaxDepth becomes kMaxDepth.
    ChangeTo(look_.Depth, std::clamp(depth, 0, kMaxDepth));
}

}  // namespace ryx
