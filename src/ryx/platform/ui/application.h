#pragma once

#include <ryx/platform/components/component.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/system/message.h>
#include <ryx/platform/system/window_hook.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace ryx {

class TForm;

using TExceptionEvent = TEvent<void(TObject* sender, const Exception& error)>;
using TIdleEvent = TEvent<void(TObject* sender, bool& done)>;
using TMessageEvent = TEvent<void(MSG& msg, bool& handled)>;

/// Sees the messages of the application's window before it does, and sets `handled` to take one.
using TMainWindowHook = TEvent<void(TMessage& message, bool& handled)>;

/// The running program: its message loop, its forms, and the last stop of every exception.
class RYX_API TApplication : public TComponent {
    RYX_CLASS(TApplication, TComponent)

public:
    explicit TApplication(const TInit& init);

    /// Makes a form that lives until the library stops. The first one is the main form.
    template <class Form>
    Form& CreateForm() {
        Form& form = Add<Form>();
        if (!mainForm_) SetMainForm(&form);
        return form;
    }

    /// The form whose closing ends the application.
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
    bool ProcessMessage();
    void Idle();

    HWND handle_ = nullptr;
    std::optional<TWindowHook> procedure_;
    std::vector<TMainWindowHook> hooks_;
    TWeakPtr<TForm> mainForm_;
    std::string title_;
    bool showMainForm_ = true;
    std::atomic<bool> terminated_ = false;  ///< Worker threads read it too.
    bool active_ = false;
};

RYX_API TApplication& Application();

}  // namespace ryx
