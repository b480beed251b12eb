/*
 * Lists the folders from the root down to the open one, followed by the subfolders of the open
 * one. `directory_` is the state that the rest follows from: `ShowDirectory` derives `open_`,
 * `inside_`, the items and the label from it, and `ItemPath` turns an item's index back into a
 * path. `SetDirectory` and `Rescan` store the new folder first, then update the list and the drive
 * box, and call `Change` last, so that a handler of `OnChange` finds them updated. Double-clicks
 * and Enter reach `SetDirectory` through `OpenCurrent`.
 */
#include <ryx/platform/ui/directory_list_box.h>

#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/drive_combo_box.h>

#include <algorithm>

namespace ryx {
namespace {

constexpr int kIndent = 10;      ///< How far each level of the tree stands in from the one above.
constexpr int kGlyphWidth = 16;  ///< The room for a folder's picture, before its name.
constexpr TColor kFolderColor{0x0040C0F0};

struct TFindCloser {
    void operator()(HANDLE find) const { FindClose(find); }
};
using TFindHandle = std::unique_ptr<void, TFindCloser>;

/// The folders in `directory`, in the order of their names; hidden and system folders stay out, as in a file list.
std::vector<std::string> SubfoldersOf(const std::string& directory) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    // "C:\" gives "C:\*" and "C:\Work" gives "C:\Work\*".
    const std::string pattern = directory + (directory.ends_with('\\') ? "*" : "\\*");
    HANDLE first = FindFirstFileA(pattern.c_str(), &found);
    // The failure value is not null, so it has to be tested before the handle gets an owner that
    // would close it. A folder that cannot be read simply has no subfolders.
    if (first == INVALID_HANDLE_VALUE) return names;
    const TFindHandle find(first);
    constexpr DWORD kLeftOut = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        const std::string_view name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(found.dwFileAttributes & kLeftOut) &&
            name != "." && name != "..") {
            names.emplace_back(name);
        }
    } while (FindNextFileA(find.get(), &found));
    // Windows does not promise any order for the names it finds.
    std::ranges::sort(names, TTextLess());
    return names;
}

/// How long the root of `path` is: "C:\" or "\\server\share\".
std::size_t RootLength(std::string_view path) {
    // "C:\Work" gives 3 and a bare "C:" gives 2. "\\server\share\a" gives 15, through the
    // backslash after the share, and a path without a root gives 0.
    if (path.size() >= 2 && path[1] == ':') return std::min<std::size_t>(3, path.size());
    if (!path.starts_with("\\\\")) return 0;
    const std::size_t server = path.find('\\', 2);
    if (server == std::string_view::npos) return path.size();
    const std::size_t share = path.find('\\', server + 1);
    return share == std::string_view::npos ? path.size() : share + 1;
}

std::string WithoutTrailingBackslash(std::string path) {
    // Stops at the root, whose backslash belongs to it: "C:\Work\" becomes "C:\Work", "C:\" stays,
    // and "C:" becomes "C:\".
    const std::size_t root = RootLength(path);
    while (path.size() > root && path.ends_with('\\')) path.pop_back();
    if (path.size() == 2 && path[1] == ':') path += '\\';
    return path;
}

// The picture is 14 wide and 11 high, which `DrawItem` counts on to centre it. The canvas keeps
// the changed pen and brush, so the caller has to set its own colours again.
void DrawFolder(TCanvas& canvas, int x, int y, bool open) {
    canvas.Pen().Set(clBlack);
    canvas.Brush().Set(kFolderColor);
    canvas.Rectangle({x, y, x + 6, y + 3});
    canvas.Rectangle({x, y + 2, x + 14, y + 11});
    if (!open) return;
    // An open folder shows a sheet standing in it.
    canvas.Brush().Set(clWhite);
    canvas.Rectangle({x + 2, y + 4, x + 12, y + 9});
}

}  // namespace

void TDirectoryListBox::Describe(TClassBuilder<TDirectoryListBox>& list) {
    list.Publish("Align", "BorderStyle", "Color", "Columns", "Ctl3D");
    list.Property("DirLabel", &TDirectoryListBox::DirLabel, &TDirectoryListBox::SetDirLabel);
    list.Publish("DragCursor", "DragMode", "Enabled", "Font", "IntegralHeight", "ItemHeight");
    list.Publish("ParentColor").Default(false);
    list.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    list.Publish("TabStop").Default(true);
    list.Publish("Visible");
    list.Event("OnChange", &TDirectoryListBox::OnChange);
    list.Publish("OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown",
                 "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag");
}

