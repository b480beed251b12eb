#include <ryx/forms/common_dialogs/form_ole_dialogs.h>

#include <ryx/platform/ui/application.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include <oledlg.h>

namespace ryx {
namespace {

using enum TRYXInsertObjectOption;

/// The change icon dialog's field for the program's name.
constexpr int kIconFileField = 126;

constexpr DWORD kInsertOptionFlags[] = {IOF_SHOWHELP,        IOF_CHECKLINK,          IOF_CHECKDISPLAYASICON,
                                        IOF_CREATENEWOBJECT, IOF_CREATEFILEOBJECT,   IOF_CREATELINKOBJECT,
                                        IOF_DISABLELINK,     IOF_VERIFYSERVERSEXIST, IOF_DISABLEDISPLAYASICON,
                                        IOF_HIDECHANGEICON,  IOF_SHOWINSERTCONTROL};
static_assert(std::size(kInsertOptionFlags) == kEnumCount<TRYXInsertObjectOption>);
constexpr DWORD kSelectedFlags[] = {IOF_SELECTCREATENEW, IOF_SELECTCREATEFROMFILE, IOF_SELECTCREATECONTROL};
constexpr DWORD kIconSelectFlags[] = {CIF_SELECTDEFAULT, CIF_SELECTCURRENT, CIF_SELECTFROMFILE};

/// What every OLE dialog may answer.
constexpr std::string_view kCommonTexts[] = {
    "Unknown failure.",
    "The user pressed the OK button.",
    "The user pressed the Cancel button.",
};
constexpr std::string_view kFaultTexts[] = {
    "The pointer to an OLEUIXXX structure passed into the function was NULL.",
    "Insufficient permissions for read or write access to an OLEUIXXX structure.",
    "The cbstruct value is incorrect.",
    "The hWndOwner value is invalid.",
    "The lpszCaption value is invalid.",
    "The lpfnHook value is invalid.",
    "The hInstance value is invalid.",
    "The lpszTemplate value is invalid.",
    "The hResource value is invalid.",
    "Unable to find the dialog template.",
    "Unable to load the dialog template.",
    "Dialog initialization failed.",
    "A call to LocalAlloc or the standard IMalloc allocator failed.",
    "A call to GlobalAlloc or the standard IMalloc allocator failed.",
    "Unable to LoadString localized resources from the library.",
    "A call to the standard IMalloc allocator failed.",
};
constexpr int kFirstFault = 101;
constexpr int kFirstOwnFault = 117;

constexpr std::string_view kChangeIconTexts[] = {
    "The clsid member was not the current CLSID.",
    "The hMetaPict member was not the current metafile.",
    "The szIconExe value was invalid.",
};

/// In these the blank after the member's name is a no-break space, as the library's own texts have it.
constexpr std::string_view kInsertObjectTexts[] = {
    "The lpszFile\xA0value is invalid or user has insufficient write access permissions.",
    "",
    "",
    "The lpFormatEtc\xA0value is invalid. This member identifies the desired format.",
    "The ppvOjb\xA0value is invalid.",
    "The lpIOleClientSite\xA0value is invalid.",
    "The lpIStorage\xA0value is invalid.",
    "The sc\xA0member of lpIO\xA0has additional error information.",
    "The lpClsidExclude\xA0value is invalid.",
    "The cchFile\xA0or lpszFile value is invalid.",
};

template <std::size_t N>
std::string TextOf(const std::string_view (&texts)[N], int code, int first) {
    if (code < first || code >= first + static_cast<int>(N)) return {};
    return std::string(texts[code - first]);
}

/// The OLE library, loaded from the system's folder for one run.
class TOleLibrary {
public:
    TOleLibrary() : module_(LoadLibraryExA("oledlg.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~TOleLibrary() {
        if (module_) FreeLibrary(module_);
    }
    TOleLibrary(const TOleLibrary&) = delete;
    TOleLibrary& operator=(const TOleLibrary&) = delete;

    /// Null when the library or the function is not there.
    template <class Function>
    Function* Find(const char* name) const {
        return module_ ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_, name))) : nullptr;
    }

private:
    HMODULE module_;
};

