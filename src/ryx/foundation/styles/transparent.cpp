#include <ryx/foundation/styles/transparent.h>

namespace ryx {

using enum TRYXTransparentMode;

void TRYXTransparent::Describe(TClassBuilder<TRYXTransparent>& transparent) {
    transparent.Property("Color", &TRYXTransparent::Color, &TRYXTransparent::SetColor).Default(clBtnFace);
    transparent.Property("Mode", &TRYXTransparent::Mode, &TRYXTransparent::SetMode).Default(tpNone);
}

void TRYXTransparent::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* transparent = dynamic_cast<const TRYXTransparent*>(&source);
    if (!transparent) return Inherited::Assign(source);
    color_ = transparent->color_;
    mode_ = transparent->mode_;
    Change();
}

bool TRYXTransparent::GetTransparent() const {
    return IsOneOf(mode_, tpRestoreBack, tpRBTranspColor);
}

}  // namespace ryx