TDirectoryListBox::TDirectoryListBox(const TInit& init) : TCustomListBox(init) {
    SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    SetItemHeight(16);
    SetSize(145, 97);
    // Stored directly and not through `SetDirectory`, so that making the list does not call
    // `Change`.
    directory_ = WithoutTrailingBackslash(GetDir());
    ShowDirectory();
}

void TDirectoryListBox::SetDirectory(const std::string& directory) {
    // An empty name stands for the current directory. The result has the same form as
    // `directory_`, so the comparison below works on like paths.
    const std::string expanded = WithoutTrailingBackslash(directory.empty() ? GetDir() : ExpandFileName(directory));
    // Throws before anything is changed, so a failed call leaves the list on its old folder.
    if (!DirectoryExists(expanded)) throw EInOutError("The folder " + expanded + " does not exist");
    if (expanded == directory_) return;
    directory_ = expanded;
    ShowDirectory();
    ShowDrive();
    Change();
}

char TDirectoryListBox::Drive() const {
    // A network path has no drive letter and gives '\0', which `ShowDrive` takes as nothing to
    // show.
    return directory_.size() >= 2 && directory_[1] == ':' ? UpperCase(directory_[0]) : '\0';
}

void TDirectoryListBox::SetDrive(char drive) {
    drive = UpperCase(drive);
    if (drive < 'A' || drive > 'Z' || drive == Drive()) return;
    // `GetDir` numbers the drives from 1, so 'C' gives 3; the list opens that drive's current
    // directory, which need not be its root.
    SetDirectory(GetDir(drive - 'A' + 1));
}

void TDirectoryListBox::SetDirLabel(TLabel* label) {
    dirLabel_ = label;
    ShowLabel();
}

