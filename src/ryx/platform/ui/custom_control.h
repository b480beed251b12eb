#pragma once

#include <ryx/platform/ui/control_canvas.h>
#include <ryx/platform/ui/win_control.h>

namespace ryx {

/// A windowed control that paints itself.
class RYX_API TCustomControl : public TWinControl {
    RYX_CLASS(TCustomControl, TWinControl)
    static void Describe(TClassBuilder<TCustomControl>&);

public:
    explicit TCustomControl(const TInit& init) : TWinControl(init) {}

    /// In the control's own coordinates. It can be used outside `Paint` too.
    TCanvas& Canvas() { return canvas_; }

protected:
    virtual void Paint() {}

    bool PaintsItself() const override { return true; }
    void PaintWindow(HDC dc) override;
    void ReleaseDeviceContext() override { canvas_.FreeHandle(); }

private:
    TControlCanvas canvas_{*this};
};

}  // namespace ryx
