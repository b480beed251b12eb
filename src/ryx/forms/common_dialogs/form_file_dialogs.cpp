#include <ryx/forms/common_dialogs/form_file_dialogs.h>

#include <ryx/forms/common_dialogs/dialog_template.h>
#include <ryx/platform/components/filer.h>
#include <ryx/platform/components/reader.h>
#include <ryx/platform/runtime/numbers.h>
#include <ryx/platform/runtime/text.h>
#include <ryx/platform/ui/application.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include <commdlg.h>
#include <dlgs.h>

namespace ryx {
namespace {

using enum TRYXFormOpenOption;

constexpr DWORD kOptionFlags[] = {
    OFN_READONLY,     OFN_OVERWRITEPROMPT,   OFN_HIDEREADONLY,       OFN_NOCHANGEDIR,      OFN_SHOWHELP,
    OFN_NOVALIDATE,   OFN_ALLOWMULTISELECT,  OFN_EXTENSIONDIFFERENT, OFN_PATHMUSTEXIST,    OFN_FILEMUSTEXIST,
    OFN_CREATEPROMPT, OFN_SHAREAWARE,        OFN_NOREADONLYRETURN,   OFN_NOTESTFILECREATE, OFN_NONETWORKBUTTON,
    OFN_NOLONGNAMES,  OFN_NODEREFERENCELINKS};
static_assert(std::size(kOptionFlags) == kEnumCount<TRYXFormOpenOption>);

/// The dialog's control of each member of `TRYXVisibleControls`.
constexpr int kControlIds[] = {IDOK, IDCANCEL, pshHelp, cmb2, edt1, cmb1, chx1, stc4, stc3, stc2};
static_assert(std::size(kControlIds) == kEnumCount<TRYXVisibleControls>);

constexpr int kMultiSelectBuffer = 8192;
constexpr int kSingleBuffer = MAX_PATH;
/// The size of the structure without the fields that later systems added.
constexpr DWORD kOpenFileNameSize = offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR);
/// What the name field can hold.
constexpr int kMaxTypedText = 65535;
constexpr int kToolBarButtons = 4;

bool HasDrive(const std::string& name) {
    return name.size() > 3 && name[1] == ':' && name[2] == '\\';
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of("\\/:");
    if (slash == std::string::npos) return {};
    // A drive's root keeps its delimiter.
    if (slash == 2 && path[1] == ':') return path.substr(0, 3);
    if (slash == 1 && path[1] == ':') return path.substr(0, 2);
    return path.substr(0, slash);
}

}  // namespace

std::vector<std::string> RYXSplitFileChoice(const std::string& buffer, char separator) {
    std::vector<std::string> entries;
    for (std::size_t start = 0; start < buffer.size();) {
        const std::size_t end = std::min(buffer.find(separator, start), buffer.size());
        if (end == start) break;
        entries.push_back(buffer.substr(start, end - start));
        start = end + 1;
    }
    if (entries.size() <= 1) return entries;
    std::string folder = entries.front();
    if (!folder.ends_with('\\')) folder += '\\';
    std::vector<std::string> files;
    for (auto name = entries.begin() + 1; name != entries.end(); ++name) {
        files.push_back(name->starts_with('\\') || HasDrive(*name) ? *name : folder + *name);
    }
    return files;
}

std::vector<std::string> RYXSplitTypedNames(const std::string& text) {
    std::vector<std::string> names;
    if (text.find('"') == std::string::npos) {
        if (text.size() > 1) names.push_back(text);
        return names;
    }
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        if (close - open - 1 > 1) names.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return names;
}

std::string RYXTrimInitialDir(const std::string& folder) {
    if (folder.size() <= 1 || !folder.ends_with('\\')) return folder;
    if (folder[folder.size() - 2] == ':') return folder;
    return folder.substr(0, folder.size() - 1);
}

int RYXToolBarButtonX(int index, int clientLeft, int clientWidth) {
    // The toolbar's width is shared out in whole pixels.
    const int buttonWidth = clientWidth / kToolBarButtons;
    return Round((index - 0.5L) * buttonWidth) + clientLeft;
}

