// How a windowed control takes its messages, and hands on those that are meant for a child.

#include <ryx/platform/ui/win_control.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/caret.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/mouse.h>
#include <ryx/platform/ui/popup_window.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

bool IsColorRequest(UINT msg) {
    return msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC;
}

/// The child that a message to its parent is about; null for other messages.
HWND SubjectOf(const TMessage& message) {
    switch (message.Msg) {
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL: return FromParam<HWND>(message.LParam);
        case WM_NOTIFY: return FromParam<const NMHDR*>(message.LParam)->hwndFrom;
        case WM_DRAWITEM:
        case WM_MEASUREITEM: return FromParam<HWND>(message.WParam);
        default: return IsColorRequest(message.Msg) ? FromParam<HWND>(message.LParam) : nullptr;
    }
}

/// The `WM_GETDLGCODE` bit by which a control keeps a key from its form; 0 for a key that the form has no use for.
LRESULT DialogCodeFor(WPARAM key) {
    switch (key) {
        case VK_TAB: return DLGC_WANTTAB;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: return DLGC_WANTARROWS;
        case VK_RETURN:
        case VK_EXECUTE:
        case VK_ESCAPE:
        case VK_CANCEL: return DLGC_WANTALLKEYS;
        default: return 0;
    }
}

}  // namespace

void TWinControl::WndProc(TMessage& message) {
    if (IsMouseMessage(message.Msg)) {
        TrackHover();
        const bool routed = RouteMouse(message);
        if (!routed) Inherited::WndProc(message);
        return;
    }
    switch (message.Msg) {
        case WM_MOUSEWHEEL: return RouteWheel(message);
        case WM_MOUSELEAVE: trackingHover_ = false; [[fallthrough]];
        case WM_NCMOUSEMOVE:
        case WM_NCMOUSELEAVE: Mouse().UpdateHover(); break;
        case WM_CAPTURECHANGED: Mouse().CaptureLost(handle_, FromParam<HWND>(message.LParam)); break;
        case WM_CANCELMODE:
            if (TControl* holder = Mouse().Capture(); holder && holder->parent_ == this) holder->Perform(WM_CANCELMODE);
            break;
        case WM_SETFOCUS:
            if (!FocusArrived()) return;
            break;
        case WM_KILLFOCUS:
            TCaret::WindowLeft(handle_);
            TPopupWindow::OwnerLeft(*this);
            if (!ParentForm()) Perform(CM_EXIT);
            break;
        case WM_DESTROY:
            TCaret::WindowLeft(handle_);
            ReleaseDeviceContext();
            for (TControl* control : GraphicControls()) control->ReleaseDeviceContext();
            break;
        default: break;
    }
    Inherited::WndProc(message);
}