/// The icon as the library takes it: a METAFILEPICT block that holds a Windows metafile; null for no icon.
HGLOBAL MakePicture(const TMetafile& metafile) {
    HENHMETAFILE enhanced = metafile.Handle();
    if (!enhanced) return nullptr;
    HDC screen = GetDC(nullptr);
    const UINT size = GetWinMetaFileBits(enhanced, 0, nullptr, MM_ANISOTROPIC, screen);
    std::vector<BYTE> bits(size);
    const bool converted = size && GetWinMetaFileBits(enhanced, size, bits.data(), MM_ANISOTROPIC, screen) == size;
    ReleaseDC(nullptr, screen);
    HMETAFILE windows = converted ? SetMetaFileBitsEx(size, bits.data()) : nullptr;
    if (!windows) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    auto* picture = block ? static_cast<METAFILEPICT*>(GlobalLock(block)) : nullptr;
    if (!picture) {
        if (block) GlobalFree(block);
        DeleteMetaFile(windows);
        return nullptr;
    }
    const TSize frame = metafile.MMSize();
    *picture = METAFILEPICT{MM_ANISOTROPIC, frame.Width, frame.Height, windows};
    GlobalUnlock(block);
    return block;
}

}  // namespace

std::string TRYXFormOLEDialog::ErrorCodeAsStr() const {
    if (std::string text = TextOf(kCommonTexts, errorCode_, 0); !text.empty()) return text;
    return TextOf(kFaultTexts, errorCode_, kFirstFault);
}

std::string TRYXFormOLEDialog::LibraryCaption() const {
    const TForm* form = HostedForm();
    return form && !form->Caption().empty() ? form->Caption() : " ";
}

void TRYXFormOLEDialog::DoShow() {
    SetParentHandle(Handle());
    Inherited::DoShow();
    CenterDialogWindow(Handle());
}

void TRYXFormOLEDialog::ValidateBounds() {
    const TSize size = DefaultSize();
    if (BoundsRect() != TRect{0, 0, size.Width, size.Height}) SetBounds(0, 0, size.Width, size.Height);
}

UINT CALLBACK TRYXFormOLEDialog::OleHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return static_cast<UINT>(OldStyleDialogHook(window, msg, wParam, lParam));
}

void TRYXFormOLEDialog::TakePicture(HGLOBAL picture, TMetafile& metafile) {
    if (!picture) return;
    if (const auto* block = static_cast<const METAFILEPICT*>(GlobalLock(picture))) {
        if (block->hMF) {
            const UINT size = GetMetaFileBitsEx(block->hMF, 0, nullptr);
            std::vector<BYTE> bits(size);
            if (size && GetMetaFileBitsEx(block->hMF, size, bits.data()) == size) {
                if (HENHMETAFILE enhanced = SetWinMetaFileBits(size, bits.data(), nullptr, block)) {
                    metafile.SetHandle(enhanced);
                }
            }
            DeleteMetaFile(block->hMF);
        }
        GlobalUnlock(picture);
    }
    GlobalFree(picture);
}

void TRYXFormChangeIconDialog::Describe(TClassBuilder<TRYXFormChangeIconDialog>& dialog) {
    using T = TRYXFormChangeIconDialog;
    // Set by the constructor, with no default declared: always written.
    dialog.Property("Selection", &T::Selection, &T::SetSelection).NoDefault();
    dialog.Property("ShowHelp", &T::ShowHelp, &T::SetShowHelp).NoDefault();
    dialog.Property("UseIconEXE", &T::UseIconEXE, &T::SetUseIconEXE).Default(false);
    dialog.Property("EXEName", &T::EXEName, &T::SetEXEName);
}

TRYXFormChangeIconDialog::TRYXFormChangeIconDialog(const TInit& init) : TRYXFormOLEDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMChangeIconDialog.DESIGN.BITMAP";
}

TSize TRYXFormChangeIconDialog::DefaultSize() const {
    return RYXDefaultDialogSize(386, 249);
}

std::string TRYXFormChangeIconDialog::ErrorCodeAsStr() const {
    std::string text = Inherited::ErrorCodeAsStr();
    return text.empty() ? TextOf(kChangeIconTexts, ErrorCode(), kFirstOwnFault) : text;
}