void TRYXFormOpenDialog::Describe(TClassBuilder<TRYXFormOpenDialog>& dialog) {
    using T = TRYXFormOpenDialog;
    dialog.Publish("Ctl3D");
    dialog.Property("DefaultExt", &T::DefaultExt, &T::SetDefaultExt);
    dialog.Property("FileName", &T::FileName, &T::SetFileName);
    dialog.Property("Filter", &T::Filter, &T::SetFilter);
    dialog.Property("FilterIndex", &T::FilterIndex, &T::SetFilterIndex).Default(1);
    dialog.Property("InitialDir", &T::InitialDir, &T::SetInitialDir);
    dialog.Property("Options", &T::Options, &T::SetOptions).Default(TRYXFormOpenOptions{ofHideReadOnly});
    dialog.Property("VisibleControls", &T::VisibleControls, &T::SetVisibleControls)
        .Default(TRYXVisibleControlsSet::FromBits((1U << kEnumCount<TRYXVisibleControls>)-1));
    dialog.Event("OnFolderChange", &T::OnFolderChange);
    dialog.Event("OnSelectionChange", &T::OnSelectionChange);
    dialog.Event("OnTypeChange", &T::OnTypeChange);
    dialog.Publish("OnHelp");
    dialog.Event("OnShareViolation", &T::OnShareViolation);
    dialog.Event("OnFileOK", &T::OnFileOK);
}

TRYXFormOpenDialog::TRYXFormOpenDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    SetDialogWidth(size.Width + 235);
    SetDialogHeight(size.Height);
    SetDefaultOkButtonCaption("&Open");
    DesignBitmapName = "TRYXFORMCOMMONDIALOG.DESIGN.BITMAP";
    DesignText =
        "  At run time, Windows will\r\n place controls in this area.\r\n\r\nDrag the component to any place\r\n  on "
        "the form you see fit.\r\n";
}

TSize TRYXFormOpenDialog::DefaultSize() const {
    return RYXDefaultDialogSize(410, 280);
}

void TRYXFormOpenDialog::ValidateBounds() {
    const TSize size = DefaultSize();
    if (Width() != size.Width || Height() != size.Height) SetSize(size.Width, size.Height);
}

void TRYXFormOpenDialog::DefineProperties(TFiler& filer) {
    Inherited::DefineProperties(filer);
    // Written by older versions; read and dropped.
    filer.DefineProperty(
        "FileEditStyle", [](TReader& reader) { reader.ReadIdent(); }, nullptr, false);
}

void TRYXFormOpenDialog::SetDefaultExt(const std::string& extension) {
    if (extension == defaultExt_) return;
    defaultExt_ = extension;
    if (ParentHandle()) {
        SendMessageA(ParentHandle(), CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(defaultExt_.c_str()));
    }
}

std::string TRYXFormOpenDialog::CurrentFilePath() const {
    if (!ParentHandle()) return {};
    std::array<char, MAX_PATH + 1> path{};
    SendMessageA(ParentHandle(), CDM_GETFILEPATH, path.size() - 1, reinterpret_cast<LPARAM>(path.data()));
    return path.data();
}

std::string TRYXFormOpenDialog::FileName() const {
    if (!ParentHandle()) return fileName_;
    std::string path = CurrentFilePath();
    if (const auto quote = path.find('"'); quote != std::string::npos) {
        path.erase(quote, 1);
        if (const auto next = path.find('"', quote); next != std::string::npos) path.erase(next);
    }
    return path;
}

int TRYXFormOpenDialog::FilterIndex() const {
    return ParentHandle() ? currentFilterIndex_ : filterIndex_;
}

void TRYXFormOpenDialog::SetVisibleControls(TRYXVisibleControlsSet controls) {
    if (HWND dialog = ParentHandle()) {
        for (const auto control : EnumValues<TRYXVisibleControls>()) {
            if (HWND item = GetDlgItem(dialog, kControlIds[static_cast<int>(control)])) {
                ShowWindow(item, controls.Contains(control) ? SW_SHOW : SW_HIDE);
            }
        }
    }
    visibleControls_ = controls;
}

TStrings& TRYXFormOpenDialog::Files() {
    UpdateFiles();
    return files_;
}

std::string TRYXFormOpenDialog::GetDirectory() const {
    if (!ParentHandle()) return {};
    std::array<char, 256> folder{};
    SendMessageA(ParentHandle(), CDM_GETFOLDERPATH, folder.size() - 1, reinterpret_cast<LPARAM>(folder.data()));
    return folder.data();
}

