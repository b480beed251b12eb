#include <ryx/platform/ui/drive_combo_box.h>

#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/text.h>

#include <algorithm>
#include <array>

namespace ryx {
namespace {

/// "c: system", "x: \\server\share", or only "a:" for a drive without a name or a disk in it.
std::string DriveText(char letter) {
    std::string text{LowerCase(letter), ':'};
    const std::string root{letter, ':', '\\'};
    std::array<char, MAX_PATH + 1> name{};
    if (GetDriveTypeA(root.c_str()) == DRIVE_REMOTE) {
        const std::string device{letter, ':'};
        DWORD length = static_cast<DWORD>(name.size());
        if (WNetGetConnectionA(device.c_str(), name.data(), &length) != NO_ERROR) name[0] = '\0';
    } else {
        // A drive without a disk must not ask the user to put one in.
        const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS);
        if (!GetVolumeInformationA(root.c_str(), name.data(), static_cast<DWORD>(name.size()), nullptr, nullptr,
                                   nullptr, nullptr, 0)) {
            name[0] = '\0';
        }
        SetErrorMode(mode);
    }
    if (name[0] != '\0') text += ' ' + std::string(name.data());
    return text;
}

}  // namespace

void TDriveComboBox::Describe(TClassBuilder<TDriveComboBox>& box) {
    box.Publish("Color", "Ctl3D");
    box.Property("DirList", &TDriveComboBox::DirList, &TDriveComboBox::SetDirList);
    box.Publish("DragMode", "DragCursor", "Enabled", "Font");
    box.Publish("ParentColor").Default(false);
    box.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder");
    box.Publish("TabStop").Default(true);
    box.Publish("Visible", "OnChange", "OnClick", "OnDragDrop", "OnDragOver", "OnDropDown", "OnEndDrag", "OnEnter",
                "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag");
}

TDriveComboBox::TDriveComboBox(const TInit& init) : TCustomComboBox(init) {
    SetStyle(TComboBoxStyle::csDropDownList);
    SetSize(145, 24);
    const std::string current = GetDir();
    drive_ = current.size() >= 2 && current[1] == ':' ? UpperCase(current[0]) : '\0';
    Rescan();
}

void TDriveComboBox::Rescan() {
    drives_.clear();
    std::vector<std::string> lines;
    const DWORD present = GetLogicalDrives();
    for (int bit = 0; bit < 26; ++bit) {
        if (!(present & (1U << bit))) continue;
        drives_.push_back(static_cast<char>('A' + bit));
        lines.push_back(DriveText(drives_.back()));
    }
    Items().SetLines(std::move(lines));
    SetItemIndex(IndexOfDrive(drive_));
}

int TDriveComboBox::IndexOfDrive(char drive) const {
    const auto found = std::ranges::find(drives_, UpperCase(drive));
    return found == drives_.end() ? -1 : static_cast<int>(found - drives_.begin());
}

void TDriveComboBox::SetDrive(char drive) {
    const int index = IndexOfDrive(drive);
    if (index < 0 || drives_[index] == drive_) return;
    SetItemIndex(index);
    Change();
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
    if (dirList_ && dirList_->driveBox_ == this) dirList_->driveBox_ = nullptr;
    dirList_ = list;
    if (list) list->driveBox_ = this;
}

void TDriveComboBox::Change() {
    // A drive whose folder cannot be opened leaves the box on the one that it had, so that choosing it again tries
    // again.
    const char oldDrive = drive_;
    const int oldIndex = IndexOfDrive(oldDrive);
    try {
        // The items are open to the program too, so one may stand for no drive.
        if (const int index = ItemIndex(); index >= 0 && index < static_cast<int>(drives_.size())) {
            drive_ = drives_[index];
        }
        if (dirList_ && drive_) dirList_->SetDrive(drive_);
        Inherited::Change();
    } catch (...) {
        drive_ = oldDrive;
        SetItemIndex(oldIndex);
        throw;
    }
}

}  // namespace ryx
