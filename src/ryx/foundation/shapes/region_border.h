#pragma once

#include <ryx/foundation/base/ryx_object.h>
#include <ryx/foundation/shapes/region_frames.h>

namespace ryx {

/// The border along the outline of a region.
class RYX_API TRYXRegionBorder : public TRYXObject {
    RYX_CLASS(TRYXRegionBorder, TRYXObject)
    static void Describe(TClassBuilder<TRYXRegionBorder>&);

public:
    void Assign(const TPersistent& source) override;

    TRYXRegionBorderStyle Style() const { return frame_.Style; }
    void SetStyle(TRYXRegionBorderStyle style);

    /// The colours of a relief.
    TColor LightColor() const { return frame_.LightColor; }
    void SetLightColor(TColor color);
    TColor ShadowColor() const { return frame_.ShadowColor; }
    void SetShadowColor(TColor color);

    /// The colour of a plain line.
    TColor SingleColor() const { return frame_.SingleColor; }
    void SetSingleColor(TColor color);

    /// All the settings, as the painters take them.
    const TRYXRegionFrame& Frame() const { return frame_; }

private:
    TRYXRegionFrame frame_;
};

}  // namespace ryx
