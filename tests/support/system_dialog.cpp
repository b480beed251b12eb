#include "support/system_dialog.h"

#include "support/runner/timers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <utility>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

namespace ryx::test {
namespace {

std::string WindowText(HWND window) {
    std::array<char, 4096> text{};
    if (window) GetWindowTextA(window, text.data(), text.size());
    return text.data();
}

std::string ClassOf(HWND window) {
    std::array<char, 64> name{};
    GetClassNameA(window, name.data(), name.size());
    return name.data();
}

bool IsComboBox(HWND window) {
    return _stricmp(ClassOf(window).c_str(), "ComboBox") == 0;
}

/// The control of that id among the window's children and theirs, depth first.
HWND FindItem(HWND window, int id) {
    if (HWND item = GetDlgItem(window, id)) return item;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (HWND item = FindItem(child, id)) return item;
    }
    return nullptr;
}

/// Tells the control's parent what a user's action on it would, at once, so that what the dialog changes in turn (as
/// a font dialog fills its sizes for another face) is done before the action goes on.
void Notify(HWND item, int code) {
    SendMessageA(GetParent(item), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(item), code), reinterpret_cast<LPARAM>(item));
}

}  // namespace

std::string TSystemDialog::Caption() const {
    return WindowText(window_);
}

bool TSystemDialog::Has(int id) const {
    return FindItem(window_, id) != nullptr;
}

HWND TSystemDialog::Item(int id) const {
    HWND item = FindItem(window_, id);
    if (!item) ADD_FAILURE() << "The dialog \"" << Caption() << "\" has no control " << id;
    return item;
}

std::string TSystemDialog::Text(int id) const {
    return WindowText(Item(id));
}

void TSystemDialog::SetText(int id, const std::string& text) const {
    HWND item = Item(id);
    if (!item) return;
    // An edit tells its parent of the change by itself; a combo box only of what is typed into its edit.
    SendMessageA(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (IsComboBox(item)) Notify(item, CBN_EDITCHANGE);
}

bool TSystemDialog::IsShown(int id) const {
    HWND item = Item(id);
    return item && IsWindowVisible(item);
}

bool TSystemDialog::IsEnabled(int id) const {
    HWND item = Item(id);
    return item && IsWindowEnabled(item);
}

std::vector<std::string> TSystemDialog::Items(int id) const {
    HWND item = Item(id);
    if (!item) return {};
    const bool combo = IsComboBox(item);
    const auto count = SendMessageA(item, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    std::vector<std::string> items;
    for (LRESULT i = 0; i < count; ++i) {
        std::string text(SendMessageA(item, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0) + 1, '\0');
        SendMessageA(item, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        text.resize(strnlen(text.c_str(), text.size()));
        items.push_back(std::move(text));
    }
    return items;
}

void TSystemDialog::Choose(int id, const std::string& item) const {
    HWND control = Item(id);
    if (!control) return;
    const bool combo = IsComboBox(control);
    const auto chosen = SendMessageA(control, combo ? CB_SELECTSTRING : LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(item.c_str()));
    if (chosen < 0) {
        ADD_FAILURE() << "The list " << id << " of \"" << Caption() << "\" has no item " << item;
        return;
    }
    // A click tells of the change, and a combo box then of the choice.
    Notify(control, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
    if (combo) Notify(control, CBN_SELENDOK);
}

void TSystemDialog::Press(int id) const {
    // A button that the dialog has no window for, as a message box's IDCANCEL may be, is pressed all the same.
    HWND button = FindItem(window_, id);
    HWND parent = button ? GetParent(button) : window_;
    PostMessageA(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

std::function<void(HWND)> AnswerFileName(std::string name) {
    return [name = std::move(name)](HWND window) {
        const TSystemDialog dialog(window);
        // The explorer's dialog of the classic look names the file in an edit, the old one in another.
        dialog.SetText(dialog.Has(edt1) ? edt1 : cmb13, name);
        dialog.Press(IDOK);
    };
}

std::function<void(HWND)> AnswerColor(TColor color) {
    return [color](HWND window) {
        const TSystemDialog dialog(window);
        const COLORREF rgb = ColorToRGB(color);
        constexpr int kRed = 706;
        constexpr int kGreen = 707;
        constexpr int kBlue = 708;
        dialog.SetText(kRed, std::to_string(GetRValue(rgb)));
        dialog.SetText(kGreen, std::to_string(GetGValue(rgb)));
        dialog.SetText(kBlue, std::to_string(GetBValue(rgb)));
        dialog.Press(IDOK);
    };
}

std::function<void(HWND)> AnswerFont(std::string face, int size) {
    return [face = std::move(face), size](HWND window) {
        const TSystemDialog dialog(window);
        dialog.Choose(cmb1, face);
        // The dialog takes a size that it lists from the list, and another one from the text.
        const std::string points = std::to_string(size);
        if (std::ranges::count(dialog.Items(cmb3), points) > 0) {
            dialog.Choose(cmb3, points);
        } else {
            dialog.SetText(cmb3, points);
        }
        dialog.Press(IDOK);
    };
}

namespace {

/// The folder browser being answered. It may take a moment to open its tree down to the folder, so the answer looks
/// again on a timer until it has.
struct TFolderAnswer {
    HWND Window = nullptr;
    std::string Path;
    int Looks = 0;
};

constexpr UINT kFolderLookInterval = 10;
constexpr int kFolderLooks = 200;

std::unique_ptr<TFolderAnswer> folderAnswer;

std::string SelectedItemText(HWND browser) {
    HWND tree = FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr);
    std::array<char, MAX_PATH> text{};
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = tree ? TreeView_GetSelection(tree) : nullptr;
    item.pszText = text.data();
    item.cchTextMax = text.size();
    if (item.hItem) SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return text.data();
}

void SelectFolder(HWND browser, const std::string& path) {
    // The browser opens its tree one level for each selection, so it is led down from the drive.
    for (std::size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
        const std::string step = end == std::string::npos ? path : path.substr(0, end + 1);
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(step.c_str()));
        if (end == std::string::npos) break;
    }
}

void CALLBACK LookAtFolder(HWND, UINT, UINT_PTR timer, DWORD) {
    TFolderAnswer& answer = *folderAnswer;
    const std::string name = answer.Path.substr(answer.Path.find_last_of('\\') + 1);
    const bool found = IsWindow(answer.Window) && _stricmp(SelectedItemText(answer.Window).c_str(), name.c_str()) == 0;
    if (!found && IsWindow(answer.Window) && ++answer.Looks < kFolderLooks)
        return SelectFolder(answer.Window, answer.Path);
    KillTimer(nullptr, timer);
    if (!found) ADD_FAILURE() << "The folder browser does not show " << answer.Path;
    if (IsWindow(answer.Window)) TSystemDialog(answer.Window).Press(found ? IDOK : IDCANCEL);
    folderAnswer.reset();
}

}  // namespace

std::function<void(HWND)> AnswerFolder(std::string path) {
    return [path = std::move(path)](HWND window) {
        folderAnswer = std::make_unique<TFolderAnswer>(TFolderAnswer{window, path});
        SelectFolder(window, path);
        SetPrivateTimer(kFolderLookInterval, &LookAtFolder);
    };
}

void ReadFoldersOnTheWay(const std::string& path) {
    for (std::filesystem::path folder = path; folder.has_relative_path(); folder = folder.parent_path()) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) (void)entry;
    }
}

}  // namespace ryx::test
