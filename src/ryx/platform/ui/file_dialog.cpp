#include <ryx/platform/ui/file_dialog.h>

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <utility>

namespace ryx {
namespace {

using enum TOpenOption;

/// How many characters the name field holds for one file, and for several.
constexpr DWORD kOneFile = MAX_PATH;
constexpr DWORD kSeveralFiles = 8192;

constexpr std::pair<TOpenOption, DWORD> kFlags[] = {
    {ofReadOnly, OFN_READONLY},
    {ofOverwritePrompt, OFN_OVERWRITEPROMPT},
    {ofHideReadOnly, OFN_HIDEREADONLY},
    {ofNoChangeDir, OFN_NOCHANGEDIR},
    {ofShowHelp, OFN_SHOWHELP},
    {ofNoValidate, OFN_NOVALIDATE},
    {ofAllowMultiSelect, OFN_ALLOWMULTISELECT},
    {ofExtensionDifferent, OFN_EXTENSIONDIFFERENT},
    {ofPathMustExist, OFN_PATHMUSTEXIST},
    {ofFileMustExist, OFN_FILEMUSTEXIST},
    {ofCreatePrompt, OFN_CREATEPROMPT},
    {ofShareAware, OFN_SHAREAWARE},
    {ofNoReadOnlyReturn, OFN_NOREADONLYRETURN},
    {ofNoTestFileCreate, OFN_NOTESTFILECREATE},
    {ofNoNetworkButton, OFN_NONETWORKBUTTON},
    {ofNoLongNames, OFN_NOLONGNAMES},
    {ofNoDereferenceLinks, OFN_NODEREFERENCELINKS},
};

DWORD FlagsOf(TOpenOptions options) {
    DWORD flags = OFN_ENABLEHOOK;
    if (!options.Contains(ofOldStyleDialog)) flags |= OFN_EXPLORER;
    for (const auto& [option, flag] : kFlags) {
        if (options.Contains(option)) flags |= flag;
    }
    return flags;
}

/// The filter as the library takes it: each part ends with a zero, and an empty part ends the list.
std::string PartedFilter(const std::string& filter) {
    std::string parted = filter;
    std::ranges::replace(parted, '|', '\0');
    parted.append(2, '\0');
    return parted;
}

/// The names of a list in which each ends at `separator`, and the list at an empty name or a zero.
std::vector<std::string> SplitNames(const std::string& list, char separator) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < list.size() && list[start] != '\0') {
        std::size_t end = start;
        while (end < list.size() && list[end] != '\0' && list[end] != separator) ++end;
        names.push_back(list.substr(start, end - start));
        if (end == list.size() || (list[end] == '\0' && separator != '\0')) break;
        start = end + 1;
    }
    return names;
}

bool IsAbsolute(std::string_view name) {
    return name.starts_with('\\') || (name.size() > 2 && name[1] == ':' && name[2] == '\\');
}

}  // namespace

