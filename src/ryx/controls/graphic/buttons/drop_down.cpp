#include <ryx/controls/graphic/buttons/drop_down.h>

#include <ryx/platform/ui/menu.h>
#include <ryx/platform/ui/win_control.h>

#include <algorithm>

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

void RYXDropMenu(TControl& button, TPopupMenu& menu, bool right, int indent) {
    if (button.IsDestroying()) return;
    const TPin pin(&button);
    indent = std::clamp(indent, -kMaxCoordinate, kMaxCoordinate);
    const TPoint at = button.ClientToScreen(right ? TPoint(button.Width(), indent) : TPoint(indent, button.Height()));
    menu.Popup(at.X, at.Y);

    const auto* windowed = dynamic_cast<const TWinControl*>(&button);
    DiscardMouseInput(windowed ? windowed->ExistingHandle() : nullptr);
    if (HWND holder = GetCapture()) SendMessageA(holder, WM_CANCELMODE, 0, 0);
}

}  // namespace ryx
