/*
 * Puts extra entries into the system menus of the owner form and of the application's window, and
 * turns the WM_SYSCOMMAND of a chosen entry into an event or a menu item's click. `Init` picks
 * `ActivateMenu` or `ActivatePopUpMenu` by the mode; both first take out what was put in before,
 * fetch the menus through `TakeMenus` and then insert. `Command` goes the other way, from the
 * command id back to the line or item. `isInserted_` and `formMenu_` are set together once the
 * entries are in, and the update and state methods rely on them. `inserted_` keeps the lines as
 * they were inserted, so later edits of `Items` do not shift the meaning of an id.
 */
#include <ryx/forms/extenders/system_menu_extender.h>

#include <ryx/foundation/base/one_instance.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/short_cut.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace ryx {
namespace {

using enum TRYXSysMenuMode;

/// Positions from here on are taken as the end of the menu.
constexpr int kLastInsertPosition = 15;
constexpr char kSeparator[] = "-";
/// The longest text that an entry shows.
constexpr std::size_t kLongestText = 255;

std::string Limited(const std::string& text) {
    return text.substr(0, kLongestText);
}

UINT CheckFlag(bool checked) {
    return MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED);
}

/// A popup item's state is copied as grayed; an entry of the list is disabled as well.
UINT EnableFlag(bool enabled, UINT disabled = MF_GRAYED) {
    return MF_BYCOMMAND | (enabled ? MF_ENABLED : disabled);
}

}  // namespace

// The defaults named here equal the initial values of the fields, so the two have to change
// together.
void TRYXSysMenu::Describe(TClassBuilder<TRYXSysMenu>& menu) {
    using T = TRYXSysMenu;
    menu.Publish("About", "Enabled", "HandleApp");
    menu.Property("Items", &T::Items, &T::SetItems);
    menu.Property("InsertFrom", &T::InsertFrom, &T::SetInsertFrom).Default(-1);
    menu.Property("Menu", &T::Menu, &T::SetMenu);
    menu.Property("Mode", &T::Mode, &T::SetMode).Default(mmItems);
    menu.Property("ShowEntries", &T::ShowEntries, &T::SetShowEntries).Default(kAllEntries);
    menu.Event("OnClick", &T::OnClick);
    menu.Publish("OnChange");
}

TRYXSysMenu::TRYXSysMenu(const TInit& init) : TRYXWndProcComponent(init) {
    SetUseFrame(true);
    Watch(items_);
}

void TRYXSysMenu::AfterConstruction() {
    Inherited::AfterConstruction();
    if (!IsDesigning() || !Owner()) return;
    const auto isSysMenu = [](const TComponent* each) { return each->InheritsFrom(TRYXSysMenu::Class()); };
    // The count takes in this component itself, so 1 is the number allowed. Descendants of the
    // class count too.
    if (std::ranges::count_if(Owner()->Components(), isSysMenu) > 1) {
        throw RYXEOneInstError(ClassName(), TRYXOneInstMode::PerProject);
    }
}

void TRYXSysMenu::BeforeDestruction() {
    // From here on a change to the list calls no handler.
    items_.OnChange = nullptr;
    // Entries of a component that is gone would do nothing; the application's window outlives the form too.
    if (isInserted_ && !IsDesigning()) DeActivateMenu(false);
    Inherited::BeforeDestruction();
}

void TRYXSysMenu::SetInsertFrom(int position) {
    // 15 is still kept as a position; 16 and -2 both become -1.
    insertFrom_ = position < -1 || position > kLastInsertPosition ? -1 : position;
}

void TRYXSysMenu::SetMenu(TPopupMenu* menu) {
    // Only the reference changes. Entries that are already in the system menu stay until
    // `ForceUpdate`.
    menu_ = menu;
    if (menu) menu->FreeNotification(*this);
}

