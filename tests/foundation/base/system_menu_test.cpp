/*
 * Cuts menus down to a chosen set of entries, first on hand-made popup menus and then on the real
 * system menus of a form and the application. The layout expected depends on whether it is the
 * application's menu and on NewStyleControls. Separators that no longer divide anything have to go
 * with the entries.
 */
#include <ryx/foundation/base/system_menu.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/screen.h>

#include "support/test_bed.h"

namespace ryx::test {
namespace {

using enum TRYXSysMenuEntry;

/// What is left of a menu whose items are named by one character each.
std::string Remaining(std::string_view items, TRYXSysMenuEntries entries, bool applicationMenu) {
    HMENU menu = CreatePopupMenu();
    // The character becomes the item's id, so the ids read back spell what is left. The captions
    // are all alike and the ids are no system commands, so an entry is known by its position.
    for (const char item : items) AppendMenuA(menu, MF_STRING, static_cast<UINT>(item), "item");
    RYXCheckSystemMenu(entries, menu, applicationMenu);

    std::string remaining;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) remaining += static_cast<char>(GetMenuItemID(menu, i));
    DestroyMenu(menu);
    return remaining;
}

TEST(SystemMenu, KeepsOnlyTheEntriesNamed) {
    EXPECT_EQ(Remaining("RMSnX-C", TRYXSysMenuEntries::FromBits(0x7F), false), "RMSnX-C");
    EXPECT_EQ(Remaining("RMSnX-C", {}, false), "");
    // With nothing left above it, the separator is removed too; in the next case it still divides
    // X from C and stays.
    EXPECT_EQ(Remaining("RMSnX-C", {smClose}, false), "C");
    EXPECT_EQ(Remaining("RMSnX-C", {smMove, smMaximize, smClose}, false), "MX-C");
    EXPECT_EQ(Remaining("Rn-C", {smMinimize, smMove}, true), "n");
    EXPECT_EQ(Remaining("Rn-C", {smClose}, true), "C");

    const TScopedValue oldLook(NewStyleControls(), false);
    // Of the two separators between S and W one is enough, so "-" goes and "=" stays.
    EXPECT_EQ(Remaining("RMSnX-C=W", {smSize, smSwitch}, false), "S=W");
    EXPECT_EQ(Remaining("RMn-C=W", {smMove, smClose}, true), "M-C");
}

TEST(SystemMenu, OfAFormAndOfTheApplicationIsCutDown) {
    const auto form = Create<TForm>();
    RYXCheckFormSysMenu(nullptr, {});
    RYXCheckFormSysMenu(form.get(), {smSize});
    RYXCheckApplicationSysMenu({smMinimize});

    for (const auto& [window, command] : {std::pair(form->Handle(), SC_SIZE), {Application().Handle(), SC_MINIMIZE}}) {
        // FALSE returns the window's current menu; TRUE would reset it to the default and undo the
        // cut.
        HMENU menu = GetSystemMenu(window, FALSE);
        for (const int entry : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
            // GetMenuState gives UINT_MAX for an entry that is not there, so exactly the one named
            // command must remain.
            EXPECT_EQ(GetMenuState(menu, entry, MF_BYCOMMAND) != UINT_MAX, entry == command) << entry;
        }
    }
}

}  // namespace
}  // namespace ryx::test