std::string TDirectoryListBox::ItemPath(int index) const {
    const auto place = static_cast<std::size_t>(index);
    if (index < 0 || place >= open_.size() + inside_.size()) {
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    // With "C:\Work\Src" open, items 0 to 2 are "C:\", "C:\Work" and "C:\Work\Src", and item 4 is
    // the second subfolder, `inside_[1]`.
    if (place < open_.size()) return open_[place];
    // A root already ends in a backslash, other folders do not.
    return directory_ + (directory_.ends_with('\\') ? "" : "\\") + inside_[place - open_.size()];
}

void TDirectoryListBox::Rescan() {
    // The open folder may have gone meanwhile: then the nearest that is still there opens.
    std::string directory = directory_;
    // If "C:\A\B" and "C:\A" are both gone, this ends at "C:\". It stops at the root even when
    // that is missing too, and the list then has no subfolders.
    while (!DirectoryExists(directory) && directory.size() > RootLength(directory)) {
        directory = WithoutTrailingBackslash(ExtractFileDir(directory));
    }
    const bool moved = directory != directory_;
    directory_ = directory;
    // Runs even when the folder is the same, because its subfolders may have changed; `Change` is
    // for a real move.
    ShowDirectory();
    if (!moved) return;
    ShowDrive();
    Change();
}

void TDirectoryListBox::OpenCurrent() {
    // Choosing the folder that is already open changes nothing, since `SetDirectory` returns on an
    // equal path.
    if (ItemIndex() >= 0) SetDirectory(ItemPath(ItemIndex()));
}

void TDirectoryListBox::Change() {
    Fire(OnChange, this);
}

void TDirectoryListBox::BoundsChanged(const TRect& before) {
    Inherited::BoundsChanged(before);
    // A label that sizes itself fits the list, and so follows its width.
    if (before.Width() != Width() && dirLabel_ && dirLabel_->AutoSize()) ShowLabel();
}

void TDirectoryListBox::DblClick() {
    Inherited::DblClick();
    OpenCurrent();
}

void TDirectoryListBox::KeyPress(char& key) {
    Inherited::KeyPress(key);
    // The inherited handling comes first, so a key that it changes to something else does not open
    // a folder.
    if (key != '\r') return;
    key = 0;
    OpenCurrent();
}

void TDirectoryListBox::Loaded() {
    Inherited::Loaded();
    ShowLabel();
}

void TDirectoryListBox::ShowDirectory() {
    open_.clear();
    const std::size_t root = RootLength(directory_);
    std::vector<std::string> lines;
    if (root > 0) {
        open_.push_back(directory_.substr(0, root));
        lines.push_back(open_.back());
    }
    // For "C:\Work\Src" the root is 3 long. The first pass stores "C:\Work" with the line "Work";
    // the second starts at 8, finds no further backslash, and so takes the rest as "C:\Work\Src"
    // with the line "Src".
    for (std::size_t start = root; start < directory_.size();) {
        const std::size_t end = std::min(directory_.find('\\', start), directory_.size());
        open_.push_back(directory_.substr(0, end));
        lines.push_back(directory_.substr(start, end - start));
        start = end + 1;
    }
    inside_ = SubfoldersOf(directory_);
    // The lines have to stay in the order of `open_` and then `inside_`, as `ItemPath` finds a
    // folder by its index alone.
    lines.insert(lines.end(), inside_.begin(), inside_.end());
    Items().SetLines(std::move(lines));
    // Selects the open folder, which is the last one of `open_`.
    SetItemIndex(static_cast<int>(open_.size()) - 1);
    ShowLabel();
}

void TDirectoryListBox::ShowLabel() {
    // While the form is read the label may not have its size and font yet; `Loaded` comes after all of it.
    if (!dirLabel_ || IsLoading()) return;
    TLabel& label = *dirLabel_;
    // The width is measured on the label's canvas, which needs the label's font for the result to
    // be right.
    label.Canvas().Font().Assign(label.Font());
    // A label that sizes itself gets its width from its caption, so the list's width is the limit
    // in that case.
    label.SetCaption(MinimizeName(directory_, label.Canvas(), label.AutoSize() ? Width() : label.Width()));
}

void TDirectoryListBox::ShowDrive() {
    // The box has its own items, so it takes only a drive that it lists, and leaves the list where it is.
    if (driveBox_ && Drive()) driveBox_->SetDrive(Drive());
}

void TDirectoryListBox::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    if (OnDrawItem) return Inherited::DrawItem(index, rect, state);
    TCanvas& canvas = Canvas();
    const int opened = static_cast<int>(open_.size());
    // Each open folder stands one level further in, and all the subfolders share the level below.
    // With 3 open folders, items 0 to 2 have levels 0 to 2, and every later item has level 3, 30
    // pixels in.
    const int level = std::min(index, opened);
    const int x = rect.Left + 2 + level * kIndent;
    canvas.FillRect(rect);
    // Kept because `DrawFolder` changes the canvas, while the name has to appear in the colours
    // that were set for this item.
    const TColor text = canvas.Font().Color();
    const TColor back = canvas.Brush().Color();
    DrawFolder(canvas, x, rect.Top + (rect.Height() - 11) / 2, index < opened);
    canvas.Font().SetColor(text);
    canvas.Brush().Set(back);
    const TRect textRect{x + kGlyphWidth, rect.Top, rect.Right, rect.Bottom};
    // `DT_NOPREFIX` shows an ampersand in a folder's name as it is, where it would otherwise
    // underline the next letter.
    canvas.DrawText(Items().Get(index), textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (state.Contains(TOwnerDrawStateFlag::odFocused)) canvas.DrawFocusRect(rect);
}

std::string MinimizeName(std::string_view path, TCanvas& canvas, int width) {
    std::string shortened(path);
    if (canvas.TextWidth(shortened) <= width) return shortened;
    const std::size_t root = RootLength(path);
    const std::size_t last = path.rfind('\\');
    // With no folder between the root and the last name, as in "C:\Work", there is nothing to
    // drop, so the path comes back whole even if it is too wide.
    if (last == std::string_view::npos || last < root) return shortened;
    // Drop folders after the root, one at a time, until what is left fits.
    std::string_view middle = path.substr(root, last + 1 - root);
    const std::string_view head = path.substr(0, root);
    const std::string_view tail = path.substr(last + 1);
    // "C:\Work\Src\Main" is tried as "C:\...\Src\Main" and then as "C:\...\Main".
    while (!middle.empty()) {
        const std::size_t next = middle.find('\\');
        middle.remove_prefix(next == std::string_view::npos ? middle.size() : next + 1);
        shortened = std::string(head) + "...\\" + std::string(middle) + std::string(tail);
        if (canvas.TextWidth(shortened) <= width) return shortened;
    }
    // The root and the last name are not cut, so this shortest form can still be wider than
    // `width`.
    return shortened;
}

}  // namespace ryx
