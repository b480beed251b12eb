#pragma once

#include <ryx/foundation/base/about.h>
#include <ryx/platform/ui/menu.h>

#include <vector>

namespace ryx {

class TRYXButtonBar;

/// The groups of entries that a `TRYXButtonBarPopupMenu` adds.
RYX_ENUM(TRYXButtonBarPopupMenuItem, bmAddSection, bmDelSection, bmRenSection, bmAddItem, bmDelItem, bmRenItem,
         bmIconSize);
using TRYXButtonBarPopupMenuItems = TSet<TRYXButtonBarPopupMenuItem>;

/// The popup menu of a button bar. Each time it opens for a bar, it adds after its own entries those of the bar: the
/// icon size of the open section, and adding, deleting and renaming sections and items, each enabled only where it
/// can act. Opened for anything but a button bar, it shows only its own entries.
class RYX_API TRYXButtonBarPopupMenu : public TPopupMenu, public TRYXAbout {
    RYX_CLASS(TRYXButtonBarPopupMenu, TPopupMenu)
    static void Describe(TClassBuilder<TRYXButtonBarPopupMenu>&);

public:
    explicit TRYXButtonBarPopupMenu(const TInit& init) : TPopupMenu(init) {}

    static constexpr TRYXButtonBarPopupMenuItems kAllItems = TRYXButtonBarPopupMenuItems::FromBits(0x7F);

    /// Which groups of entries are added.
    TRYXButtonBarPopupMenuItems VisibleItems() const { return visibleItems_; }
    void SetVisibleItems(TRYXButtonBarPopupMenuItems items) { visibleItems_ = items; }

    /// Adds the bar's entries, then shows the menu.
    void Popup(int x, int y) override;

    /// The menu's own entries are added as to any menu.
    using TPopupMenu::AddItem;

    /// The handlers of the entries; `sender` is the entry.
    void SetSmallIconSize(TObject* sender);
    void SetLargeIconSize(TObject* sender);
    void AddSection(TObject* sender);
    void DelSection(TObject* sender);
    void RenSection(TObject* sender);
    void AddItem(TObject* sender);
    void DelItem(TObject* sender);
    void RenItem(TObject* sender);

private:
    /// The bar that the menu was opened for; null for anything else.
    TRYXButtonBar* Bar() const;
    void RemoveAddedEntries();
    void AddEntries(TRYXButtonBar& bar);
    TMenuItem& AddEntry(const std::string& caption, TNotifyEvent onClick, bool enabled);
    void SetIconSize(TObject* sender, bool small);

    TRYXButtonBarPopupMenuItems visibleItems_ = kAllItems;
    std::vector<TWeakPtr<TMenuItem>> added_;  ///< The entries of the last popup, which the next one takes away.
};

}  // namespace ryx
