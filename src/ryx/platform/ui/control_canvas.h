#pragma once

#include <ryx/platform/graphics/canvas.h>
#include <ryx/platform/graphics/dc_lease.h>

namespace ryx {

class TControl;

/// A canvas on a control's client area that can be used at any time. While the control is not on a window, text can
/// still be measured and drawing goes nowhere.
class RYX_API TControlCanvas final : public TCanvas, TDCLease {
public:
    explicit TControlCanvas(const TControl& control) : control_(control) {}
    ~TControlCanvas() override;

    void SetHandle(HDC dc) override;

    /// Gives back the device context that the canvas has borrowed, if any.
    void FreeHandle() { EndLease(); }

    /// Has the canvas draw on the device context of a paint message for a scope.
    class [[nodiscard]] TPaintScope {
    public:
        TPaintScope(TControlCanvas& canvas, HDC dc) : canvas_(canvas), outer_(canvas.given_) { canvas_.SetHandle(dc); }
        ~TPaintScope() { canvas_.SetHandle(outer_); }

        TPaintScope(const TPaintScope&) = delete;
        TPaintScope& operator=(const TPaintScope&) = delete;

    private:
        TControlCanvas& canvas_;
        HDC outer_;
    };

private:
    /// A window and, for a graphic control, its area there.
    struct TPlace {
        HWND Window = nullptr;
        TRect Area = {};

        bool operator==(const TPlace&) const = default;
    };

    void HandleNeeded() override;
    void LeaseEnded() override;
    bool IsLeaseLocked() const override { return IsLocked(); }

    TPlace CurrentPlace() const;

    const TControl& control_;
    HDC given_ = nullptr;
    HDC borrowed_ = nullptr;
    TPlace place_;
};

}  // namespace ryx
