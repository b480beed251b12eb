/*
 * Fills a combo box with the logical drives and keeps the chosen item in step with a drive letter.
 * CreateWnd reads the drives through BuildList and then hands the remembered letter to SetDrive,
 * which selects the item and reports the change. A user's choice comes back through Click, which
 * takes the letter from the item's text. That text therefore has to start with the letter and a
 * colon, as SetDrive, Click and DrawShellIcon rely on it. Items are painted here, either with a
 * bitmap attached to the item or with the shell's icon for the drive.
 */
#include <ryx/controls/windowed/combos/drive_combo_box.h>

#include <ryx/foundation/drawing/bitmap_fill.h>
#include <ryx/foundation/drawing/font_queries.h>
#include <ryx/platform/graphics/icon.h>
#include <ryx/platform/runtime/resource_stream.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/runtime/user_locale.h>
#include <ryx/platform/ui/control_messages.h>

#include <winnetwk.h>

namespace ryx {
namespace {

// One for each letter from a to z, matching the low 26 bits of the mask that GetLogicalDrives
// returns.
constexpr int kDriveCount = 26;
/// The bit of a drive type that marks nothing that this box tells apart.
constexpr UINT kDriveTypeFlag = 0x80;
constexpr int kPictureWidth = 16;
// The text starts 22 pixels from the left edge of the item: 16 for the picture and a gap of 6.
constexpr int kTextOffset = kPictureWidth + 6;
/// The buffers of names and labels, as long as a path may be.
constexpr DWORD kNameLength = MAX_PATH + 1;

// Asks for the resource first, so a library without it leaves the bitmap as it was.
void LoadIfThere(TBitmap& bitmap, const std::string& name) {
    if (ResourceExists(LibraryModule(), name, RT_BITMAP)) bitmap.LoadFromResourceName(LibraryModule(), name);
}

/// The label in square brackets, empty when the volume cannot be read; no error box asks for a medium.
std::string VolumeName(const std::string& root) {
    // The error mode belongs to the whole process, so the former one is put back below, whether
    // the volume could be read or not.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
    std::string label(kNameLength, '\0');
    if (!GetVolumeInformationA(root.c_str(), label.data(), kNameLength, nullptr, nullptr, nullptr, nullptr, 0)) {
        // After a failed call the buffer is cut to nothing, and the result is a bare pair of
        // brackets.
        label[0] = '\0';
    }
    SetErrorMode(previous);
    label.resize(std::strlen(label.c_str()));
    return "[" + AnsiLowerCaseFileName(label) + "]";
}

// Windows wants the device as "X:" without a backslash. Any error, such as a drive without a
// connection or a name too long for the buffer, gives no value, and BuildList then shows the
// volume label.
std::optional<std::string> NetworkName(char letter) {
    const std::string device{UpperCase(letter), ':'};
    std::string remote(kNameLength, '\0');
    DWORD length = kNameLength;
    if (WNetGetConnectionA(device.c_str(), remote.data(), &length) != NO_ERROR) return std::nullopt;
    remote.resize(std::strlen(remote.c_str()));
    return LowerCase(remote);
}

}  // namespace

// Items, Style, Search and Interval, which TRYXComboBox publishes, are left out here: BuildList
// fills the list and the constructor sets the style.
void TRYXDriveComboBox::Describe(TClassBuilder<TRYXDriveComboBox>& combo) {
    combo.Publish("About");
    combo.Publish("Color").Default(clWindow);
    combo.Publish("Ctl3D", "DragMode", "DragCursor");
    combo.Publish("DropDownCount").Default(8);
    combo.Publish("DropDownWidth", "Enabled", "Flat", "FocusControl", "Font");
    combo.Publish("ParentColor").Default(false);
    combo.Publish("ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                  "Visible", "OnSelect", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown",
                  "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag");
    combo.Publish("TabStop").Default(true);
}

TRYXDriveComboBox::TRYXDriveComboBox(const TInit& init) : TRYXCustomComboBox(init) {
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    LoadIfThere(cdRom_, "#" + std::to_string(kCdRomResource));
    LoadIfThere(ramDisk_, "RAM");
    char folder[MAX_PATH + 1] = {};
    // A folder such as "C:\Work" gives the letter C, while one that begins with a backslash has no
    // letter and leaves 0. The letter may be upper case until SetDrive lowers it.
    if (GetCurrentDirectoryA(sizeof folder, folder) != 0 && folder[0] != '\\') drive_ = folder[0];
    ResetItemHeight();
}

void TRYXDriveComboBox::ResetItemHeight() {
    SetItemHeight(RYXGetFontHeight(Font()));
}

void TRYXDriveComboBox::BuildList() {
    TStrings& items = Items();
    items.Update([&] {
        items.Clear();
        const DWORD mask = GetLogicalDrives();
        for (int drive = 0; drive < kDriveCount; ++drive) {
            // Bit 0 stands for drive a. With a mask of binary 1100, bits 2 and 3 are set and the
            // list gets c and d.
            if ((mask & (1U << drive)) == 0) continue;
            const char letter = static_cast<char>('a' + drive);
            const std::string root{letter, ':', '\\'};
            const std::string name{letter, ':'};
            switch (GetDriveTypeA(root.c_str()) & ~kDriveTypeFlag) {
                case DRIVE_REMOVABLE: items.Add(name); break;
                case DRIVE_FIXED:
                case DRIVE_RAMDISK: items.Add(name + " " + VolumeName(root)); break;
                case DRIVE_REMOTE: items.Add(name + " " + NetworkName(letter).value_or(VolumeName(root))); break;
                // The item only points to the bitmap, which stays a member of the box. This
                // pointer is what makes DrawItem choose the bitmap over the shell's icon.
                case DRIVE_CDROM: items.AddObject(name + " " + VolumeName(root), &cdRom_); break;
                default: break;
            }
        }
    });
}

void TRYXDriveComboBox::CreateWnd() {
    Inherited::CreateWnd();
    BuildList();
    // Has to follow BuildList, since SetDrive looks for the letter among the items.
    SetDrive(drive_);
}

void TRYXDriveComboBox::SetDrive(char letter) {
    // The same letter is passed over only while an item is selected, so CreateWnd can select the
    // remembered drive again in a fresh list.
    if (ItemIndex() >= 0 && LowerCase(letter) == LowerCase(drive_)) return;
    if (letter == 0) {
        drive_ = 0;
        SetItemIndex(-1);
    } else {
        drive_ = LowerCase(letter);
        for (int i = 0; i < Items().Count(); ++i) {
            const std::string item = Items().Get(i);
            if (item.size() >= 2 && LowerCase(item[0]) == drive_ && item[1] == ':') {
                SetItemIndex(i);
                break;
            }
        }
    }
    Change();
}

void TRYXDriveComboBox::Click() {
    Inherited::Click();
    // A handler run by the inherited call may have begun to destroy the box, whose items must then
    // not be touched.
    if (IsDestroying()) return;
    const int index = ItemIndex();
    if (index >= 0) SetDrive(Items().Get(index)[0]);
}

void TRYXDriveComboBox::Dispatch(TMessage& message) {
    if (message.Msg == kDeviceChange) {
        // The message is answered here and does not reach the inherited dispatch.
        message.Result = 0;
        return BuildList();
    }
    Inherited::Dispatch(message);
    if (message.Msg == CM_FONTCHANGED) {
        ResetItemHeight();
        // The window is made anew after the height is set, and CreateWnd then reads the drives and
        // selects the current one again.
        RecreateWnd();
    }
}

void TRYXDriveComboBox::DrawShellIcon(TCanvas& canvas, const std::string& item, const TRect& place) {
    const std::string root = item.substr(0, 2) + "\\";
    SHFILEINFOA info{};
    // Without an icon the place of the picture keeps the background that DrawItem has filled.
    if (!SHGetFileInfoA(root.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON) || !info.hIcon) return;
    ICONINFO parts{};
    if (GetIconInfo(info.hIcon, &parts)) {
        TIcon copy;
        copy.SetHandle(CreateIconIndirect(&parts));
        // GetIconInfo makes two bitmaps that the caller must delete. CreateIconIndirect has copied
        // them by now, so the new icon does not need them.
        if (parts.hbmColor) DeleteObject(parts.hbmColor);
        if (parts.hbmMask) DeleteObject(parts.hbmMask);
        TBitmap picture;
        RYXIcon2Bitmap(picture, copy, clWhite);
        canvas.StretchDraw(place, picture);
    }
    // The icon from SHGetFileInfo belongs to the caller and is destroyed even when its parts could
    // not be read.
    DestroyIcon(info.hIcon);
}

void TRYXDriveComboBox::DrawItem(int index, TRect rect, TOwnerDrawState /*state*/) {
    TCanvas& canvas = Canvas();
    canvas.FillRect(rect);
    // An index outside the list, such as -1 for no choice, gets the background alone.
    if (index < 0 || index >= Items().Count()) return;
    const std::string item = Items().Get(index);
    const TRect place(rect.Left, rect.Top, rect.Left + kPictureWidth, rect.Bottom);
    if (const auto* picture = Items().Objects(index).As<TBitmap>()) {
        canvas.StretchDraw(place, *picture);
    } else {
        DrawShellIcon(canvas, item, place);
    }
    rect.Left += kTextOffset;
    // DT_NOPREFIX keeps an ampersand in a label or share name as it is, where DrawText would
    // otherwise underline the next letter.
    canvas.DrawText(item, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace ryx
