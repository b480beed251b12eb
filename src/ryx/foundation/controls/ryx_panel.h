#pragma once

#include <ryx/foundation/controls/bevel_part.h>
#include <ryx/foundation/controls/ryx_custom_control.h>

namespace ryx {

/// A container. While it is transparent, it passes the background behind it on to its children.
class RYX_API TRYXCustomPanel : public TRYXCustomControl {
    RYX_CLASS(TRYXCustomPanel, TRYXCustomControl)
    static void Describe(TClassBuilder<TRYXCustomPanel>&);

public:
    explicit TRYXCustomPanel(const TInit& init);

    /// Kept for the application; the library does not read it.
    bool Locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }

    bool BackBitmapCheck() override { return PassedSource() != nullptr; }
    const TBitmap* BackBitmap() override;
    TPoint BackMapPoint(TPoint point) override;
    bool BackDrawArea(TCanvas& canvas, const TRect& rect, TPoint point) override;

    TNotifyEvent OnResize;

protected:
    /// Fires `OnResize`.
    virtual void Resize();

    /// Whether the panel hands its parent's background on; here, while it is transparent.
    virtual bool PassesBackground() const { return Transparent(); }

    void Dispatch(TMessage& message) override;

private:
    TRYXBackgroundSource* PassedSource() const;

    bool locked_ = false;
};

/// A panel with a bevel, inside which its children align.
class RYX_API TRYXCustomBevelPanel : public TRYXCustomPanel, public TRYXBevelPart<TRYXCustomBevelPanel> {
    RYX_CLASS(TRYXCustomBevelPanel, TRYXCustomPanel)
    static void Describe(TClassBuilder<TRYXCustomBevelPanel>&);

public:
    explicit TRYXCustomBevelPanel(const TInit& init);

    void GetChange(TObject* sender) override;
    bool GetEmpty() const override;

protected:
    /// The events that every panel publishes, after its properties.
    template <class T>
    static void PublishPanelEvents(TClassBuilder<T>& panel) {
        panel.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit",
                      "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag");
    }

    void Paint() override;
    void Dispatch(TMessage& message) override;
    void CreateParams(TCreateParams& params) const override;
    void AlignControls(TControl* control, TRect& rect) override;
    void MouseEnter() override;
    void DoEnter() override;
    void RestoreBorderFront() override;
    void RestoreBorderBack() override;

private:
    bool HasWindowBorder() const { return Bevel().Mode() == TRYXBevelMode::bmWindows; }
};

/// The base of status bars, which labels on them ask for their spacing.
class RYX_API TRYXCustomStatusBar : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXCustomStatusBar, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXCustomStatusBar>&);

public:
    explicit TRYXCustomStatusBar(const TInit& init) : TRYXCustomBevelPanel(init) {}

    /// The room between two children.
    virtual int GetControlGap() const { return 0; }
};

/// A plain panel with a bevel, which may be transparent.
class RYX_API TRYXSimplePanel : public TRYXCustomBevelPanel {
    RYX_CLASS(TRYXSimplePanel, TRYXCustomBevelPanel)
    static void Describe(TClassBuilder<TRYXSimplePanel>&);

public:
    /// 100 by 40 pixels at first.
    explicit TRYXSimplePanel(const TInit& init) : TRYXCustomBevelPanel(init) { SetSize(100, 40); }
};

}  // namespace ryx