void TRYXFormOpenDialog::UpdateFiles() {
    if (!options_.Contains(ofAllowMultiSelect) || !ParentHandle()) return;
    const std::string folder = FolderOf(CurrentFilePath());
    std::string typed(kMaxTypedText + 1, '\0');
    if (HWND edit = GetDlgItem(ParentHandle(), edt1)) {
        typed.resize(GetWindowTextA(edit, typed.data(), kMaxTypedText + 1));
    } else {
        typed.clear();
    }
    files_.Clear();
    for (const std::string& name : RYXSplitTypedNames(typed)) {
        files_.Add(folder.empty() ? name : folder + (folder.ends_with('\\') ? "" : "\\") + name);
    }
}

HWND TRYXFormOpenDialog::GetToolBarHandle() const {
    if (!ParentHandle()) return nullptr;
    for (HWND child = GetWindow(ParentHandle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        std::array<char, 64> name{};
        GetClassNameA(child, name.data(), name.size());
        if (SameText(name.data(), "TOOLBARWINDOW32")) return child;
    }
    return nullptr;
}

void TRYXFormOpenDialog::ToolBarButtonClick(int index) const {
    HWND toolBar = GetToolBarHandle();
    if (!toolBar) return;
    RECT client{};
    GetClientRect(toolBar, &client);
    const int x = RYXToolBarButtonX(index, client.left, client.right - client.left);
    const int y = (client.top + client.bottom) / 2;
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(toolBar, WM_MOUSEMOVE, 0, at);
    PostMessageA(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(toolBar, WM_LBUTTONUP, 0, at);
}

void TRYXFormOpenDialog::ShowToolBar(bool show) const {
    if (HWND toolBar = GetToolBarHandle()) ShowWindow(toolBar, show ? SW_SHOW : SW_HIDE);
}

HGLOBAL TRYXFormOpenDialog::GetDialogTemplateHandle() {
    template_.reset();
    TRYXFileDialogLayout layout;
    const DWORD units = GetDialogBaseUnits();
    layout.BaseUnitX = LOWORD(units);
    layout.BaseUnitY = HIWORD(units);
    layout.Width = 2 * GetSystemMetrics(SM_CXEDGE) + DialogClientWidth();
    layout.Height = GetSystemMetrics(SM_CYCAPTION) + DialogClientHeight() + 2 * GetSystemMetrics(SM_CYEDGE);
    layout.ItemLeft = Left();
    layout.ItemTop = Top();
    layout.ItemWidth = Width();
    layout.ItemHeight = Height();
    const std::vector<std::uint8_t> bytes = RYXFileDialogTemplate(layout);
    template_.reset(GlobalAlloc(GMEM_FIXED, bytes.size()));
    if (!template_) throw EOutOfResources("No memory for the dialog's template");
    std::memcpy(template_.get(), bytes.data(), bytes.size());
    return template_.get();
}

bool TRYXFormOpenDialog::Execute() {
    return DoExecute(&GetOpenFileNameA);
}

bool TRYXFormSaveDialog::Execute() {
    return DoExecute(&GetSaveFileNameA);
}

bool TRYXFormOpenDialog::DoExecute(BOOL(WINAPI* dialogFunction)(LPOPENFILENAMEA)) {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    files_.Clear();
    OPENFILENAMEA request{};
    request.lStructSize = kOpenFileNameSize;
    request.hwndOwner = Application().Handle();
    request.hInstance = static_cast<HINSTANCE>(GetDialogTemplateHandle());
    std::string filter = filter_;
    std::ranges::replace(filter, '|', '\0');
    filter.push_back('\0');
    if (!filter_.empty()) request.lpstrFilter = filter.c_str();
    request.nFilterIndex = static_cast<DWORD>(std::max(filterIndex_, 0));
    currentFilterIndex_ = filterIndex_;
    const bool multiSelect = options_.Contains(ofAllowMultiSelect);
    const int maxFile = multiSelect ? kMultiSelectBuffer : kSingleBuffer;
    std::string buffer(maxFile + 2, '\0');
    fileName_.copy(buffer.data(), std::min<std::size_t>(fileName_.size(), maxFile));
    request.lpstrFile = buffer.data();
    request.nMaxFile = maxFile;
    if (!initialDir_.empty()) request.lpstrInitialDir = initialDir_.c_str();
    if (!Title().empty()) request.lpstrTitle = Title().c_str();
    SetDialogCtl3D(Ctl3D());
    request.Flags = OFN_ENABLEHOOK | OFN_EXPLORER | OFN_ENABLETEMPLATEHANDLE;
    for (const auto option : EnumValues<TRYXFormOpenOption>()) {
        if (options_.Contains(option)) request.Flags |= kOptionFlags[static_cast<int>(option)];
    }
    if (!defaultExt_.empty()) request.lpstrDefExt = defaultExt_.c_str();
    request.lpfnHook = &ExplorerDialogHook;
    const bool chosen = TaskModalDialog([&] { return static_cast<LRESULT>(dialogFunction(&request)); }) != 0;
    if (chosen && !IsDestroying()) TakeChoice(buffer, request.Flags, static_cast<int>(request.nFilterIndex));
    return chosen && !IsDestroying();
}

void TRYXFormOpenDialog::TakeChoice(const std::string& buffer, DWORD flags, int filterIndex) {
    if (options_.Contains(ofAllowMultiSelect)) {
        // The explorer's dialog parts the folder and the names by zeros, and ends them with two.
        const std::size_t end = buffer.find(std::string_view("\0\0", 2));
        for (const std::string& file : RYXSplitFileChoice(buffer.substr(0, end), '\0')) files_.Add(file);
        if (files_.Count() > 0) fileName_ = files_[0];
    } else {
        fileName_ = buffer.c_str();
        files_.Add(fileName_);
    }
    options_.Set(ofExtensionDifferent, (flags & OFN_EXTENSIONDIFFERENT) != 0);
    options_.Set(ofReadOnly, (flags & OFN_READONLY) != 0);
    filterIndex_ = filterIndex;
}

void TRYXFormOpenDialog::DoShow() {
    Inherited::DoShow();
    const TRYXVisibleControlsSet visible = visibleControls_;
    SetVisibleControls({});
    SetVisibleControls(visible);
}

void TRYXFormOpenDialog::DialogMessage(TMessage& message) {
    message.Result = 0;
    // Shown once the explorer's controls are laid out, on `CDN_INITDONE`.
    if (message.Msg == WM_INITDIALOG) return;
    if (message.Msg == WM_NOTIFY) {
        const auto& notice = *reinterpret_cast<const OFNOTIFYA*>(message.LParam);
        switch (notice.hdr.code) {
            case CDN_SELCHANGE: DoSelectionChange(); break;
            case CDN_FOLDERCHANGE: DoFolderChange(); break;
            case CDN_SHAREVIOLATION: DoShareViolation(); break;
            case CDN_HELP: DoHelp(); break;
            case CDN_FILEOK: {
                const LRESULT refuse = DoFileOk() ? 0 : 1;
                // The dialog reads a hook's answer from the window, not from the procedure's result.
                if (Handle()) SetWindowLongPtrA(Handle(), DWLP_MSGRESULT, refuse);
                message.Result = refuse;
                return;
            }
            case CDN_TYPECHANGE:
                if (notice.lpOFN && static_cast<int>(notice.lpOFN->nFilterIndex) != currentFilterIndex_) {
                    currentFilterIndex_ = static_cast<int>(notice.lpOFN->nFilterIndex);
                    DoTypeChange();
                }
                break;
            default: break;
        }
        if (!Handle()) return;
    }
    Inherited::DialogMessage(message);
}

void TRYXFormOpenDialog::DoSelectionChange() {
    UpdateFiles();
    Fire(OnSelectionChange, this);
}

void TRYXFormOpenDialog::DoFolderChange() {
    Fire(OnFolderChange, this);
}

void TRYXFormOpenDialog::DoTypeChange() {
    Fire(OnTypeChange, this);
}

void TRYXFormOpenDialog::DoShareViolation() {
    Fire(OnShareViolation, this);
}

bool TRYXFormOpenDialog::DoFileOk() {
    bool canClose = true;
    Fire(OnFileOK, this, canClose);
    return canClose;
}

}  // namespace ryx
