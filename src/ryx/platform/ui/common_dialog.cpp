#include <ryx/platform/ui/common_dialog.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/task_windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <utility>

namespace ryx {
namespace {

/// The window property that leads from a dialog's window to its object.
constexpr const char* kDialogProperty = "RyxCommonDialog";

/// The dialog whose window the library is making; its hook takes it on `WM_INITDIALOG`. Dialogs of one thread nest,
/// so there is one at a time.
TCommonDialog* creating = nullptr;

}  // namespace

void TCommonDialog::Describe(TClassBuilder<TCommonDialog>& dialog) {
    dialog.Declare("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0);
    dialog.DeclareEvent("OnShow", &TCommonDialog::OnShow);
    dialog.DeclareEvent("OnClose", &TCommonDialog::OnClose);
}

TCommonDialog::TCommonDialog(const TInit& init) : TComponent(init) {}

bool TCommonDialog::Run(const std::function<BOOL()>& show) {
    const TPin pin(this);
    HWND previous = GetActiveWindow();
    TCommonDialog* outer = std::exchange(creating, this);
    BOOL confirmed = FALSE;
    {
        const TDisabledTaskWindows others(nullptr);
        confirmed = show();
    }
    creating = outer;
    hooked_ = nullptr;
    handle_ = nullptr;
    if (IsWindow(previous)) SetActiveWindow(previous);
    return confirmed && !IsDestroying();
}

HWND TCommonDialog::OwnerWindow() {
    HWND active = GetActiveWindow();
    return active ? active : Application().Handle();
}

UINT_PTR CALLBACK TCommonDialog::Hook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* dialog = static_cast<TCommonDialog*>(GetPropA(window, kDialogProperty));
    if (msg == WM_INITDIALOG && !dialog && creating) {
        dialog = std::exchange(creating, nullptr);
        SetPropA(window, kDialogProperty, dialog);
        dialog->hooked_ = window;
        dialog->handle_ = window;
    }
    if (!dialog) return 0;
    if (msg == WM_NCDESTROY || msg == WM_DESTROY) RemovePropA(window, kDialogProperty);
    if (dialog->IsDestroying()) return 0;
    UINT_PTR result = 0;
    Guarded(dialog, [&] { result = dialog->HookMessage(window, msg, wParam, lParam); });
    return result;
}

UINT_PTR TCommonDialog::HookMessage(HWND, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG: DoShow(); return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) != pshHelp || HIWORD(wParam) != BN_CLICKED) return 0;
            DoHelp();
            return 1;
        case WM_DESTROY: DoClose(); return 0;
        default: return 0;
    }
}

void TCommonDialog::DoShow() {
    Fire(OnShow, this);
}

void TCommonDialog::DoClose() {
    Fire(OnClose, this);
}

void TCommonDialog::DoHelp() {
    Application().HelpContext(helpContext_);
}

void TCommonDialog::BeforeDestruction() {
    // Freed from one of its events while it runs: the dialog goes with it, as the user's Cancel would have it.
    if (handle_) PostMessageA(handle_, WM_COMMAND, IDCANCEL, 0);
    if (hooked_) RemovePropA(hooked_, kDialogProperty);
    if (creating == this) creating = nullptr;
    Inherited::BeforeDestruction();
}

}  // namespace ryx
