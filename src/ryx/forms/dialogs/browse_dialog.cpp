#include <ryx/forms/dialogs/browse_dialog.h>

#include <ryx/foundation/base/paths.h>
#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/files.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/task_windows.h>

#include <shlobj.h>

#include <array>
#include <memory>

namespace ryx {
namespace {

using enum TRYXBrowseDlgOption;

/// What the shell hands out with its allocator, and the caller frees with it.
struct TShellMemoryFree {
    void operator()(void* block) const { CoTaskMemFree(block); }
};
using TOwnedItemList = std::unique_ptr<ITEMIDLIST, TShellMemoryFree>;

/// How long a path the status line shows.
constexpr int kStatusPathLength = 40;
/// Room for a path or a name of the shell, with its zero.
using TShellPath = std::array<char, MAX_PATH + 1>;

constexpr int kNoSpecialFolder = -1;

/// The shell's folder for each `TRYXSystemFolders`, in the order of its names.
constexpr std::array<int, kEnumCount<TRYXSystemFolders>> kSpecialFolders{
    CSIDL_DESKTOP,
    kNoSpecialFolder,
    CSIDL_PROGRAMS,
    CSIDL_CONTROLS,
    CSIDL_PRINTERS,
    CSIDL_PERSONAL,
    CSIDL_FAVORITES,
    CSIDL_STARTUP,
    CSIDL_RECENT,
    CSIDL_SENDTO,
    CSIDL_BITBUCKET,
    CSIDL_STARTMENU,
    CSIDL_DESKTOPDIRECTORY,
    CSIDL_DRIVES,
    CSIDL_NETWORK,
    CSIDL_NETHOOD,
    CSIDL_INTERNET,
    CSIDL_FONTS,
    CSIDL_TEMPLATES,
    CSIDL_COMMON_STARTMENU,
    CSIDL_COMMON_PROGRAMS,
    CSIDL_COMMON_STARTUP,
    CSIDL_COMMON_DESKTOPDIRECTORY,
    CSIDL_APPDATA,
    CSIDL_PRINTHOOD,
};

UINT FlagsOf(TRYXBrowseDlgOptions options) {
    struct TFlag {
        TRYXBrowseDlgOption Option;
        UINT Flag;
    };
    // The path of the selection is shown in the status line, which it brings.
    constexpr TFlag kFlags[] = {
        {doBrowseForComputer, BIF_BROWSEFORCOMPUTER},
        {doBrowseForPrinter, BIF_BROWSEFORPRINTER},
        {doDontGoBelowDomain, BIF_DONTGOBELOWDOMAIN},
        {doReturnFileSysAncestors, BIF_RETURNFSANCESTORS},
        {doReturnFileSysDirs, BIF_RETURNONLYFSDIRS},
        {doStatusText, BIF_STATUSTEXT},
        {doShowFiles, BIF_BROWSEINCLUDEFILES},
        {doAllowEdit, BIF_EDITBOX | BIF_VALIDATE},
        {doShowPath, BIF_STATUSTEXT},
    };
    UINT flags = 0;
    for (const TFlag& each : kFlags) {
        if (options.Contains(each.Option)) flags |= each.Flag;
    }
    return flags;
}

/// Empty for an item that is no place of the file system.
std::string PathOf(LPCITEMIDLIST item) {
    TShellPath path{};
    if (!item || !SHGetPathFromIDListA(item, path.data())) return {};
    return path.data();
}

TOwnedItemList SpecialFolder(HWND owner, TRYXSystemFolders folder) {
    const int id = kSpecialFolders[static_cast<std::size_t>(folder)];
    LPITEMIDLIST item = nullptr;
    if (id == kNoSpecialFolder || FAILED(SHGetSpecialFolderLocation(owner, id, &item))) return nullptr;
    return TOwnedItemList(item);
}

std::wstring Wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

/// COM for the shell's browser, for as long as it runs. A thread that has it already keeps it as it is.
class TComApartment {
public:
    TComApartment() : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~TComApartment() {
        if (initialized_) CoUninitialize();
    }

    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    bool initialized_;
};

}  // namespace

void TRYXBrowseDlg::Describe(TClassBuilder<TRYXBrowseDlg>& dialog) {
    using T = TRYXBrowseDlg;
    dialog.Publish("About");
    dialog.Property("CaptionTitle", &T::CaptionTitle, &T::SetCaptionTitle);
    dialog.Property("Caption", &T::Caption, &T::SetCaption);
    dialog.Property("StartFolder", &T::StartFolder, &T::SetStartFolder).Default(TRYXSystemFolders::bfoDesktopExpanded);
    dialog.Property("Options", &T::Options, &T::SetOptions).Default(kDefaultOptions);
    dialog.Property("SelectedFolder", &T::SelectedFolder, &T::SetSelectedFolder);
    dialog.Property("Position", &T::Position, &T::SetPosition).Default(TRYXDlgPosition::bpCenter);
    dialog.Property("RelatePos", &T::RelatePos, &T::SetRelatePos).Default(TRYXDlgPosRel::brActiveWindow);
    dialog.Property("StatusText", &T::StatusText, &T::SetStatusText);
    dialog.Event("OnInit", &T::OnInit);
    dialog.Event("OnSelectionChanged", &T::OnSelectionChanged);
    dialog.Event("OnValidate", &T::OnValidate);
}

void TRYXBrowseDlg::SetSelectedFolder(const std::string& path) {
    if (!SetField(selectedFolder_, path) || !handle_) return;
    SendMessageA(handle_, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(selectedFolder_.c_str()));
}

void TRYXBrowseDlg::SetStatusText(const std::string& text) {
    if (!SetField(statusText_, text) || !handle_) return;
    SendMessageA(handle_, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(statusText_.c_str()));
}

void TRYXBrowseDlg::SetSelected(LPCITEMIDLIST item) {
    if (handle_) SendMessageA(handle_, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(item));
}

void TRYXBrowseDlg::EnableOKButton(bool enable) {
    if (handle_) SendMessageA(handle_, BFFM_ENABLEOK, 0, enable ? 1 : 0);
}

bool TRYXBrowseDlg::ConvertPathToItemIDList(const std::string& path, LPITEMIDLIST& item) {
    item = nullptr;
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)) || !desktop) return false;
    const TFinally release([desktop] { desktop->Release(); });
    if (!DirectoryExists(path)) return false;
    std::wstring name = Wide(path);
    ULONG eaten = 0;
    if (FAILED(desktop->ParseDisplayName(nullptr, nullptr, name.data(), &eaten, &item, nullptr))) {
        item = nullptr;
        return false;
    }
    return item != nullptr;
}

