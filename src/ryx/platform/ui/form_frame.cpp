// What a form shows round its client area: the border, the menu bar and the icon.

#include <ryx/platform/ui/form.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/menu.h>

namespace ryx {

using enum TBorderIcon;
using enum TFormBorderStyle;

// A tool window or a dialog stops before the last two tests, so `biMinimize` and `biMaximize` have
// no effect on it: a `bsDialog` form with all icons set gets a caption and a system menu, but
// neither box.
void TForm::AddFrameStyles(TCreateParams& params) const {
    if (borderStyle_ == bsNone) {
        // Without WS_POPUP or WS_CHILD, Windows would make an overlapped window and give it a
        // caption all the same.
        if (!IsMDIChild()) params.Style |= WS_POPUP;
        return;
    }
    params.Style |= WS_CAPTION;
    if (IsOneOf(borderStyle_, bsSizeable, bsSizeToolWin)) params.Style |= WS_THICKFRAME;
    if (IsOneOf(borderStyle_, bsToolWindow, bsSizeToolWin)) params.ExStyle |= WS_EX_TOOLWINDOW;
    if (borderStyle_ == bsDialog) params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    if (borderIcons_.Contains(biSystemMenu)) params.Style |= WS_SYSMENU;
    if (borderIcons_.Contains(biHelp)) params.ExStyle |= WS_EX_CONTEXTHELP;
    if (!IsOneOf(borderStyle_, bsSingle, bsSizeable)) return;
    if (borderIcons_.Contains(biMinimize)) params.Style |= WS_MINIMIZEBOX;
    if (borderIcons_.Contains(biMaximize)) params.Style |= WS_MAXIMIZEBOX;
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (SetField(borderStyle_, style)) RecreateWnd();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    if (SetField(borderIcons_, icons)) RecreateWnd();
}

TSize TForm::FrameSize() const {
    TSize size = Inherited::FrameSize();
    if (HasMenuBar()) size.Height += GetSystemMetrics(SM_CYMENU);
    return size;
}

TMainMenu* TForm::Menu() const {
    return menu_;
}

void TForm::SetMenu(TMainMenu* menu) {
    // Past this point the menu differs from the present one, so the steps below never detach a
    // menu from the form that is to keep it.
    if (menu == menu_) return;
    const TPin pin(this);
    const TPin pinMenu(menu);
    // A menu is on one form at a time. Its former form lets go of it first and updates its own
    // bar; that nested call has no menu to set, so it goes no deeper.
    if (menu && menu->form_) menu->form_->SetMenu(nullptr);
    if (menu_) menu_->form_ = nullptr;
    menu_ = menu;
    if (menu_) menu_->form_ = this;
    UpdateMenuBar();
}

bool TForm::HasMenuBar() const {
    return menu_ && IsTopLevel() && !IsMDIChild() && std::ranges::any_of(menu_->Items(), &TMenuItem::Visible);
}

void TForm::UpdateMenuBar() {
    HWND window = ExistingHandle();
    if (!window) return Realign();
    // A child window cannot have a menu bar in Windows.
    if (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) return;
    HMENU bar = HasMenuBar() ? menu_->Handle() : nullptr;
    // This does nothing on a form without an MDI client. GetMenu is asked again afterwards, since
    // the client may already have put the bar in place.
    if (bar && bar != GetMenu(window)) SendToClient(WM_MDISETMENU, ToParam(bar));
    if (bar != GetMenu(window)) ::SetMenu(window, bar);
    // The handle can be the same as before while the items have changed, and Windows does not
    // redraw the bar by itself then.
    if (bar) DrawMenuBar(window);
}

void TForm::UpdateIcon() {
    if (!HandleAllocated() || !IsTopLevel() || borderStyle_ == bsDialog) return;
    const TIcon& icon = icon_.Empty() ? Application().Icon() : icon_;
    SendMessageA(Handle(), WM_SETICON, ICON_BIG, ToParam(icon.Handle()));
}

}  // namespace ryx
