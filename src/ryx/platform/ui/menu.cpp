#include <ryx/platform/ui/menu.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/hint_window.h>

namespace ryx {
namespace {

using enum TPopupAlignment;

template <class Predicate>
TMenuItem* FindBelow(const TMenuItem& head, Predicate matches) {
    for (TMenuItem* item : head.Items()) {
        if (matches(*item)) return item;
        if (TMenuItem* found = FindBelow(*item, matches)) return found;
    }
    return nullptr;
}

/// Whether the user could get at the item.
bool IsUsable(const TMenuItem& item) {
    return item.Enabled() && item.Visible() && (!item.Parent() || IsUsable(*item.Parent()));
}

/// False when there is no item.
bool ClickPinned(TMenuItem* item) {
    const TPin pin(item);
    if (item) item->Click();
    return item != nullptr;
}

/// Clicks the heads of the submenus above an item, the outermost first.
void OpenWayTo(const TMenuItem& item) {
    TMenuItem* head = item.Parent();
    if (!head) return;
    const TPin pin(head);
    OpenWayTo(*head);
    head->Click();
}

}  // namespace

void TMenu::Describe(TClassBuilder<TMenu>&) {}

TMenu::TMenu(const TInit& init) : TComponent(init), root_(Create<TMenuItem>()) {
    root_->menu_ = this;
    root_->SetDesigning(IsDesigning());
}

void TMenu::BeforeDestruction() {
    const TPinnedList items(Items());
    root_->Unlink();
    for (TMenuItem* item : items) {
        if (item->Owner()) item->Free();
    }
    Inherited::BeforeDestruction();
}

std::vector<TComponent*> TMenu::GetChildren(const TComponent& root) const {
    return root_->GetChildren(root);
}

TMenuItem& TMenu::AddItem(const std::string& caption, TNotifyEvent onClick) {
    return root_->AddItem(caption, std::move(onClick));
}

TMenuItem* TMenu::FindItem(WORD command) const {
    return FindBelow(*root_, [command](const TMenuItem& item) { return item.Command() == command; });
}

TMenuItem* TMenu::FindSubMenu(HMENU handle) const {
    return FindBelow(*root_, [handle](const TMenuItem& item) { return handle && item.handle_ == handle; });
}

bool TMenu::DispatchShortCut(TShortCut shortCut) {
    if (shortCut == scNone) return false;
    const TPin pin(this);
    const auto hasKey = [shortCut](const TMenuItem& item) { return item.ShortCut() == shortCut; };
    // The heads' handlers are where a program enables its items, so the choice is made only after them.
    TMenuItem* first = FindBelow(*root_, hasKey);
    if (!first) return false;
    OpenWayTo(*first);
    return ClickPinned(FindBelow(*root_, [&](const TMenuItem& item) { return hasKey(item) && IsUsable(item); }));
}

bool TMenu::HandleMessage(const TMessage& message) {
    const TPin pin(this);
    switch (message.Msg) {
        case WM_COMMAND: return message.LParam == 0 && ClickPinned(FindItem(LOWORD(message.WParam)));
        case WM_INITMENUPOPUP: return ClickPinned(FindSubMenu(FromParam<HMENU>(message.WParam)));
        case WM_HELP: return ShowHelp(*FromParam<const HELPINFO*>(message.LParam));
        case WM_MENUSELECT: {
            const TMenuItem* item = HighlightedItem(message);
            Application().SetHint(item ? GetLongHint(item->Hint()) : "");
            return item != nullptr;
        }
        default: return false;
    }
}

/// An item without a help context has its submenu head's. False when the request is about another menu.
bool TMenu::ShowHelp(const HELPINFO& request) const {
    if (request.iContextType != HELPINFO_MENUITEM) return false;
    const auto menu = static_cast<HMENU>(request.hItemHandle);
    const bool known = request.iCtrlId > 0 && request.iCtrlId <= UINT16_MAX;
    const TMenuItem* item = known ? FindItem(static_cast<WORD>(request.iCtrlId)) : nullptr;
    if (!item) item = FindSubMenu(menu);
    if (!item && (!menu || menu != root_->handle_)) return false;
    while (item && item->HelpContext() == 0) item = item->Parent();
    if (item) Application().HelpContext(item->HelpContext());
    return true;
}

TMenuItem* TMenu::HighlightedItem(const TMessage& message) const {
    const auto menu = FromParam<HMENU>(message.LParam);
    if (!menu) return nullptr;
    const WORD entry = LOWORD(message.WParam);
    return HIWORD(message.WParam) & MF_POPUP ? FindSubMenu(GetSubMenu(menu, entry)) : FindItem(entry);
}

void TMainMenu::Describe(TClassBuilder<TMainMenu>&) {}

void TMainMenu::ItemsChanged() {
    if (form_) form_->UpdateMenuBar();
}

void TMainMenu::BeforeDestruction() {
    if (form_) form_->SetMenu(nullptr);
    Inherited::BeforeDestruction();
}

void TPopupMenu::Describe(TClassBuilder<TPopupMenu>& menu) {
    menu.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
    menu.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    menu.Event("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::BeforeDestruction() {
    window_.reset();
    Inherited::BeforeDestruction();
}

void TPopupMenu::Popup(int x, int y) {
    const TPin pin(this);
    OnPopup(this);
    if (std::ranges::none_of(Items(), &TMenuItem::Visible)) return;
    Application().HideHint();
    if (!window_) window_.emplace(TWndMethod(this, &TPopupMenu::WndProc), this);
    const UINT alignment = alignment_ == paLeft    ? TPM_LEFTALIGN
                           : alignment_ == paRight ? TPM_RIGHTALIGN
                                                   : TPM_CENTERALIGN;
    TrackPopupMenu(Handle(), alignment | TPM_RIGHTBUTTON, x, y, 0, window_->Handle(), nullptr);
}

void TPopupMenu::WndProc(TMessage& message) {
    if (!HandleMessage(message) && window_) window_->DefaultHandler(message);
}

}  // namespace ryx
