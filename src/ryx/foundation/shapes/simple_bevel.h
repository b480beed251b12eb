#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>

namespace ryx {

/// A line in one colour, a sunken edge, or a raised one.
RYX_ENUM(TRYXSimpleBevelStyle, sbNormal, sbInset, sbOffset);

/// The line round a shape.
class RYX_API TRYXSimpleBevel : public TRYXObject {
    RYX_CLASS(TRYXSimpleBevel, TRYXObject)
    static void Describe(TClassBuilder<TRYXSimpleBevel>&);

public:
    void Assign(const TPersistent& source) override;

    /// From 0, which is no line, to `TRYXBevel::kMaxBevelWidth`.
    int Width() const { return look_.Width; }
    void SetWidth(int width);

    TRYXSimpleBevelStyle Style() const { return look_.Style; }
    void SetStyle(TRYXSimpleBevelStyle style) { ChangeTo(look_.Style, style); }

    /// The colour of `sbNormal`.
    TColor Color() const { return look_.Color; }
    void SetColor(TColor color) { ChangeTo(look_.Color, color); }

    /// The colours of `sbInset` and `sbOffset`.
    TColor LightColor() const { return look_.LightColor; }
    void SetLightColor(TColor color) { ChangeTo(look_.LightColor, color); }
    TColor ShadowColor() const { return look_.ShadowColor; }
    void SetShadowColor(TColor color) { ChangeTo(look_.ShadowColor, color); }

private:
    struct TLook {
        int Width = 2;
        TRYXSimpleBevelStyle Style = TRYXSimpleBevelStyle::sbNormal;
        TColor Color = clBlack;
        TColor LightColor = clBtnHighlight;
        TColor ShadowColor = clBtnShadow;
    };

    TLook look_;
};

}  // namespace ryx