void TRYXSysMenu::SetMode(TRYXSysMenuMode mode) {
    // At run time the call is silently ignored, since the entries and their command ids belong to
    // the mode they were inserted in.
    if (IsDesigning() || IsLoading()) mode_ = mode;
}

void TRYXSysMenu::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation != TOperation::opRemove || component != menu_.Get()) return;
    // Cleared first, so that the restoring below no longer touches the popup menu that is going.
    menu_ = nullptr;
    if (mode_ == mmMenu && !IsDesigning()) RestoreState();
}

void TRYXSysMenu::GetChange(TObject* sender) {
    if (sender != &items_) return Inherited::GetChange(sender);
    // The system menu is not rebuilt here; the handler of `OnChange` can call `UpdateMenu` for
    // that.
    if (!IsDesigning() && isInserted_) Fire(OnChange, this);
}

// The menus.

HMENU TRYXSysMenu::ApplicationMenu(bool revert) const {
    if (!HandleApp()) return nullptr;
    HWND window = Application().Handle();
    // With `revert` true, GetSystemMenu resets the menu and returns null, so such a call is made
    // for its effect alone.
    return window ? GetSystemMenu(window, revert) : nullptr;
}

void TRYXSysMenu::TakeMenus(HMENU& formMenu, HMENU& applicationMenu) const {
    HWND window = GetOwnerHandle();
    // FALSE gives the window's own copy of the system menu, which may be changed without touching
    // other windows.
    formMenu = window ? GetSystemMenu(window, FALSE) : nullptr;
    applicationMenu = formMenu ? ApplicationMenu(false) : nullptr;
    if (formMenu && showEntries_ != kAllEntries) CheckSysEntries(formMenu, applicationMenu);
}

void TRYXSysMenu::CheckSysEntries(HMENU formMenu, HMENU applicationMenu) const {
    if (formMenu) RYXCheckSystemMenu(showEntries_, formMenu, false);
    if (applicationMenu) RYXCheckSystemMenu(showEntries_, applicationMenu, true);
}

void TRYXSysMenu::Redraw() const {
    if (HWND window = GetOwnerHandle()) DrawMenuBar(window);
    if (HandleApp() && Application().Handle()) DrawMenuBar(Application().Handle());
}

HMENU TRYXSysMenu::GetSystemMenuHandle() const {
    return isInserted_ ? formMenu_ : nullptr;
}

void TRYXSysMenu::ActivateMenu(bool redraw) {
    // Without this the lines would be in the menu twice after a second call.
    if (isInserted_) DeActivateMenu(false);
    HMENU formMenu = nullptr;
    HMENU applicationMenu = nullptr;
    TakeMenus(formMenu, applicationMenu);
    // The standard entries have been thinned out by now, even if there is no line to insert.
    if (!formMenu || items_.Empty()) return;
    inserted_ = items_.Lines();
    int position = insertFrom_;
    for (int index = 0; index < static_cast<int>(inserted_.size()); ++index) {
        const std::string& line = inserted_[index];
        const std::string text = Limited(line);
        const bool separator = line == kSeparator;
        const UINT flags = MF_BYPOSITION | (separator ? MF_SEPARATOR : MF_STRING);
        // Ids are the index plus one, and 0 is left to separators. "Open", "-", "Close" get 1, 0
        // and 3, so a click on "Close" is reported as index 2. The standard commands start at
        // 0xF000, far above these ids.
        const UINT_PTR command = separator ? 0 : index + 1;
        for (HMENU menu : {formMenu, applicationMenu}) {
            if (menu) InsertMenuA(menu, static_cast<UINT>(position), flags, command, text.c_str());
        }
        // From position 2, three lines land at 2, 3 and 4 and keep their order. -1 must stay as it
        // is, since it appends each line at the end.
        if (position != -1) ++position;
    }
    formMenu_ = formMenu;
    isInserted_ = true;
    if (redraw) Redraw();
}