void TWinControl::Dispatch(TMessage& message) {
    if (Reflect(message)) return;
    if (IsColorRequest(message.Msg - CN_BASE)) return ColorSystemControl(message);
    switch (message.Msg) {
        case WM_PAINT: return PaintsItself() ? PaintHandler(message) : DefaultHandler(message);
        case WM_PRINTCLIENT: return PaintsItself() ? PaintAll(FromParam<HDC>(message.WParam)) : DefaultHandler(message);
        case WM_ERASEBKGND: return EraseBackground(message);
        case WM_NCCALCSIZE: return MeasureNonClient(message);
        case WM_NCPAINT: return PaintNonClientArea(message);
        case WM_WINDOWPOSCHANGED: return WindowMoved(message);
        case WM_SIZE:
            ReadWindowBounds();
            DefaultHandler(message);
            return Realign();
        case WM_SETCURSOR:
            message.Result = ChooseCursor(message);
            if (!message.Result) DefaultHandler(message);
            return;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
            if (!HandleKey(message)) DefaultHandler(message);
            return;
        case CN_KEYDOWN:
        case CN_SYSKEYDOWN:
        case CN_CHAR:
        case CN_SYSCHAR: message.Result = !IsDesigning() && OfferKey(message); return;
        case CM_DIALOGKEY:
        case CM_DIALOGCHAR:
        case CM_FOCUSCHANGED:
        case CM_SYSCOLORCHANGE:
        case CM_FONTCHANGE: return Broadcast(message);
        case CM_CANCELMODE:
            for (TWinControl* child : TPinnedList(WindowedControls())) child->Perform(message);
            return;
        case WM_GETDLGCODE:
            DefaultHandler(message);
            message.Result = WantedKeys(message.WParam, message.Result);
            return;
        case CM_ENTER: return DoEnter();
        case CM_EXIT: return DoExit();
        case CM_VISIBLECHANGED: return VisibleChanged();
        case CM_ENABLEDCHANGED: return EnabledChanged();
        case CM_SHOWINGCHANGED: ShowWindow(handle_, showing_ ? SW_SHOWNA : SW_HIDE); return;
        case CM_RECREATEWND: return RemakeWindow();
        case CM_COLORCHANGED: Inherited::Dispatch(message); return NotifyControls(CM_PARENTCOLORCHANGED);
        case CM_FONTCHANGED:
            Inherited::Dispatch(message);
            SendFont();
            return NotifyControls(CM_PARENTFONTCHANGED);
        case CM_CTL3DCHANGED: return NotifyControls(CM_PARENTCTL3DCHANGED);
        case CM_SHOWHINTCHANGED: return NotifyControls(CM_PARENTSHOWHINTCHANGED);
        case CM_PARENTCTL3DCHANGED: return TakeParentCtl3D();
        default: return Inherited::Dispatch(message);
    }
}

void TWinControl::DefaultHandler(TMessage& message) {
    const bool ours = message.Msg >= CM_BASE && message.Msg < CN_BASE + WM_USER;
    if (!handle_ || ours) return;
    const TSystemCall call(*this);
    message.Result = CallWindowProcA(defWndProc_, handle_, message.Msg, message.WParam, message.LParam);
}

bool TWinControl::Reflect(TMessage& message) {
    TWinControl* child = FindControl(SubjectOf(message));
    if (!child) return false;
    message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
    return true;
}

void TWinControl::TrackHover() {
    if (handle_ && !std::exchange(trackingHover_, true)) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, handle_, 0};
        TrackMouseEvent(&request);
    }
    Mouse().UpdateHover();
}

/// Hands a mouse message to the graphic control that holds the mouse or lies under it.
bool TWinControl::RouteMouse(TMessage& message) {
    TControl* target = handle_ && GetCapture() == handle_ ? Mouse().Capture() : ControlAtPos(message.Point(), false);
    if (!target || target == this) return false;
    message.Result =
        target->Perform(message.Msg, message.WParam, PointParam(message.Point() - target->bounds_.TopLeft()));
    return true;
}

/// The wheel goes, as the other mouse messages, to the graphic control under the pointer if there is one. When a
/// window of the system's own class hands it on to its parent, that parent takes it for itself.
void TWinControl::RouteWheel(TMessage& message) {
    static bool routing = false;
    TControl* target = routing ? nullptr : ControlAtPos(ScreenToClient(message.Point()), false);
    const TScopedValue inside(routing, true);
    message.Result = (target ? target : this)->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
}

bool TWinControl::MouseWheel(TShiftState shift, int notches, TPoint point) {
    if (defWndProc_ == DefWindowProcA || !handle_) return Inherited::MouseWheel(shift, notches, point);
    // A system control scrolls itself, and hands on to its parent what it does not take.
    const WPARAM keys = ShiftStateToKeys(shift);
    CallWindowProcA(defWndProc_, handle_, WM_MOUSEWHEEL, MAKEWPARAM(keys, notches * WHEEL_DELTA),
                    PointParam(ClientToScreen(point)));
    return true;
}

