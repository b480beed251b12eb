/*
 * Keeps the settings of a text's light and shadow copies and, in the derived class, its angle and
 * starting point. Setters announce what they change, and `Reconcile` settles a conflict between an
 * angle and a font that cannot be turned.
 */
#include <ryx/foundation/styles/caption_effects.h>

#include <ryx/foundation/core/ryx_application.h>
#include <ryx/foundation/drawing/font_queries.h>

namespace ryx {
namespace {

using enum TRYXThreeDStyle;

constexpr TRYXAngle kFullTurn = 360;

}  // namespace

void TRYX3DCaption::Describe(TClassBuilder<TRYX3DCaption>& caption) {
    caption.Property("DisabledStyle", &TRYX3DCaption::DisabledStyle, &TRYX3DCaption::SetDisabledStyle)
        .Default(TRYXDisabledStyle::dsAuto);
    caption.Property("LightDepth", &TRYX3DCaption::LightDepth, &TRYX3DCaption::SetLightDepth).Default(1);
    caption.Property("ShadowDepth", &TRYX3DCaption::ShadowDepth, &TRYX3DCaption::SetShadowDepth).Default(1);
    caption.Property("LightColor", &TRYX3DCaption::LightColor, &TRYX3DCaption::SetLightColor).Default(clBtnHighlight);
    caption.Property("ShadowColor", &TRYX3DCaption::ShadowColor, &TRYX3DCaption::SetShadowColor).Default(clBtnShadow);
    caption.Property("Style", &TRYX3DCaption::Style, &TRYX3DCaption::SetStyle).Default(tdNone);
    caption.Property("Tracing", &TRYX3DCaption::Tracing, &TRYX3DCaption::SetTracing).Default(0);
}

void TRYX3DCaption::Assign(const TPersistent& source) {
    if (&source == this) return;
    const auto* caption = dynamic_cast<const TRYX3DCaption*>(&source);
    if (!caption) return Inherited::Assign(source);
    look_ = caption->look_;
    Change();
}

int TRYX3DCaption::EffectDepth(TRYXThreeDStyle style) const {
    switch (style) {
        case tdNone: return 0;
        case tdSunken:
        case tdRaised: return look_.LightDepth;
        case tdShadow: return look_.ShadowDepth;
        // The remaining four styles have both copies. With a light depth of 1 and a shadow depth
        // of 2, `tdRaised` gives 1, `tdShadow` 2 and `tdRaisedShadow` 3.
        default: return look_.LightDepth + look_.ShadowDepth;
    }
}

void TRYXFxCaption::Describe(TClassBuilder<TRYXFxCaption>& caption) {
    caption.Property("Angle", &TRYXFxCaption::Angle, &TRYXFxCaption::SetAngle)
        .As("TRYXAngle")
        .Range(0, kFullTurn)
        .Default(0);
    caption.Property("PosX", &TRYXFxCaption::PosX, &TRYXFxCaption::SetPosX).Default(0);
    caption.Property("PosY", &TRYXFxCaption::PosY, &TRYXFxCaption::SetPosY).Default(0);
}

void TRYXFxCaption::Assign(const TPersistent& source) {
    if (const auto* caption = dynamic_cast<const TRYXFxCaption*>(&source)) {
        // Copied before the inherited part, which announces the change, so that a handler sees the
        // new angle along with the new look. A plain `TRYX3DCaption` as source leaves these three
        // as they are.
        angle_ = caption->angle_;
        posX_ = caption->posX_;
        posY_ = caption->posY_;
    }
    Inherited::Assign(source);
}

void TRYXFxCaption::SetAngle(TRYXAngle angle) {
    if (angle == angle_) return;
    // In C++ the remainder of a negative number is negative, hence the added turn and the second
    // remainder: -90 gives 270, 450 gives 90, and 360 gives 0.
    angle_ = (angle % kFullTurn + kFullTurn) % kFullTurn;
    Change();
}

bool TRYXFxCaption::Reconcile(TFont& font, const TObject* changed) {
    if (Angle() == 0 || RYXIsTrueTypeFont(font)) return false;
    // A font that was just changed stays and the angle is dropped; after any other change the
    // angle stays and the font is replaced.
    changed == &font ? SetAngle(0) : font.SetName(RYX_DEFAULTFONT);
    return true;
}

void TRYXFxCaption::SetPosXY(std::uint16_t x, std::uint16_t y) {
    // Measuring stores its result in these positions, so without this update drawing a text could
    // itself announce a change.
    BeginUpdate();
    SetPosX(x);
    SetPosY(y);
    Endupdate(false);
}

}  // namespace ryx
