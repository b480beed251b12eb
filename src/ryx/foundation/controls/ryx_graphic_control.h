#pragma once

#include <ryx/foundation/controls/base_control.h>
#include <ryx/foundation/controls/bevel_part.h>

namespace ryx {

/// A graphic control with a bevel round it.
class RYX_API TRYXGraphicControl : public TRYXBaseGraphicControl, public TRYXBevelPart<TRYXGraphicControl> {
    RYX_CLASS(TRYXGraphicControl, TRYXBaseGraphicControl)
    static void Describe(TClassBuilder<TRYXGraphicControl>&);

public:
    explicit TRYXGraphicControl(const TInit& init);

protected:
    /// Paints the bevel. A descendant then paints inside `BeveledRect`.
    void Paint() override;
};

}  // namespace ryx
