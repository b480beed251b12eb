#pragma once

#include <ryx/controls/graphic/buttons/graphic_button.h>
#include <ryx/foundation/core/ini_component.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/menu.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ryx {

/// `moFileNameOnly` shows names without their folders; `moShowAccel` numbers the entries; `moSubIfEmpty` shows a
/// disabled "(None)" in a submenu of an empty list; `moSubClearOption` ends a submenu or the button's menu with an
/// entry that clears the list.
RYX_ENUM(TRYXMRUListOption, moFileNameOnly, moShowAccel, moSubIfEmpty, moSubClearOption);
using TRYXMRUListOptions = TSet<TRYXMRUListOption>;

/// Where the entries go: after `MenuItem`, before it, or into its submenu.
RYX_ENUM(TRYXMRUListStyle, msAfterItem, msBeforeItem, msCreateSubMenu);

/// Setting `remove` takes the entry out of the list instead of moving it to the top.
using TRYXMRUClickEvent = TEvent<void(TObject* sender, const std::string& value, bool& remove)>;

/// A menu entry of a most-recently-used list.
class RYX_API TRYXMRUItem : public TMenuItem {
    RYX_CLASS(TRYXMRUItem, TMenuItem)
    static void Describe(TClassBuilder<TRYXMRUItem>&);

public:
    using TMenuItem::TMenuItem;
};

/// The entries used last, newest first, typically file names: shown in a menu beside, before or under `MenuItem` and
/// in the drop-down menu of `Button`. A chosen entry moves to the top. One read from a form file restores the list as
/// its form is created, and saves it as the form is destroyed.
class RYX_API TRYXMRUList : public TRYXCustomIniComponent {
    RYX_CLASS(TRYXMRUList, TRYXCustomIniComponent)
    static void Describe(TClassBuilder<TRYXMRUList>&);

public:
    /// The tag of the entry that clears the list.
    static constexpr int kClearListTag = 65535;

    explicit TRYXMRUList(const TInit& init);

    /// Lowering it drops the oldest entries.
    std::uint8_t MaxEntries() const { return maxEntries_; }
    void SetMaxEntries(std::uint8_t count);
    /// Longer entries are shortened in the menu by leaving folders out; 255 never shortens, and below 13 only file
    /// names are shown.
    std::uint8_t MaxLength() const { return maxLength_; }
    void SetMaxLength(std::uint8_t length);
    TRYXMRUListOptions Options() const { return options_; }
    void SetOptions(TRYXMRUListOptions options);
    TRYXMRUListStyle Style() const { return style_; }
    void SetStyle(TRYXMRUListStyle style);
    TMenuItem* MenuItem() const { return menuItem_; }
    void SetMenuItem(TMenuItem* item);
    TRYXBaseGraphicButton* Button() const { return button_; }
    void SetButton(TRYXBaseGraphicButton* button);
    /// Given to every entry.
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    /// A shared list is kept by the program: choosing an entry changes nothing by itself.
    bool Shared() const { return shared_; }
    void SetShared(bool shared) { shared_ = shared; }

    const TStringList& Entries() const { return entries_; }

    /// Puts an entry on top; one that is there already, in any case, moves there. An empty text is ignored.
    void Add(const std::string& entry);
    void AddItems(const TStrings& entries);
    void Remove(const std::string& entry);
    /// Takes the entries out of the menus and empties the list.
    void RemoveAll();
    /// Takes a copy of another list's entries.
    void ShareList(const TStrings& entries);
    /// Fires `OnClick` for an entry, then adds it or, when the handler asks, removes it.
    void CheckSharedFile(const std::string& entry);
    /// Fires `OnClearListClick`, then handles `sender` as a chosen menu entry.
    void CheckClearList(TObject* sender);

    void ReadData() { RestoreState(); }
    void WriteData() { SaveState(); }

    /// Between these the menus are not rebuilt.
    void BeginUpdate() { updating_ = true; }
    void EndUpdate() { updating_ = false; }
    void UpdateMenu();

    void RestoreState() override;
    void SaveState() override;

    /// The menu caption of the entry at `index`.
    std::string EntryCaption(int index) const;

    TRYXMRUClickEvent OnClick;
    TNotifyEvent OnClearListClick;
    /// The menus were rebuilt; only while both `MenuItem` and `Button` are set.
    TNotifyEvent OnChange;

protected:
    void CreateSectionDefault(std::string& section) override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    void HandleMenuClick(TObject* sender);
    void RemoveMenuEntries();
    TRYXMRUItem& NewEntry(TMenuItem& holder, const std::string& caption, int tag);
    void InsertEntries(TMenuItem& holder, int index, bool clearOption);
    void InsertSeparator(TMenuItem& holder, int index);
    void InsertNone(TMenuItem& holder);
    void UpdateButtonMenu();

    TStringList entries_;
    /// The menu entries made for the list, wherever they are.
    std::vector<TWeakPtr<TRYXMRUItem>> made_;
    TWeakPtr<TMenuItem> menuItem_;
    TWeakPtr<TRYXBaseGraphicButton> button_;
    std::unique_ptr<TPopupMenu> dropDown_;
    std::string hint_;
    int helpContext_ = 0;
    std::uint8_t maxEntries_ = 4;
    std::uint8_t maxLength_ = 255;
    TRYXMRUListOptions options_{TRYXMRUListOption::moShowAccel, TRYXMRUListOption::moSubIfEmpty};
    TRYXMRUListStyle style_ = TRYXMRUListStyle::msAfterItem;
    bool shared_ = false;
    bool updating_ = false;
};

}  // namespace ryx
