#include <ryx/forms/common_dialogs/form_print_dialogs.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/ui/application.h>
#include <ryx/platform/ui/printer.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include <commdlg.h>
#include <dlgs.h>

namespace ryx {
namespace {

using enum TRYXPageSetupOption;
using enum TRYXPrintDialogOption;

/// The window property of a page setup dialog that leads to its object.
constexpr const char* kPageSetupProperty = "ZQ.PAGESETUPPAINTHOOKSTRING";
/// The page setup dialog's printer button.
constexpr int kPrinterButton = psh3;
constexpr DWORD kPageSetupFlags[] = {0,
                                     PSD_DISABLEMARGINS,
                                     PSD_DISABLEORIENTATION,
                                     PSD_DISABLEPAGEPAINTING,
                                     PSD_DISABLEPAPER,
                                     PSD_DISABLEPRINTER,
                                     PSD_NOWARNING,
                                     PSD_SHOWHELP};
static_assert(std::size(kPageSetupFlags) == kEnumCount<TRYXPageSetupOption>);
constexpr DWORD kMeasurementFlags[] = {PSD_INHUNDREDTHSOFMILLIMETERS, PSD_INTHOUSANDTHSOFINCHES};
/// The names in a DEVNAMES block, as Windows keeps them at most.
constexpr std::size_t kMaxPrinterName = 80;

/// The page setup dialog that runs, for the hook while its window has no property yet.
TRYXFormPageSetupDialog* runningPageSetup = nullptr;

TRect RectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

RECT RectOf(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Right, rect.Bottom};
}

/// The printer's names and settings as the system's dialogs take them, in blocks of global memory that the dialog may
/// replace. Whatever is still held when it goes is freed.
class TPrinterBlocks {
public:
    /// The program's printer, or nothing when it has no settings.
    TPrinterBlocks() {
        try {
            HGLOBAL settings = Printer().DeviceMode();
            if (!settings) return;
            const TPrinterDevice device = Printer().Device();
            DevNames = MakeDevNames(device);
            DevMode = Copy(settings);
        } catch (const EPrinter&) {
            // No printer: the dialog chooses the system's default.
        }
    }
    ~TPrinterBlocks() {
        if (DevNames) GlobalFree(DevNames);
        if (DevMode) GlobalFree(DevMode);
    }
    TPrinterBlocks(const TPrinterBlocks&) = delete;
    TPrinterBlocks& operator=(const TPrinterBlocks&) = delete;

    /// Makes the printer that the dialog chose the program's, which takes over its settings.
    void Confirm() {
        const std::optional<TPrinterDevice> device = ReadDevNames(DevNames);
        if (!device) return;
        Printer().SetPrinter(*device, TGlobalMemory(std::exchange(DevMode, nullptr)));
    }

    HGLOBAL DevNames = nullptr;
    HGLOBAL DevMode = nullptr;

private:
    static HGLOBAL MakeDevNames(const TPrinterDevice& device) {
        const auto cut = [](const std::string& name) { return name.substr(0, kMaxPrinterName); };
        const std::string driver = cut(device.Driver);
        const std::string name = cut(device.Device);
        const std::string port = cut(device.Port);
        const std::size_t size = sizeof(DEVNAMES) + driver.size() + name.size() + port.size() + 3;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        if (!block) return nullptr;
        auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
        auto* text = reinterpret_cast<char*>(names);
        WORD offset = sizeof(DEVNAMES);
        const auto put = [&](const std::string& part) {
            std::memcpy(text + offset, part.c_str(), part.size() + 1);
            const WORD at = offset;
            offset = static_cast<WORD>(offset + part.size() + 1);
            return at;
        };
        names->wDriverOffset = put(driver);
        names->wDeviceOffset = put(name);
        names->wOutputOffset = put(port);
        names->wDefault = 0;
        GlobalUnlock(block);
        return block;
    }

