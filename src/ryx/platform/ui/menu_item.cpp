/*
 * Keeps a tree of menu items and mirrors it in Windows menus. Most setters store a value and call
 * Changed, which has the parent refill its Windows menu if it has one. Those menus are created on
 * demand: Handle fills the new menu, and each entry with items asks for its own Handle in turn. An
 * item holds one command number from construction to destruction, which links Windows' messages to
 * it and marks its entries as the program's own.
 */
#include <ryx/platform/ui/menu_item.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/ui/menu.h>

#include <algorithm>
#include <bitset>

namespace ryx {
namespace {

// The lowest system command number, 0xF000. Items use 1 to 0xEFFF, so their entries can be told
// from those of Windows.
constexpr UINT kFirstSystemCommand = SC_SIZE;

/// Hands the numbers out in turn, so that a command which is still in the queue does not reach a newer item.
class TCommandNumbers {
public:
    WORD Take() {
        for (UINT tries = 1; tries < kFirstSystemCommand; ++tries) {
            // Steps through 1 to 61439 and round again: 0 gives 1, 61438 gives 61439, and 61439
            // gives 1. The number 0 is never handed out. The loop makes 61439 tries, one for each
            // number, before it gives up.
            last_ = last_ % (kFirstSystemCommand - 1) + 1;
            if (taken_[last_]) continue;
            taken_[last_] = true;
            return last_;
        }
        throw EOutOfResources(SOutOfResources);
    }

