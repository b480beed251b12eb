#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/font.h>

#include <cstdint>

namespace ryx {

/// Which light and shadow copies lie under a text. In the two `tdPColor` styles the text itself has the colour of the
/// background, and shows only through its copies.
RYX_ENUM(TRYXThreeDStyle, tdNone, tdSunken, tdRaised, tdSunkenShadow, tdRaisedShadow, tdPColorSunken, tdPColorRaised,
         tdShadow);

/// How disabled text looks: as the control prefers, grey, grey and sunken, or as if it were enabled.
RYX_ENUM(TRYXDisabledStyle, dsAuto, dsStandard, ds3d, dsNone);

/// Degrees anticlockwise, from 0 to 360.
using TRYXAngle = int;

/// The 3D effect and the letter spacing of a text.
class RYX_API TRYX3DCaption : public TRYXObject {
    RYX_CLASS(TRYX3DCaption, TRYXObject)
    static void Describe(TClassBuilder<TRYX3DCaption>&);

public:
    void Assign(const TPersistent& source) override;

    TRYXDisabledStyle DisabledStyle() const { return look_.DisabledStyle; }
    void SetDisabledStyle(TRYXDisabledStyle style) { ChangeTo(look_.DisabledStyle, style); }

    /// How many pixels the light copy lies from the text.
    std::uint8_t LightDepth() const { return look_.LightDepth; }
    void SetLightDepth(std::uint8_t depth) { ChangeTo(look_.LightDepth, depth); }

    /// How many pixels the shadow copy lies from the text.
    std::uint8_t ShadowDepth() const { return look_.ShadowDepth; }
    void SetShadowDepth(std::uint8_t depth) { ChangeTo(look_.ShadowDepth, depth); }

    TColor LightColor() const { return look_.LightColor; }
    void SetLightColor(TColor color) { ChangeTo(look_.LightColor, color); }

    TColor ShadowColor() const { return look_.ShadowColor; }
    void SetShadowColor(TColor color) { ChangeTo(look_.ShadowColor, color); }

    TRYXThreeDStyle Style() const { return look_.Style; }
    void SetStyle(TRYXThreeDStyle style) { ChangeTo(look_.Style, style); }

    /// Extra pixels between characters.
    int Tracing() const { return look_.Tracing; }
    void SetTracing(int tracing) { ChangeTo(look_.Tracing, tracing); }

    /// How much wider and higher the copies of `Style`, or of another style, make a text.
    int EffectDepth() const { return EffectDepth(look_.Style); }
    int EffectDepth(TRYXThreeDStyle style) const;

private:
    struct TLook {
        TRYXDisabledStyle DisabledStyle = TRYXDisabledStyle::dsAuto;
        std::uint8_t LightDepth = 1;
        std::uint8_t ShadowDepth = 1;
        TRYXThreeDStyle Style = TRYXThreeDStyle::tdNone;
        TColor LightColor = clBtnHighlight;
        TColor ShadowColor = clBtnShadow;
        int Tracing = 0;
    };

    TLook look_;
};

/// A 3D effect that also turns the text, and moves it within its rectangle.
class RYX_API TRYXFxCaption : public TRYX3DCaption {
    RYX_CLASS(TRYXFxCaption, TRYX3DCaption)
    static void Describe(TClassBuilder<TRYXFxCaption>&);

public:
    void Assign(const TPersistent& source) override;

    /// Turned text is one line, and needs a TrueType font. A full turn is stored as 0.
    TRYXAngle Angle() const { return angle_; }
    void SetAngle(TRYXAngle angle);

    /// Where the text starts, from the top left corner of its rectangle. Measuring the text sets these.
    std::uint16_t PosX() const { return posX_; }
    void SetPosX(std::uint16_t x) { ChangeTo(posX_, x); }
    std::uint16_t PosY() const { return posY_; }
    void SetPosY(std::uint16_t y) { ChangeTo(posY_, y); }

    /// Sets both in an update of its own, which announces nothing.
    void SetPosXY(std::uint16_t x, std::uint16_t y);

    /// Only a TrueType font can be turned. If `font` and the angle do not go together, the one that has not just
    /// `changed` gives way. Tells whether one had to.
    bool Reconcile(TFont& font, const TObject* changed);

private:
    TRYXAngle angle_ = 0;
    std::uint16_t posX_ = 0;
    std::uint16_t posY_ = 0;
};

}  // namespace ryx