    static HGLOBAL Copy(HGLOBAL source) {
        const SIZE_T size = GlobalSize(source);
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
        if (!copy) return nullptr;
        const void* from = GlobalLock(source);
        void* to = GlobalLock(copy);
        if (from && to) std::memcpy(to, from, size);
        GlobalUnlock(copy);
        GlobalUnlock(source);
        return copy;
    }

    /// The names from a block that the system returned; an offset outside the block gives none.
    static std::optional<TPrinterDevice> ReadDevNames(HGLOBAL block) {
        if (!block) return std::nullopt;
        const SIZE_T size = GlobalSize(block);
        const auto* bytes = static_cast<const char*>(GlobalLock(block));
        if (!bytes || size < sizeof(DEVNAMES)) {
            if (bytes) GlobalUnlock(block);
            return std::nullopt;
        }
        const auto& names = *reinterpret_cast<const DEVNAMES*>(bytes);
        const auto text = [&](WORD offset) -> std::optional<std::string> {
            if (offset >= size) return std::nullopt;
            return std::string(bytes + offset, strnlen(bytes + offset, size - offset));
        };
        const auto driver = text(names.wDriverOffset);
        const auto device = text(names.wDeviceOffset);
        const auto port = text(names.wOutputOffset);
        GlobalUnlock(block);
        if (!driver || !device || !port) return std::nullopt;
        return TPrinterDevice{*device, *driver, *port};
    }
};

TSize PlaceholderAtOrigin(TRYXFormCommonDialog& dialog, TSize size) {
    if (dialog.BoundsRect() != TRect{0, 0, size.Width, size.Height}) dialog.SetBounds(0, 0, size.Width, size.Height);
    return size;
}

}  // namespace

void TRYXFormPageSetupDialog::Describe(TClassBuilder<TRYXFormPageSetupDialog>& dialog) {
    using T = TRYXFormPageSetupDialog;
    dialog.Property("Options", &T::Options, &T::SetOptions)
        .Default(TRYXPageSetupOptions{poDefaultMinMargins, TRYXPageSetupOption::poShowHelp});
    dialog.Property("Measurements", &T::Measurements, &T::SetMeasurements).Default(TRYXMeasurements::pmInches);
    dialog.Event("OnPrinter", &T::OnPrinter);
    dialog.Event("OnPaintPage", &T::OnPaintPage);
}

TRYXFormPageSetupDialog::TRYXFormPageSetupDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMPAGESETUPDIALOG.DESIGN.BITMAP";
}

TSize TRYXFormPageSetupDialog::DefaultSize() const {
    return RYXDefaultDialogSize(360, 390);
}

void TRYXFormPageSetupDialog::ValidateBounds() {
    PlaceholderAtOrigin(*this, DefaultSize());
}

bool TRYXFormPageSetupDialog::Execute() {
    return DoExecute(&PageSetupDlgA);
}

