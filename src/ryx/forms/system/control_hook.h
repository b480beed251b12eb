#pragma once

#include <ryx/forms/base/dropped_files.h>
#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/win_control.h>

#include <optional>

namespace ryx {

/// Sees the messages of any windowed control before the control does, as a form extender sees those of its form. The
/// hook comes when the component has been loaded, is enabled, or is given a control that has a window; it goes when
/// the component is disabled, is given another control, or goes itself, and when the control's window is destroyed:
/// a control whose window is made afresh is let go and not hooked again.
class RYX_API TRYXHookComponent : public TRYXComponent {
    RYX_CLASS(TRYXHookComponent, TRYXComponent)
    static void Describe(TClassBuilder<TRYXHookComponent>&);

public:
    explicit TRYXHookComponent(const TInit& init) : TRYXComponent(init) {}

    TWinControl* Control() const { return control_; }
    void SetControl(TWinControl* control);
    bool HasControl() const { return control_ != nullptr; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    bool IsHooked() const { return hook_.has_value(); }

protected:
    /// Hooks the control, if the component is enabled.
    virtual void Init();
    /// Unhooks it.
    virtual void RestoreState();

    /// Sees every message of the control. This one passes them on, and lets go of the control as its window goes.
    virtual void WndProc(TMessage& message);

    /// Hooks the control's window, made if need be. False when there is no control, it is hooked already, the
    /// component is in a designer, or the window cannot be had.
    bool NewWndProc();
    void RestoreWndProc();

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    void Receive(TMessage& message);

    std::optional<TWindowHook> hook_;
    TWeakPtr<TWinControl> control_;
    bool enabled_ = true;
    bool restoring_ = false;
};

/// Takes files dragged from the shell onto its control, and reports them in one event.
class RYX_API TRYXFMDrop : public TRYXHookComponent {
    RYX_CLASS(TRYXFMDrop, TRYXHookComponent)
    static void Describe(TClassBuilder<TRYXFMDrop>&);

public:
    explicit TRYXFMDrop(const TInit& init) : TRYXHookComponent(init) {}

    TRYXCharCase CharCase() const { return charCase_; }
    void SetCharCase(TRYXCharCase charCase) { charCase_ = charCase; }

    /// Fires before the control sees the drop, which is freed once the control has seen it.
    TRYXFMDragDropEvent OnFMDragDrop;

protected:
    void Init() override;
    void RestoreState() override;
    void WndProc(TMessage& message) override;

private:
    TRYXCharCase charCase_ = TRYXCharCase::ccNormal;
};

}  // namespace ryx
