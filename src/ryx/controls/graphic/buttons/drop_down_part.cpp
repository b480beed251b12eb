#include <ryx/controls/graphic/buttons/drop_down_part.h>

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

void TRYXDropDownPart::SetDropDownMenu(TPopupMenu* menu) {
    if (!SetField(menu_, menu)) return;
    if (menu) menu->FreeNotification(button_);
    DropDownChanged();
}

void TRYXDropDownPart::SetDropDownRight(bool right) {
    if (SetField(right_, right)) DropDownChanged();
}

void TRYXDropDownPart::SetDropDownIndent(int indent) {
    if (SetField(indent_, indent)) DropDownChanged();
}

void TRYXDropDownPart::ComponentRemoved(TComponent& component) {
    if (&component == menu_) SetDropDownMenu(nullptr);
}

void TRYXDropDownPart::OpenMenu() {
    if (!Announce(OnDropDown, &button_) || !menu_) return;
    const int indent = ClampCoordinate(indent_);
    const TPoint at =
        button_.ClientToScreen(right_ ? TPoint(button_.Width(), indent) : TPoint(indent, button_.Height()));
    menu_->Popup(at.X, at.Y);

    const auto* windowed = dynamic_cast<const TWinControl*>(&button_);
    DiscardMouseInput(windowed ? windowed->ExistingHandle() : nullptr);
    if (HWND holder = GetCapture()) SendMessageA(holder, WM_CANCELMODE, 0, 0);
}

}  // namespace ryx
