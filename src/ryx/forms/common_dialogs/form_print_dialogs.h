#pragma once

#include <ryx/forms/common_dialogs/form_common_dialog.h>
#include <ryx/platform/graphics/canvas.h>

namespace ryx {

/// `poDefaultMinMargins` keeps the printer's least margins, the `poDisable` options grey a part out, `poNoWarning`
/// says nothing when there is no default printer, and `poShowHelp` adds a Help button.
RYX_ENUM(TRYXPageSetupOption, poDefaultMinMargins, poDisableMargins, poDisableOrientation, poDisablePagePainting,
         poDisablePaper, poDisablePrinter, poNoWarning, poShowHelp);
using TRYXPageSetupOptions = TSet<TRYXPageSetupOption>;
/// The unit of the paper size and the margins: hundredths of a millimetre or thousandths of an inch.
RYX_ENUM(TRYXMeasurements, pmMillimeters, pmInches);
/// The parts of the sample page that the application may draw, in the order in which the dialog draws them.
RYX_ENUM(TRYXPaintWhat, pwFullPage, pwMinimumMargins, pwMargins, pwGreekText, pwEnvStamp, pwYAFullPage);
RYX_ENUM(TRYXPaperType, ptPaper, ptEnvelope);
RYX_ENUM(TRYXPaperOrientation, poPortrait, poLandscape);
RYX_ENUM(TRYXPrinterType, ptDotMatrix, ptHPPCL);

/// Clearing `showPrinters` keeps the dialog from showing the printers.
using TRYXOnPrinterClickEvent = TEvent<void(TObject* sender, bool& showPrinters)>;
/// Draws a part of the sample page; setting `drawn` keeps the dialog from drawing it.
using TRYXPaintPageEvent =
    TEvent<void(TObject* sender, TRYXPaintWhat what, TCanvas& canvas, const TRect& rect, bool& drawn)>;

/// The system's page setup dialog with the form as its background. A confirmed dialog makes its printer the
/// program's; the paper size and the margins come back, and are put back when the dialog is cancelled.
class RYX_API TRYXFormPageSetupDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormPageSetupDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormPageSetupDialog>&);

public:
    explicit TRYXFormPageSetupDialog(const TInit& init);

    TRYXPageSetupOptions Options() const { return options_; }
    void SetOptions(TRYXPageSetupOptions options) { options_ = options; }
    TRYXMeasurements Measurements() const { return measurements_; }
    void SetMeasurements(TRYXMeasurements measurements) { measurements_ = measurements; }

    /// In the unit of `Measurements`.
    TPoint PaperSize() const { return paperSize_; }
    void SetPaperSize(TPoint size) { paperSize_ = size; }
    TRect MinMargins() const { return minMargins_; }
    void SetMinMargins(const TRect& margins) { minMargins_ = margins; }
    TRect Margins() const { return margins_; }
    void SetMargins(const TRect& margins) { margins_ = margins; }

    /// True when the dialog was confirmed.
    bool Execute() override;
    /// Has the placeholder's part of the dialog painted again.
    void RedrawPage() const;

    TRYXOnPrinterClickEvent OnPrinter;
    TRYXPaintPageEvent OnPaintPage;

protected:
    /// The dialog's printer button was pressed: true lets it show the printers.
    virtual bool PrinterButton();
    bool DoExecute(BOOL(WINAPI* dialogFunction)(LPPAGESETUPDLGA));
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DoShow() override;
    void DoClose() override;
    void BeforeDestruction() override;

private:
    static UINT_PTR CALLBACK PageSetupHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static UINT_PTR CALLBACK PagePaintHook(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static UINT_PTR HookMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, bool paint);
    bool DoPrinter();
    /// The dialog's window leads to it no more.
    void RemovePageProperty();
    LRESULT PaintPage(TRYXPaintWhat what, HDC dc, const RECT* rect);

    TRYXPageSetupOptions options_{TRYXPageSetupOption::poDefaultMinMargins, TRYXPageSetupOption::poShowHelp};
    TPoint paperSize_;
    TRect minMargins_;
    TRect margins_{1000, 1000, 1000, 1000};
    TRYXMeasurements measurements_ = TRYXMeasurements::pmInches;
    /// The window that carries the property leading to this dialog, while it does.
    HWND propertyWindow_ = nullptr;
};

/// The system's printer setup dialog with the form as its background. A confirmed dialog makes its printer and its
/// settings the program's.
class RYX_API TRYXFormPrinterSetupDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormPrinterSetupDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormPrinterSetupDialog>&) {}

public:
    explicit TRYXFormPrinterSetupDialog(const TInit& init);

    /// True when the dialog was confirmed.
    bool Execute() override;

protected:
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DoShow() override;
};

/// `poPrintToFile` shows the box for printing to a file, `poPageNums` and `poSelection` allow a range of pages and
/// the selection, `poWarning` warns when there is no default printer, `poHelp` adds a Help button, and
/// `poDisablePrintToFile` greys out the box for printing to a file.
RYX_ENUM(TRYXPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile);
using TRYXPrintDialogOptions = TSet<TRYXPrintDialogOption>;
RYX_ENUM(TRYXPrintRange, prAllPages, prSelection, prPageNums);

/// The system's print dialog with the form as its background. A confirmed dialog makes its printer the program's and
/// gives back the range, the copies and the choices for collating and printing to a file.
class RYX_API TRYXFormPrintCommDialog : public TRYXFormCommonDialog {
    RYX_CLASS(TRYXFormPrintCommDialog, TRYXFormCommonDialog)
    static void Describe(TClassBuilder<TRYXFormPrintCommDialog>&);

public:
    explicit TRYXFormPrintCommDialog(const TInit& init);

    /// The pages, passed on in 16 bits.
    int FromPage() const { return fromPage_; }
    void SetFromPage(int page) { fromPage_ = page; }
    int ToPage() const { return toPage_; }
    void SetToPage(int page) { toPage_ = page; }
    int MinPage() const { return minPage_; }
    void SetMinPage(int page) { minPage_ = page; }
    int MaxPage() const { return maxPage_; }
    void SetMaxPage(int page) { maxPage_ = page; }
    bool Collate() const { return collate_; }
    void SetCollate(bool collate) { collate_ = collate; }
    TRYXPrintDialogOptions Options() const { return options_; }
    void SetOptions(TRYXPrintDialogOptions options) { options_ = options; }
    bool PrintToFile() const { return printToFile_; }
    void SetPrintToFile(bool toFile) { printToFile_ = toFile; }
    TRYXPrintRange PrintRange() const { return printRange_; }
    void SetPrintRange(TRYXPrintRange range) { printRange_ = range; }
    /// Also the program's printer's number of copies, where it has settings to keep it in.
    int Copies() const { return copies_; }
    void SetNumCopies(int copies);

    /// True when the dialog was confirmed.
    bool Execute() override;

protected:
    void ValidateBounds() override;
    TSize DefaultSize() const override;
    void DoShow() override;

private:
    int fromPage_ = 0;
    int toPage_ = 0;
    int minPage_ = 0;
    int maxPage_ = 0;
    bool collate_ = false;
    TRYXPrintDialogOptions options_;
    bool printToFile_ = false;
    TRYXPrintRange printRange_ = TRYXPrintRange::prAllPages;
    int copies_ = 0;
};

}  // namespace ryx
