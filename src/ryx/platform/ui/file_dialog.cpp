#include <ryx/platform/ui/file_dialog.h>

#include <ryx/platform/components/callback_guard.h>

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

/// A name that needs no folder before it: one from the root, or a drive's with more than its root.
bool IsAbsolute(std::string_view name) {
    return name.starts_with('\\') || (name.size() > 3 && name[1] == ':' && name[2] == '\\');
}

/// The names of a list in which each stands between double quotes, or the whole text as one name when it has none.
/// Names of one character are not taken.
std::vector<std::string> QuotedNames(const std::string& text) {
    std::vector<std::string> names;
    if (text.find('"') == std::string::npos) {
        if (text.size() > 1) names.push_back(text);
        return names;
    }
    for (std::size_t start = text.find('"'); start != std::string::npos;) {
        const std::size_t end = text.find('"', start + 1);
        if (end == std::string::npos) break;
        if (end - start - 1 > 1) names.push_back(text.substr(start + 1, end - start - 1));
        start = text.find('"', end + 1);
    }
    return names;
}

/// The text of a dialog's message that fills a buffer, such as `CDM_GETFILEPATH`.
std::string AskText(HWND dialog, UINT msg) {
    std::string text(MAX_PATH + 1, '\0');
    const LRESULT length = SendMessageA(dialog, msg, text.size(), reinterpret_cast<LPARAM>(text.data()));
    if (length <= 0) return {};
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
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
    // While the dialog runs, the name and the files follow the user's choice; a cancel puts the name back.
    const std::string kept = fileName_;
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
    if (!confirmed) {
        fileName_ = kept;
        files_.Clear();
        return false;
    }
    TakeResult(request, buffer);
    return true;
}

void TOpenDialog::TakeFiles(const std::string& buffer) {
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
    if (parts.size() == 1 && parts.front().empty()) parts.clear();
    SetChoice(parts.empty() ? std::string() : parts.front(), parts);
}

void TOpenDialog::SetChoice(const std::string& fileName, const std::vector<std::string>& files) {
    fileName_ = fileName;
    files_.Update([&] {
        files_.Clear();
        for (const std::string& name : files) files_.Add(name);
    });
}

void TOpenDialog::ReadChoice() {
    // An empty name field chooses nothing, though the dialog's path then names its folder.
    HWND edit = GetDlgItem(Handle(), edt1);
    std::string typed(static_cast<std::size_t>(std::max(GetWindowTextLengthA(edit), 0)) + 1, '\0');
    typed.resize(
        static_cast<std::size_t>(std::max(GetWindowTextA(edit, typed.data(), static_cast<int>(typed.size())), 0)));
    if (typed.empty()) {
        SetChoice({}, {});
        return;
    }
    // Of several names the path holds the first in quotes, and the others after it.
    std::string name = AskText(Handle(), CDM_GETFILEPATH);
    if (const std::size_t quote = name.find('"'); quote != std::string::npos) {
        name.erase(quote, 1);
        if (const std::size_t next = name.find('"', quote); next != std::string::npos) name.erase(next);
    }
    std::vector<std::string> files;
    if (options_.Contains(ofAllowMultiSelect)) {
        std::string folder = AskText(Handle(), CDM_GETFOLDERPATH);
        if (!folder.empty() && !folder.ends_with('\\')) folder += '\\';
        files = QuotedNames(typed);
        for (std::string& file : files) {
            if (!IsAbsolute(file)) file.insert(0, folder);
        }
    } else if (!name.empty()) {
        files.push_back(name);
    }
    SetChoice(name, files);
}

void TOpenDialog::TakeResult(const OPENFILENAMEA& request, const std::string& buffer) {
    TakeFiles(buffer);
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
        case CDN_SELCHANGE:
            ReadChoice();
            Fire(OnSelectionChange, this);
            break;
        case CDN_TYPECHANGE:
            filterIndex_ = static_cast<int>(notice.lpOFN->nFilterIndex);
            Fire(OnTypeChange, this);
            break;
        case CDN_FILEOK: {
            // A dialog answers a notice through its message result, which the hook's result only confirms. It refuses
            // until the handler has agreed, so that a check which fails by throwing keeps the dialog open.
            SetWindowLongPtrA(window, DWLP_MSGRESULT, 1);
            const std::string name = fileName_;
            std::vector<std::string> files;
            for (int i = 0; i < files_.Count(); ++i) files.push_back(files_[i]);
            const OPENFILENAMEA& request = *notice.lpOFN;
            TakeFiles(std::string(request.lpstrFile, request.nMaxFile + 2));
            // The exception is reported here, as the hook's result must still refuse.
            bool canClose = false;
            Guarded(this, [&] {
                bool answer = true;
                Fire(OnCanClose, this, answer);
                canClose = answer;
            });
            if (!canClose) {
                SetChoice(name, files);
                return 1;
            }
            SetWindowLongPtrA(window, DWLP_MSGRESULT, 0);
            return 0;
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
