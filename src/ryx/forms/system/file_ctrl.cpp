#include <ryx/forms/system/file_ctrl.h>

#include <ryx/foundation/base/texts.h>
#include <ryx/foundation/system/display.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/date_time.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/runtime/path.h>
#include <ryx/platform/runtime/text.h>

#include <climits>
#include <utility>

namespace ryx {
namespace {

using enum TRYXFileCtrlAttribute;
using enum TRYXFileOpFlag;

constexpr std::pair<TRYXFileCtrlAttribute, DWORD> kAttributeBits[] = {
    {fcaArchive, FILE_ATTRIBUTE_ARCHIVE},       {fcaDirectory, FILE_ATTRIBUTE_DIRECTORY},
    {fcaHidden, FILE_ATTRIBUTE_HIDDEN},         {fcaNormal, FILE_ATTRIBUTE_NORMAL},
    {fcaOffline, FILE_ATTRIBUTE_OFFLINE},       {fcaReadonly, FILE_ATTRIBUTE_READONLY},
    {fcaSystem, FILE_ATTRIBUTE_SYSTEM},         {fcaTemporary, FILE_ATTRIBUTE_TEMPORARY},
    {fcaCompressed, FILE_ATTRIBUTE_COMPRESSED},
};

constexpr std::pair<TRYXFileOpFlag, FILEOP_FLAGS> kOptionBits[] = {
    {ffFilesOnly, FOF_FILESONLY},           {ffNoActionConfirm, FOF_NOCONFIRMATION},
    {ffNoMKDIRConfirm, FOF_NOCONFIRMMKDIR}, {ffRenameFileOnCollision, FOF_RENAMEONCOLLISION},
    {ffShowNoErrors, FOF_NOERRORUI},        {ffShowNoProgress, FOF_SILENT},
    {ffSimpleProgress, FOF_SIMPLEPROGRESS}, {ffUseRecycleBin, FOF_ALLOWUNDO},
};

constexpr UINT kOperations[] = {FO_COPY, FO_RENAME, FO_MOVE, FO_DELETE};

/// A list of names for the shell, each ended by a zero and the whole by another. A single name is made full.
std::string NameList(const std::string& names) {
    if (names.find('\0') == std::string::npos) return ExpandFileName(names) + '\0';
    return names + '\0';
}

/// Opened for reading only, and shared with whoever writes it meanwhile.
TKernelHandle OpenToRead(const std::string& fileName) {
    return AdoptKernelHandle(CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

FILETIME* Stamp(int index, FILETIME& creation, FILETIME& access, FILETIME& write) {
    switch (index) {
        case TRYXFileCtrl::CreateStamp: return &creation;
        case TRYXFileCtrl::AccessStamp: return &access;
        case TRYXFileCtrl::WriteStamp: return &write;
        default: return nullptr;
    }
}

struct TIconDestroyer {
    void operator()(HICON icon) const noexcept {
        if (icon) DestroyIcon(icon);
    }
};
using TOwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDestroyer>;

/// Takes over the handle: `icon` keeps a copy of it.
void Give(TIcon& icon, HICON handle) {
    const TOwnedIcon owned(handle);
    icon.SetHandle(handle);
}

}  // namespace

void TRYXFileCtrl::Describe(TClassBuilder<TRYXFileCtrl>& control) {
    using T = TRYXFileCtrl;
    control.Publish("About");
    control.Property("FileName", &T::FileName, &T::SetFileName);
    control.Property("Attributes", &T::GetAttributes, &T::SetAttributes).Stored(false);
    control.Property("Options", &T::Options, &T::SetOptions).Default(TRYXFileOpFlags{ffFilesOnly, ffUseRecycleBin});
    control.Property("FileSize", &T::GetFileBytes).Stored(false);
    control.Property("FileCreateStamp", Indexed(&T::GetFileTimeb, CreateStamp), Indexed(&T::SetFileTimeb, CreateStamp))
        .Stored(false);
    control.Property("FileAccessStamp", Indexed(&T::GetFileTimeb, AccessStamp), Indexed(&T::SetFileTimeb, AccessStamp))
        .Stored(false);
    control.Property("FileWriteStamp", Indexed(&T::GetFileTimeb, WriteStamp), Indexed(&T::SetFileTimeb, WriteStamp))
        .Stored(false);
    control.Property("FileType", &T::GetFileType).Stored(false);
}

void TRYXFileCtrl::SetFileName(const std::string& fileName) {
    if (FileExists(fileName)) fileName_ = ExpandFileName(fileName);
}

bool TRYXFileCtrl::Exists() const {
    return !fileName_.empty() && FileExists(fileName_);
}

TRYXFileCtrlAttributes TRYXFileCtrl::GetAttributes() const {
    TRYXFileCtrlAttributes attributes;
    if (!Exists()) return attributes;
    const DWORD bits = GetFileAttributesA(fileName_.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES) return attributes;
    for (const auto& [attribute, bit] : kAttributeBits) {
        if (bits & bit) attributes.Include(attribute);
    }
    return attributes;
}

void TRYXFileCtrl::SetAttributes(TRYXFileCtrlAttributes attributes) {
    // Compared with the file as it is now, which someone else may have changed, or which may be another file.
    if (!Exists() || attributes == GetAttributes()) return;
    DWORD bits = 0;
    for (const auto& [attribute, bit] : kAttributeBits) {
        if (attribute != fcaCompressed && attributes.Contains(attribute)) bits |= bit;
    }
    SetFileAttributesA(fileName_.c_str(), bits);
}

int TRYXFileCtrl::GetFileBytes() const {
    if (!Exists()) return 0;
    const TKernelHandle file = OpenToRead(fileName_);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return 0;
    return size.QuadPart > INT_MAX ? INT_MAX : static_cast<int>(size.QuadPart);
}

std::string TRYXFileCtrl::GetFileTimeb(int index) const {
    if (!Exists()) return {};
    const TKernelHandle file = OpenToRead(fileName_);
    FILETIME creation{}, access{}, write{};
    const FILETIME* stamp = Stamp(index, creation, access, write);
    if (!file || !stamp || !GetFileTime(file.get(), &creation, &access, &write)) return {};
    FILETIME local{};
    SYSTEMTIME parts{};
    if (!FileTimeToLocalFileTime(stamp, &local) || !FileTimeToSystemTime(&local, &parts)) return {};
    try {
        return DateTimeToStr(SystemTimeToDateTime(parts));
    } catch (const EConvertError&) {
        return {};
    }
}

void TRYXFileCtrl::SetFileTimeb(int index, const std::string& text) {
    if (!Exists()) return;
    // The text is read before the file is opened, so that a wrong one leaves the file as it was, and free.
    const TDateTime value = StrToDateTime(text);
    const TDateParts date = DecodeDate(value);
    const TTimeParts time = DecodeTime(value);
    const SYSTEMTIME parts{.wYear = static_cast<WORD>(date.Year),
                           .wMonth = static_cast<WORD>(date.Month),
                           .wDayOfWeek = 0,
                           .wDay = static_cast<WORD>(date.Day),
                           .wHour = static_cast<WORD>(time.Hour),
                           .wMinute = static_cast<WORD>(time.Minute),
                           .wSecond = static_cast<WORD>(time.Second),
                           .wMilliseconds = static_cast<WORD>(time.Millisecond)};
    FILETIME local{}, stamp{};
    if (!SystemTimeToFileTime(&parts, &local) || !LocalFileTimeToFileTime(&local, &stamp)) return;

    const TKernelHandle file = AdoptKernelHandle(CreateFileA(fileName_.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    const FILETIME* creation = index == CreateStamp ? &stamp : nullptr;
    const FILETIME* access = index == AccessStamp ? &stamp : nullptr;
    const FILETIME* write = index == WriteStamp ? &stamp : nullptr;
    SetFileTime(file.get(), creation, access, write);
}

SHFILEINFOA TRYXFileCtrl::ShellInfo(UINT flags) const {
    SHFILEINFOA info{};
    if (Exists()) SHGetFileInfoA(fileName_.c_str(), 0, &info, sizeof info, flags);
    return info;
}

std::string TRYXFileCtrl::GetFileType() const {
    if (!Exists()) return {};
    std::string type = ShellInfo(SHGFI_TYPENAME).szTypeName;
    if (type.empty()) type = UpperCase(GetFileExtension()) + "-" + IDS_FILE.Text();
    return type;
}

std::string TRYXFileCtrl::GetExecuteable() const {
    if (!Exists()) return {};
    constexpr std::size_t kLongest = 501;
    std::string program(std::max<std::size_t>(kLongest, MAX_PATH) + 1, '\0');
    const auto found = reinterpret_cast<INT_PTR>(FindExecutableA(fileName_.c_str(), nullptr, program.data()));
    constexpr INT_PTR kLastError = 32;
    if (found <= kLastError) return {};
    program.resize(std::min(program.find('\0'), kLongest));
    return program;
}

std::string TRYXFileCtrl::GetFileIconPath() const {
    return ShellInfo(SHGFI_ICONLOCATION).szDisplayName;
}

int TRYXFileCtrl::GetFileIconIndex() const {
    return ShellInfo(SHGFI_SYSICONINDEX).iIcon;
}

HIMAGELIST TRYXFileCtrl::GetSmallIconListHandle() const {
    return RYXSISystemIconListHandle(false);
}

HIMAGELIST TRYXFileCtrl::GetLargeIconListHandle() const {
    return RYXSISystemIconListHandle(true);
}

int TRYXFileCtrl::GetLargeIconWidth() const {
    return RYXSIIconWidth();
}

int TRYXFileCtrl::GetLargeIconHeight() const {
    return RYXSIIconHeight();
}

int TRYXFileCtrl::GetSmallIconWidth() const {
    return RYXSISmallIconWidth();
}

int TRYXFileCtrl::GetSmallIconHeight() const {
    return RYXSISmallIconHeight();
}

int TRYXFileCtrl::GetIconNum() const {
    if (!Exists()) return 0;
    const UINT count = ExtractIconExA(fileName_.c_str(), -1, nullptr, nullptr, 0);
    return static_cast<int>(count) < 0 ? 0 : static_cast<int>(count);
}

std::string TRYXFileCtrl::GetFileExtension() const {
    return ExtractFileExt(fileName_);
}

std::string TRYXFileCtrl::GetFilePath() const {
    return ExtractFilePath(fileName_);
}

bool TRYXFileCtrl::GetFileExist() const {
    return Exists();
}

std::string TRYXFileCtrl::GetFileNameOnly() const {
    const std::string name = ExtractFileName(fileName_);
    return name.substr(0, name.find('.'));
}

std::string TRYXFileCtrl::GetShortAttrib() const {
    const TRYXFileCtrlAttributes attributes = GetAttributes();
    std::string text;
    for (const auto& [attribute, letter] : {std::pair{fcaArchive, 'a'}, std::pair{fcaHidden, 'h'},
                                            std::pair{fcaReadonly, 'r'}, std::pair{fcaSystem, 's'}}) {
        text += attributes.Contains(attribute) ? letter : '-';
    }
    return text;
}

void TRYXFileCtrl::GetLargeFileIcon(TIcon& icon) const {
    Give(icon, ShellInfo(SHGFI_ICON | SHGFI_LARGEICON).hIcon);
}

void TRYXFileCtrl::GetSmallFileIcon(TIcon& icon) const {
    Give(icon, ShellInfo(SHGFI_ICON | SHGFI_SMALLICON).hIcon);
}

void TRYXFileCtrl::IconFromFile(int index, TIcon& icon, bool smallIcon) const {
    if (index < 0 || index >= GetIconNum()) return;
    HICON large = nullptr;
    HICON little = nullptr;
    ExtractIconExA(fileName_.c_str(), index, &large, &little, 1);
    const TOwnedIcon ownedLarge(large), ownedLittle(little);
    icon.SetHandle(smallIcon ? little : large);
}

void TRYXFileCtrl::GetLargeIconFromFile(int index, TIcon& icon) const {
    IconFromFile(index, icon, false);
}

void TRYXFileCtrl::GetSmallIconFromFile(int index, TIcon& icon) const {
    IconFromFile(index, icon, true);
}

void TRYXFileCtrl::ExtractIconsFromFile(TImageList& list, bool smallIcons) const {
    const int count = GetIconNum();
    for (int index = 0; index < count; ++index) {
        TIcon icon;
        IconFromFile(index, icon, smallIcons);
        list.AddIcon(icon);
    }
}

// The shell's file operations.

bool TRYXFileCtrl::FileOps(const std::string& source, const std::string& destination, TRYXFileOperation operation) {
    if (source.empty()) return false;
    const std::string from = NameList(source);
    const std::string to = operation == TRYXFileOperation::foDelete ? from : NameList(destination);
    FILEOP_FLAGS flags = 0;
    for (const auto& [option, bit] : kOptionBits) {
        if (options_.Contains(option)) flags |= bit;
    }
    SHFILEOPSTRUCTA operationData{};
    operationData.hwnd = nullptr;
    operationData.wFunc = kOperations[static_cast<int>(operation)];
    operationData.pFrom = from.c_str();
    operationData.pTo = to.c_str();
    operationData.fFlags = flags;
    operationData.lpszProgressTitle = "";
    // The shell answers 0 also when the user declined or cancelled a part of the work.
    return SHFileOperationA(&operationData) == 0 && !operationData.fAnyOperationsAborted;
}

bool TRYXFileCtrl::CopyFiles(const std::string& source, const std::string& destination) {
    return FileOps(source, destination, TRYXFileOperation::foCopy);
}

bool TRYXFileCtrl::MoveFiles(const std::string& source, const std::string& destination) {
    return FileOps(source, destination, TRYXFileOperation::foMove);
}

bool TRYXFileCtrl::RenameFiles(const std::string& source, const std::string& destination) {
    return FileOps(source, destination, TRYXFileOperation::foRename);
}

bool TRYXFileCtrl::DeleteFiles(const std::string& source) {
    return FileOps(source, "", TRYXFileOperation::foDelete);
}

}  // namespace ryx
