#include <ryx/forms/common_dialogs/form_common_dialog.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/graphics/bitmap.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/control_messages.h>
#include <ryx/platform/ui/task_windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <utility>

namespace ryx {
namespace {

/// Where the form waits while it is not shown in a dialog.
constexpr int kAway = -2000;
/// The dialog's help push button.
constexpr int kHelpButton = pshHelp;
/// `SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW`: put at the bottom and shown.
constexpr UINT kShowAtBottom = 0x53;

/// The dialog whose system dialog is being made; the hook takes it on `WM_INITDIALOG`. Runs are modal, so there is
/// one at a time.
TRYXFormCommonDialog* creationDialog = nullptr;
bool dialogCtl3D = true;

UINT CommDlgHelpMessage() {
    static const UINT message = RegisterWindowMessageA(HELPMSGSTRINGA);
    return message;
}

double ScaleAcross(int units) {
    const double scale = LOWORD(units) / 8.0;
    if (scale > 1.0) return scale * 1.09;
    if (scale < 1.0) return scale * 0.91;
    return scale;
}

TRect WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

TRect ClientRectOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void ScaleControlTree(TControl& control, double fx, double fy) {
    control.SetBounds(Round(control.Left() * fx), Round(control.Top() * fy), Round(control.Width() * fx),
                      Round(control.Height() * fy));
    if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
        for (TControl* child : TPinnedList(windowed->Controls())) {
            if (!child->IsFreed()) ScaleControlTree(*child, fx, fy);
        }
    }
}

}  // namespace

/// The hooks reach the dialog's private parts through this.
struct TRYXFormDialogHooks {
    static void Attach(TRYXFormCommonDialog& dialog, HWND window) { dialog.Attach(window); }
};

TSize RYXDefaultDialogSize(int width, int height) {
    return RYXDialogSizeForUnits(static_cast<int>(GetDialogBaseUnits()), width, height);
}

TSize RYXDialogSizeForUnits(int units, int width, int height) {
    const double fy = HIWORD(units) / 16.0;
    return {Round(width * ScaleAcross(units)), Round(height * fy)};
}