bool TRYXFormPageSetupDialog::DoExecute(BOOL(WINAPI* dialogFunction)(LPPAGESETUPDLGA)) {
    // A page setup run from another's printer button gives the outer one its hook back when it ends.
    struct TRunning {
        TRYXFormPageSetupDialog* Outer;
        ~TRunning() { runningPageSetup = Outer; }
    } const running{std::exchange(runningPageSetup, this)};
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    TPrinterBlocks printer;
    PAGESETUPDLGA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Application().Handle();
    request.Flags = PSD_MARGINS | PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK |
                    kMeasurementFlags[static_cast<int>(measurements_)];
    for (const auto option : EnumValues<TRYXPageSetupOption>()) {
        if (options_.Contains(option)) request.Flags |= kPageSetupFlags[static_cast<int>(option)];
    }
    if (OnPaintPage) request.Flags |= PSD_DISABLEPAGEPAINTING;
    request.lpfnPageSetupHook = &PageSetupHook;
    request.lpfnPagePaintHook = &PagePaintHook;
    request.hDevMode = printer.DevMode;
    request.hDevNames = printer.DevNames;
    request.ptPaperSize = {paperSize_.X, paperSize_.Y};
    request.rtMinMargin = RectOf(minMargins_);
    request.rtMargin = RectOf(margins_);
    const TPoint savedPaper = paperSize_;
    const TRect savedMinMargins = minMargins_;
    const TRect savedMargins = margins_;
    const TRYXMeasurements savedMeasurements = measurements_;
    SetDialogCtl3D(Ctl3D());
    const bool confirmed = TaskModalDialog([&] {
                               struct TUnmark {
                                   TRYXFormPageSetupDialog& Dialog;
                                   ~TUnmark() { Dialog.RemovePageProperty(); }
                               } const unmark{*this};
                               return static_cast<LRESULT>(dialogFunction(&request));
                           }) > 0;
    // The dialog may have replaced the blocks.
    printer.DevMode = request.hDevMode;
    printer.DevNames = request.hDevNames;
    if (IsDestroying()) return false;
    if (!confirmed) {
        // The hook may have changed them while the dialog ran.
        paperSize_ = savedPaper;
        minMargins_ = savedMinMargins;
        margins_ = savedMargins;
        measurements_ = savedMeasurements;
        return false;
    }
    paperSize_ = {request.ptPaperSize.x, request.ptPaperSize.y};
    minMargins_ = RectOf(request.rtMinMargin);
    margins_ = RectOf(request.rtMargin);
    printer.Confirm();
    return true;
}

bool TRYXFormPageSetupDialog::PrinterButton() {
    bool showPrinters = true;
    Fire(OnPrinter, this, showPrinters);
    return showPrinters;
}

bool TRYXFormPageSetupDialog::DoPrinter() {
    try {
        return PrinterButton();
    } catch (...) {
        Application().HandleException(this);
        return false;
    }
}

LRESULT TRYXFormPageSetupDialog::PaintPage(TRYXPaintWhat what, HDC dc, const RECT* rect) {
    TCanvas canvas(dc);
    bool drawn = false;
    Fire(OnPaintPage, this, what, canvas, rect ? RectOf(*rect) : TRect{}, drawn);
    return drawn ? 1 : 0;
}

UINT_PTR CALLBACK TRYXFormPageSetupDialog::PageSetupHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return HookMessage(window, msg, wParam, lParam, false);
}

UINT_PTR CALLBACK TRYXFormPageSetupDialog::PagePaintHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return HookMessage(window, msg, wParam, lParam, true);
}

