#pragma once

#include <ryx/platform/ui/control.h>
#include <ryx/platform/ui/control_canvas.h>

namespace ryx {

/// A light control without a window of its own. It paints on its parent and gets the mouse through it.
class RYX_API TGraphicControl : public TControl {
    RYX_CLASS(TGraphicControl, TControl)
    static void Describe(TClassBuilder<TGraphicControl>&);

public:
    explicit TGraphicControl(const TInit& init) : TControl(init) {}

    /// In the control's own coordinates. It can be used outside `Paint` too.
    TCanvas& Canvas() { return canvas_; }

protected:
    virtual void Paint() {}

    void Dispatch(TMessage& message) override;
    void ReleaseDeviceContext() override { canvas_.FreeHandle(); }

private:
    TControlCanvas canvas_{*this};
};

}  // namespace ryx
