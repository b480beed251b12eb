#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>

namespace ryx {

/// No shadow and no room for one; a filled copy of the outline; or the trace of the outline's way to that copy.
RYX_ENUM(TRYXShadowStyle, hssNone, hssSolid, hssTracing);

/// From 0 to `TRYXShadow::kMaxDepth` pixels.
using TRYXShadowDepth = int;

/// The drop shadow of a shape.
class RYX_API TRYXShadow : public TRYXObject {
    RYX_CLASS(TRYXShadow, TRYXObject)
    static void Describe(TClassBuilder<TRYXShadow>&);

public:
    static constexpr TRYXShadowDepth kMaxDepth = 40;

    void Assign(const TPersistent& source) override;

    TColor Color() const { return look_.Color; }
    void SetColor(TColor color) { ChangeTo(look_.Color, color); }

    /// How far the shadow lies down and to the right.
    TRYXShadowDepth Depth() const { return look_.Depth; }
    void SetDepth(TRYXShadowDepth depth);

    TRYXShadowStyle Style() const { return look_.Style; }
    void SetStyle(TRYXShadowStyle style) { ChangeTo(look_.Style, style); }

private:
    struct TLook {
        TColor Color = clBtnShadow;
        TRYXShadowDepth Depth = 6;
        TRYXShadowStyle Style = TRYXShadowStyle::hssSolid;
    };

    TLook look_;
};

}  // namespace ryx
