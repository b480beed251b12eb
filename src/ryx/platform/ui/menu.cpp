#include <ryx/platform/ui/menu.h>

namespace ryx {

void TPopupMenu::Describe(TClassBuilder<TPopupMenu>& menu) {
    menu.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    menu.Event("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::Popup(int, int) {
    OnPopup(this);
}

}  // namespace ryx
