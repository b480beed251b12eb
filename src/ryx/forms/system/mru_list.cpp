#include <ryx/forms/system/mru_list.h>

#include <ryx/forms/dialogs/message_routines.h>
#include <ryx/foundation/base/characters.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/core/ryx_application.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/standard_texts.h>
#include <ryx/platform/ui/form.h>

#include <algorithm>

namespace ryx {

namespace {

using enum TRYXMRUListOption;
using enum TRYXMRUListStyle;

constexpr const char* kKey = "H";
constexpr const char* kSeparator = "-";
/// `MaxLength` that never shortens, and the least that shows more than the file name.
constexpr std::uint8_t kNoShortening = 255;
constexpr std::uint8_t kLeastPathLength = 13;
constexpr int kNumberedEntries = 9;
constexpr std::size_t kSectionClassPart = 13;

bool IsVisibleSeparator(const TMenuItem* item) {
    return item && item->Caption() == kSeparator && item->Visible();
}

int IndexIn(const TMenuItem& holder, const TMenuItem& item) {
    const auto& items = holder.Items();
    return static_cast<int>(std::ranges::find(items, &item) - items.begin());
}

/// Leaves out whole folders after the first ones, so that the text comes near `maxLength`.
std::string Shortened(const std::string& entry, int maxLength) {
    const std::string full = ExpandFileName(entry);
    const std::string folder = ExtractFilePath(full);
    const std::string name = "\\" + ExtractFileName(full);
    const int budget = maxLength - static_cast<int>(name.size());
    std::size_t consumed = 0;
    if (budget > 0) {
        std::string_view rest = folder;
        for (std::size_t slash = rest.find('\\'); slash != std::string_view::npos; slash = rest.find('\\')) {
            consumed += slash + 1;
            rest.remove_prefix(slash + 1);
            if (consumed >= static_cast<std::size_t>(budget)) break;
        }
    }
    return folder.substr(0, consumed < 4 ? 3 : consumed) + "..." + name;
}

}  // namespace

void TRYXMRUItem::Describe(TClassBuilder<TRYXMRUItem>&) {}

void TRYXMRUList::Describe(TClassBuilder<TRYXMRUList>& list) {
    using T = TRYXMRUList;
    list.Publish("About");
    list.Property("MaxEntries", &T::MaxEntries, &T::SetMaxEntries).Default(std::uint8_t{4});
    list.Property("MaxLength", &T::MaxLength, &T::SetMaxLength).Default(kNoShortening);
    list.Property("Options", &T::Options, &T::SetOptions).Default(TRYXMRUListOptions{moShowAccel, moSubIfEmpty});
    list.Property("Style", &T::Style, &T::SetStyle).Default(msAfterItem);
    list.Property("MenuItem", &T::MenuItem, &T::SetMenuItem);
    list.Property("Button", &T::Button, &T::SetButton);
    list.Property("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0);
    list.Property("Hint", &T::Hint, &T::SetHint);
    list.Property("Shared", &T::Shared, &T::SetShared).Default(false);
    list.Publish("IniLink", "IniUse", "Section");
    list.Event("OnClick", &T::OnClick);
    list.Event("OnClearListClick", &T::OnClearListClick);
    list.Event("OnChange", &T::OnChange);
}

TRYXMRUList::TRYXMRUList(const TInit& init) : TRYXCustomIniComponent(init) {
    SetSectionDefault();
}

void TRYXMRUList::CreateSectionDefault(std::string& section) {
    if (!RYXEmpty(section)) return;
    const std::string className(ClassName());
    const std::string owner = className.size() > 4 ? className.substr(4, kSectionClassPart) : "";
    section = owner + "." + (Owner() ? Owner()->Name() : "");
}

void TRYXMRUList::BeforeDestruction() {
    // While the form lives on, so do its menus, which must not call this component any more.
    if (!Owner() || !Owner()->IsDestroying()) RemoveMenuEntries();
    if (TRYXBaseGraphicButton* button = button_; button && dropDown_ && button->DropDownMenu() == dropDown_.get()) {
        button->SetDropDownMenu(nullptr);
    }
    dropDown_.reset();
    Inherited::BeforeDestruction();
}

void TRYXMRUList::Notification(TComponent* component, TOperation operation) {
    Inherited::Notification(component, operation);
    if (operation == TOperation::opInsert) return NotificationStandard(component);
    if (component == menuItem_.Get() || component == button_.Get()) {
        if (component == menuItem_.Get()) menuItem_ = nullptr;
        if (component == button_.Get()) button_ = nullptr;
        UpdateMenu();
    }
}

// The settings.

void TRYXMRUList::SetMaxEntries(std::uint8_t count) {
    if (!SetField(maxEntries_, count)) return;
    while (entries_.Count() > maxEntries_) entries_.Delete(entries_.Count() - 1);
    UpdateMenu();
}

void TRYXMRUList::SetMaxLength(std::uint8_t length) {
    if (SetField(maxLength_, length)) UpdateMenu();
}

void TRYXMRUList::SetOptions(TRYXMRUListOptions options) {
    options_ = options;
}

void TRYXMRUList::SetStyle(TRYXMRUListStyle style) {
    if (SetField(style_, style)) UpdateMenu();
}

void TRYXMRUList::SetMenuItem(TMenuItem* item) {
    if (item == menuItem_.Get()) return;
    // The entries leave the old item's menu with it.
    RemoveMenuEntries();
    menuItem_ = item;
    if (item) item->FreeNotification(*this);
    UpdateMenu();
}

void TRYXMRUList::SetButton(TRYXBaseGraphicButton* button) {
    if (button == button_.Get()) return;
    if (TRYXBaseGraphicButton* old = button_; old && dropDown_ && old->DropDownMenu() == dropDown_.get()) {
        old->SetDropDownMenu(nullptr);
    }
    button_ = button;
    if (button) button->FreeNotification(*this);
    UpdateMenu();
}

void TRYXMRUList::SetHelpContext(int context) {
    if (SetField(helpContext_, context)) UpdateMenu();
}

void TRYXMRUList::SetHint(const std::string& hint) {
    if (SetField(hint_, hint)) UpdateMenu();
}

// The list.

void TRYXMRUList::Add(const std::string& entry) {
    if (entry.empty()) return;
    if (const int index = entries_.IndexOf(entry); index >= 0) {
        entries_.Move(index, 0);
    } else {
        entries_.Insert(0, entry);
    }
    if (entries_.Count() > maxEntries_) entries_.Delete(maxEntries_);
    UpdateMenu();
}

void TRYXMRUList::AddItems(const TStrings& entries) {
    BeginUpdate();
    for (int index = 0; index < entries.Count(); ++index) Add(entries[index]);
    EndUpdate();
    UpdateMenu();
}

void TRYXMRUList::Remove(const std::string& entry) {
    const int index = entries_.IndexOf(entry);
    if (index < 0) return;
    entries_.Delete(index);
    UpdateMenu();
}

void TRYXMRUList::RemoveAll() {
    RemoveMenuEntries();
    entries_.Clear();
}

void TRYXMRUList::ShareList(const TStrings& entries) {
    entries_.Assign(entries);
    UpdateMenu();
}

void TRYXMRUList::CheckSharedFile(const std::string& entry) {
    bool remove = false;
    if (!Fire(OnClick, this, entry, remove)) return;
    remove ? Remove(entry) : Add(entry);
}

void TRYXMRUList::CheckClearList(TObject* sender) {
    if (!Fire(OnClearListClick, this)) return;
    HandleMenuClick(sender);
}

void TRYXMRUList::RestoreState() {
    TRYXIniCtrl* store = RYXChosenIniCtrl(IniUse(), IniLink());
    if (!store) return;
    store->ReadStringsExt(Section(), kKey, entries_, maxEntries_);
    UpdateMenu();
}

void TRYXMRUList::SaveState() {
    if (TRYXIniCtrl* store = RYXChosenIniCtrl(IniUse(), IniLink())) {
        store->WriteStringsExt(Section(), kKey, entries_, maxEntries_);
    }
}

// The menus.

std::string TRYXMRUList::EntryCaption(int index) const {
    const std::string entry = entries_[index];
    std::string text;
    if (options_.Contains(moFileNameOnly) || maxLength_ < kLeastPathLength) {
        text = ExtractFileName(entry);
    } else if (maxLength_ == kNoShortening || entry.size() <= maxLength_) {
        text = entry;
    } else {
        text = Shortened(entry, maxLength_);
    }
    if (!options_.Contains(moShowAccel)) return text;
    const std::string accelerator =
        index < kNumberedEntries ? std::to_string(index + 1) : std::string(1, static_cast<char>('A' + index - 9));
    return "&" + accelerator + " " + text;
}

void TRYXMRUList::RemoveMenuEntries() {
    for (const TWeakPtr<TRYXMRUItem>& made : made_) {
        if (TRYXMRUItem* item = made) item->Free();
    }
    made_.clear();
}

TRYXMRUItem& TRYXMRUList::NewEntry(TMenuItem& holder, const std::string& caption, int tag) {
    auto& item = holder.Make<TRYXMRUItem>();
    item.SetCaption(caption);
    item.SetTag(tag);
    item.SetHelpContext(helpContext_);
    item.SetHint(hint_);
    item.OnClick = {this, &TRYXMRUList::HandleMenuClick};
    made_.emplace_back(&item);
    return item;
}

void TRYXMRUList::InsertSeparator(TMenuItem& holder, int index) {
    holder.Insert(index, NewEntry(holder, kSeparator, -1));
}

void TRYXMRUList::InsertEntries(TMenuItem& holder, int index, bool clearOption) {
    for (int entry = 0; entry < entries_.Count(); ++entry) {
        holder.Insert(index++, NewEntry(holder, EntryCaption(entry), entry));
    }
    if (!clearOption || !options_.Contains(moSubClearOption) || entries_.Empty()) return;
    InsertSeparator(holder, index++);
    TRYXMRUItem& clear = NewEntry(holder, IDS_CLEARLIST.Text(), kClearListTag);
    clear.SetHint(IDS_CLEARLISTHINT.Text());
    holder.Insert(index, clear);
}

void TRYXMRUList::InsertNone(TMenuItem& holder) {
    TRYXMRUItem& none = NewEntry(holder, srNone.Text(), -1);
    none.SetEnabled(false);
    holder.Append(none);
}

void TRYXMRUList::UpdateMenu() {
    if (IsDesigning() || IsLoading() || updating_ || IsDestroying()) return;
    RemoveMenuEntries();
    if (!button_) dropDown_.reset();

    if (TMenuItem* item = menuItem_) {
        const bool empty = entries_.Empty();
        if (!item->Items().empty()) {
            if (empty) return;
            InsertSeparator(*item, static_cast<int>(item->Items().size()));
            InsertEntries(*item, static_cast<int>(item->Items().size()), false);
        } else if (style_ == msCreateSubMenu) {
            if (!empty) {
                InsertEntries(*item, 0, true);
                item->SetEnabled(true);
            } else if (options_.Contains(moSubIfEmpty)) {
                item->SetEnabled(true);
                InsertNone(*item);
            } else {
                item->SetEnabled(false);
            }
        } else if (empty) {
            return;
        } else if (TMenuItem* parent = item->Parent()) {
            const auto& siblings = parent->Items();
            const int at = IndexIn(*parent, *item);
            if (style_ == msAfterItem) {
                const TMenuItem* next = at + 1 < std::ssize(siblings) ? siblings[at + 1] : nullptr;
                int index = at + 1;
                if (!IsVisibleSeparator(item)) InsertSeparator(*parent, index++);
                const int before = static_cast<int>(parent->Items().size());
                InsertEntries(*parent, index, false);
                index += static_cast<int>(parent->Items().size()) - before;
                if (next && !IsVisibleSeparator(next)) InsertSeparator(*parent, index);
            } else {
                const TMenuItem* previous = at > 0 ? siblings[at - 1] : nullptr;
                int index = at;
                if (previous && !IsVisibleSeparator(previous)) InsertSeparator(*parent, index++);
                const int before = static_cast<int>(parent->Items().size());
                InsertEntries(*parent, index, false);
                index += static_cast<int>(parent->Items().size()) - before;
                if (!IsVisibleSeparator(item)) InsertSeparator(*parent, index);
            }
        }
    }

    UpdateButtonMenu();
    if (button_ && menuItem_ && OnChange) Fire(OnChange, this);
}

void TRYXMRUList::UpdateButtonMenu() {
    TRYXBaseGraphicButton* button = button_;
    if (!button) return;
    if (!dropDown_) dropDown_ = Create<TPopupMenu>();
    TMenuItem& root = dropDown_->Root();
    if (!entries_.Empty()) {
        InsertEntries(root, 0, true);
    } else {
        for (TMenuItem* item : root.Items()) item->SetEnabled(true);
        InsertNone(root);
    }
    button->SetDropDownMenu(dropDown_.get());
}

void TRYXMRUList::HandleMenuClick(TObject* sender) {
    auto* entry = dynamic_cast<TMenuItem*>(sender);
    if (!entry) return;
    if (entry->Tag() == kClearListTag) {
        if (!Fire(OnClearListClick, entry) || shared_) return;
        if (RYXMessageDlg(IDS_CLEARLISTREQUEST.Text(), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0) != mrYes) {
            return;
        }
        entries_.Clear();
        return UpdateMenu();
    }
    if (entry->Tag() < 0 || entry->Tag() >= entries_.Count()) return;
    const std::string value = entries_[entry->Tag()];
    bool remove = false;
    if (!Fire(OnClick, entry, value, remove) || shared_) return;
    remove ? Remove(value) : Add(value);
}

}  // namespace ryx
