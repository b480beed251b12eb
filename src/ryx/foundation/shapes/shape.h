#pragma once

#include <ryx/foundation/shapes/simple_bevel.h>
#include <ryx/foundation/styles/percent.h>
#include <ryx/foundation/styles/shadow.h>
#include <ryx/platform/graphics/brush.h>

namespace ryx {

/// The four `stDirect` shapes are triangles; `stComb` is a hexagon that stands on a corner.
RYX_ENUM(TRYXShapeType, stEllipse, stRectangle, stRoundRect, stDirectUp, stDirectRight, stDirectDown, stDirectLeft,
         stDiamond, stComb, stOctagon, stStar);

inline constexpr TRYXPercent kDefaultRoundPercent = 33;

/// All the settings of a shape in one object.
class RYX_API TRYXShape : public TRYXObject {
    RYX_CLASS(TRYXShape, TRYXObject)
    static void Describe(TClassBuilder<TRYXShape>&);

public:
    TRYXShape() { Watch(bevel_, brush_, shadow_); }

    void Assign(const TPersistent& source) override;

    TRYXSimpleBevel& Bevel() { return bevel_; }
    const TRYXSimpleBevel& Bevel() const { return bevel_; }
    void SetBevel(const TRYXSimpleBevel& bevel) { bevel_.Assign(bevel); }

    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush) { brush_.Assign(brush); }

    /// The size of the corners of `stRoundRect`, in percent of the shorter side.
    TRYXPercent RoundPercent() const { return roundPercent_; }
    void SetRoundPercent(TRYXPercent percent);

    TRYXShadow& Shadow() { return shadow_; }
    const TRYXShadow& Shadow() const { return shadow_; }
    void SetShadow(const TRYXShadow& shadow) { shadow_.Assign(shadow); }

    TRYXShapeType Shape() const { return shape_; }
    void SetShape(TRYXShapeType shape) { ChangeTo(shape_, shape); }

    /// Whether the shape keeps to a square in the middle of its area.
    bool Square() const { return square_; }
    void SetSquare(bool square) { ChangeTo(square_, square); }

private:
    TRYXSimpleBevel bevel_;
    TBrush brush_;
    TRYXShadow shadow_;
    TRYXPercent roundPercent_ = kDefaultRoundPercent;
    TRYXShapeType shape_ = TRYXShapeType::stRectangle;
    bool square_ = false;
};

}  // namespace ryx