void TOpenDialog::Describe(TClassBuilder<TOpenDialog>& dialog) {
    dialog.Property("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
    dialog.Property("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
    dialog.Property("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
    dialog.Property("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Default(1);
    dialog.Publish("HelpContext");
    dialog.Property("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
    dialog.Property("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions).Default(TOpenOptions{ofHideReadOnly});
    dialog.Property("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
    dialog.Event("OnCanClose", &TOpenDialog::OnCanClose);
    dialog.Publish("OnClose");
    dialog.Event("OnFolderChange", &TOpenDialog::OnFolderChange);
    dialog.Event("OnSelectionChange", &TOpenDialog::OnSelectionChange);
    dialog.Publish("OnShow");
    dialog.Event("OnTypeChange", &TOpenDialog::OnTypeChange);
}

TOpenDialog::TOpenDialog(const TInit& init) : TCommonDialog(init) {}

void TOpenDialog::SetDefaultExt(const std::string& extension) {
    defaultExt_ = extension.starts_with('.') ? extension.substr(1) : extension;
}

bool TOpenDialog::Execute() {
    return Run(&GetOpenFileNameA);
}

bool TOpenDialog::Run(BOOL(WINAPI* show)(LPOPENFILENAMEA)) {
    files_.Clear();
    const std::string filter = PartedFilter(filter_);
    std::string buffer(options_.Contains(ofAllowMultiSelect) ? kSeveralFiles : kOneFile, '\0');
    std::copy_n(fileName_.begin(), std::min(fileName_.size(), buffer.size() - 1), buffer.begin());
    buffer.append(2, '\0');

    // The size before the places bar: with a hook it gives the explorer's dialog of the classic look, whose controls
    // are the ones that dlgs.h names.
    OPENFILENAMEA request{};
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    request.hwndOwner = OwnerWindow();
    request.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = static_cast<DWORD>(std::max(filterIndex_, 0));
    request.lpstrFile = buffer.data();
    request.nMaxFile = static_cast<DWORD>(buffer.size() - 2);
    request.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
    request.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
    request.lpstrDefExt = defaultExt_.empty() ? nullptr : defaultExt_.c_str();
    request.Flags = FlagsOf(options_);
    request.lpfnHook = &TCommonDialog::Hook;

    const bool confirmed = TCommonDialog::Run([&] { return show(&request); });
    frameHook_.reset();
    if (!confirmed) return false;
    TakeResult(request, buffer);
    return true;
}

void TOpenDialog::TakeResult(const OPENFILENAMEA& request, const std::string& buffer) {
    // Several files come as the folder and then the names; the old-style dialog parts them by blanks.
    const bool several = options_.Contains(ofAllowMultiSelect);
    const char separator = several && options_.Contains(ofOldStyleDialog) ? ' ' : '\0';
    std::vector<std::string> parts = several ? SplitNames(buffer, separator) : std::vector<std::string>{buffer.c_str()};
    if (parts.size() > 1) {
        std::string folder = parts.front();
        if (!folder.ends_with('\\')) folder += '\\';
        parts.erase(parts.begin());
        for (std::string& name : parts) {
            if (!IsAbsolute(name)) name.insert(0, folder);
        }
    }
    files_.Update([&] {
        for (const std::string& name : parts) files_.Add(name);
    });
    fileName_ = parts.empty() ? std::string() : parts.front();
    filterIndex_ = static_cast<int>(request.nFilterIndex);
    const auto update = [&](TOpenOption option, DWORD flag) {
        if (request.Flags & flag) {
            options_.Include(option);
        } else {
            options_.Exclude(option);
        }
    };
    update(ofReadOnly, OFN_READONLY);
    update(ofExtensionDifferent, OFN_EXTENSIONDIFFERENT);
}

UINT_PTR TOpenDialog::HookMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (options_.Contains(ofOldStyleDialog)) return Inherited::HookMessage(window, msg, wParam, lParam);
    // The explorer's dialog hooks a child of its own window, and is ready only once it has laid out its controls.
    if (msg == WM_INITDIALOG) {
        SetHandle(GetParent(window));
        frameHook_.emplace(Handle(), TWndMethod(this, &TOpenDialog::FrameMessage), this);
        return 0;
    }
    if (msg == WM_DESTROY) frameHook_.reset();
    if (msg != WM_NOTIFY) return Inherited::HookMessage(window, msg, wParam, lParam);
    const auto& notice = *reinterpret_cast<const OFNOTIFYA*>(lParam);
    switch (notice.hdr.code) {
        case CDN_INITDONE: DoShow(); break;
        case CDN_HELP: DoHelp(); break;
        case CDN_FOLDERCHANGE: Fire(OnFolderChange, this); break;
        case CDN_SELCHANGE: Fire(OnSelectionChange, this); break;
        case CDN_TYPECHANGE:
            filterIndex_ = static_cast<int>(notice.lpOFN->nFilterIndex);
            Fire(OnTypeChange, this);
            break;
        case CDN_FILEOK: {
            bool canClose = true;
            Fire(OnCanClose, this, canClose);
            // A dialog answers a notice through its message result, which the hook's result only confirms.
            SetWindowLongPtrA(window, DWLP_MSGRESULT, canClose ? 0 : 1);
            return canClose ? 0 : 1;
        }
        default: break;
    }
    return 0;
}

void TOpenDialog::BeforeDestruction() {
    // The explorer's window must go on hearing its messages, the Cancel that ends it among them.
    frameHook_.reset();
    Inherited::BeforeDestruction();
}

void TOpenDialog::FrameMessage(TMessage& message) {
    if (message.Msg == WM_COMMAND && LOWORD(message.WParam) == pshHelp && HIWORD(message.WParam) == BN_CLICKED) {
        DoHelp();
        return;
    }
    frameHook_->CallNext(message);
}

void TSaveDialog::Describe(TClassBuilder<TSaveDialog>&) {}

bool TSaveDialog::Execute() {
    return Run(&GetSaveFileNameA);
}

}  // namespace ryx
