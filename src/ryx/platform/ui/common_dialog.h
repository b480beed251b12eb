#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/win32.h>

#include <functional>

namespace ryx {

/// What the dialogs of Windows' common dialog library share: the modal run over the active window, and the hook
/// through which a dialog tells of its life while it is open.
class RYX_API TCommonDialog : public TComponent {
    RYX_CLASS(TCommonDialog, TComponent)
    static void Describe(TClassBuilder<TCommonDialog>&);

public:
    explicit TCommonDialog(const TInit& init);

    /// The topic that the dialog's Help button shows, through `TApplication::HelpContext`.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    /// The dialog's window while it is open, else null.
    HWND Handle() const { return handle_; }

    /// Shows the dialog over the active window, with the application's other windows disabled, and returns when it
    /// has closed: true when the user confirmed.
    virtual bool Execute() = 0;

    /// Fire once the dialog's window is ready, and as it goes.
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

protected:
    /// Runs `show`, the library's call, with `Hook` as the structure's hook, and tells whether it confirmed. False
    /// too when the dialog was freed while it ran.
    bool Run(const std::function<BOOL()>& show);

    /// The window that the dialog belongs to: the active one, or else the application's.
    static HWND OwnerWindow();

    /// The hook to give the library. It finds the dialog object by the window, and keeps exceptions from Windows.
    static UINT_PTR CALLBACK Hook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    /// A message that the hook received, with the hook's result. This handles the dialog's start, its Help button
    /// and its end; a dialog that lives in a child window of the library's own sets `Handle` to that one's parent.
    virtual UINT_PTR HookMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    void SetHandle(HWND window) { handle_ = window; }

    virtual void DoShow();
    virtual void DoClose();
    void DoHelp();

    void BeforeDestruction() override;

private:
    HWND hooked_ = nullptr;
    HWND handle_ = nullptr;
    int helpContext_ = 0;
};

}  // namespace ryx