bool TWinControl::ChooseCursor(const TMessage& message) {
    if (FromParam<HWND>(message.WParam) != handle_ || LOWORD(message.LParam) != HTCLIENT) return false;
    TCursor cursor = Screen().Cursor();
    if (cursor == crDefault && IsDesigning()) cursor = crArrow;
    if (cursor == crDefault) {
        const TControl* child = ControlAtPos(ScreenToClient(TMouse::Position()), false);
        cursor = child && child->Cursor() != crDefault ? child->Cursor() : Cursor();
    }
    if (cursor == crDefault) return false;
    ::SetCursor(Screen().CursorHandle(cursor));
    return true;
}

/// False when a handler has sent the focus elsewhere.
bool TWinControl::FocusArrived() {
    if (TForm* form = ParentForm()) return form->FocusMovedTo(*this);
    Perform(CM_ENTER);
    return true;
}

/// Lets the menus and the form take a key before it is dispatched to the focused control.
bool TWinControl::OfferKey(TMessage& message) {
    // While a popup is open, Escape and Enter are its own, not the form's.
    if (const TPopupWindow* popup = TPopupWindow::Current(); popup && popup->Owner() == this) return false;
    const auto offerToForm = [&](UINT msg, LRESULT keptBy) {
        TForm* form = ParentForm();
        if (!form || (Perform(WM_GETDLGCODE, message.WParam) & keptBy)) return false;
        return form->Perform(msg, message.WParam, message.LParam) != 0;
    };
    switch (message.Msg) {
        case CN_CHAR: return offerToForm(CM_DIALOGCHAR, DLGC_WANTCHARS);
        case CN_SYSCHAR: return message.WParam != VK_SPACE && offerToForm(CM_DIALOGCHAR, 0);
        case CN_SYSKEYDOWN: return IsShortCut(message);
        default:
            if (IsShortCut(message)) return true;
            return DialogCodeFor(message.WParam) != 0 && offerToForm(CM_DIALOGKEY, DialogCodeFor(message.WParam));
    }
}

/// Asks the popup menus from the control outwards, then the menu bar of its form, then the application.
bool TWinControl::IsShortCut(const TMessage& message) {
    const TShortCut key = ShortCut(static_cast<WORD>(message.WParam), KeyDataToShiftState(message.LParam));
    for (TWeakPtr<TWinControl> holder = this; holder; holder = holder ? holder->parent_ : nullptr) {
        TPopupMenu* menu = holder->PopupMenu();
        if (!menu) continue;
        menu->SetPopupComponent(holder);
        if (menu->DispatchShortCut(key)) return true;
    }
    for (TWeakPtr<TForm> form = ParentForm(); form; form = form ? form->MDIFrame() : nullptr) {
        if (form->Menu() && form->Menu()->DispatchShortCut(key)) return true;
    }
    return SendMessageA(Application().Handle(), CM_APPKEYDOWN, message.WParam, message.LParam) != 0;
}

/// Fires the key events, the form's first if it previews them. True when a handler has swallowed the key.
bool TWinControl::HandleKey(TMessage& message) {
    if (TPopupWindow::OfferKey(*this, message)) return true;
    TForm* form = ParentForm();
    if (form && form != this && form->KeyPreview()) {
        const TPin pin(form);
        if (static_cast<TWinControl*>(form)->HandleKey(message)) return true;
    }
    if (message.Msg == WM_CHAR) {
        auto key = static_cast<char>(message.WParam);
        KeyPress(key);
        message.WParam = static_cast<unsigned char>(key);
    } else {
        auto key = static_cast<WORD>(message.WParam);
        const TShiftState shift = KeyDataToShiftState(message.LParam);
        message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN ? KeyDown(key, shift) : KeyUp(key, shift);
        message.WParam = key;
    }
    return message.WParam == 0;
}

void TWinControl::DoEnter() {
    OnEnter(this);
}

void TWinControl::DoExit() {
    OnExit(this);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
    OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    OnKeyPress(this, key);
}

}  // namespace ryx
