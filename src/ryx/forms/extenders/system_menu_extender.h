#pragma once

#include <ryx/foundation/base/system_menu.h>
#include <ryx/foundation/core/wnd_proc_component.h>
#include <ryx/platform/components/strings.h>
#include <ryx/platform/ui/menu.h>

#include <string>
#include <vector>

namespace ryx {

/// `mmItems` puts the lines of `Items` into the system menu, `mmMenu` the items of a popup menu.
RYX_ENUM(TRYXSysMenuMode, mmItems, mmMenu);

/// The index of the chosen line of `Items`, and its text.
using TRYXSysMenuClickEvent = TEvent<void(TObject* sender, int index, const std::string& caption)>;

/// Adds entries to the system menu of its owner form and, with `HandleApp`, of the application's window; leaves out
/// the standard entries that `ShowEntries` does not name; and reports the user's choice. A form holds one in a
/// designer.
///
/// In `mmItems` the lines of `Items` go in at `InsertFrom`, "-" making a separator, and `OnClick` reports a choice by
/// its line. In `mmMenu` the visible items of `Menu` are added at the end, with their submenus, short cuts, check
/// marks and enabled states, and a choice runs the item's own `OnClick`; the form takes `Menu` as its popup menu as
/// well when it has none.
class RYX_API TRYXSysMenu : public TRYXWndProcComponent {
    RYX_CLASS(TRYXSysMenu, TRYXWndProcComponent)
    static void Describe(TClassBuilder<TRYXSysMenu>&);

public:
    explicit TRYXSysMenu(const TInit& init);

    /// A change shows in the menu at the next `UpdateMenu`.
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    void SetItems(const TStrings& items) { items_.Assign(items); }

    /// The position of the first line in the menu; -1, and any value below it or from 16 up, adds at the end.
    int InsertFrom() const { return insertFrom_; }
    void SetInsertFrom(int position);

    TPopupMenu* Menu() const { return menu_; }
    void SetMenu(TPopupMenu* menu);

    /// Can be set only in a designer or by a form file.
    TRYXSysMenuMode Mode() const { return mode_; }
    void SetMode(TRYXSysMenuMode mode);

    TRYXSysMenuEntries ShowEntries() const { return showEntries_; }
    void SetShowEntries(TRYXSysMenuEntries entries) { showEntries_ = entries; }

    int GetItemsCount() const { return items_.Count(); }
    /// The form's system menu while the entries are in it, else null.
    HMENU GetSystemMenuHandle() const;

    /// Of the line `index` as it was put into the menu; false, or nothing, for a line that is not there.
    bool GetChecked(int index) const;
    void SetChecked(int index, bool checked);
    bool GetEnabled(int index) const;
    void SetEnabled(int index, bool enabled);
    /// Of the component itself.
    using TRYXWndProcComponent::SetEnabled;
    std::string MenuString(int index) const;

    /// Put the entries in, each time afresh.
    void ActivateMenu(bool redraw);
    void ActivatePopUpMenu();
    /// Gives both windows their standard system menus back.
    void DeActivateMenu(bool redraw);
    /// Brings the menu up to date with `Items`, or with the check marks and enabled states of `Menu`'s items.
    void UpdateMenu();
    void UpdatePopUpMenu();
    /// Builds the entries of `Menu` anew, after items were added or removed.
    void ForceUpdate();

    void Init() override;
    void GetChange(TObject* sender) override;

    TRYXSysMenuClickEvent OnClick;

protected:
    bool AppWndProc(TMessage& message) override;
    void RestoreState() override;
    void WndProc(TMessage& message) override;

    void AfterConstruction() override;
    void Notification(TComponent* component, TOperation operation) override;
    void BeforeDestruction() override;

private:
    HMENU ApplicationMenu(bool revert) const;
    void TakeMenus(HMENU& formMenu, HMENU& applicationMenu) const;
    void CheckSysEntries(HMENU formMenu, HMENU applicationMenu) const;
    void AppendItems(const TMenuItem& parent, HMENU formMenu, HMENU applicationMenu) const;
    void CopyStates(const TMenuItem& parent, HMENU formMenu, HMENU applicationMenu) const;
    void Redraw() const;
    /// Whether a WM_SYSCOMMAND was one of the entries; it has then been handled.
    bool Command(const TMessage& message);

    TStringList items_;
    std::vector<std::string> inserted_;
    TWeakPtr<TPopupMenu> menu_;
    HMENU formMenu_ = nullptr;
    int insertFrom_ = -1;
    TRYXSysMenuEntries showEntries_ = kAllEntries;
    TRYXSysMenuMode mode_ = TRYXSysMenuMode::mmItems;
    bool isInserted_ = false;

    static constexpr TRYXSysMenuEntries kAllEntries{TRYXSysMenuEntry::smRestore,  TRYXSysMenuEntry::smMove,
                                                    TRYXSysMenuEntry::smSize,     TRYXSysMenuEntry::smMinimize,
                                                    TRYXSysMenuEntry::smMaximize, TRYXSysMenuEntry::smClose,
                                                    TRYXSysMenuEntry::smSwitch};
};

}  // namespace ryx