UINT_PTR TRYXFormPageSetupDialog::HookMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, bool paint) {
    // The paint messages share their numbers with the dialog's own messages: only the paint hook hears them as paint.
    if (!paint && msg >= WM_PSD_PAGESETUPDLG && msg <= WM_PSD_YAFULLPAGERECT) {
        return OldStyleDialogHook(window, msg, wParam, lParam);
    }
    auto* dialog = static_cast<TRYXFormPageSetupDialog*>(GetPropA(window, kPageSetupProperty));
    if (!dialog) dialog = runningPageSetup;
    if (!dialog || dialog->IsDestroying()) return OldStyleDialogHook(window, msg, wParam, lParam);
    UINT_PTR result = 0;
    if (msg == WM_COMMAND && LOWORD(wParam) == kPrinterButton && HIWORD(wParam) == BN_CLICKED) {
        Guarded(dialog, [&] { result = dialog->DoPrinter() ? 0 : 1; });
    } else if (msg == WM_PSD_PAGESETUPDLG && lParam) {
        const auto& request = *reinterpret_cast<const PAGESETUPDLGA*>(lParam);
        dialog->paperSize_ = {request.ptPaperSize.x, request.ptPaperSize.y};
        dialog->minMargins_ = RectOf(request.rtMinMargin);
        dialog->margins_ = RectOf(request.rtMargin);
        dialog->measurements_ = (request.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) ? TRYXMeasurements::pmMillimeters
                                                                                : TRYXMeasurements::pmInches;
    } else if (msg >= WM_PSD_FULLPAGERECT && msg <= WM_PSD_YAFULLPAGERECT && dialog->OnPaintPage) {
        const auto what = static_cast<TRYXPaintWhat>(msg - WM_PSD_FULLPAGERECT);
        Guarded(dialog, [&] {
            result = dialog->PaintPage(what, reinterpret_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
        });
    } else {
        result = OldStyleDialogHook(window, msg, wParam, lParam);
    }
    return result;
}

void TRYXFormPageSetupDialog::RedrawPage() const {
    if (!Handle()) return;
    const RECT area = RectOf(BoundsRect());
    InvalidateRect(Handle(), &area, FALSE);
}

void TRYXFormPageSetupDialog::DoShow() {
    SetParentHandle(Handle());
    propertyWindow_ = Handle();
    SetPropA(propertyWindow_, kPageSetupProperty, this);
    Inherited::DoShow();
    CenterDialogWindow(Handle());
}

void TRYXFormPageSetupDialog::DoClose() {
    RemovePageProperty();
    Inherited::DoClose();
}

void TRYXFormPageSetupDialog::RemovePageProperty() {
    if (HWND window = std::exchange(propertyWindow_, nullptr); window && IsWindow(window)) {
        RemovePropA(window, kPageSetupProperty);
    }
}

void TRYXFormPageSetupDialog::BeforeDestruction() {
    if (runningPageSetup == this) runningPageSetup = nullptr;
    RemovePageProperty();
    Inherited::BeforeDestruction();
}

TRYXFormPrinterSetupDialog::TRYXFormPrinterSetupDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMPRINTERSETUPDIALOG.DESIGN.BITMAP";
}

TSize TRYXFormPrinterSetupDialog::DefaultSize() const {
    return RYXDefaultDialogSize(432, 289);
}

void TRYXFormPrinterSetupDialog::ValidateBounds() {
    PlaceholderAtOrigin(*this, DefaultSize());
}

bool TRYXFormPrinterSetupDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    TPrinterBlocks printer;
    PRINTDLGA request{};
    request.lStructSize = sizeof request;
    request.hDevMode = printer.DevMode;
    request.hDevNames = printer.DevNames;
    request.Flags = PD_PRINTSETUP | PD_ENABLESETUPHOOK;
    request.lpfnSetupHook = &OldStyleDialogHook;
    request.hwndOwner = Application().Handle();
    SetDialogCtl3D(Ctl3D());
    const bool confirmed = TaskModalDialog([&] { return static_cast<LRESULT>(PrintDlgA(&request)); }) != 0;
    printer.DevMode = request.hDevMode;
    printer.DevNames = request.hDevNames;
    if (!confirmed || IsDestroying()) return false;
    printer.Confirm();
    return true;
}

void TRYXFormPrinterSetupDialog::DoShow() {
    SetParentHandle(Handle());
    Inherited::DoShow();
    CenterDialogWindow(Handle());
}

void TRYXFormPrintCommDialog::Describe(TClassBuilder<TRYXFormPrintCommDialog>& dialog) {
    using T = TRYXFormPrintCommDialog;
    dialog.Property("FromPage", &T::FromPage, &T::SetFromPage).Default(0);
    dialog.Property("ToPage", &T::ToPage, &T::SetToPage).Default(0);
    dialog.Property("MinPage", &T::MinPage, &T::SetMinPage).Default(0);
    dialog.Property("MaxPage", &T::MaxPage, &T::SetMaxPage).Default(0);
    dialog.Property("Collate", &T::Collate, &T::SetCollate).Default(false);
    dialog.Property("Options", &T::Options, &T::SetOptions).Default(TRYXPrintDialogOptions{});
    dialog.Property("PrintToFile", &T::PrintToFile, &T::SetPrintToFile).Default(false);
    dialog.Property("PrintRange", &T::PrintRange, &T::SetPrintRange).Default(TRYXPrintRange::prAllPages);
    dialog.Property("Copies", &T::Copies, &T::SetNumCopies).Default(0);
}

