#include <ryx/controls/graphic/buttons/drop_down.h>

#include <ryx/platform/ui/win_control.h>

namespace ryx {
namespace {

/// Keeps the click that closed a menu from opening it again. Without a window, that of any window is dropped.
void DiscardMouseInput(HWND window) {
    MSG message;
    while (PeekMessageA(&message, window, WM_MOUSEMOVE, WM_MOUSEWHEEL, PM_REMOVE)) {
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    }
}

}  // namespace

void TRYXDropDownUser::SetDropDownMenu(TPopupMenu* menu) {
    if (!Store(menu_, menu)) return;
    if (menu) menu->FreeNotification(button_);
    DropDownChanged();
}

void TRYXDropDownUser::SetDropDownRight(bool right) {
    if (Store(right_, right)) DropDownChanged();
}

void TRYXDropDownUser::SetDropDownIndent(int indent) {
    if (Store(indent_, indent)) DropDownChanged();
}

void TRYXDropDownUser::ComponentRemoved(const TComponent* component) {
    if (component == menu_) SetDropDownMenu(nullptr);
}

void TRYXDropDownUser::OpenMenu() {
    OnDropDown(&button_);
    if (button_.IsDestroying() || !menu_) return;
    const int indent = ClampCoordinate(indent_);
    const TPoint at =
        button_.ClientToScreen(right_ ? TPoint(button_.Width(), indent) : TPoint(indent, button_.Height()));
    menu_->Popup(at.X, at.Y);

    const auto* windowed = dynamic_cast<const TWinControl*>(&button_);
    DiscardMouseInput(windowed ? windowed->ExistingHandle() : nullptr);
    if (HWND holder = GetCapture()) SendMessageA(holder, WM_CANCELMODE, 0, 0);
}

}  // namespace ryx
