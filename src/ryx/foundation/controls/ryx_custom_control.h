#pragma once

#include <ryx/foundation/controls/background_source.h>
#include <ryx/foundation/controls/control_common.h>
#include <ryx/foundation/controls/ryx_messages.h>
#include <ryx/platform/ui/custom_control.h>

namespace ryx {

/// `delta` counts whole notches, positive away from the user.
using TRYXMouseWheelEvent = TEvent<void(TObject* sender, int mouseX, int mouseY, int delta)>;

/// The base of the library's windowed controls. It can be transparent and flat, and links to an image.
class RYX_API TRYXCustomControl : public TCustomControl, public TRYXControlCommon, public TRYXBackgroundSource {
    RYX_CLASS(TRYXCustomControl, TCustomControl)
    static void Describe(TClassBuilder<TRYXCustomControl>&);

public:
    explicit TRYXCustomControl(const TInit& init);

    /// Whether the background behind the control shows, where its parent has one to hand out.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    /// Whether the border shows only while the control has the focus or the pointer.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);

    /// Here it invalidates, unless `SetRepaintOnChange` says not to.
    void GetChange(TObject* sender) override;

    /// Whether it is transparent and its parent hands out a background.
    bool CheckOptimized() override;

    /// This class has no background to hand out; the panels do.
    bool BackBitmapCheck() override { return false; }
    const TBitmap* BackBitmap() override { return nullptr; }
    TPoint BackMapPoint(TPoint point) override { return point; }
    bool BackDrawArea(TCanvas&, const TRect&, TPoint) override { return false; }

    /// Has the parent paint the control's area again.
    void InvalidateFrame();

    /// Fire once a change of the focus is complete.
    TNotifyEvent OnAfterEnter;
    TNotifyEvent OnAfterExit;
    TRYXMouseWheelEvent OnMouseWheel;

protected:
    /// Fires `OnMouseWheel`.
    virtual void DoMouseWheel(int x, int y, int delta);

    /// Fires `DoMouseWheel`, and keeps the wheel from the parent.
    bool MouseWheel(TShiftState shift, int notches, TPoint point) override;

    /// Keep `MouseAbove`.
    void MouseEnter() override;
    void MouseExit() override;

    /// Paint the background, or else `Color`: in the whole client area, and in a part of it.
    virtual void FillControl();
    void RepBack(const TRect& rect);
    void DrawDashedFrame();

    /// Draws the border as it looks while the control is active.
    virtual void RestoreBorderFront();
    /// Wipes the border out, if `IsFlattened`.
    virtual void RestoreBorderBack();

    /// Whether the control is flat and has neither the focus nor the pointer.
    bool IsFlattened() const { return flat_ && !mouseAbove_ && !Focused(); }
    /// Between `MouseEnter` and `MouseExit`.
    bool MouseAbove() const { return mouseAbove_; }
    void SetMouseAbove() { mouseAbove_ = true; }
    /// Between `DoEnter` and `DoExit`.
    bool Entered() const { return entered_; }

    /// A control that clears this repaints by itself.
    void SetRepaintOnChange(bool repaint) { repaintOnChange_ = repaint; }

    void Paint() override;
    void Dispatch(TMessage& message) override;
    void CreateParams(TCreateParams& params) const override;
    void DoEnter() override;
    void DoExit() override;

private:
    void BackgroundChanged();
    void BackgroundShifted();

    bool transparent_ = false;
    bool flat_ = false;
    bool mouseAbove_ = false;
    bool entered_ = false;
    bool repaintOnChange_ = true;
};

}  // namespace ryx