// Walks the items depth first. `formMenu` must be a real menu, while `applicationMenu` may be null
// at every level. Only texts and ids are set here; `CopyStates` adds check marks and enabled
// states.
void TRYXSysMenu::AppendItems(const TMenuItem& parent, HMENU formMenu, HMENU applicationMenu) const {
    for (const TMenuItem* item : parent.Items()) {
        if (!item->Visible()) continue;
        if (item->Caption() == kSeparator) {
            for (HMENU menu : {formMenu, applicationMenu}) {
                if (menu) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            }
            continue;
        }
        // The tab puts the short cut into the right-hand column; the application's entries go
        // without it.
        const std::string formText = Limited(item->Caption() + "\t" + ShortCutToText(item->ShortCut()));
        const std::string applicationText = Limited(item->Caption());
        if (item->Items().empty()) {
            AppendMenuA(formMenu, MF_STRING, item->Command(), formText.c_str());
            if (applicationMenu) AppendMenuA(applicationMenu, MF_STRING, item->Command(), applicationText.c_str());
            continue;
        }
        // Each submenu belongs to the system menu that it is appended to, which frees it.
        HMENU formSubMenu = CreateMenu();
        HMENU applicationSubMenu = applicationMenu ? CreateMenu() : nullptr;
        AppendItems(*item, formSubMenu, applicationSubMenu);
        AppendMenuA(formMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(formSubMenu), formText.c_str());
        if (applicationMenu) {
            AppendMenuA(applicationMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(applicationSubMenu),
                        applicationText.c_str());
        }
    }
}

void TRYXSysMenu::ActivatePopUpMenu() {
    if (isInserted_) DeActivateMenu(false);
    HMENU formMenu = nullptr;
    HMENU applicationMenu = nullptr;
    TakeMenus(formMenu, applicationMenu);
    TPopupMenu* menu = menu_;
    if (!formMenu || !menu) return;
    menu->SetAutoPopup(false);
    AppendItems(menu->Root(), formMenu, applicationMenu);
    // Both fields have to be set before `UpdatePopUpMenu`, which returns at once when nothing is
    // inserted.
    formMenu_ = formMenu;
    isInserted_ = true;
    UpdatePopUpMenu();
    // A popup menu that the form already has is left in place.
    if (TForm* form = GetOwnerForm(); form && !form->PopupMenu()) form->SetPopupMenu(menu);
}

void TRYXSysMenu::DeActivateMenu(bool redraw) {
    // TRUE throws away the changed copy, so everything added to it goes and the standard entries
    // left out come back.
    if (HWND window = GetOwnerHandle()) GetSystemMenu(window, TRUE);
    ApplicationMenu(true);
    isInserted_ = false;
    formMenu_ = nullptr;
    inserted_.clear();
    if (redraw) Redraw();
    TForm* form = GetOwnerForm();
    // Takes the popup menu from the form only if it is `Menu`, so one set by somebody else stays.
    if (mode_ == mmMenu && form && menu_ && form->PopupMenu() == menu_.Get()) form->SetPopupMenu(nullptr);
}

// Both menus are passed down unchanged, because MF_BYCOMMAND finds an id in submenus as well. An
// id that is not there, such as that of an invisible item, changes nothing.
void TRYXSysMenu::CopyStates(const TMenuItem& parent, HMENU formMenu, HMENU applicationMenu) const {
    for (const TMenuItem* item : parent.Items()) {
        for (HMENU menu : {formMenu, applicationMenu}) {
            if (!menu) continue;
            CheckMenuItem(menu, item->Command(), CheckFlag(item->Checked()));
            EnableMenuItem(menu, item->Command(), EnableFlag(item->Enabled()));
        }
        CopyStates(*item, formMenu, applicationMenu);
    }
}

void TRYXSysMenu::UpdatePopUpMenu() {
    if (!isInserted_ || !menu_) return;
    CopyStates(menu_->Root(), formMenu_, ApplicationMenu(false));
}

