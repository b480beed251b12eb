#pragma once

#include <ryx/controls/graphic/shapes/base_shape.h>

namespace ryx {

/// One shape with a caption, in any mode. An image list can supply its fill.
class RYX_API TRYXShapeControl : public TRYXBaseShape {
    RYX_CLASS(TRYXShapeControl, TRYXBaseShape)
    static void Describe(TClassBuilder<TRYXShapeControl>&);

public:
    using TRYXBaseShape::TRYXBaseShape;
};

/// A shape control that starts in `scmShapeFill`.
class RYX_API TRYXShapeLabel : public TRYXShapeControl {
    RYX_CLASS(TRYXShapeLabel, TRYXShapeControl)
    static void Describe(TClassBuilder<TRYXShapeLabel>&);

public:
    explicit TRYXShapeLabel(const TInit& init) : TRYXShapeControl(init, TRYXShapeControlMode::scmShapeFill) {}
};

/// A shape control that starts in `scmTeethFast`.
class RYX_API TRYXTeethShape : public TRYXShapeControl {
    RYX_CLASS(TRYXTeethShape, TRYXShapeControl)
    static void Describe(TClassBuilder<TRYXTeethShape>&);

public:
    explicit TRYXTeethShape(const TInit& init) : TRYXShapeControl(init, TRYXShapeControlMode::scmTeethFast) {}
};

/// A shape control that starts in `scmTeethFill`.
class RYX_API TRYXTeethShapeLabel : public TRYXShapeControl {
    RYX_CLASS(TRYXTeethShapeLabel, TRYXShapeControl)
    static void Describe(TClassBuilder<TRYXTeethShapeLabel>&);

public:
    explicit TRYXTeethShapeLabel(const TInit& init) : TRYXShapeControl(init, TRYXShapeControlMode::scmTeethFill) {}
};

}  // namespace ryx