    // last_ stays where it is, so the number comes up again only after the round has passed the
    // others.
    void GiveBack(WORD command) { taken_[command] = false; }

private:
    std::bitset<kFirstSystemCommand> taken_;
    WORD last_ = 0;
};

// Constant initialization makes the numbers ready before any constructor of a static object runs.
// Nothing here locks, so items are to be made and destroyed on one thread.
constinit TCommandNumbers commandNumbers;

/// Windows puts entries of its own into a menu bar: the icon and the buttons of a maximized MDI child.
bool IsOwnEntry(HMENU menu, int position) {
    MENUITEMINFOA entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_ID;
    // True for entries that InsertEntry made, separators and submenu heads included, since all
    // carry a command number. An entry that cannot be read counts as foreign and stays.
    return GetMenuItemInfoA(menu, position, TRUE, &entry) && entry.wID > 0 && entry.wID < kFirstSystemCommand;
}

}  // namespace

void TMenuItem::Describe(TClassBuilder<TMenuItem>& item) {
    item.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption).As("TCaption");
    item.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    item.Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
    item.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    item.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    item.Property("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext).Default(0);
    item.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    item.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    item.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(scNone);
    item.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    item.Event("OnClick", &TMenuItem::OnClick);
}

TMenuItem::TMenuItem(const TInit& init) : TComponent(init), command_(commandNumbers.Take()) {}

TMenuItem::~TMenuItem() {
    Unlink();  // Something is left only if a constructor threw.
    // Given back after Unlink, so that no entry in the parent's menu still carries the number.
    commandNumbers.GiveBack(command_);
}

void TMenuItem::BeforeDestruction() {
    // Unlink empties items_, so the copy is what the loop can still go through; the pins matter
    // because freeing one item may free another.
    const TPinnedList items(items_);
    Unlink();
    for (TMenuItem* item : items) {
        if (item->Owner()) item->Free();
    }
    Inherited::BeforeDestruction();
}

void TMenuItem::Unlink() {
    // Remove also refills the parent's menu, which takes this item's entry and submenu out of it
    // before the submenu is destroyed below.
    if (parent_) parent_->Remove(*this);
    menu_ = nullptr;
    for (TMenuItem* item : std::exchange(items_, {})) item->parent_ = nullptr;
    if (!handle_) return;
    RemoveEntries();  // Or Windows would destroy the submenus too.
    DestroyMenu(std::exchange(handle_, nullptr));
}

void TMenuItem::SetCaption(const std::string& caption) {
    if (SetField(caption_, caption)) Changed();
}

void TMenuItem::SetChecked(bool checked) {
    if (!SetField(checked_, checked)) return;
    ClearRadioSiblings();
    Changed();
}

void TMenuItem::SetRadioItem(bool radio) {
    if (!SetField(radioItem_, radio)) return;
    ClearRadioSiblings();
    Changed();
}

void TMenuItem::SetGroupIndex(std::uint8_t group) {
    if (!SetField(groupIndex_, group)) return;
    ClearRadioSiblings();
    Changed();
}

// Lets a checked radio item uncheck the others of its group. It writes checked_ directly, so the
// caller's Changed refills the menu once instead of once per sibling. The three setters and Insert
// all call it, so the order in which the properties are set does not matter. Unchecking returns
// early: a group may have no checked item.
void TMenuItem::ClearRadioSiblings() {
    if (!parent_ || !radioItem_ || !checked_) return;
    for (TMenuItem* sibling : parent_->items_) {
        if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
    }
}

void TMenuItem::SetDefault(bool isDefault) {
    if (!SetField(default_, isDefault) || !parent_) return;
    // At most one item of a submenu is the default, so setting one clears the rest. An item
    // without a parent only stores the flag, and Insert settles it later.
    for (TMenuItem* sibling : parent_->items_) sibling->default_ = isDefault && sibling == this;
    Changed();
}

void TMenuItem::SetEnabled(bool enabled) {
    if (SetField(enabled_, enabled)) Changed();
}

void TMenuItem::SetVisible(bool visible) {
    if (SetField(visible_, visible)) Changed();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    if (SetField(shortCut_, shortCut)) Changed();
}

void TMenuItem::Click() {
    if (enabled_) OnClick(this);
}

TMenuItem& TMenuItem::AddItem(const std::string& caption, TNotifyEvent onClick) {
    // Only the root has menu_, so top items get the menu's owner and deeper ones this item's
    // owner. If there is none, this item owns the new one.
    TComponent* owner = menu_ ? menu_->Owner() : Owner();
    auto& item = (owner ? owner : this)->Make<TMenuItem>();
    item.SetCaption(caption);
    item.OnClick = std::move(onClick);
    // Appended last: until then the item has no parent, and setting its caption refills nothing.
    Append(item);
    return item;
}

void TMenuItem::Insert(int index, TMenuItem& item) {
    // One more than the size is allowed, so that an index equal to the size appends: with 3 items,
    // 0 to 3 are valid.
    CheckIndex(index, items_.size() + 1);
    if (item.parent_ || item.menu_) throw EInvalidOperation("The item is in a menu already");
    // Walks up from this item. Putting an item below itself would close a ring, and the recursive
    // searches would not end.
    for (const TMenuItem* holder = this; holder; holder = holder->parent_) {
        if (holder == &item) throw EInvalidOperation("A menu item cannot hold itself");
    }
    const TPin pin(this);
    items_.insert(items_.begin() + index, &item);
    item.parent_ = this;
    item.ClearRadioSiblings();
    // A default item that comes in takes the place of the present default.
    if (item.default_) {
        for (TMenuItem* sibling : items_) sibling->default_ = sibling == &item;
    }
    ItemsChanged();
    // With its first item this one turns from a plain entry into the head of a submenu, so its own
    // entry in the parent's menu has to be made again.
    if (items_.size() == 1) Changed();
    item.ParentComponentChanged();
}

void TMenuItem::Remove(TMenuItem& item) {
    if (item.parent_ != this) throw EInvalidOperation("The item is not in this menu");
    const TPin pin(this);
    std::erase(items_, &item);
    item.parent_ = nullptr;
    ItemsChanged();
    // Without items the entry is a plain one again and shows its short cut, so the parent refills
    // too.
    if (items_.empty()) Changed();
    item.ParentComponentChanged();
}

TComponent* TMenuItem::ParentComponent() const {
    // The root is an inner detail: a top item names the menu as its parent, and SetParentComponent
    // translates back.
    if (parent_ && parent_->menu_) return parent_->menu_;
    return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Root().Append(*this);
    if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Append(*this);
}

std::vector<TComponent*> TMenuItem::GetChildren(const TComponent& root) const {
    // As with controls, what another component made and owns is its own to keep.
    std::vector<TComponent*> children;
    std::ranges::copy_if(items_, std::back_inserter(children), [&root](auto* item) { return item->Owner() == &root; });
    return children;
}

void TMenuItem::Changed() {
    // An item's caption and state are shown by its entry in the parent's menu, so it is the parent
    // that refills.
    if (parent_) parent_->ItemsChanged();
}

void TMenuItem::ItemsChanged() {
    if (handle_) Fill();
    // Set in the root only, so the menu hears of changes to its topmost items and not of those
    // deeper down.
    if (menu_) menu_->ItemsChanged();
}

HMENU TMenuItem::Handle() {
    // An item being destroyed gets no new menu, which nothing would destroy afterwards.
    if (handle_ || IsFreed()) return handle_;
    // Only the root of a main menu becomes a menu bar; for other items menu_ is null, the cast
    // gives null, and they get a popup menu.
    handle_ = dynamic_cast<TMainMenu*>(menu_) ? CreateMenu() : CreatePopupMenu();
    if (!handle_) throw EOutOfResources(SOutOfResources);
    Fill();
    return handle_;
}

void TMenuItem::RemoveEntries() {
    for (int position = GetMenuItemCount(handle_) - 1; position >= 0; --position) {
        // RemoveMenu, unlike DeleteMenu, leaves the submenus alive, whose handles the items still
        // hold. Going backwards keeps the positions yet to be visited valid.
        if (IsOwnEntry(handle_, position)) RemoveMenu(handle_, position, MF_BYPOSITION);
    }
}

void TMenuItem::Fill() {
    RemoveEntries();
    // Relies on RemoveEntries having run: a submenu still at position 0 is then not one of the
    // items'.
    int position = GetSubMenu(handle_, 0) ? 1 : 0;  // After the icon of a maximized MDI child.
    for (TMenuItem* item : items_) {
        // A hidden item takes no position, so positions and indexes in items_ may differ.
        if (item->visible_) item->InsertEntry(handle_, position++);
    }
}

void TMenuItem::InsertEntry(HMENU menu, int position) {
    const bool separator = caption_ == "-";
    std::string text = caption_;
    // The tab sets the short cut in a column of its own. A submenu's head does not show one.
    if (shortCut_ != scNone && items_.empty()) text += '\t' + ShortCutToText(shortCut_);

    MENUITEMINFOA entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | (separator ? 0 : MIIM_STRING);
    entry.fType = separator ? MFT_SEPARATOR : radioItem_ ? MFT_RADIOCHECK : MFT_STRING;
    entry.fState = (checked_ ? MFS_CHECKED : 0) | (enabled_ ? 0 : MFS_GRAYED) | (default_ ? MFS_DEFAULT : 0);
    entry.wID = command_;
    // Creates and fills the submenu if need be, so one call of Handle at the top builds the menus
    // of all visible items below.
    entry.hSubMenu = items_.empty() ? nullptr : Handle();
    // Windows copies the text during the call, so the local string is enough.
    entry.dwTypeData = text.data();
    InsertMenuItemA(menu, position, TRUE, &entry);
}

}  // namespace ryx
