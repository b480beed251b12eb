#include <ryx/platform/ui/application.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/graphics/dc_lease.h>
#include <ryx/platform/runtime/environment.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/drag_session.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/hint_scheduler.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/task_windows.h>

namespace ryx {
namespace {

constexpr const char* kWindowClass = "TApplication";
constexpr WPARAM kSystemCommandMask = 0xFFF0;

/// Offers a key to the focused control's menus and form. True when one has taken it.
bool PreviewKey(const MSG& msg) {
    TWinControl* control = IsKeyMessage(msg.message) ? FindOwningControl(msg.hwnd) : nullptr;
    return control && SendMessageA(control->Handle(), CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

/// Lets an MDI frame take the keys that close and switch its children.
bool TranslateMDIKey(MSG& msg) {
    if (!IsKeyMessage(msg.message)) return false;
    const auto* frame = dynamic_cast<const TForm*>(FindControl(GetAncestor(msg.hwnd, GA_ROOT)));
    return frame && frame->ClientHandle() && TranslateMDISysAccel(frame->ClientHandle(), &msg);
}

/// A key that the menus of its own form left alone may be a short cut of the main form's menu bar.
bool IsMainFormShortCut(TForm* main, const TMessage& message) {
    if (!main || !main->Menu() || !main->HandleAllocated() || !IsWindowEnabled(main->Handle())) return false;
    const TWinControl* focused = FindOwningControl(GetFocus());
    for (const TForm* form = focused ? focused->ParentForm() : nullptr; form; form = form->MDIFrame()) {
        if (form == main) return false;  // Its menu has had the key already.
    }
    const TPin pin(main);
    return main->Menu()->DispatchShortCut(
        ShortCut(static_cast<WORD>(message.WParam), KeyDataToShiftState(message.LParam)));
}

bool IsOnScreen(const TForm* form) {
    return form && form->Showing() && !form->IsDestroying();
}

/// Windows hands the focus to the application's window when a borderless form goes, or the task bar is clicked.
void FocusAForm() {
    if (TForm* active = Screen().ActiveForm(); IsOnScreen(active)) return active->SetFocus();
    for (HWND window : UsableTaskWindows()) {
        if (auto* form = dynamic_cast<TForm*>(FindControl(window)); IsOnScreen(form)) return form->SetFocus();
    }
}

}  // namespace

void TApplication::Describe(TClassBuilder<TApplication>& application) {
    application.DeclareEvent("OnActivate", &TApplication::OnActivate);
    application.DeclareEvent("OnDeactivate", &TApplication::OnDeactivate);
    application.DeclareEvent("OnMinimize", &TApplication::OnMinimize);
    application.DeclareEvent("OnRestore", &TApplication::OnRestore);
    application.DeclareEvent("OnException", &TApplication::OnException);
    application.DeclareEvent("OnHint", &TApplication::OnHint);
    application.DeclareEvent("OnShowHint", &TApplication::OnShowHint);
    application.DeclareEvent("OnHelp", &TApplication::OnHelp);
    application.DeclareEvent("OnIdle", &TApplication::OnIdle);
    application.DeclareEvent("OnMessage", &TApplication::OnMessage);
}

TApplication::TApplication(const TInit& init)
    : TComponent(init),
      hints_(std::make_unique<THintScheduler>(*this)),
      title_(ChangeFileExt(ExtractFileName(ExeName()), "")) {}

TApplication::~TApplication() = default;

void TApplication::AfterConstruction() {
    CreateHandle();
    icon_.OnChange = {this, &TApplication::IconChanged};
    icon_.SetHandle(LoadIconA(GetModuleHandleA(nullptr), "MAINICON"));
}

void TApplication::BeforeDestruction() {
    hints_->Reset();
    procedure_.reset();
    DestroyWindow(std::exchange(handle_, nullptr));
    UnregisterClassA(kWindowClass, LibraryModule());
    MSG quit;
    if (terminated_) PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    Inherited::BeforeDestruction();
}

void TApplication::CreateHandle() {
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = LibraryModule();
    description.lpszClassName = kWindowClass;
    RegisterClassA(&description);
    handle_ =
        CreateWindowExA(0, kWindowClass, title_.c_str(), WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, Screen().Width() / 2,
                        Screen().Height() / 2, 0, 0, nullptr, nullptr, LibraryModule(), nullptr);
    if (!handle_) throw EOutOfResources(SOutOfResources);
    procedure_.emplace(handle_, TWndMethod(this, &TApplication::WndProc), this);
    for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        DeleteMenu(GetSystemMenu(handle_, FALSE), command, MF_BYCOMMAND);
}

TForm* TApplication::MainForm() const {
    return mainForm_;
}

void TApplication::SetMainForm(TForm* form) {
    mainForm_ = form;
}

std::string TApplication::ExeName() {
    return ParamStr(0);
}

void TApplication::SetTitle(const std::string& title) {
    if (SetField(title_, title)) SetWindowTextA(handle_, title_.c_str());
}

void TApplication::IconChanged() {
    SendMessageA(handle_, WM_SETICON, ICON_BIG, ToParam(icon_.Handle()));
    for (TForm* form : TPinnedList(Screen().Forms())) form->UpdateIcon();
}

void TApplication::SetHint(const std::string& hint) {
    if (SetField(hint_, hint)) OnHint(this);
}

void TApplication::SetShowHint(bool show) {
    if (SetField(showHint_, show)) hints_->Reset();
}

void TApplication::HideHint() {
    hints_->Hide();
}

bool TApplication::HelpContext(int context) {
    bool callHelp = true;
    OnHelp(HELP_CONTEXT, context, callHelp);
    if (!callHelp) return true;
    return !helpFile_.empty() && WinHelpA(handle_, helpFile_.c_str(), HELP_CONTEXT, context);
}

void TApplication::Run() {
    if (!mainForm_) return;
    if (showMainForm_) Guarded(this, [this] { mainForm_->Show(); });
    while (!terminated_ && mainForm_) HandleMessage();
}

void TApplication::Terminate() {
    terminated_ = true;
    PostQuitMessage(0);  // This also ends the loops of Windows' own menus and dialogs.
}

bool TApplication::ProcessMessage() {
    TComponent::ReleaseKept();
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        terminated_ = true;
        return true;
    }
    const TDCLeaseScope leases;
    bool handled = false;
    Guarded(this, [&] { OnMessage(msg, handled); });
    if (handled) return true;
    hints_->NoteInput(msg.message);
    if (DragSession().TakeKey(msg) || PreviewKey(msg) || TranslateMDIKey(msg)) return true;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    Guarded(this, [this] { hints_->FollowPointer(); });
    return true;
}

void TApplication::ProcessMessages() {
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage() {
    if (!ProcessMessage()) Idle();
}

void TApplication::Idle() {
    bool done = true;
    Guarded(this, [&] {
        const TDCLeaseScope leases;
        Mouse().UpdateHover();  // A control may have moved, or let go of the mouse, under a resting pointer.
        hints_->FollowPointer();
        OnIdle(this, done);
    });
    TDCLease::EndAll();
    if (done && !terminated_) MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void TApplication::WakeUp() const {
    PostMessageA(handle_, WM_NULL, 0, 0);
}

void TApplication::HookMainWindow(TMainWindowHook hook) {
    hooks_.insert(hooks_.begin(), std::move(hook));
}

void TApplication::UnhookMainWindow(const TMainWindowHook& hook) {
    if (const auto found = std::ranges::find(hooks_, hook); found != hooks_.end()) hooks_.erase(found);
}

void TApplication::WndProc(TMessage& message) {
    bool handled = false;
    for (const TMainWindowHook& hook : std::vector(hooks_)) {
        if (std::ranges::find(hooks_, hook) != hooks_.end()) hook(message, handled);
        if (handled) return;
    }
    switch (message.Msg) {
        case WM_CLOSE:
            if (mainForm_) mainForm_->Close();
            return;
        case WM_SYSCOMMAND: return SystemCommand(message);
        case WM_ACTIVATEAPP:
            if (SetField(active_, message.WParam != 0))
                PostMessageA(handle_, active_ ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
            break;
        case WM_SETFOCUS:
            if (!IsIconic(handle_)) FocusAForm();
            return;
        case WM_TIMER:
            if (message.WParam == THintScheduler::kTimer) return hints_->TimerElapsed();
            break;
        case WM_SETTINGCHANGE:
            if (updateFormatSettings_) LoadUserFormatSettings();
            break;
        case CM_APPKEYDOWN: message.Result = IsMainFormShortCut(mainForm_, message); return;
        case CM_ACTIVATE: return OnActivate(this);
        case CM_DEACTIVATE: HideHint(); return OnDeactivate(this);
        default: break;
    }
    procedure_->CallNext(message);
}

void TApplication::SystemCommand(TMessage& message) {
    switch (message.WParam & kSystemCommandMask) {
        case SC_MINIMIZE: return Minimize();
        case SC_RESTORE: return Restore();
        default: return procedure_->CallNext(message);
    }
}

/// The program has a button for as long as one of its forms shows.
void TApplication::UpdateTaskBarButton() {
    const bool wanted = std::ranges::any_of(
        Screen().Forms(), [](const TForm* form) { return form->Showing() && !form->Parent() && !form->IsMDIChild(); });
    if (!handle_ || wanted == static_cast<bool>(IsWindowVisible(handle_))) return;
    const UINT show = wanted ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0, show | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TApplication::Minimize() {
    if (IsIconic(handle_)) return;
    HideHint();
    ShowOwnedPopups(handle_, FALSE);
    ShowWindow(handle_, SW_MINIMIZE);
    OnMinimize(this);
}

void TApplication::Restore() {
    if (!IsIconic(handle_)) return;
    ShowWindow(handle_, SW_RESTORE);
    ShowOwnedPopups(handle_, TRUE);
    FocusAForm();
    OnRestore(this);
}

void TApplication::BringToFront() const {
    SetForegroundWindow(GetLastActivePopup(handle_));
}

void TApplication::HandleException(TObject* sender) {
    if (!std::current_exception()) return;
    if (HWND holder = GetCapture()) SendMessageA(holder, WM_CANCELMODE, 0, 0);
    const auto report = [&](const Exception& error) {
        OnException ? OnException(sender, error) : ShowException(error);
    };
    try {
        throw;
    } catch (const EAbort&) {
        return;
    } catch (const Exception& error) {
        report(error);
    } catch (const std::exception& error) {
        report(Exception(error.what()));
    } catch (...) {
        report(Exception("Unknown error"));
    }
}

void TApplication::ShowException(const Exception& error) {
    const bool needsStop = !error.Message().empty() && static_cast<unsigned char>(error.Message().back()) > '.';
    MessageBox(error.Message() + (needsStop ? "." : ""), title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
    HWND previous = GetActiveWindow();
    int answer = 0;
    {
        const TDisabledTaskWindows others(nullptr);
        answer = MessageBoxA(handle_, text.c_str(), caption.c_str(), flags);
    }
    if (IsWindow(previous)) SetActiveWindow(previous);
    return answer;
}

void ShowMessage(const std::string& text) {
    Application().MessageBox(text, Application().Title());
}

}  // namespace ryx
