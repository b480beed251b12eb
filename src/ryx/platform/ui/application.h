#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/graphics/color.h>
#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/system/message.h>
#include <ryx/platform/system/window_hook.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ryx {

class TControl;
class TForm;
class THintScheduler;

/// A hint that is about to be shown. `OnShowHint` may change the last three.
struct THintInfo {
    TControl* HintControl = nullptr;
    TPoint CursorPos;  ///< In the control.
    TPoint HintPos;    ///< On the screen.
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
};

using TExceptionEvent = TEvent<void(TObject* sender, const Exception& error)>;
using TShowHintEvent = TEvent<void(std::string& text, bool& canShow, THintInfo& info)>;
/// `command` and `data` are those of Windows' `WinHelp`, which is called unless the handler clears `callHelp`.
using THelpEvent = TEvent<void(UINT command, ULONG_PTR data, bool& callHelp)>;
using TIdleEvent = TEvent<void(TObject* sender, bool& done)>;
using TMessageEvent = TEvent<void(MSG& msg, bool& handled)>;

/// Sees the messages of the application's window before it does, and sets `handled` to take one.
using TMainWindowHook = TEvent<void(TMessage& message, bool& handled)>;

/// The running program: its message loop, its forms, and the last stop of every exception.
class RYX_API TApplication : public TComponent {
    RYX_CLASS(TApplication, TComponent)
    static void Describe(TClassBuilder<TApplication>&);

public:
    explicit TApplication(const TInit& init);
    ~TApplication() override;

    /// Makes a form that lives until the library stops. The first one is the main form.
    template <class Form>
    Form& CreateForm() {
        Form& form = Make<Form>();
        if (!mainForm_) SetMainForm(&form);
        return form;
    }

    /// The form whose closing ends the application. Its menu bar also takes the short cuts that another form's menus
    /// leave, while it is enabled.
    TForm* MainForm() const;
    void SetMainForm(TForm* form);
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool show) { showMainForm_ = show; }

    /// Shows the main form and handles messages until the application ends.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    /// Handles all messages that are waiting.
    void ProcessMessages();
    /// Handles one message or, when there is none, idles and waits for one.
    void HandleMessage();
    /// Makes a waiting `HandleMessage` return.
    void WakeUp() const;

    /// The window that stands for the program on the task bar and owns its forms. Its class is "TApplication".
    HWND Handle() const { return handle_; }
    void HookMainWindow(TMainWindowHook hook);
    void UnhookMainWindow(const TMainWindowHook& hook);

    /// At first the name of the program's file.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    static std::string ExeName();

    /// Shows on the task bar and on the forms that have none. At first it is the program's resource "MAINICON".
    TIcon& Icon() { return icon_; }
    const TIcon& Icon() const { return icon_; }
    void SetIcon(const TIcon& icon) { icon_.Assign(icon); }

    /// The long hint of the control or menu item under the pointer, as for a status bar. `OnHint` fires when it
    /// changes.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    /// Whether the controls that ask for it show their hints.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    void HideHint();
    TColor HintColor() const { return hintColor_; }
    void SetHintColor(TColor color) { hintColor_ = color; }

    /// In milliseconds: until a hint shows, the same when another one was showing, and until it goes again.
    int HintPause() const { return hintPause_; }
    void SetHintPause(int pause) { hintPause_ = pause; }
    int HintShortPause() const { return hintShortPause_; }
    void SetHintShortPause(int pause) { hintShortPause_ = pause; }
    int HintHidePause() const { return hintHidePause_; }
    void SetHintHidePause(int pause) { hintHidePause_ = pause; }

    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& path) { helpFile_ = path; }
    /// Shows a topic of the help file. False when neither `OnHelp` nor Windows has taken it on.
    bool HelpContext(int context);

    /// Whether the formats of numbers and dates are read again when the user changes Windows' settings.
    bool UpdateFormatSettings() const { return updateFormatSettings_; }
    void SetUpdateFormatSettings(bool update) { updateFormatSettings_ = update; }

    /// Whether the user is working in this program rather than another.
    bool Active() const { return active_; }
    void Minimize();
    void Restore();
    void BringToFront() const;

    /// Call it inside a `catch` block. Hands the exception to `OnException` or else shows it; `EAbort` is dropped.
    void HandleException(TObject* sender);
    void ShowException(const Exception& error);

    /// Windows' message box, modal to all of the program's windows.
    int MessageBox(const std::string& text, const std::string& caption, UINT flags = MB_OK);

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TExceptionEvent OnException;
    /// Fires after `Hint` has changed.
    TNotifyEvent OnHint;
    TShowHintEvent OnShowHint;
    THelpEvent OnHelp;
    /// Fires when the queue is empty. Clearing `done` has it fire again without waiting for a message.
    TIdleEvent OnIdle;
    /// Sees each message from the queue before it is dispatched.
    TMessageEvent OnMessage;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    friend class TForm;

    void CreateHandle();
    void WndProc(TMessage& message);
    void SystemCommand(TMessage& message);
    void UpdateTaskBarButton();
    void IconChanged();
    bool ProcessMessage();
    void Idle();

    HWND handle_ = nullptr;
    std::optional<TWindowHook> procedure_;
    std::vector<TMainWindowHook> hooks_;
    TWeakPtr<TForm> mainForm_;
    std::unique_ptr<THintScheduler> hints_;
    TIcon icon_;
    std::string title_;
    std::string hint_;
    std::string helpFile_;
    TColor hintColor_ = clInfoBk;
    int hintPause_ = 500;
    int hintShortPause_ = 50;
    int hintHidePause_ = 2500;
    bool showHint_ = true;
    bool updateFormatSettings_ = true;
    bool showMainForm_ = true;
    std::atomic<bool> terminated_ = false;  ///< Worker threads read it too.
    bool active_ = false;
};

RYX_API TApplication& Application();

/// Shows a text under the application's title, and waits for the user to confirm it.
RYX_API void ShowMessage(const std::string& text);

}  // namespace ryx
