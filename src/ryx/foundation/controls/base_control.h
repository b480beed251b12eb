#pragma once

#include <ryx/foundation/controls/background_source.h>
#include <ryx/foundation/controls/control_common.h>
#include <ryx/platform/ui/graphic_control.h>

namespace ryx {

class TRYXBevel;

RYX_ENUM(TRYXBoundsChangeState, bcSize, bcPos);
using TRYXBoundsChangeStates = TSet<TRYXBoundsChangeState>;
using TRYXOnBoundsChangeEvent = TEvent<void(TObject* sender, TRYXBoundsChangeStates state)>;

/// How two bounds of a control differ.
RYX_API TRYXBoundsChangeStates RYXBoundsChange(const TRect& before, const TRect& after);

/// The base of the library's graphic controls. It links to an image, and hears of the pointer and of its own bounds.
class RYX_API TRYXBaseControl : public TGraphicControl, public TRYXControlCommon {
    RYX_CLASS(TRYXBaseControl, TGraphicControl)
    static void Describe(TClassBuilder<TRYXBaseControl>&);

public:
    explicit TRYXBaseControl(const TInit& init);

    /// Here it invalidates, except while loading.
    void GetChange(TObject* sender) override;

    /// Here the control cannot.
    bool CheckOptimized() override { return false; }

    /// A point of the parent's client area, as the parent's `BackDrawArea` takes it.
    TPoint BackMapPoint(int x, int y) const;

    /// Fires after a move or a resize, but not while loading.
    TRYXOnBoundsChangeEvent OnBoundsChange;

protected:
    /// Fires `OnBoundsChange`.
    virtual void BoundsChange(TRYXBoundsChangeStates state);
    void BoundsChanged(const TRect& before) override;

    /// Copies what lies behind `rect` of the control into the same place of `canvas`, which may be a bitmap's. False
    /// when the parent has no background to hand out.
    bool DrawBackground(TCanvas& canvas, const TRect& rect);

    /// Fills the control with its `Color`.
    void FillControl();
    void DrawDashedFrame();

    void Dispatch(TMessage& message) override;
};

/// A graphic control that can let its parent show through, and does so at first.
class RYX_API TRYXBaseGraphicControl : public TRYXBaseControl {
    RYX_CLASS(TRYXBaseGraphicControl, TRYXBaseControl)
    static void Describe(TClassBuilder<TRYXBaseGraphicControl>&);

public:
    explicit TRYXBaseGraphicControl(const TInit& init);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    /// Shows a change: an opaque control paints at once, a transparent one after its parent.
    void InvalidateControl();

    /// Here it calls `InvalidateControl`.
    void GetChange(TObject* sender) override;
    bool CheckOptimized() override;

protected:
    /// For the constructor of a control that starts opaque.
    void DisableTransMode();

    /// Fills the control unless it is transparent, paints `bevel` round `rect`, and returns the rectangle inside.
    TRect PaintGround(const TRYXBevel& bevel, const TRect& rect);

    /// Draws the outline in a designer.
    void Paint() override;
    void Dispatch(TMessage& message) override;

    /// For descendants whose painting changes properties: they hold it with a `TScopedValue`, and return at once when
    /// it is set.
    bool& PaintingFlag() { return painting_; }

private:
    bool transparent_ = true;
    bool painting_ = false;
};

}  // namespace ryx
