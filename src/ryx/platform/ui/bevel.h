#pragma once

#include <ryx/platform/ui/graphic_control.h>

namespace ryx {

/// What a bevel draws: a sunk or raised box or frame, one line along an edge, or nothing (a spacer).
RYX_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);
RYX_ENUM(TBevelStyle, bsLowered, bsRaised);

/// A box, frame or line that sets parts of a form apart.
class RYX_API TBevel : public TGraphicControl {
    RYX_CLASS(TBevel, TGraphicControl)
    static void Describe(TClassBuilder<TBevel>&);

public:
    explicit TBevel(const TInit& init);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);

    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

protected:
    void Paint() override;

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace ryx
