#pragma once

#include <ryx/foundation/base/ryx_component.h>
#include <ryx/platform/system/window_hook.h>
#include <ryx/platform/ui/form.h>

#include <optional>

namespace ryx {

class TApplication;

/// The base of the components that extend their owner form by seeing its messages first.
///
/// It hooks the window once it has been loaded, and never in a designer; one that is made in code needs `Init`. Of
/// several on one form, the last to hook sees a message first. They may be freed in any order, at any time.
class RYX_API TRYXWndProcComponent : public TRYXComponent {
    RYX_CLASS(TRYXWndProcComponent, TRYXComponent)
    static void Describe(TClassBuilder<TRYXWndProcComponent>&);

public:
    explicit TRYXWndProcComponent(const TInit& init);

    /// Enabling calls `Init`, disabling `RestoreState`. The hook stays: `WndProc` decides whether to act.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Whether `AppWndProc` is hooked in as well. It can be set only in a designer or by a form file.
    bool HandleApp() const { return handleApp_; }
    void SetHandleApp(bool handle);

    /// Hooks the window, if the component is enabled and has not done so yet.
    virtual void Init();

    /// Unhooks and disables.
    void SilentRemove();

    /// From `NewWndProc` until `RestoreWndProc`. The hook does not move to a window that is made afresh.
    bool IsHooked() const { return hooked_; }

    /// Null when the owner is no form.
    TForm* GetOwnerForm() const;

    /// The window to hook, made if need be; null when there can be none. Of an MDI frame it is the client window,
    /// unless `SetUseFrame` says otherwise.
    HWND GetOwnerHandle() const;

    /// Whether the form may be drawn on: it has a window, and the component is neither being loaded nor freed.
    bool ValidOwner() const;

protected:
    /// Sees the owner's messages, up to and including `WM_DESTROY`. This one passes them on.
    virtual void WndProc(TMessage& message);

    /// Sees the messages of the application's window. Returns true to take one, as this one does with all.
    virtual bool AppWndProc(TMessage& message);

    /// The place to undo the component's effect on the form.
    virtual void RestoreState() {}

    /// Hooks the window. False when that is done already, or cannot be done.
    bool NewWndProc();
    /// Unhooks. A message that is under way can still be passed on.
    void RestoreWndProc();

    void SetUseFrame(bool useFrame) { useFrame_ = useFrame; }

    /// The owner's `FormStyle` as it was when the component was made.
    TFormStyle OwnerStyle() const { return ownerStyle_; }

    /// Whether `WndProc` has passed on the hooked window's `WM_DESTROY`, or is doing so.
    bool IsWindowDestroying() const { return windowDestroying_; }

    void Loaded() override;
    void BeforeDestruction() override;

private:
    void Receive(TMessage& message);
    void ReceiveForApplication(TMessage& message, bool& handled);
    void DropIdleHook();

    std::optional<TWindowHook> hook_;  ///< Outlasts `hooked_` while a message is under way.
    TWeakPtr<TApplication> hookedApplication_;
    int messagesUnderWay_ = 0;
    TFormStyle ownerStyle_ = TFormStyle::fsNormal;
    bool enabled_ = true;
    bool handleApp_ = false;
    bool useFrame_ = false;
    bool hooked_ = false;
    bool windowDestroying_ = false;
};

}  // namespace ryx
