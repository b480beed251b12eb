#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/platform/graphics/color.h>

namespace ryx {

/// No shadow and no room for one; a filled copy of the outline; or the trace of the outline's way to that copy.
RYX_ENUM(TRYXShadowStyle, hssNone, hssSolid, hssTracing);

/// The drop shadow of a shape.
class RYX_API TRYXShadow : public TRYXObject {
    RYX_CLASS(TRYXShadow, TRYXObject)

public:
    static constexpr int kMaxDepth = 40;

    void Assign(const TPersistent& source) override;

    TColor Color() const { return look_.Color; }
    void SetColor(TColor color) { ChangeTo(look_.Color, color); }

    /// How far the shadow lies down and to the right, from 0 to `kMaxDepth`.
    int Depth() const { return look_.Depth; }
    void SetDepth(int depth);

    TRYXShadowStyle Style() const { return look_.Style; }
    void SetStyle(TRYXShadowStyle style) { ChangeTo(look_.Style, style); }

private:
    struct TLook {
        TColor Color = clBtnShadow;
        int Depth = 6;
        TRYXShadowStyle Style = TRYXShadowStyle::hssSolid;
    };

    TLook look_;
};

}  // namespace ryx
