/*
 * Turns menu messages and short cuts into clicks on the items of a menu's tree. HandleMessage
 * finds the item by command number or submenu handle and clicks it, while DispatchShortCut
 * searches by key and first clicks the heads above each candidate. Handlers may change or free
 * items and menus, so these are pinned around the calls and candidates are checked again
 * afterwards. A popup menu receives its messages through a hidden window of its own, a main menu
 * reports changes to its form.
 */
#include <ryx/platform/ui/menu.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/hint_window.h>

namespace ryx {
namespace {

using enum TPopupAlignment;

// Searches depth first in menu order: an item is tested before its submenu, and that before the
// next sibling. The head itself is not tested.
template <class Predicate>
TMenuItem* FindBelow(const TMenuItem& head, Predicate matches) {
    for (TMenuItem* item : head.Items()) {
        if (matches(*item)) return item;
        if (TMenuItem* found = FindBelow(*item, matches)) return found;
    }
    return nullptr;
}

/// Whether the item's short cut may click it. A hidden item keeps its short cut, as a command of the keyboard alone.
bool IsUsable(const TMenuItem& item) {
    // Every head up to the root counts: an enabled item below a disabled head is not usable.
    return item.Enabled() && (!item.Parent() || IsUsable(*item.Parent()));
}

bool IsBelow(const TMenuItem& item, const TMenuItem& head) {
    for (const TMenuItem* above = item.Parent(); above; above = above->Parent()) {
        if (above == &head) return true;
    }
    return false;
}

// Goes in the same order as FindBelow but gathers all matches, also those below a match.
template <class Predicate>
void CollectBelow(const TMenuItem& head, Predicate matches, std::vector<TMenuItem*>& found) {
    for (TMenuItem* item : head.Items()) {
        if (matches(*item)) found.push_back(item);
        CollectBelow(*item, matches, found);
    }
}

/// False when there is no item.
bool ClickPinned(TMenuItem* item) {
    const TPin pin(item);
    if (item) item->Click();
    // The result says that an item was found, not that its handler ran: Click does nothing on a
    // disabled item, yet the message counts as handled.
    return item != nullptr;
}

/// Clicks the heads of the submenus above an item, the outermost first.
void OpenWayTo(const TMenuItem& item) {
    TMenuItem* head = item.Parent();
    if (!head) return;
    const TPin pin(head);
    // Recursing before the click gives the order from the outside in. For an item in a submenu B
    // of a top item A, the root is clicked, then A, then B.
    OpenWayTo(*head);
    head->Click();
}

}  // namespace

void TMenu::Describe(TClassBuilder<TMenu>&) {}

TMenu::TMenu(const TInit& init) : TComponent(init), root_(Create<TMenuItem>()) {
    // Only the root gets menu_; it is how the root passes changes on and how Insert recognises a
    // root.
    root_->menu_ = this;
    root_->SetDesigning(IsDesigning());
}

void TMenu::BeforeDestruction() {
    // Unlink empties the item list, so the items are copied and pinned first. After it they have
    // no parent, and freeing them does not refill a menu that is going away. Items without an
    // owner are only unlinked.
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
    // Items whose submenu was not created yet have a null handle_, so a null handle must not
    // match. Reading handle_ rather than calling Handle() keeps the search from creating menus.
    return FindBelow(*root_, [handle](const TMenuItem& item) { return handle && item.handle_ == handle; });
}

bool TMenu::DispatchShortCut(TShortCut shortCut) {
    // Items without a short cut hold scNone and would all match.
    if (shortCut == scNone) return false;
    const TPin pin(this);
    // A handler may have changed the menu meanwhile.
    const auto hasKey = [this, shortCut](const TMenuItem& item) {
        return !item.IsFreed() && item.ShortCut() == shortCut && IsBelow(item, *root_);
    };
    std::vector<TMenuItem*> candidates;
    CollectBelow(*root_, hasKey, candidates);
    // The heads' handlers are where a program enables its items, so each item is judged only after its heads'.
    for (TMenuItem* item : TPinnedList(std::move(candidates))) {
        // Handlers run for an earlier candidate may have freed this one, moved it out of the menu
        // or changed its key.
        if (!hasKey(*item)) continue;
        OpenWayTo(*item);
        if (hasKey(*item) && IsUsable(*item)) return ClickPinned(item);
    }
    return false;
}

bool TMenu::HandleMessage(const TMessage& message) {
    const TPin pin(this);
    switch (message.Msg) {
        // A control's notification carries its window handle in LParam; commands from menus have 0
        // there.
        case WM_COMMAND: return message.LParam == 0 && ClickPinned(FindItem(LOWORD(message.WParam)));
        // Comes before the submenu shows, so the head's OnClick can still prepare its items.
        case WM_INITMENUPOPUP: return ClickPinned(FindSubMenu(FromParam<HMENU>(message.WParam)));
        case WM_HELP: return message.LParam != 0 && ShowHelp(*FromParam<const HELPINFO*>(message.LParam));
        case WM_MENUSELECT: {
            const TMenuItem* item = HighlightedItem(message);
            // When the menu closes, Windows sends a null menu handle; no item is found then and
            // the hint is cleared.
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
    // The range is checked before the cast to WORD, which would turn 65537 into command 1.
    const bool known = request.iCtrlId > 0 && request.iCtrlId <= UINT16_MAX;
    const TMenuItem* item = known ? FindItem(static_cast<WORD>(request.iCtrlId)) : nullptr;
    if (!item) item = FindSubMenu(menu);
    if (!item && (!menu || menu != root_->handle_)) return false;
    while (item && item->HelpContext() == 0) item = item->Parent();
    if (item) Application().HelpContext(item->HelpContext());
    // The request was about this menu, so it counts as handled even if no item up to the root has
    // a help context.
    return true;
}

TMenuItem* TMenu::HighlightedItem(const TMessage& message) const {
    const auto menu = FromParam<HMENU>(message.LParam);
    if (!menu) return nullptr;
    const WORD entry = LOWORD(message.WParam);
    // For an entry that opens a submenu, the low word is its position in the menu; for others it
    // is the command number.
    return HIWORD(message.WParam) & MF_POPUP ? FindSubMenu(GetSubMenu(menu, entry)) : FindItem(entry);
}

void TMainMenu::Describe(TClassBuilder<TMainMenu>&) {}

void TMainMenu::ItemsChanged() {
    if (form_) form_->UpdateMenuBar();
}

void TMainMenu::BeforeDestruction() {
    // The form has to let go of the menu while its handle still exists; Inherited destroys it.
    if (form_) form_->SetMenu(nullptr);
    Inherited::BeforeDestruction();
}

void TPopupMenu::Describe(TClassBuilder<TPopupMenu>& menu) {
    menu.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
    menu.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    menu.Event("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::BeforeDestruction() {
    // The window's procedure calls into this menu, so it goes before the items do.
    window_.reset();
    Inherited::BeforeDestruction();
}

void TPopupMenu::Popup(int x, int y) {
    const TPin pin(this);
    OnPopup(this);
    // Checked after OnPopup, whose handler may add, show or hide items.
    if (std::ranges::none_of(Items(), &TMenuItem::Visible)) return;
    Application().HideHint();
    // Made on first use and kept after closing, because the chosen item's WM_COMMAND is handled
    // only after TrackPopupMenu returns.
    if (!window_) window_.emplace(TWndMethod(this, &TPopupMenu::WndProc), this);
    const UINT alignment = alignment_ == paLeft    ? TPM_LEFTALIGN
                           : alignment_ == paRight ? TPM_RIGHTALIGN
                                                   : TPM_CENTERALIGN;
    TrackPopupMenu(Handle(), alignment | TPM_RIGHTBUTTON, x, y, 0, window_->Handle(), nullptr);
}

void TPopupMenu::WndProc(TMessage& message) {
    // The test of window_ covers calls while it holds no window: before Popup has filled it or
    // after BeforeDestruction.
    if (!HandleMessage(message) && window_) window_->DefaultHandler(message);
}

}  // namespace ryx