void TRYXSysMenu::UpdateMenu() {
    if (mode_ == mmItems) {
        // A full rebuild: marks and states set through `SetChecked` and `SetEnabled` are lost, and
        // the lines start unchecked and enabled.
        ActivateMenu(true);
    } else if (isInserted_) {
        UpdatePopUpMenu();
    }
}

void TRYXSysMenu::ForceUpdate() {
    if (mode_ != mmMenu || !isInserted_) return;
    RestoreState();
    ActivatePopUpMenu();
}

// The entries' states.

bool TRYXSysMenu::GetChecked(int index) const {
    if (!isInserted_ || index < 0 || index >= static_cast<int>(inserted_.size())) return false;
    const UINT state = GetMenuState(formMenu_, index + 1, MF_BYCOMMAND);
    // GetMenuState returns -1 for an id that is not in the menu, as with a separator's line. All
    // its bits are set, so without the first test it would read as checked.
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void TRYXSysMenu::SetChecked(int index, bool checked) {
    // After `ActivatePopUpMenu` the list `inserted_` is empty, so the methods that take an index
    // do nothing in that mode.
    if (!isInserted_ || index < 0 || index >= static_cast<int>(inserted_.size())) return;
    CheckMenuItem(formMenu_, index + 1, CheckFlag(checked));
    if (HMENU menu = ApplicationMenu(false)) CheckMenuItem(menu, index + 1, CheckFlag(checked));
}

bool TRYXSysMenu::GetEnabled(int index) const {
    if (!isInserted_ || index < 0 || index >= static_cast<int>(inserted_.size())) return false;
    const UINT state = GetMenuState(formMenu_, index + 1, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void TRYXSysMenu::SetEnabled(int index, bool enabled) {
    if (!isInserted_ || index < 0 || index >= static_cast<int>(inserted_.size())) return;
    const UINT flags = EnableFlag(enabled, MF_GRAYED | MF_DISABLED);
    EnableMenuItem(formMenu_, index + 1, flags);
    if (HMENU menu = ApplicationMenu(false)) EnableMenuItem(menu, index + 1, flags);
}

std::string TRYXSysMenu::MenuString(int index) const {
    if (!isInserted_ || index < 0 || index >= static_cast<int>(inserted_.size())) return "";
    return inserted_[index];
}

// Hooking the form.

void TRYXSysMenu::Init() {
    Inherited::Init();
    if (!Enabled() || IsDesigning()) return;
    if (mode_ == mmItems) {
        ActivateMenu(true);
    } else {
        ActivatePopUpMenu();
    }
}

void TRYXSysMenu::RestoreState() {
    if (!IsDesigning()) DeActivateMenu(true);
}

bool TRYXSysMenu::Command(const TMessage& message) {
    if (message.Msg != WM_SYSCOMMAND) return false;
    if (mode_ == mmMenu) {
        // The low word of the parameter is the command id that `AppendItems` gave the entry.
        TMenuItem* item = menu_ ? menu_->FindItem(static_cast<WORD>(message.WParam)) : nullptr;
        if (item) item->Click();
        return item != nullptr;
    }
    const int id = LOWORD(message.WParam);
    // Standard commands fall outside the range: SC_CLOSE, 0xF060, is 61536. Without a handler an
    // entry's choice counts as not handled.
    if (!OnClick || id < 1 || id > static_cast<int>(inserted_.size())) return false;
    // A copy, because the handler may call `UpdateMenu`, which clears and refills `inserted_`
    // while the event is still running.
    const std::string caption = inserted_[id - 1];
    Fire(OnClick, this, id - 1, caption);
    return true;
}

void TRYXSysMenu::WndProc(TMessage& message) {
    // `Enabled` comes first, so a disabled component runs no entry. The message goes on to the
    // inherited handling in either case.
    if (Enabled() && Command(message) && mode_ == mmItems) message.Result = 0;
    Inherited::WndProc(message);
}

bool TRYXSysMenu::AppWndProc(TMessage& message) {
    return Enabled() && Command(message);
}

}  // namespace ryx
