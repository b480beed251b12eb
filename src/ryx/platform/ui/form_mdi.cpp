// How a form serves as the frame of document windows, or as one of them.

#include <ryx/platform/ui/form.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/ui/screen.h>

namespace ryx {
namespace {

/// Windows numbers the children from here, clear of the menu items' commands.
constexpr UINT kFirstChildCommand = 0xFF00;

}  // namespace

bool TForm::IsMDIFrame() const {
    return formStyle_ == TFormStyle::fsMDIForm && IsTopLevel() && !IsDesigning();
}

bool TForm::IsMDIChild() const {
    return formStyle_ == TFormStyle::fsMDIChild && IsTopLevel() && !IsDesigning();
}

TForm* TForm::MDIFrame() const {
    if (!IsMDIChild()) return nullptr;
    // An owner that is a frame comes before the others; otherwise the first frame in the screen's
    // list is taken, so children of several frames need the right owner.
    if (auto* owner = dynamic_cast<TForm*>(Owner()); owner && owner->IsMDIFrame()) return owner;
    const auto& forms = Screen().formsByAge_;
    const auto frame = std::ranges::find_if(forms, &TForm::IsMDIFrame);
    return frame == forms.end() ? nullptr : *frame;
}

std::vector<TForm*> TForm::MDIChildren() const {
    std::vector<TForm*> children;
    // Each form is asked for its frame, so this list and `MDIFrame` cannot disagree. A child
    // without a window is listed too.
    std::ranges::copy_if(Screen().formsByAge_, std::back_inserter(children),
                         [this](const TForm* form) { return form->MDIFrame() == this; });
    return children;
}

TForm* TForm::ActiveMDIChild() const {
    auto* child = dynamic_cast<TForm*>(FindControl(FromParam<HWND>(SendToClient(WM_MDIGETACTIVE))));
    // A child that is hidden or being destroyed counts as none, so that `FocusMovedTo` does not
    // hand the focus to it.
    return child && child->Showing() && !child->IsDestroying() ? child : nullptr;
}

LRESULT TForm::SendToClient(UINT msg, WPARAM wParam) const {
    // Only a form with a client window has anything to ask; elsewhere the answer is 0, and `Tile`,
    // `Cascade` and `ArrangeIcons` do nothing.
    return client_ ? SendMessageA(client_, msg, wParam, 0) : 0;
}

void TForm::Tile(TTileMode mode) {
    SendToClient(WM_MDITILE, mode == TTileMode::tbHorizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL);
}

void TForm::Cascade() {
    SendToClient(WM_MDICASCADE);
}

void TForm::ArrangeIcons() {
    SendToClient(WM_MDIICONARRANGE);
}

void TForm::CreateClient() {
    CLIENTCREATESTRUCT settings{nullptr, kFirstChildCommand};
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES;
    // The client starts with no size. `Realign` below leads to `AlignControls`, which gives it its
    // place.
    client_ = CreateWindowExA(NewStyleControls() ? WS_EX_CLIENTEDGE : 0, "MDICLIENT", nullptr, kStyle, 0, 0, 0, 0,
                              Handle(), nullptr, LibraryModule(), &settings);
    if (!client_) throw EOutOfResources(SOutOfResources);
    Realign();
}

void TForm::CreateWindowHandle(const TCreateParams& params, HWND parent) {
    if (!IsMDIChild()) return Inherited::CreateWindowHandle(params, parent);
    TForm* frame = MDIFrame();
    if (!frame || !frame->Handle()) throw EInvalidOperation("An MDI child needs a form of the style fsMDIForm");
    // The child's window goes into the frame's client and not into `parent`. `client_` is read
    // only after the frame's handle has been asked for and found.
    Inherited::CreateWindowHandle(params, frame->client_);
}

void TForm::DestroyWnd() {
    if (!HasMDIChildWindow()) return Inherited::DestroyWnd();
    // Windows wants an MDI child destroyed through its client, which keeps track of the children
    // and of the active one. The client is found as the window's parent, so this works even when
    // `MDIFrame` no longer names a frame.
    SendMessageA(GetParent(ExistingHandle()), WM_MDIDESTROY, ToParam(ExistingHandle()), 0);
}

/// Unlike `IsMDIChild`, this still holds for the old window while the style is being changed.
bool TForm::HasMDIChildWindow() const {
    return HandleAllocated() && (GetWindowLongA(ExistingHandle(), GWL_EXSTYLE) & WS_EX_MDICHILD);
}

void TForm::ActivateInFrame() {
    const TForm* frame = MDIFrame();
    // A child that is already the active one is left alone, so that the client does not activate
    // it again on each move of the focus within it.
    if (frame && Showing() && frame->ActiveMDIChild() != this) frame->SendToClient(WM_MDIACTIVATE, ToParam(Handle()));
}

void TForm::AlignControls(TControl* control, TRect& rect) {
    Inherited::AlignControls(control, rect);
    if (!client_) return;
    // The client fills what the aligned controls have left, and lies below them. When they take
    // more than there is, the rest turns negative: from 200 to 150 is a width of -50, which
    // becomes 0.
    SetWindowPos(client_, HWND_BOTTOM, rect.Left, rect.Top, std::max(rect.Width(), 0), std::max(rect.Height(), 0),
                 SWP_NOACTIVATE);
}

void TForm::DefaultHandler(TMessage& message) {
    const bool fromWindows = message.Msg < WM_USER;
    // For WM_SIZE, the frame's procedure would spread the client over the aligned controls.
    if (fromWindows && client_ && message.Msg != WM_SIZE) {
        // MDI needs its own default procedures: the frame's passes on to the client what concerns
        // the children, and the child's handles such things as maximizing within the client.
        // Messages from WM_USER up skip both.
        message.Result = DefFrameProcA(ExistingHandle(), client_, message.Msg, message.WParam, message.LParam);
    } else if (fromWindows && HasMDIChildWindow()) {
        message.Result = DefMDIChildProcA(ExistingHandle(), message.Msg, message.WParam, message.LParam);
    } else {
        Inherited::DefaultHandler(message);
    }
}

}  // namespace ryx
