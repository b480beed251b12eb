/*
 * Rebuilds, at each opening, the menu entries that act on the button bar the menu was opened for.
 * Popup frees the entries of the previous opening, asks Bar for the component behind the menu and,
 * if it is a button bar, appends entries whose enabled and checked states come from the bar at
 * that moment. The appended entries are tracked by weak pointers in added_, so that the next
 * opening can take away just those. A clicked entry looks the bar up again and passes the work on
 * to it, or for the icon size to its active section.
 */
#include <ryx/controls/windowed/button_bar/button_bar_popup_menu.h>

#include <ryx/controls/windowed/button_bar/button_bar.h>
#include <ryx/foundation/base/texts.h>

namespace ryx {

namespace {

using enum TRYXButtonBarPopupMenuItem;

constexpr std::uint8_t kIconGroup = 3;
// These two sets only decide whether a separator is needed between the section entries and the
// item entries.
constexpr TRYXButtonBarPopupMenuItems kSectionItems{bmAddSection, bmDelSection, bmRenSection};
constexpr TRYXButtonBarPopupMenuItems kItemItems{bmAddItem, bmDelItem, bmRenItem};

}  // namespace

void TRYXButtonBarPopupMenu::Describe(TClassBuilder<TRYXButtonBarPopupMenu>& menu) {
    using T = TRYXButtonBarPopupMenu;
    DeclareAbout(menu);
    menu.Publish("About");
    menu.Property("VisibleItems", &T::VisibleItems, &T::SetVisibleItems).Default(kAllItems);
}

// The cast gives null both for no component and for one of another class, so callers must test the
// result.
TRYXButtonBar* TRYXButtonBarPopupMenu::Bar() const {
    return dynamic_cast<TRYXButtonBar*>(PopupComponent());
}

// The removal comes before the test for a bar, so a menu opened next for something else does not
// keep entries of the earlier bar.
void TRYXButtonBarPopupMenu::Popup(int x, int y) {
    RemoveAddedEntries();
    if (TRYXButtonBar* bar = Bar()) AddEntries(*bar);
    TPopupMenu::Popup(x, y);
}

void TRYXButtonBarPopupMenu::RemoveAddedEntries() {
    // Only the entries of the last popup go; those of the form file and of the application stay.
    for (TWeakPtr<TMenuItem>& entry : std::exchange(added_, {})) {
        // An entry destroyed since the last popup reads as null here and is skipped.
        if (entry) entry->Free();
    }
}

TMenuItem& TRYXButtonBarPopupMenu::AddEntry(const std::string& caption, TNotifyEvent onClick, bool enabled) {
    TMenuItem& entry = Make<TMenuItem>();
    entry.SetCaption(caption);
    entry.SetEnabled(enabled);
    entry.OnClick = std::move(onClick);
    Root().Append(entry);
    added_.emplace_back(&entry);
    return entry;
}

void TRYXButtonBarPopupMenu::AddEntries(TRYXButtonBar& bar) {
    using T = TRYXButtonBarPopupMenu;
    const TRYXButtonBarPopupMenuItems shown = visibleItems_;
    const bool hasSections = bar.Sections().Count() > 0;
    const int active = bar.ActiveSection();
    // The active index is checked against both ends, so open is null when no section is active.
    // The conditions below test it before they use it.
    const TRYXButtonBarSection* open =
        active >= 0 && active < bar.Sections().Count() ? &bar.Sections()[active] : nullptr;
    const bool itemsEditable = open && !open->ReadOnly();
    const bool itemChosen = itemsEditable && open->Items().Count() > 0 && bar.HotItem() != -1;
    // The old entries are already gone, so Items() holds only the menu's own entries here, and the
    // separator appears only if there is something to separate.
    if (!Items().empty() && !shown.Empty()) AddEntry("-", {}, true);
    if (shown.Contains(bmIconSize)) {
        for (const bool small : {true, false}) {
            TMenuItem& entry =
                AddEntry((small ? IDS_SMALLICONS : IDS_LARGEICONS).Text(),
                         small ? TNotifyEvent{this, &T::SetSmallIconSize} : TNotifyEvent{this, &T::SetLargeIconSize},
                         hasSections);
            entry.SetRadioItem(true);
            entry.SetGroupIndex(kIconGroup);
            // With large icons in the open section, the first pass leaves the small entry
            // unchecked and the second checks the large one. Without an open section neither is
            // checked.
            entry.SetChecked(open && open->UseSmallImages() == small);
        }
        // With bmIconSize as the only visible group the difference is empty, so no separator is
        // left dangling at the end.
        if (!(shown - TRYXButtonBarPopupMenuItems{bmIconSize}).Empty()) AddEntry("-", {}, true);
    }
    if (shown.Contains(bmAddSection)) AddEntry(IDS_ADDSECTION, {this, &T::AddSection}, true);
    if (shown.Contains(bmDelSection)) AddEntry(IDS_DELSECTION, {this, &T::DelSection}, hasSections);
    if (shown.Contains(bmRenSection)) AddEntry(IDS_RENSECTION, {this, &T::RenSection}, hasSections);
    if (shown.ContainsAny(kItemItems) && shown.ContainsAny(kSectionItems)) AddEntry("-", {}, true);
    // The cast picks the handler, because the class also brings in the base's AddItem overloads.
    if (shown.Contains(bmAddItem))
        AddEntry(IDS_ADDITEM, {this, static_cast<void (T::*)(TObject*)>(&T::AddItem)}, hasSections && itemsEditable);
    if (shown.Contains(bmDelItem)) AddEntry(IDS_DELITEM, {this, &T::DelItem}, itemChosen);
    if (shown.Contains(bmRenItem)) AddEntry(IDS_RENITEM, {this, &T::RenItem}, itemChosen);
}

void TRYXButtonBarPopupMenu::SetIconSize(TObject* sender, bool small) {
    TRYXButtonBar* bar = Bar();
    if (!bar) return;
    const int active = bar->ActiveSection();
    // The active section is read again at the click and its range is tested anew, rather than
    // relying on what was found when the entries were made.
    if (active >= 0 && active < bar->Sections().Count()) bar->Sections()[active].SetUseSmallImages(small);
    if (auto* entry = dynamic_cast<TMenuItem*>(sender)) entry->SetChecked(true);
}

void TRYXButtonBarPopupMenu::SetSmallIconSize(TObject* sender) {
    SetIconSize(sender, true);
}

void TRYXButtonBarPopupMenu::SetLargeIconSize(TObject* sender) {
    SetIconSize(sender, false);
}

void TRYXButtonBarPopupMenu::AddSection(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->AddSection();
}

void TRYXButtonBarPopupMenu::DelSection(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->DelSection();
}

void TRYXButtonBarPopupMenu::RenSection(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->RenSection();
}

void TRYXButtonBarPopupMenu::AddItem(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->AddItem();
}

void TRYXButtonBarPopupMenu::DelItem(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->DelItem();
}

void TRYXButtonBarPopupMenu::RenItem(TObject*) {
    if (TRYXButtonBar* bar = Bar()) bar->RenItem();
}

}  // namespace ryx