void TRYXFormCommonDialog::Describe(TClassBuilder<TRYXFormCommonDialog>& dialog) {
    using T = TRYXFormCommonDialog;
    dialog.Property("DlgBaseUnits", &T::DlgBaseUnits, &T::SetDlgBaseUnits).NoDefault();
    DeclareAbout(dialog);
    dialog.Publish("About");
    dialog.Property("OkButtonCaption", &T::OkButtonCaption, &T::SetOkButtonCaption).Stored([](T& self) {
        return self.okButtonCaption_ != self.defaultOkButtonCaption_;
    });
    dialog.Property("CancelButtonCaption", &T::CancelButtonCaption, &T::SetCancelButtonCaption).Stored([](T& self) {
        return self.cancelButtonCaption_ != "Cancel";
    });
    dialog.Property("HelpButtonCaption", &T::HelpButtonCaption, &T::SetHelpButtonCaption).Stored([](T& self) {
        return self.helpButtonCaption_ != "&Help";
    });
    dialog.Property("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0);
    dialog.Property("Ctl3D", &T::Ctl3D, &T::SetCtl3D).Default(true);
    dialog.Event("OnClose", &T::OnClose);
    dialog.Event("OnShow", &T::OnShow);
    dialog.Property("Title", &T::Title, &T::SetTitle).Stored([](T& self) { return !self.title_.empty(); });
    dialog.DeclareEvent("OnHelp", &T::OnHelp);
}

TRYXFormCommonDialog::TRYXFormCommonDialog(const TInit& init)
    : TGraphicControl(init), designBaseUnits_(static_cast<int>(GetDialogBaseUnits())) {
    SetBounds(0, 0, 100, 100);
    SetVisible(IsDesigning());
}

int TRYXFormCommonDialog::DlgBaseUnits() const {
    return static_cast<int>(GetDialogBaseUnits());
}

void TRYXFormCommonDialog::SetButtonText(int id, const std::string& text) const {
    if (!parentHandle_) return;
    if (HWND button = GetDlgItem(parentHandle_, id)) SetWindowTextA(button, text.c_str());
}

void TRYXFormCommonDialog::SetOkButtonCaption(const std::string& caption) {
    okButtonCaption_ = caption;
    SetButtonText(IDOK, caption);
}

void TRYXFormCommonDialog::SetCancelButtonCaption(const std::string& caption) {
    cancelButtonCaption_ = caption;
    SetButtonText(IDCANCEL, caption);
}

void TRYXFormCommonDialog::SetHelpButtonCaption(const std::string& caption) {
    helpButtonCaption_ = caption;
    SetButtonText(kHelpButton, caption);
}

int TRYXFormCommonDialog::DialogWidth() const {
    return handle_ ? WindowRectOf(parentHandle_).Width() : width_;
}

int TRYXFormCommonDialog::DialogHeight() const {
    return handle_ ? WindowRectOf(parentHandle_).Height() : height_;
}

int TRYXFormCommonDialog::DialogClientWidth() const {
    return parentHandle_ ? ClientRectOf(parentHandle_).Width() : clientWidth_;
}

int TRYXFormCommonDialog::DialogClientHeight() const {
    return parentHandle_ ? ClientRectOf(parentHandle_).Height() : clientHeight_;
}

int TRYXFormCommonDialog::DialogLeft() const {
    return parentHandle_ ? WindowRectOf(parentHandle_).Left : 0;
}

int TRYXFormCommonDialog::DialogTop() const {
    return parentHandle_ ? WindowRectOf(parentHandle_).Top : 0;
}

void TRYXFormCommonDialog::ResizeChild() const {
    if (!handle_ || handle_ == parentHandle_) return;
    const TRect client = ClientRectOf(parentHandle_);
    SetWindowPos(handle_, nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TRYXFormCommonDialog::SetDialogWidth(int width) {
    if (parentHandle_) {
        SetWindowPos(parentHandle_, nullptr, 0, 0, width, WindowRectOf(parentHandle_).Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ResizeChild();
    }
    width_ = width;
    clientWidth_ = DialogClientWidth();
}

void TRYXFormCommonDialog::SetDialogHeight(int height) {
    if (parentHandle_) {
        SetWindowPos(parentHandle_, nullptr, 0, 0, WindowRectOf(parentHandle_).Width(), height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ResizeChild();
    }
    height_ = height;
    clientHeight_ = DialogClientHeight();
}

void TRYXFormCommonDialog::SetDialogClientWidth(int width) {
    if (parentHandle_) {
        const TRect window = WindowRectOf(parentHandle_);
        const int frame = window.Width() - ClientRectOf(parentHandle_).Width();
        SetWindowPos(parentHandle_, nullptr, 0, 0, width + frame, window.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ResizeChild();
    }
    clientWidth_ = width;
    width_ = DialogWidth();
}

void TRYXFormCommonDialog::SetDialogClientHeight(int height) {
    if (parentHandle_) {
        const TRect window = WindowRectOf(parentHandle_);
        const int frame = window.Height() - ClientRectOf(parentHandle_).Height();
        SetWindowPos(parentHandle_, nullptr, 0, 0, window.Width(), height + frame,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ResizeChild();
    }
    clientHeight_ = height;
    height_ = DialogHeight();
}

void TRYXFormCommonDialog::SetDialogLeft(int left) {
    if (!handle_) return;
    const TRect window = WindowRectOf(parentHandle_);
    SetWindowPos(parentHandle_, nullptr, left, window.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TRYXFormCommonDialog::SetDialogTop(int top) {
    if (!handle_) return;
    const TRect window = WindowRectOf(parentHandle_);
    SetWindowPos(parentHandle_, nullptr, window.Left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TRect TRYXFormCommonDialog::GetStaticRect() const {
    HWND item = handle_ ? GetDlgItem(handle_, stc32) : nullptr;
    if (!item) return {};
    RECT rect{};
    GetWindowRect(item, &rect);
    MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void TRYXFormCommonDialog::RescaleParent() {
    TForm* form = form_;
    if (IsDesigning() || rescaled_ || !form) return;
    const int current = DlgBaseUnits();
    const int cx = LOWORD(current);
    const int cy = HIWORD(current);
    const int sx = LOWORD(designBaseUnits_);
    const int sy = HIWORD(designBaseUnits_);
    // Units that were never recorded, as in a damaged form file, leave the form as it is.
    if (sx == 0 || sy == 0) {
        rescaled_ = true;
        return;
    }
    double fx = 1.0;
    double fy = 1.0;
    if (form->Scaled()) {
        fx = sx == cx ? 1.0 : sx < cx ? 1.1 : 0.9;
    } else {
        fx = sx == cx ? 1.0 : (sx < cx ? 1.1 : 0.9) * cx / sx;
        fy = static_cast<double>(cy) / sy;
    }
    ScaleControlTree(*form, fx, fy);
    rescaled_ = true;
}

void TRYXFormCommonDialog::CenterDialogWindow(HWND window) {
    const TRect rect = WindowRectOf(window);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - rect.Width()) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - rect.Height()) / 3;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

bool TRYXFormCommonDialog::MessageHook(TMessage& message) {
    if (message.Msg != CommDlgHelpMessage() || helpContext_ == 0) return false;
    Application().HelpContext(helpContext_);
    return true;
}

void TRYXFormCommonDialog::MainWindowMessage(TMessage& message, bool& handled) {
    if (!handled) handled = MessageHook(message);
}

LRESULT TRYXFormCommonDialog::TaskModalDialog(const std::function<LRESULT()>& dialogFunction) {
    const TPin pin(this);
    // Last of all, once the other windows are enabled again, also when the dialog function raises.
    struct TReactivate {
        HWND Window;
        ~TReactivate() {
            if (IsWindow(Window)) SetActiveWindow(Window);
        }
    } const reactivate{GetActiveWindow()};
    const TMainWindowHook hook(this, &TRYXFormCommonDialog::MainWindowMessage);
    LRESULT result = 0;
    {
        const TDisabledTaskWindows others(nullptr);
        Application().HookMainWindow(hook);
        struct TRestore {
            TRYXFormCommonDialog& Dialog;
            const TMainWindowHook& Hook;
            ~TRestore() {
                Application().UnhookMainWindow(Hook);
                if (creationDialog == &Dialog) creationDialog = nullptr;
                Dialog.Unhost();
                Dialog.RestoreBorder();
                if (TForm* form = Dialog.form_) form->Hide();
                Dialog.dialogHook_.reset();
                Dialog.parentHook_.reset();
                Dialog.handle_ = Dialog.parentHandle_ = nullptr;
                Dialog.inDialog_ = false;
            }
        } restore{*this, hook};
        creationDialog = this;
        if (TForm* form = form_) {
            form->Hide();
            form->SetBounds(kAway, kAway, form->Width(), form->Height());
            if (form->BorderStyle() != TFormBorderStyle::bsNone) {
                // Kept here, before it changes, so that the form gets its own border back after the run.
                savedBorderStyle_ = form->BorderStyle();
                const TSize client{form->ClientWidth(), form->ClientHeight()};
                savedClientSize_ = client;
                form->SetBorderStyle(TFormBorderStyle::bsNone);
                form->SetSize(client.Width, client.Height);
            }
            form->Show();
        }
        result = dialogFunction();
    }
    return result;
}

void TRYXFormCommonDialog::Attach(HWND window) {
    handle_ = window;
    parentHandle_ = GetParent(window);
    dialogHook_.emplace(window, TWndMethod(this, &TRYXFormCommonDialog::DialogMessage), this);
}

bool TRYXFormCommonDialog::DialogCtl3D() {
    return dialogCtl3D;
}

void TRYXFormCommonDialog::SetDialogCtl3D(bool ctl3D) {
    dialogCtl3D = ctl3D;
}

UINT_PTR CALLBACK TRYXFormCommonDialog::OldStyleDialogHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_INITDIALOG || !creationDialog) return 0;
    TRYXFormCommonDialog* dialog = std::exchange(creationDialog, nullptr);
    Guarded(dialog, [&] {
        CenterDialogWindow(window);
        TRYXFormDialogHooks::Attach(*dialog, window);
        TMessage message{msg, wParam, lParam};
        dialog->DialogMessage(message);
    });
    return 0;
}

UINT_PTR CALLBACK TRYXFormCommonDialog::ExplorerDialogHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG && creationDialog) {
        TRYXFormCommonDialog* dialog = std::exchange(creationDialog, nullptr);
        Guarded(dialog, [&] {
            TRYXFormDialogHooks::Attach(*dialog, window);
            TMessage message{msg, wParam, lParam};
            dialog->DialogMessage(message);
        });
    } else if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
        CenterDialogWindow(GetParent(window));
    }
    return 0;
}

void TRYXFormCommonDialog::DefaultDialogHandler(TMessage& message) const {
    if (dialogHook_) dialogHook_->CallNext(message);
}

LRESULT TRYXFormCommonDialog::SendToDialog(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return handle_ ? SendMessageA(handle_, msg, wParam, lParam) : 0;
}

void TRYXFormCommonDialog::DialogMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_INITDIALOG:
            DoShow();
            message.Result = 0;
            return;
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(message.LParam)->code == CDN_INITDONE) DoShow();
            break;
        case WM_COMMAND:
            if (LOWORD(message.WParam) == kHelpButton && HIWORD(message.WParam) == BN_CLICKED) DoHelp();
            break;
        case WM_GETMINMAXINFO: message.Result = 0; return;
        case WM_DESTROY: {
            const TPin pin(this);
            DoClose();
            DefaultDialogHandler(message);
            // The window goes next: nothing may act on it any more.
            dialogHook_.reset();
            parentHook_.reset();
            handle_ = parentHandle_ = nullptr;
            return;
        }
        default: break;
    }
    DefaultDialogHandler(message);
}

void TRYXFormCommonDialog::DoShow() {
    if (TForm* form = form_) {
        inDialog_ = true;
        SetDialogClientWidth(form->ClientWidth());
        SetDialogClientHeight(form->ClientHeight());
        if (!savedBorderStyle_ && form->BorderStyle() != TFormBorderStyle::bsNone) {
            savedBorderStyle_ = form->BorderStyle();
            form->SetBorderStyle(TFormBorderStyle::bsNone);
        }
        savedParent_ = form->Parent();
        savedParentWindow_ = form->ParentWindow();
        form->SetParent(nullptr);
        form->SetParentWindow(handle_);
        form->SetBounds(0, 0, form->Width(), form->Height());
        if (form->WindowState() != TWindowState::wsNormal) form->SetWindowState(TWindowState::wsNormal);
        SetWindowPos(form->Handle(), HWND_BOTTOM, 0, 0, 0, 0, kShowAtBottom);
        SetWindowTextA(parentHandle_, form->Caption().c_str());
        savedFormProc_ = form->WindowProc();
        form->SetWindowProc(TWndMethod(this, &TRYXFormCommonDialog::NewFormProc));
        formHosted_ = true;
        parentHook_.emplace(parentHandle_, TWndMethod(this, &TRYXFormCommonDialog::ParentMessage), this);
        SetPropA(parentHandle_, kRYXCommonDialogProperty, this);
        // So that the dialog's keys move between its own controls and the form's.
        for (HWND window : {handle_, form->Handle()}) {
            SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        }
        SetOkButtonCaption(okButtonCaption_);
        SetHelpButtonCaption(helpButtonCaption_);
        SetCancelButtonCaption(cancelButtonCaption_);
        // From here on the form's bounds are the dialog's, so that a handler that sets one of them keeps the others.
        RecordFormBounds();
    }
    // Reported, not thrown: the system's own handling of the message that shows the dialog must still run.
    Guarded(this, [this] { Fire(OnShow, this); });
}

void TRYXFormCommonDialog::RecordFormBounds() const {
    TForm* form = form_;
    if (!form) return;
    const int left = DialogLeft();
    const int top = DialogTop();
    form->RecordBounds({left, top, left + DialogWidth(), top + DialogHeight()});
}

void TRYXFormCommonDialog::ParentMessage(TMessage& message) {
    switch (message.Msg) {
        case WM_CLOSE:
            if (TForm* form = form_) {
                // The dialog closes by itself: the form only goes out of sight.
                visibleGuard_ = true;
                form->Hide();
                visibleGuard_ = false;
            }
            break;
        case WM_WINDOWPOSCHANGED: RecordFormBounds(); break;
        default: break;
    }
    if (parentHook_) parentHook_->CallNext(message);
}

void TRYXFormCommonDialog::NewFormProc(TMessage& message) {
    TForm* form = form_;
    const TWndMethod passOn = savedFormProc_;
    if (!form) return passOn(message);
    switch (message.Msg) {
        case WM_WINDOWPOSCHANGING: {
            if (sizeSync_) break;
            auto& position = *reinterpret_cast<WINDOWPOS*>(message.LParam);
            if (form->WindowState() != TWindowState::wsNormal) {
                form->SetWindowState(TWindowState::wsNormal);
                const TRect dialog = WindowRectOf(parentHandle_);
                position.x = dialog.Left;
                position.y = dialog.Top;
                position.cx = dialog.Width();
                position.cy = dialog.Height();
                message.Result = 1;
                return;
            }
            if (!(position.flags & SWP_NOSIZE)) {
                SetDialogWidth(position.cx);
                SetDialogHeight(position.cy);
            }
            if (!(position.flags & SWP_NOMOVE)) {
                SetDialogLeft(position.x);
                SetDialogTop(position.y);
            }
            sizeSync_ = true;
            break;
        }
        case WM_WINDOWPOSCHANGED:
            if (!sizeSync_) break;
            passOn(message);
            form->SetBounds(0, 0, DialogClientWidth(), DialogClientHeight());
            RecordFormBounds();
            sizeSync_ = false;
            return;
        case WM_SETTEXT:
            // A null text is an empty one, as the system takes it.
            title_ = message.LParam ? reinterpret_cast<const char*>(message.LParam) : "";
            message.Result = SendMessageA(parentHandle_, WM_SETTEXT, message.WParam, message.LParam);
            break;
        case WM_GETTEXT:
            message.Result = SendMessageA(parentHandle_, WM_GETTEXT, message.WParam, message.LParam);
            return;
        case WM_CLOSE: SendMessageA(parentHandle_, WM_CLOSE, 0, 0); break;
        case WM_SHOWWINDOW:
            if (message.WParam == 0) SendMessageA(parentHandle_, WM_CLOSE, 0, 0);
            break;
        case CM_VISIBLECHANGED:
            if (!form->Visible() && !visibleGuard_) {
                // Hiding or closing the form closes the dialog; the form stays in it until the dialog has gone.
                visibleGuard_ = true;
                form->SetVisible(true);
                visibleGuard_ = false;
                message.Result = 1;
                PostMessageA(parentHandle_, WM_CLOSE, 0, 0);
            }
            break;
        case CM_RECREATEWND: message.Result = 0; return;
        default:
            if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK) {
                PostMessageA(parentHandle_, message.Msg, message.WParam, message.LParam);
            }
            break;
    }
    passOn(message);
}

void TRYXFormCommonDialog::Unhost() {
    TForm* form = form_;
    if (!formHosted_) return;
    formHosted_ = false;
    if (form) {
        form->SetWindowProc(savedFormProc_);
        form->SetBounds(kAway, kAway, form->Width(), form->Height());
        visibleGuard_ = true;
        form->Hide();
        visibleGuard_ = false;
        form->SetParentWindow(std::exchange(savedParentWindow_, nullptr));
        form->SetParent(savedParent_);
    }
    savedParent_ = nullptr;
    savedParentWindow_ = nullptr;
    parentHook_.reset();
    if (parentHandle_) RemovePropA(parentHandle_, kRYXCommonDialogProperty);
    savedFormProc_ = {};
}

void TRYXFormCommonDialog::RestoreBorder() {
    TForm* form = form_;
    const std::optional<TSize> client = std::exchange(savedClientSize_, std::nullopt);
    if (!savedBorderStyle_ || !form) return;
    form->SetBorderStyle(*std::exchange(savedBorderStyle_, std::nullopt));
    // Without a close of the dialog the form's client is still its old one: the frame goes back around it.
    if (client) form->SetClientSize(*client);
}

void TRYXFormCommonDialog::DoClose() {
    if (TForm* form = form_; form && formHosted_) {
        Unhost();
        // The form takes the dialog's client size, not the one it had before the run.
        savedClientSize_.reset();
        RestoreBorder();
        form->SetClientSize({clientWidth_, clientHeight_});
        form->Realign();
    }
    // Reported, not thrown: the system's dialog must still hear of its window's end.
    Guarded(this, [this] { Fire(OnClose, this); });
    inDialog_ = false;
}

void TRYXFormCommonDialog::DoHelp() {
    Fire(OnHelp, this);
}

void TRYXFormCommonDialog::Paint() {
    if (!IsDesigning()) return;
    ValidateBounds();
    const TRect rect{0, 0, Width() - 1, Height() - 1};
    TCanvas& canvas = Canvas();
    if (ResourceExists(LibraryModule(), DesignBitmapName, RT_BITMAP)) {
        TBitmap sketch;
        sketch.LoadFromResourceName(LibraryModule(), DesignBitmapName);
        if (!sketch.Empty()) return canvas.StretchDraw(rect, sketch);
    }
    if (!Parent()) return;
    canvas.Brush().SetColor(TColor(0x808080));
    canvas.FillRect(rect);
    canvas.Pen().SetColor(clWhite);
    canvas.Polyline({{0, rect.Bottom}, {0, 0}, {rect.Right, 0}});
    canvas.Pen().SetColor(clBlack);
    canvas.Polyline({{rect.Right, 0}, {rect.Right, rect.Bottom}, {0, rect.Bottom}});
    canvas.Font().SetName("MS Sans Serif");
    canvas.Font().SetSize(12);
    canvas.Font().SetColor(clLime);
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    // The text stands 80 pixels in from where it was measured and 100 down, clear of the sketch's corner.
    const TRect measured = canvas.DrawText(DesignText, rect, DT_CENTER | DT_NOPREFIX | DT_CALCRECT);
    canvas.DrawText(DesignText, {measured.Left + 80, rect.Top + 100, measured.Right + 80, rect.Bottom + 100},
                    DT_CENTER | DT_NOPREFIX);
}

void TRYXFormCommonDialog::BeforeDestruction() {
    // Freed while its dialog runs: the dialog goes as the user's Cancel would have it, and the form is let go.
    if (parentHandle_) PostMessageA(parentHandle_, WM_COMMAND, IDCANCEL, 0);
    if (creationDialog == this) creationDialog = nullptr;
    Unhost();
    RestoreBorder();
    dialogHook_.reset();
    Inherited::BeforeDestruction();
}

}  // namespace ryx
