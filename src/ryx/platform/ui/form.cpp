#include <ryx/platform/ui/form.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/platform.h>
#include <ryx/platform/ui/screen.h>
#include <ryx/platform/ui/task_windows.h>

namespace ryx {
namespace {

using enum TBorderIcon;
using enum TCloseAction;
using enum TFormBorderStyle;
using enum TFormStyle;
using enum TPosition;
using enum TWindowState;

constexpr WPARAM kSystemCommandMask = 0xFFF0;

int ShowCommand(TWindowState state) {
    return state == wsNormal ? SW_SHOWNORMAL : state == wsMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED;
}

}  // namespace

void TForm::Describe(TClassBuilder<TForm>& form) {
    form.Amend("Width").Stored(&TForm::IsControl);
    form.Amend("Height").Stored(&TForm::IsControl);
    form.Property("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl).Stored(&TForm::IsForm);
    form.Publish("Align");
    form.Property("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize})
        .Stored(&TForm::IsForm);
    form.Property("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle)
        .Default(bsSizeable)
        .Stored(&TForm::IsForm);
    form.Publish("Caption");
    form.Property("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight).Stored(&TForm::IsForm);
    form.Property("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth).Stored(&TForm::IsForm);
    form.Publish("Color").Default(clBtnFace);
    form.Publish("Ctl3D").Default(true);
    form.Publish("Enabled", "Font");
    form.Property("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle).Default(fsNormal).Stored(&TForm::IsForm);
    form.Property("Icon", &TForm::Icon, &TForm::SetIcon).Stored(&TForm::IsIconStored);
    form.Property("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview).Default(false);
    form.Property("Menu", &TForm::Menu, &TForm::SetMenu).Stored(&TForm::IsForm);
    form.Property("PixelsPerInch", &TForm::PixelsPerInch, &TForm::SetPixelsPerInch)
        .Range(24, 960)
        .Stored(&TForm::IsForm);
    form.Publish("PopupMenu");
    form.Property("Position", &TForm::Position, &TForm::SetPosition).Default(poDesigned).Stored(&TForm::IsForm);
    form.Property("Scaled", &TForm::Scaled, &TForm::SetScaled).Default(true).Stored(&TForm::IsForm);
    form.Publish("ShowHint").Default(false);
    form.Publish("Visible").Default(false);
    form.Property("WindowState", &TForm::WindowState, &TForm::SetWindowState).Default(wsNormal).Stored(&TForm::IsForm);
    form.Event("OnActivate", &TForm::OnActivate);
    form.Publish("OnClick");
    form.Event("OnClose", &TForm::OnClose);
    form.Event("OnCloseQuery", &TForm::OnCloseQuery);
    form.Event("OnCreate", &TForm::OnCreate);
    form.Publish("OnDblClick");
    form.Event("OnDeactivate", &TForm::OnDeactivate);
    form.Event("OnDestroy", &TForm::OnDestroy);
    form.Publish("OnDragDrop", "OnDragOver");
    form.Event("OnHide", &TForm::OnHide);
    form.Publish("OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp");
    form.Event("OnPaint", &TForm::OnPaint);
    form.Event("OnResize", &TForm::OnResize);
    form.Event("OnShow", &TForm::OnShow);
}

TForm::TForm(const TInit& init) : TCustomControl(init), root_(*this, init) {
    SetControlStyle(TControlStyleFlag::csAcceptsControls, true);
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetParentCtl3D(false);
    SetParentShowHint(false);
    SetSize(320, 240);
    icon_.OnChange = {this, &TForm::UpdateIcon};
    Screen().AddForm(*this);
}

TForm::~TForm() {
    // It is still listed only if a derived class's constructor or `BeforeDestruction` threw.
    if (IsPlatformRunning()) Screen().RemoveForm(*this);
}

void TForm::AfterConstruction() {
    Inherited::AfterConstruction();
    root_.ReadFormFile();
    created_ = true;
    if (!IsDesigning()) Guarded(this, [this] { OnCreate(this); });
    UpdateShowing();
}

void TForm::Notification(TComponent* component, TOperation operation) {
    // Before the inherited one tells the other components, so that those that hear of an arrival find its icon.
    if (operation == TOperation::opInsert) {
        designIcons_.Added(*component);
    } else {
        designIcons_.Removed(*component);
    }
    Inherited::Notification(component, operation);
}

void TForm::OwnedParentChanged(TComponent& component) {
    Inherited::OwnedParentChanged(component);
    // A menu item is made first and then put in its menu, or taken out of it: its icon comes or goes, and the ranks
    // of those behind it shift.
    designIcons_.Sync();
}

void TForm::BeforeDestruction() {
    if (created_ && !IsDesigning()) Guarded(this, [this] { OnDestroy(this); });
    Screen().RemoveForm(*this);
    SetModalResult(mrCancel);
    Inherited::BeforeDestruction();
    Application().UpdateTaskBarButton();
}

std::vector<TComponent*> TForm::GetChildren(const TComponent& root) const {
    std::vector<TComponent*> children = Inherited::GetChildren(root);
    if (&root == this)
        std::ranges::copy_if(Components(), std::back_inserter(children), std::not_fn(&TComponent::HasParent));
    return children;
}

void TForm::ReadState(TReader& reader) {
    Inherited::ReadState(reader);
    RestoreStoredClientSize();
    if (scaled_) ScaleToScreen();
}

void TForm::Loaded() {
    RestoreStoredClientSize();
    storedClientSize_.reset();
    Inherited::Loaded();
    // A component that was read into a window that shows icons had no parent yet when it arrived.
    if (designIcons_.IsOpen()) designIcons_.Open(ExistingHandle());
}

void TForm::SetDesigning(bool designing) {
    Inherited::SetDesigning(designing);
    if (!designing) {
        designIcons_.Close();
    } else if (HandleAllocated() && !designIcons_.IsOpen()) {
        designIcons_.Open(ExistingHandle());
    }
}

void TForm::SetClientSize(TSize size) {
    if (IsLoading()) storedClientSize_ = size;
    Inherited::SetClientSize(size);
}

void TForm::RestoreStoredClientSize() {
    if (storedClientSize_) Inherited::SetClientSize(*storedClientSize_);
}

void TForm::ScaleToScreen() {
    const int to = ScreenPixelsPerInch();
    const int from = std::exchange(pixelsPerInch_, to);
    if (from == to) return;
    const TPoint corner = BoundsRect().TopLeft();
    const TSize client{MulDiv(ClientWidth(), to, from), MulDiv(ClientHeight(), to, from)};
    ChangeScale(to, from);
    SetBounds(corner.X, corner.Y, Width(), Height());
    SetClientSize(client);
}

void TForm::CreateParams(TCreateParams& params) const {
    Inherited::CreateParams(params);
    if (!IsTopLevel()) return;
    if (IsMDIChild()) {
        params.ExStyle |= WS_EX_MDICHILD;
    } else {
        params.Style &= ~WS_CHILD;
    }
    params.ClassStyle = CS_DBLCLKS;
    AddFrameStyles(params);
    if (formStyle_ == fsStayOnTop && !IsDesigning()) params.ExStyle |= WS_EX_TOPMOST;
    if (placed_ || IsDesigning() || (params.Style & WS_POPUP)) return;
    if (IsOneOf(position_, poDefault, poDefaultPosOnly)) params.X = params.Y = CW_USEDEFAULT;
    if (IsOneOf(position_, poDefault, poDefaultSizeOnly) && (params.Style & WS_THICKFRAME)) {
        params.Width = params.Height = CW_USEDEFAULT;
    }
}

void TForm::CreateWnd() {
    Inherited::CreateWnd();
    if (!HandleAllocated()) return;
    UpdateIcon();
    if (IsMDIFrame()) CreateClient();
    UpdateMenuBar();
    if (IsDesigning()) designIcons_.Open(ExistingHandle());
}

void TForm::WindowGoing() {
    designIcons_.Close();
    client_ = nullptr;
    if (menu_ && !HasMDIChildWindow()) ::SetMenu(ExistingHandle(), nullptr);  // Or it would go with the window.
}

void TForm::SetFormStyle(TFormStyle style) {
    if (SetField(formStyle_, style)) RecreateWnd();
}

void TForm::SetPosition(TPosition position) {
    position_ = position;
    placed_ = false;
}

void TForm::ChangeBounds(const TRect& bounds) {
    if (!IsLoading() && position_ != poScreenCenter) placed_ = true;
    Inherited::ChangeBounds(bounds);
}

void TForm::SetWindowState(TWindowState state) {
    if (SetField(windowState_, state) && Showing() && !IsDesigning()) ShowWindow(Handle(), ShowCommand(state));
}

bool TForm::WantsShowing() const {
    // It is for the designer to show a form that it edits.
    return created_ && (Visible() || !IsTopLevel()) && Inherited::WantsShowing();
}

void TForm::Show() {
    const TPin pin(this);
    SetVisible(true);
    BringToFront();
}

void TForm::ShowingChanged() {
    // A window that is only made afresh fires no events.
    if (SetField(shown_, Showing()) && !IsDesigning()) Guarded(this, [this] { shown_ ? DoShow() : DoHide(); });
    if (!HandleAllocated()) return;
    if (!Showing() || !IsTopLevel()) {
        ShowWindow(Handle(), Showing() ? SW_SHOWNA : SW_HIDE);
    } else {
        if (!std::exchange(placed_, true) && position_ == poScreenCenter) CenterOnScreen();
        if (!activeControl_ && !IsDesigning()) activeControl_ = FindNextControl(nullptr, true, true, false);
        ShowWindow(Handle(), ShowCommand(IsDesigning() ? wsNormal : windowState_));
        ActivateInFrame();
        for (TForm* child : TPinnedList(MDIChildren())) child->UpdateShowing();
    }
    Application().UpdateTaskBarButton();
}

void TForm::CenterOnScreen() {
    RECT area{0, 0, Screen().Width(), Screen().Height()};
    if (HasMDIChildWindow()) GetClientRect(GetParent(ExistingHandle()), &area);
    const TSize room = TRect(area).Size();
    SetBounds(std::max(0, (room.Width - Width()) / 2), std::max(0, (room.Height - Height()) / 2), Width(), Height());
}

TModalResult TForm::ShowModal() {
    if (Visible() || !Enabled() || modal_ || formStyle_ == fsMDIChild) {
        throw EInvalidOperation("Cannot make a visible window modal");
    }
    const TPin pin(this);
    if (HWND holder = GetCapture()) SendMessageA(holder, WM_CANCELMODE, 0, 0);
    const TScopedValue modal(modal_, true);
    HWND previous = GetActiveWindow();
    modalResult_ = mrNone;
    {
        // The others are enabled again before this one hides, or Windows would activate another program.
        const TDisabledTaskWindows others(Handle());
        Show();
        const TNestedLoop loop;
        while (!ModalStateEnds()) Application().HandleMessage();
    }
    if (IsWindow(previous)) SetActiveWindow(previous);
    Hide();
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modal_) Application().WakeUp();
}

bool TForm::ModalStateEnds() {
    if (modalResult_ != mrNone && !IsDestroying() && !Application().Terminated()) CloseModal();
    if (IsDestroying() || Application().Terminated()) modalResult_ = mrCancel;
    return modalResult_ != mrNone;
}

void TForm::CloseModal() {
    TCloseAction action = caNone;
    Guarded(this, [&] {
        if (!CloseQuery()) return;
        TCloseAction chosen = caHide;
        DoClose(chosen);
        action = chosen;
    });
    if (action == caNone) modalResult_ = mrNone;
    if (action == caFree && Owner()) Release();
}

bool TForm::CloseQuery() {
    for (TForm* child : TPinnedList(MDIChildren())) {
        if (!child->CloseQuery()) return false;
    }
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (modal_) return SetModalResult(mrCancel);
    const TPin pin(this);
    if (!CloseQuery()) return;
    const bool main = Application().MainForm() == this;
    TCloseAction action = caHide;
    if (IsMDIChild()) action = borderIcons_.Contains(TBorderIcon::biMinimize) ? caMinimize : caNone;
    DoClose(action);
    if (action == caNone) return;
    if (main) return Application().Terminate();
    if (action == caMinimize) return SetWindowState(wsMinimized);
    if (action == caFree && Owner()) return Release();
    Hide();
}

void TForm::Release() {
    if (!Owner() && !IsDestroying()) throw EInvalidOperation("A form without an owner is freed by its holder");
    if (HWND window = Handle()) PostMessageA(window, CM_RELEASE, 0, 0);
}

void TForm::Dispatch(TMessage& message) {
    if (menu_ && menu_->HandleMessage(message)) return;
    switch (message.Msg) {
        case WM_CLOSE: return Close();
        case WM_DESTROY: Inherited::Dispatch(message); return WindowGoing();
        case WM_HELP: return ShowHelp(*FromParam<const HELPINFO*>(message.LParam));
        case WM_QUERYENDSESSION: message.Result = CloseQuery(); return;
        case WM_SIZE: return Sized(message);
        case WM_SYSCOMMAND: return SystemCommand(message);
        case WM_QUERYNEWPALETTE: message.Result = PaletteChanged(true); return;
        case WM_PALETTECHANGED:
            if (FromParam<HWND>(message.WParam) != ExistingHandle()) PaletteChanged(false);
            return;
        case WM_SYSCOLORCHANGE: Perform(CM_SYSCOLORCHANGE); return;
        case WM_FONTCHANGE: Perform(CM_FONTCHANGE); return;
        case CM_SHOWINGCHANGED: return ShowingChanged();
        case CM_ACTIVATE: return Activate();
        case CM_DEACTIVATE: return Deactivate();
        case CM_RELEASE: return Free();
        case CM_DIALOGKEY:
            message.Result = MoveFocusByKey(message.WParam);
            if (!message.Result) Inherited::Dispatch(message);
            return;
        default: return Inherited::Dispatch(message);
    }
}

void TForm::Sized(TMessage& message) {
    if (Showing() && !IsDesigning() && IsWindowVisible(Handle())) {
        windowState_ = IsIconic(Handle()) ? wsMinimized : IsZoomed(Handle()) ? wsMaximized : wsNormal;
    }
    Inherited::Dispatch(message);
    if (created_ && !IsLoading() && !IsDestroying()) Resize();
}

void TForm::SystemCommand(TMessage& message) {
    const bool minimizesMain = (message.WParam & kSystemCommandMask) == SC_MINIMIZE && Application().MainForm() == this;
    minimizesMain ? Application().Minimize() : DefaultHandler(message);
}

/// A control without a help context has its parent's.
void TForm::ShowHelp(const HELPINFO& request) const {
    if (request.iContextType != HELPINFO_WINDOW) return;
    const TWinControl* control = FindOwningControl(static_cast<HWND>(request.hItemHandle));
    while (control && control->HelpContext() == 0) control = control->Parent();
    if (control) Application().HelpContext(control->HelpContext());
}

void TForm::Paint() {
    OnPaint(this);
}

void TForm::Resize() {
    OnResize(this);
}

void TForm::DoShow() {
    OnShow(this);
}

void TForm::DoHide() {
    OnHide(this);
}

void TForm::DoClose(TCloseAction& action) {
    OnClose(this, action);
}

void TForm::Activate() {
    OnActivate(this);
}

void TForm::Deactivate() {
    OnDeactivate(this);
}

}  // namespace ryx