TRYXFormPrintCommDialog::TRYXFormPrintCommDialog(const TInit& init) : TRYXFormCommonDialog(init) {
    const TSize size = DefaultSize();
    SetBounds(0, 0, size.Width, size.Height);
    DesignBitmapName = "TRYXFORMPrintCommDialog.DESIGN.BITMAP";
}

TSize TRYXFormPrintCommDialog::DefaultSize() const {
    return RYXDefaultDialogSize(432, 302);
}

void TRYXFormPrintCommDialog::ValidateBounds() {
    PlaceholderAtOrigin(*this, DefaultSize());
}

void TRYXFormPrintCommDialog::SetNumCopies(int copies) {
    copies_ = copies;
    try {
        Printer().SetCopies(copies);
    } catch (const EPrinter&) {
        // Without a printer, or one without settings, the number is only kept here.
    }
}

bool TRYXFormPrintCommDialog::Execute() {
    SetHostedForm(GetParentForm(*this));
    RescaleParent();
    TPrinterBlocks printer;
    PRINTDLGA request{};
    request.lStructSize = sizeof request;
    request.hDevMode = printer.DevMode;
    request.hDevNames = printer.DevNames;
    constexpr DWORD kRangeFlags[] = {PD_ALLPAGES, PD_SELECTION, PD_PAGENUMS};
    request.Flags = kRangeFlags[static_cast<int>(printRange_)] | PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
    if (collate_) request.Flags |= PD_COLLATE;
    if (!options_.Contains(poPrintToFile)) request.Flags |= PD_HIDEPRINTTOFILE;
    if (!options_.Contains(poPageNums)) request.Flags |= PD_NOPAGENUMS;
    if (!options_.Contains(poSelection)) request.Flags |= PD_NOSELECTION;
    if (options_.Contains(poDisablePrintToFile)) request.Flags |= PD_DISABLEPRINTTOFILE;
    if (printToFile_) request.Flags |= PD_PRINTTOFILE;
    if (options_.Contains(poHelp)) request.Flags |= PD_SHOWHELP;
    if (!options_.Contains(poWarning)) request.Flags |= PD_NOWARNING;
    request.nFromPage = static_cast<WORD>(fromPage_);
    request.nToPage = static_cast<WORD>(toPage_);
    request.nMinPage = static_cast<WORD>(minPage_);
    request.nMaxPage = static_cast<WORD>(maxPage_);
    request.lpfnPrintHook = &OldStyleDialogHook;
    request.lpfnSetupHook = &OldStyleDialogHook;
    request.hwndOwner = Application().Handle();
    SetDialogCtl3D(Ctl3D());
    const bool confirmed = TaskModalDialog([&] { return static_cast<LRESULT>(PrintDlgA(&request)); }) > 0;
    printer.DevMode = request.hDevMode;
    printer.DevNames = request.hDevNames;
    if (!confirmed || IsDestroying()) return false;
    printer.Confirm();
    collate_ = (request.Flags & PD_COLLATE) != 0;
    printToFile_ = (request.Flags & PD_PRINTTOFILE) != 0;
    printRange_ = (request.Flags & PD_SELECTION)  ? TRYXPrintRange::prSelection
                  : (request.Flags & PD_PAGENUMS) ? TRYXPrintRange::prPageNums
                                                  : TRYXPrintRange::prAllPages;
    fromPage_ = request.nFromPage;
    toPage_ = request.nToPage;
    int copies = request.nCopies;
    // A printer that makes the copies itself reports one; its own number then stands.
    if (copies == 1) {
        try {
            copies = Printer().Copies();
        } catch (const EPrinter&) {
        }
    }
    SetNumCopies(copies);
    return true;
}

void TRYXFormPrintCommDialog::DoShow() {
    SetParentHandle(Handle());
    Inherited::DoShow();
    CenterDialogWindow(Handle());
}

}  // namespace ryx
