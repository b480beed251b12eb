#include <ryx/foundation/base/system_menu.h>

#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/form.h>
#include <ryx/platform/ui/screen.h>

#include <vector>

namespace ryx {
namespace {

using enum TRYXSysMenuEntry;

/// An item of a complete system menu: an entry, or the separator above that entry.
struct TMenuLine {
    TRYXSysMenuEntry Entry;
    bool Separator = false;
};

std::vector<TMenuLine> CompleteMenu(bool applicationMenu) {
    std::vector<TMenuLine> lines{{smRestore}};
    if (!applicationMenu || !NewStyleControls()) lines.push_back({smMove});
    if (!applicationMenu) lines.push_back({smSize});
    lines.push_back({smMinimize});
    if (!applicationMenu) lines.push_back({smMaximize});
    lines.insert(lines.end(), {{smClose, true}, {smClose}});
    if (!NewStyleControls()) lines.insert(lines.end(), {{smSwitch, true}, {smSwitch}});
    return lines;
}

bool Stays(TMenuLine line, TRYXSysMenuEntries entries) {
    if (line.Separator && entries == TRYXSysMenuEntries{smClose}) return false;
    return entries.Contains(line.Entry);
}

}  // namespace

void RYXCheckSystemMenu(TRYXSysMenuEntries entries, HMENU menu, bool applicationMenu) {
    if (!menu) return;
    const std::vector<TMenuLine> lines = CompleteMenu(applicationMenu);
    for (auto position = static_cast<UINT>(lines.size()); position-- > 0;) {
        if (!Stays(lines[position], entries)) DeleteMenu(menu, position, MF_BYPOSITION);
    }
}

void RYXCheckFormSysMenu(TForm* form, TRYXSysMenuEntries entries) {
    if (form) RYXCheckSystemMenu(entries, GetSystemMenu(form->Handle(), FALSE), false);
}

void RYXCheckApplicationSysMenu(TRYXSysMenuEntries entries) {
    RYXCheckSystemMenu(entries, GetSystemMenu(Application().Handle(), FALSE), true);
}

}  // namespace ryx
