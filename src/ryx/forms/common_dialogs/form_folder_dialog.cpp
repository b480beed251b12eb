#include <ryx/forms/common_dialogs/form_folder_dialog.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/application.h>

#include <array>

#include <shlobj.h>

namespace ryx {
namespace {

using enum TRYXFormFolderDialogOption;

/// The browser's flag of each option before `bfShowPathInStatusArea`, which is the component's own.
constexpr UINT kOptionFlags[] = {BIF_RETURNONLYFSDIRS,  BIF_DONTGOBELOWDOMAIN, BIF_STATUSTEXT,
                                 BIF_RETURNFSANCESTORS, BIF_BROWSEFORCOMPUTER, BIF_BROWSEFORPRINTER};
/// The special folder of each root but the first.
constexpr int kFolderIds[] = {CSIDL_DESKTOP,         CSIDL_PROGRAMS,       CSIDL_CONTROLS,
                              CSIDL_PRINTERS,        CSIDL_PERSONAL,       CSIDL_FAVORITES,
                              CSIDL_STARTUP,         CSIDL_RECENT,         CSIDL_SENDTO,
                              CSIDL_BITBUCKET,       CSIDL_STARTMENU,      CSIDL_DESKTOPDIRECTORY,
                              CSIDL_DRIVES,          CSIDL_NETWORK,        CSIDL_NETHOOD,
                              CSIDL_FONTS,           CSIDL_TEMPLATES,      CSIDL_COMMON_STARTMENU,
                              CSIDL_COMMON_PROGRAMS, CSIDL_COMMON_STARTUP, CSIDL_COMMON_DESKTOPDIRECTORY,
                              CSIDL_APPDATA,         CSIDL_PRINTHOOD};
static_assert(std::size(kFolderIds) == kEnumCount<TRYXFormShellFolder> - 1);

/// The browser's text above its tree.
constexpr int kTitleText = 14146;

}  // namespace

void TRYXFormFolderDialog::TShellFree::operator()(TRYXItemIdList* item) const {
    CoTaskMemFree(item);
}

void TRYXFormFolderDialog::Describe(TClassBuilder<TRYXFormFolderDialog>& dialog) {
    using T = TRYXFormFolderDialog;
    dialog.Publish("Title");
    dialog.Property("RootFolder", &T::RootFolder, &T::SetRootFolder).Default(TRYXFormShellFolder::sfoDesktopExpanded);
    dialog.Property("Options", &T::Options, &T::SetOptions)
        .Default(TRYXFormFolderDialogOptions{bfFileSysDirsOnly, bfStatusText, bfShowPathInStatusArea});
    dialog.Event("OnChange", &T::OnChange);
}

TRYXFormFolderDialog::TRYXFormFolderDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    const TSize size = DefaultSize();
    SetSize(size.Width, size.Height);
    DesignBitmapName = "TRYXFORMFOLDERDIALOG.DESIGN.BITMAP";
}

TSize TRYXFormFolderDialog::DefaultSize() const {
    return RYXDefaultDialogSize(318, 306);
}

void TRYXFormFolderDialog::ValidateBounds() {
    const TSize size = DefaultSize();
    if (Width() != size.Width || Height() != size.Height) SetSize(size.Width, size.Height);
}

void TRYXFormFolderDialog::SetTitle(const std::string& title) {
    Inherited::SetTitle(title);
    if (HWND text = Handle() ? GetDlgItem(Handle(), kTitleText) : nullptr) SetWindowTextA(text, title.c_str());
}

void TRYXFormFolderDialog::SetRootFolder(TRYXFormShellFolder folder) {
    ReplaceSelection(nullptr);
    root_.reset();
    rootFolder_ = folder;
    if (folder == TRYXFormShellFolder::sfoDesktopExpanded) return;
    LPITEMIDLIST item = nullptr;
    // A folder that the shell cannot find leaves the tree at the desktop.
    if (SUCCEEDED(SHGetSpecialFolderLocation(Application().Handle(), kFolderIds[static_cast<int>(folder) - 1], &item)))
        root_.reset(item);
}

void TRYXFormFolderDialog::SetOptions(TRYXFormFolderDialogOptions options) {
    const TRYXFormFolderDialogOptions added = options - options_;
    if (added.Contains(bfBrowseForComputer)) {
        // A form file holds the root before the options: the root read from it stands.
        if (!IsLoading()) SetRootFolder(TRYXFormShellFolder::sfoNetwork);
        options = options - TRYXFormFolderDialogOptions{bfFileSysDirsOnly, bfFileSysAncestors, bfBrowseForPrinter};
    } else if (added.Contains(bfBrowseForPrinter)) {
        options = options - TRYXFormFolderDialogOptions{bfFileSysDirsOnly, bfDontGoBelowDomain, bfFileSysAncestors,
                                                        bfBrowseForComputer};
    }
    if (options.Contains(bfShowPathInStatusArea)) options.Include(bfStatusText);
    options_ = options;
}

