#pragma once

#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/foundation/drawing/alignment.h>

namespace ryx {

/// The target: the form's default button, `Control`, or the form's client area.
RYX_ENUM(TRYXMousePosStyle, mpDefaultButton, mpControl, mpClientArea);

/// The base of the components that act on the mouse cursor with a target on their owner form. With `AutoActive` they
/// act by themselves when the form is first activated.
class RYX_API TRYXMouseBaseCtrl : public TRYXWndProcComponent {
    RYX_CLASS(TRYXMouseBaseCtrl, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXMouseBaseCtrl>&);

public:
    explicit TRYXMouseBaseCtrl(const TInit& init) : TRYXWndProcComponent(init) {}

    bool AutoActive() const { return autoActive_; }
    void SetAutoActive(bool active) { autoActive_ = active; }

    TControl* Control() const { return control_; }
    void SetControl(TControl* control);

    TRYXMousePosStyle Style() const { return style_; }
    void SetStyle(TRYXMousePosStyle style) { style_ = style; }

    /// The target on the screen; false when there is none.
    bool GetTargetRect(TRect& rect) const;

    virtual bool Execute() = 0;

protected:
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TWeakPtr<TControl> control_;
    TRYXMousePosStyle style_ = TRYXMousePosStyle::mpDefaultButton;
    bool autoActive_ = false;
    bool autoDone_ = false;
};

/// Keeps the mouse cursor inside a target until `Stop`, the form's cancelling of a mode, or the component's end.
class RYX_API TRYXMouseFencer : public TRYXMouseBaseCtrl {
    RYX_CLASS(TRYXMouseFencer, TRYXMouseBaseCtrl)
    static void Describe(TClassBuilder<TRYXMouseFencer>&);

public:
    explicit TRYXMouseFencer(const TInit& init) : TRYXMouseBaseCtrl(init) {}

    /// Fences the cursor in `rect`, or in the target when `rect` is empty or its left is -1. A cursor outside `rect`
    /// first goes to the fence's top left corner.
    bool ExecuteEnh(const TRect& rect);
    /// Fences it in the target, with the cursor at its corner.
    bool Execute() override;
    void Stop();

protected:
    void WndProc(TMessage& message) override;
    void BeforeDestruction() override;
};

/// Puts the mouse cursor on a target.
class RYX_API TRYXMousePositioner : public TRYXMouseBaseCtrl {
    RYX_CLASS(TRYXMousePositioner, TRYXMouseBaseCtrl)
    static void Describe(TClassBuilder<TRYXMousePositioner>&);

public:
    explicit TRYXMousePositioner(const TInit& init) : TRYXMouseBaseCtrl(init) {}

    /// Where `Execute` puts the cursor.
    TRYXAlignment Position() const { return position_; }
    void SetPosition(TRYXAlignment position) { position_ = position; }

    /// At (x, y) of the target, or at its centre when that lies outside it; at `Position` when x is -1.
    bool ExecuteEnh(int x, int y);
    bool Execute() override { return ExecuteEnh(-1, -1); }

    /// The point of `rect` that `Position` names; the right and bottom ones lie on its edge.
    TPoint GetAutoPosition(const TRect& rect) const;

private:
    TRYXAlignment position_ = TRYXAlignment::agCenter;
};

}  // namespace ryx