bool TRYXBrowseDlg::Execute() {
    auto* form = dynamic_cast<TForm*>(Owner());
    return ExecuteEnh(form ? form : Application().MainForm());
}

bool TRYXBrowseDlg::ExecuteEnh(TForm* ownerForm) {
    const TPin pin(this);
    const TComApartment apartment;
    HWND owner = ownerForm ? ownerForm->Handle() : nullptr;
    HWND previous = GetActiveWindow();
    const TOwnedItemList root = SpecialFolder(owner, startFolder_);

    TShellPath displayName{};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pidlRoot = root.get();
    info.pszDisplayName = displayName.data();
    info.lpszTitle = caption_.c_str();
    info.ulFlags = FlagsOf(options_);
    info.lpfn = &TRYXBrowseDlg::BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(this);

    TOwnedItemList chosen;
    {
        const TDisabledTaskWindows others(nullptr);
        chosen.reset(SHBrowseForFolderA(&info));
    }
    handle_ = nullptr;
    if (IsWindow(previous)) SetActiveWindow(previous);
    if (!chosen || IsDestroying()) return false;
    selectedFolder_ = PathOf(chosen.get());
    displayName_ = displayName.data();
    return true;
}

int CALLBACK TRYXBrowseDlg::BrowseCallback(HWND window, UINT msg, LPARAM lParam, LPARAM data) {
    auto* dialog = reinterpret_cast<TRYXBrowseDlg*>(data);
    if (!dialog || dialog->IsDestroying()) return 0;
    int result = 0;
    Guarded(dialog, [&] {
        switch (msg) {
            case BFFM_INITIALIZED:
                dialog->handle_ = window;
                dialog->DoInit();
                break;
            case BFFM_SELCHANGED: dialog->DoSelectionChange(reinterpret_cast<LPCITEMIDLIST>(lParam)); break;
            case BFFM_VALIDATEFAILEDA:
                result = dialog->Validate(lParam ? reinterpret_cast<const char*>(lParam) : "");
                break;
            default: break;
        }
    });
    return result;
}

void TRYXBrowseDlg::DoInit() {
    const TRect target = RYXDlgGetTargetRect(IsDesigning() ? TRYXDlgPosRel::brScreenWorkArea : relatePos_);
    RYXPositionWindow(handle_, target, position_, false);
    if (!captionTitle_.empty()) SetWindowTextA(handle_, captionTitle_.c_str());
    if (!statusText_.empty()) {
        SendMessageA(handle_, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(statusText_.c_str()));
    }
    if (!selectedFolder_.empty()) {
        SendMessageA(handle_, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(selectedFolder_.c_str()));
    }
    EnableOKButton(options_.Contains(doEnableOK));
    Fire(OnInit, this);
}

void TRYXBrowseDlg::DoSelectionChange(LPCITEMIDLIST item) {
    if (!options_.Contains(doShowPath) && !OnSelectionChanged) return;
    const std::string path = PathOf(item);
    if (options_.Contains(doShowPath)) SetStatusText(RYXShrunkFileName(path, kStatusPathLength));
    Fire(OnSelectionChanged, this, handle_, path, item);
}

int TRYXBrowseDlg::Validate(const std::string& typed) {
    bool cancel = false;
    Fire(OnValidate, this, typed, cancel);
    return cancel ? 1 : 0;
}

void TRYXBrowseDlg::BeforeDestruction() {
    // Freed from one of its events while the browser is open: the browser goes with it, as a Cancel would have it.
    if (handle_) PostMessageA(handle_, WM_COMMAND, IDCANCEL, 0);
    Inherited::BeforeDestruction();
}

}  // namespace ryx