std::string TRYXFormFolderDialog::Directory() const {
    return Handle() ? selectionPath_ : startFolder_;
}

void TRYXFormFolderDialog::SetDirectory(const std::string& folder) {
    if (Handle()) return SetSelectionPath(folder);
    startFolder_ = folder;
}

void TRYXFormFolderDialog::SetStatusText(const std::string& text) {
    statusText_ = text;
    SendToDialog(BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(statusText_.c_str()));
}

void TRYXFormFolderDialog::SetSelectionPath(const std::string& path) const {
    SendToDialog(BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
}

void TRYXFormFolderDialog::SetSelectionPIDL(const TRYXItemIdList* item) const {
    SendToDialog(BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(item));
}

void TRYXFormFolderDialog::EnableOK(bool enable) const {
    SendToDialog(BFFM_ENABLEOK, 0, enable ? 1 : 0);
}

void TRYXFormFolderDialog::ReplaceSelection(TItemList item) {
    selection_ = std::move(item);
    selectionPath_.clear();
    if (!selection_) return;
    std::array<char, MAX_PATH> path{};
    if (SHGetPathFromIDListA(selection_.get(), path.data())) selectionPath_ = path.data();
}

bool TRYXFormFolderDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    std::array<char, MAX_PATH> displayName{};
    BROWSEINFOA request{};
    request.hwndOwner = Application().Handle();
    // The browser's own copy of the root, which lives until the browser has gone, even when the component is freed
    // or given another root while it runs.
    const TItemList runRoot(root_ ? ILClone(root_.get()) : nullptr);
    request.pidlRoot = runRoot.get();
    request.pszDisplayName = displayName.data();
    const TForm* form = HostedForm();
    if (form && !form->Caption().empty()) request.lpszTitle = Title().c_str();
    for (std::size_t option = 0; option < std::size(kOptionFlags); ++option) {
        if (options_.Bits() & (1U << option)) request.ulFlags |= kOptionFlags[option];
    }
    request.lpfn = &BrowseCallback;
    request.lParam = reinterpret_cast<LPARAM>(this);
    ReplaceSelection(nullptr);
    const LRESULT chosen = TaskModalDialog([&] { return reinterpret_cast<LRESULT>(SHBrowseForFolderA(&request)); });
    // The returned list is the caller's to free.
    TItemList returned(reinterpret_cast<TRYXItemIdList*>(chosen));
    if (IsDestroying()) return false;
    ReplaceSelection(std::move(returned));
    if (!selection_) return false;
    imageIndex_ = request.iImage;
    displayName_ = displayName.data();
    startFolder_ = selectionPath_;
    return true;
}

int CALLBACK TRYXFormFolderDialog::BrowseCallback(HWND window, UINT msg, LPARAM lParam, LPARAM data) {
    auto* dialog = reinterpret_cast<TRYXFormFolderDialog*>(data);
    switch (msg) {
        case BFFM_INITIALIZED:
            OldStyleDialogHook(window, WM_INITDIALOG, 0, 0);
            Guarded(dialog, [&] {
                if (dialog->Handle() == window) dialog->BFFMInitialized(window);
            });
            CenterDialogWindow(window);
            ShowWindow(window, SW_SHOW);
            break;
        case BFFM_SELCHANGED:
            if (auto* hosting = static_cast<TRYXFormFolderDialog*>(GetPropA(window, kRYXCommonDialogProperty))) {
                Guarded(hosting, [&] { hosting->BFFMSelChanged(reinterpret_cast<const TRYXItemIdList*>(lParam)); });
            }
            break;
        default: break;
    }
    return 0;
}

void TRYXFormFolderDialog::BFFMInitialized(HWND) {
    if (!startFolder_.empty()) SetSelectionPath(startFolder_);
}

void TRYXFormFolderDialog::BFFMSelChanged(const TRYXItemIdList* item) {
    // The browser's list lives only during its call: the selection is a copy.
    ReplaceSelection(TItemList(item ? ILClone(item) : nullptr));
    const bool hasPath = !selectionPath_.empty();
    if (options_.Contains(bfFileSysDirsOnly)) EnableOK(hasPath);
    if (hasPath) {
        if (options_.Contains(bfShowPathInStatusArea)) SetStatusText(selectionPath_);
        try {
            Fire(OnChange, this);
        } catch (...) {  // NOLINT(bugprone-empty-catch): the browser goes on whatever the handler does.
        }
    } else if (options_.Contains(bfFileSysDirsOnly) || options_.Contains(bfShowPathInStatusArea)) {
        SetStatusText({});
    }
}

void TRYXFormFolderDialog::DoShow() {
    SetParentHandle(Handle());
    Inherited::DoShow();
}

void TRYXFormFolderDialog::BeforeDestruction() {
    selection_.reset();
    root_.reset();
    Inherited::BeforeDestruction();
}

}  // namespace ryx