bool TRYXFormChangeIconDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    const std::string caption = LibraryCaption();
    OLEUICHANGEICONA request{};
    request.cbStruct = sizeof request;
    request.hWndOwner = Application().Handle();
    request.lpszCaption = caption.c_str();
    request.lpfnHook = &OleHook;
    if (showHelp_) request.dwFlags |= CIF_SHOWHELP;
    if (useIconEXE_) request.dwFlags |= CIF_USEICONEXE;
    request.dwFlags |= kIconSelectFlags[static_cast<int>(selection_)];
    request.clsid = clsid_;
    const std::size_t length = std::min<std::size_t>(exeName_.size(), MAX_PATH - 1);
    exeName_.copy(request.szIconExe, length);
    request.cchIconExe = static_cast<int>(length);
    // The library takes the current icon as a METAFILEPICT block and returns the chosen one in the same field.
    request.hMetaPict = MakePicture(metafile_);
    SetDialogCtl3D(Ctl3D());
    const TOleLibrary library;
    auto* changeIcon = library.Find<UINT WINAPI(LPOLEUICHANGEICONA)>("OleUIChangeIconA");
    const LRESULT result =
        changeIcon ? TaskModalDialog([&] { return static_cast<LRESULT>(changeIcon(&request)); }) : OLEUI_FALSE;
    SetErrorCode(static_cast<int>(result));
    if (IsDestroying()) {
        TMetafile dropped;
        TakePicture(request.hMetaPict, dropped);
        return false;
    }
    if (request.dwFlags & CIF_SELECTDEFAULT) {
        selection_ = TRYXChangeIconSelect::cisDefault;
    } else if (request.dwFlags & CIF_SELECTCURRENT) {
        selection_ = TRYXChangeIconSelect::cisCurrent;
    } else if (request.dwFlags & CIF_SELECTFROMFILE) {
        selection_ = TRYXChangeIconSelect::cisFromFile;
    }
    TakePicture(request.hMetaPict, metafile_);
    return result == OLEUI_OK;
}

void TRYXFormChangeIconDialog::DoShow() {
    Inherited::DoShow();
    if (HWND field = Handle() ? GetDlgItem(Handle(), kIconFileField) : nullptr) {
        SetWindowTextA(field, exeName_.c_str());
    }
}

void TRYXFormInsertObjectDialog::Describe(TClassBuilder<TRYXFormInsertObjectDialog>& dialog) {
    using T = TRYXFormInsertObjectDialog;
    // Set by the constructor, with no default declared: always written.
    dialog.Property("Options", &T::Options, &T::SetOptions).NoDefault();
    dialog.Property("Selected", &T::Selected, &T::SetSelected).Default(TRYXIOSelectedOption::iosCreateNew);
}

TRYXFormInsertObjectDialog::TRYXFormInsertObjectDialog(const TInit& init) : TRYXFormOLEDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMInsertObjectDialog.DESIGN.BITMAP";
}

TSize TRYXFormInsertObjectDialog::DefaultSize() const {
    return RYXDefaultDialogSize(440, 244);
}

std::string TRYXFormInsertObjectDialog::ErrorCodeAsStr() const {
    std::string text = Inherited::ErrorCodeAsStr();
    return text.empty() ? TextOf(kInsertObjectTexts, ErrorCode(), kFirstOwnFault) : text;
}

bool TRYXFormInsertObjectDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    const std::string caption = LibraryCaption();
    OLEUIINSERTOBJECTA request{};
    request.cbStruct = sizeof request;
    request.hWndOwner = Application().Handle();
    request.lpszCaption = caption.c_str();
    request.lpfnHook = &OleHook;
    request.dwFlags = kSelectedFlags[static_cast<int>(selected_)];
    for (const auto option : EnumValues<TRYXInsertObjectOption>()) {
        if (options_.Contains(option)) request.dwFlags |= kInsertOptionFlags[static_cast<int>(option)];
    }
    // The library writes the chosen file here; a longer name is cut so that the buffer keeps its terminating zero.
    std::array<char, MAX_PATH> file{};
    fileName_.copy(file.data(), std::min<std::size_t>(fileName_.size(), MAX_PATH - 1));
    request.lpszFile = file.data();
    request.cchFile = MAX_PATH;
    std::vector<CLSID> excluded = clsidExclude_;
    request.cClsidExclude = static_cast<UINT>(excluded.size());
    request.lpClsidExclude = excluded.empty() ? nullptr : excluded.data();
    request.iid = iid_;
    request.oleRender = oleRender_;
    request.lpFormatEtc = &formatEtc_;
    request.lpIOleClientSite = clientSite_.Get();
    request.lpIStorage = storage_.Get();
    request.ppvObj = objectPointer_;
    SetDialogCtl3D(Ctl3D());
    const TOleLibrary library;
    auto* insertObject = library.Find<UINT WINAPI(LPOLEUIINSERTOBJECTA)>("OleUIInsertObjectA");
    const LRESULT result =
        insertObject ? TaskModalDialog([&] { return static_cast<LRESULT>(insertObject(&request)); }) : OLEUI_FALSE;
    SetErrorCode(static_cast<int>(result));
    if (IsDestroying()) {
        TMetafile dropped;
        TakePicture(request.hMetaPict, dropped);
        return false;
    }
    TakePicture(request.hMetaPict, metafile_);
    fileName_.assign(file.data(), strnlen(file.data(), file.size()));
    return result == OLEUI_OK;
}

}  // namespace ryx
