// The page setup, printer setup and print dialogs with a form of the program's own as their background. The test
// machine has no printer, so the system's dialogs refuse at once; what they would answer is given by fakes.

#include <ryx/forms/common_dialogs/form_print_dialogs.h>
#include <ryx/platform/ui/button.h>
#include <ryx/platform/ui/printer.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <cstring>
#include <optional>
#include <string>

#include <commdlg.h>
#include <dlgs.h>

namespace ryx::test {
namespace {

using enum TRYXPrintDialogOption;

class FormPrintDialogTest : public TFormTest {
protected:
    FormPrintDialogTest() {
        host_->SetCaption("Print the notes");
        host_->SetClientSize({520, 440});
        note_.SetParent(host_.get());
        note_.SetBounds(400, 400, 100, 25);
    }

    template <class T>
    T& MakeDialog() {
        auto& dialog = host_->Make<T>();
        dialog.SetParent(host_.get());
        return dialog;
    }

    /// What the fake of a system dialog makes: a window that the hook can host the form in.
    static HWND MakeDialogWindow() {
        return CreateWindowExA(0, "STATIC", "System dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 300, 200,
                               nullptr, nullptr, nullptr, nullptr);
    }

    std::unique_ptr<TForm> host_ = Create<TForm>();
    TButton& note_ = host_->Make<TButton>();
};

TEST_F(FormPrintDialogTest, WithoutAPrinterEachDialogReturnsFalseAndGivesTheFormBack) {
    auto& print = MakeDialog<TRYXFormPrintCommDialog>();
    auto& setup = MakeDialog<TRYXFormPrinterSetupDialog>();
    auto& page = MakeDialog<TRYXFormPageSetupDialog>();
    page.SetOptions(page.Options().With(TRYXPageSetupOption::poNoWarning));
    page.SetPaperSize({8500, 11000});
    print.SetFromPage(3);
    // Wine's print dialogs say that there is no printer also when they are asked not to; its page setup does not.
    const struct {
        TRYXFormCommonDialog* Dialog;
        bool Warns;
    } cases[] = {{&print, true}, {&setup, true}, {&page, false}};
    for (const auto& [dialog, warns] : cases) {
        std::optional<TModalAnswer> warning;
        if (warns) warning.emplace(IDOK);
        EXPECT_FALSE(dialog->Execute()) << dialog->ClassName();
        EXPECT_EQ(host_->BorderStyle(), TFormBorderStyle::bsSizeable);
        EXPECT_EQ(host_->ClientWidth(), 520) << dialog->ClassName();
        EXPECT_EQ(host_->ClientHeight(), 440) << dialog->ClassName();
        EXPECT_FALSE(host_->Visible());
        EXPECT_EQ(dialog->Handle(), nullptr);
    }
    EXPECT_EQ(print.FromPage(), 3);
    EXPECT_EQ(page.PaperSize(), TPoint(8500, 11000));
}

TEST_F(FormPrintDialogTest, ThePrintDialogsFlagsFollowItsOptions) {
    auto& print = MakeDialog<TRYXFormPrintCommDialog>();
    const struct {
        TRYXPrintDialogOptions Options;
        TRYXPrintRange Range;
        bool Collate, ToFile;
        DWORD Flags;
    } cases[] = {
        {{},
         TRYXPrintRange::prAllPages,
         false,
         false,
         PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOWARNING},
        {{poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile},
         TRYXPrintRange::prSelection,
         true,
         true,
         PD_SELECTION | PD_COLLATE | PD_DISABLEPRINTTOFILE | PD_PRINTTOFILE | PD_SHOWHELP},
        {{poPageNums},
         TRYXPrintRange::prPageNums,
         false,
         false,
         PD_PAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION | PD_NOWARNING},
    };
    for (const auto& row : cases) {
        print.SetOptions(row.Options);
        print.SetPrintRange(row.Range);
        print.SetCollate(row.Collate);
        print.SetPrintToFile(row.ToFile);
        DWORD flags = 0;
        const TFakeCall<decltype(PrintDlgA)> refused("PrintDlgA", [&](LPPRINTDLGA request) {
            flags = request->Flags;
            return FALSE;
        });
        EXPECT_FALSE(print.Execute());
        EXPECT_EQ(flags, row.Flags | PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK) << row.Options.Bits();
    }
}

TEST_F(FormPrintDialogTest, AConfirmedPrintDialogGivesBackTheRangeAndTheCopies) {
    auto& print = MakeDialog<TRYXFormPrintCommDialog>();
    print.SetMinPage(1);
    print.SetMaxPage(9);
    WORD passedMax = 0;
    bool hosted = false;
    const TFakeCall<decltype(PrintDlgA)> confirmed("PrintDlgA", [&](LPPRINTDLGA request) {
        passedMax = request->nMaxPage;
        HWND window = MakeDialogWindow();
        request->lpfnPrintHook(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(request));
        hosted = IsChild(window, note_.Handle());
        DestroyWindow(window);
        request->Flags |= PD_PAGENUMS | PD_COLLATE;
        request->nFromPage = 2;
        request->nToPage = 5;
        request->nCopies = 3;
        return TRUE;
    });
    ASSERT_TRUE(print.Execute());
    EXPECT_EQ(passedMax, 9);
    EXPECT_TRUE(hosted);
    EXPECT_EQ(print.PrintRange(), TRYXPrintRange::prPageNums);
    EXPECT_TRUE(print.Collate());
    EXPECT_FALSE(print.PrintToFile());
    EXPECT_EQ(print.FromPage(), 2);
    EXPECT_EQ(print.ToPage(), 5);
    EXPECT_EQ(print.Copies(), 3);
    EXPECT_EQ(host_->BorderStyle(), TFormBorderStyle::bsSizeable);
    EXPECT_FALSE(host_->Visible());
}

TEST_F(FormPrintDialogTest, ThePageSetupHookPaintsVetoesAndIsUndoneByACancel) {
    auto& page = MakeDialog<TRYXFormPageSetupDialog>();
    page.SetMargins({500, 500, 500, 500});
    std::vector<TRYXPaintWhat> painted;
    page.OnPaintPage = [&](TObject*, TRYXPaintWhat what, TCanvas&, const TRect& rect, bool& drawn) {
        painted.push_back(what);
        drawn = what == TRYXPaintWhat::pwMargins && rect == TRect{1, 2, 30, 40};
    };
    page.OnPrinter = [](TObject*, bool& showPrinters) { showPrinters = false; };
    DWORD flags = 0;
    LRESULT margins = 0;
    LRESULT fullPage = 0;
    LRESULT printerButton = 0;
    TPoint paperWhileOpen;
    TRYXMeasurements unitWhileOpen = TRYXMeasurements::pmInches;
    bool hosted = false;
    const TFakeCall<decltype(PageSetupDlgA)> cancelled("PageSetupDlgA", [&](LPPAGESETUPDLGA request) {
        flags = request->Flags;
        HWND window = MakeDialogWindow();
        request->lpfnPageSetupHook(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(request));
        hosted = IsChild(window, note_.Handle());
        HDC dc = CreateCompatibleDC(nullptr);
        RECT rect{1, 2, 30, 40};
        margins = request->lpfnPagePaintHook(window, WM_PSD_MARGINRECT, reinterpret_cast<WPARAM>(dc),
                                             reinterpret_cast<LPARAM>(&rect));
        fullPage = request->lpfnPagePaintHook(window, WM_PSD_FULLPAGERECT, reinterpret_cast<WPARAM>(dc), 0);
        DeleteDC(dc);
        // The dialog's own messages share their numbers with the paint messages: they are no paint.
        request->lpfnPageSetupHook(window, DM_SETDEFID, IDOK, 0);
        request->lpfnPageSetupHook(window, DM_REPOSITION, 0, 0);
        printerButton = request->lpfnPageSetupHook(window, WM_COMMAND, MAKEWPARAM(psh3, BN_CLICKED), 0);
        PAGESETUPDLGA changed = *request;
        changed.ptPaperSize = {21000, 29700};
        changed.Flags = PSD_INHUNDREDTHSOFMILLIMETERS;
        request->lpfnPagePaintHook(window, WM_PSD_PAGESETUPDLG, 0, reinterpret_cast<LPARAM>(&changed));
        paperWhileOpen = page.PaperSize();
        unitWhileOpen = page.Measurements();
        DestroyWindow(window);
        return FALSE;
    });
    EXPECT_FALSE(page.Execute());
    EXPECT_TRUE(hosted);
    EXPECT_EQ(flags & (PSD_MARGINS | PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK | PSD_INTHOUSANDTHSOFINCHES |
                       PSD_SHOWHELP | PSD_DISABLEPAGEPAINTING),
              PSD_MARGINS | PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK | PSD_INTHOUSANDTHSOFINCHES |
                  PSD_SHOWHELP | PSD_DISABLEPAGEPAINTING);
    EXPECT_EQ(margins, 1);
    EXPECT_EQ(fullPage, 0);
    EXPECT_EQ(painted, (std::vector{TRYXPaintWhat::pwMargins, TRYXPaintWhat::pwFullPage}));
    EXPECT_EQ(printerButton, 1);
    EXPECT_EQ(paperWhileOpen, TPoint(21000, 29700));
    EXPECT_EQ(unitWhileOpen, TRYXMeasurements::pmMillimeters);
    // Cancelled: all as it was.
    EXPECT_EQ(page.PaperSize(), TPoint(0, 0));
    EXPECT_EQ(page.Margins(), TRect(500, 500, 500, 500));
    EXPECT_EQ(page.Measurements(), TRYXMeasurements::pmInches);
}

TEST_F(FormPrintDialogTest, APageSetupRunFromAnotherLeavesTheOuterOneItsHook) {
    auto& outer = MakeDialog<TRYXFormPageSetupDialog>();
    auto other = Create<TForm>();
    auto& inner = other->Make<TRYXFormPageSetupDialog>();
    inner.SetParent(other.get());
    std::string painted;
    outer.OnPaintPage = [&](TObject*, TRYXPaintWhat, TCanvas&, const TRect&, bool&) { painted += "outer;"; };
    inner.OnPaintPage = [&](TObject*, TRYXPaintWhat, TCanvas&, const TRect&, bool&) { painted += "inner;"; };
    outer.OnPrinter = [&](TObject*, bool& showPrinters) {
        showPrinters = false;
        inner.Execute();
    };
    int calls = 0;
    const TFakeCall<decltype(PageSetupDlgA)> fake("PageSetupDlgA", [&](LPPAGESETUPDLGA request) -> BOOL {
        if (++calls > 1) return FALSE;
        // Before its first message the window has no property yet: the hook finds the running dialog.
        HWND window = MakeDialogWindow();
        request->lpfnPageSetupHook(window, WM_COMMAND, MAKEWPARAM(psh3, BN_CLICKED), 0);
        HDC dc = CreateCompatibleDC(nullptr);
        request->lpfnPagePaintHook(window, WM_PSD_FULLPAGERECT, reinterpret_cast<WPARAM>(dc), 0);
        DeleteDC(dc);
        DestroyWindow(window);
        return FALSE;
    });
    EXPECT_FALSE(outer.Execute());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(painted, "outer;");
}

TEST_F(FormPrintDialogTest, APageSetupWindowThatOutlivesItsRunNoLongerLeadsToIt) {
    auto& page = MakeDialog<TRYXFormPageSetupDialog>();
    HWND kept = nullptr;
    void* during = nullptr;
    const TFakeCall<decltype(PageSetupDlgA)> fake("PageSetupDlgA", [&](LPPAGESETUPDLGA request) -> BOOL {
        kept = MakeDialogWindow();
        request->lpfnPageSetupHook(kept, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(request));
        during = GetPropA(kept, "ZQ.PAGESETUPPAINTHOOKSTRING");
        return FALSE;
    });
    EXPECT_FALSE(page.Execute());
    EXPECT_EQ(during, &page);
    ASSERT_TRUE(IsWindow(kept));
    EXPECT_EQ(GetPropA(kept, "ZQ.PAGESETUPPAINTHOOKSTRING"), nullptr);
    DestroyWindow(kept);
}

TEST_F(FormPrintDialogTest, AConfirmedPageSetupTakesThePaperAndTheMargins) {
    auto& page = MakeDialog<TRYXFormPageSetupDialog>();
    const TFakeCall<decltype(PageSetupDlgA)> confirmed("PageSetupDlgA", [&](LPPAGESETUPDLGA request) {
        request->ptPaperSize = {8500, 11000};
        request->rtMargin = {250, 300, 350, 400};
        request->rtMinMargin = {10, 20, 30, 40};
        return TRUE;
    });
    ASSERT_TRUE(page.Execute());
    EXPECT_EQ(page.PaperSize(), TPoint(8500, 11000));
    EXPECT_EQ(page.Margins(), TRect(250, 300, 350, 400));
    EXPECT_EQ(page.MinMargins(), TRect(10, 20, 30, 40));
}

TEST_F(FormPrintDialogTest, AnExceptionInOnPrinterIsReportedAndTheButtonDoesNothing) {
    auto& page = MakeDialog<TRYXFormPageSetupDialog>();
    page.OnPrinter = [](TObject*, bool&) { throw EInvalidOperation("no printers here"); };
    LRESULT printerButton = 0;
    const TFakeCall<decltype(PageSetupDlgA)> cancelled("PageSetupDlgA", [&](LPPAGESETUPDLGA request) {
        HWND window = MakeDialogWindow();
        request->lpfnPageSetupHook(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(request));
        printerButton = request->lpfnPageSetupHook(window, WM_COMMAND, MAKEWPARAM(psh3, BN_CLICKED), 0);
        DestroyWindow(window);
        return FALSE;
    });
    const std::string errors = ReportedErrors([&] { EXPECT_FALSE(page.Execute()); });
    EXPECT_EQ(printerButton, 1);
    EXPECT_NE(errors.find("no printers here"), std::string::npos) << errors;
}

/// A DEVNAMES block as a printer dialog returns it.
HGLOBAL DevNames(const std::string& driver, const std::string& device, const std::string& port) {
    const std::string text = driver + '\0' + device + '\0' + port + '\0';
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + text.size());
    auto* names = static_cast<DEVNAMES*>(GlobalLock(block));
    names->wDriverOffset = sizeof(DEVNAMES);
    names->wDeviceOffset = static_cast<WORD>(sizeof(DEVNAMES) + driver.size() + 1);
    names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + device.size() + 1);
    std::memcpy(reinterpret_cast<char*>(names) + sizeof(DEVNAMES), text.data(), text.size());
    GlobalUnlock(block);
    return block;
}

/// The offsets and the names of a DEVNAMES block, as "8 winspool, 17 Office, 24 LPT1:".
std::string NamesIn(HGLOBAL block) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    const auto& names = *reinterpret_cast<const DEVNAMES*>(bytes);
    std::string text;
    for (const WORD offset : {names.wDriverOffset, names.wDeviceOffset, names.wOutputOffset}) {
        if (!text.empty()) text += ", ";
        text += std::to_string(offset) + " " + (bytes + offset);
    }
    GlobalUnlock(block);
    return text;
}

/// Printer settings in global memory that make `copies` copies.
HGLOBAL DevMode(const char* device, short copies) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
    std::strcpy(reinterpret_cast<char*>(mode->dmDeviceName), device);
    mode->dmSize = sizeof(DEVMODEA);
    mode->dmFields = DM_COPIES;
    mode->dmCopies = copies;
    GlobalUnlock(block);
    return block;
}

short CopiesIn(HGLOBAL block) {
    const short copies = static_cast<const DEVMODEA*>(GlobalLock(block))->dmCopies;
    GlobalUnlock(block);
    return copies;
}

/// The program's printer is a known one, "Office", that makes 4 copies; the dialog may choose "Lab" instead.
class FormPrinterHandOverTest : public FormPrintDialogTest {
protected:
    FormPrinterHandOverTest() { Printer().SetPrinter(kOffice, TGlobalMemory(DevMode("Office", 4))); }
    ~FormPrinterHandOverTest() override { Printer().Refresh(); }

    /// What a dialog does that chooses the lab's printer: it replaces both blocks.
    static void ChooseLab(HGLOBAL& names, HGLOBAL& mode) {
        GlobalFree(std::exchange(names, DevNames("winspool", "Lab", "FILE:")));
        GlobalFree(std::exchange(mode, DevMode("Lab", 2)));
    }

    static inline const TPrinterDevice kOffice{"Office", "winspool", "LPT1:"};
    static inline const TPrinterDevice kLab{"Lab", "winspool", "FILE:"};
};

TEST_F(FormPrinterHandOverTest, ThePrintDialogTakesTheProgramsPrinterAndGivesBackTheChosenOne) {
    auto& print = MakeDialog<TRYXFormPrintCommDialog>();
    std::string given;
    short givenCopies = 0;
    bool choose = false;
    bool confirm = false;
    const TFakeCall<decltype(PrintDlgA)> fake("PrintDlgA", [&](LPPRINTDLGA request) -> BOOL {
        given = NamesIn(request->hDevNames);
        givenCopies = CopiesIn(request->hDevMode);
        if (choose) ChooseLab(request->hDevNames, request->hDevMode);
        request->nCopies = 1;
        return confirm;
    });
    // Cancelled: the program keeps its printer, even though the dialog had chosen another.
    choose = true;
    EXPECT_FALSE(print.Execute());
    EXPECT_EQ(given, "8 winspool, 17 Office, 24 LPT1:");
    EXPECT_EQ(givenCopies, 4);
    EXPECT_EQ(Printer().Device(), kOffice);
    // Confirmed without a change: one copy from the dialog means that the printer's own number stands.
    choose = false;
    confirm = true;
    ASSERT_TRUE(print.Execute());
    EXPECT_EQ(Printer().Device(), kOffice);
    EXPECT_EQ(print.Copies(), 4);
    EXPECT_EQ(Printer().Copies(), 4);
    // Confirmed with another printer: it becomes the program's with its settings.
    choose = true;
    ASSERT_TRUE(print.Execute());
    EXPECT_EQ(Printer().Device(), kLab);
    EXPECT_EQ(print.Copies(), 2);
    EXPECT_EQ(Printer().Copies(), 2);
}

TEST_F(FormPrinterHandOverTest, ThePrinterSetupAndThePageSetupMakeTheChosenPrinterTheProgramsOne) {
    auto& setup = MakeDialog<TRYXFormPrinterSetupDialog>();
    auto& page = MakeDialog<TRYXFormPageSetupDialog>();
    std::string given;
    DWORD setupFlags = 0;
    bool hosted = false;
    const TFakeCall<decltype(PrintDlgA)> setupFake("PrintDlgA", [&](LPPRINTDLGA request) -> BOOL {
        given = NamesIn(request->hDevNames);
        setupFlags = request->Flags;
        HWND window = MakeDialogWindow();
        request->lpfnSetupHook(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(request));
        hosted = IsChild(window, note_.Handle());
        DestroyWindow(window);
        ChooseLab(request->hDevNames, request->hDevMode);
        return TRUE;
    });
    ASSERT_TRUE(setup.Execute());
    EXPECT_EQ(given, "8 winspool, 17 Office, 24 LPT1:");
    EXPECT_EQ(setupFlags & (PD_PRINTSETUP | PD_ENABLESETUPHOOK),
              static_cast<DWORD>(PD_PRINTSETUP | PD_ENABLESETUPHOOK));
    EXPECT_TRUE(hosted);
    EXPECT_EQ(Printer().Device(), kLab);
    EXPECT_EQ(Printer().Copies(), 2);

    Printer().SetPrinter(kOffice, TGlobalMemory(DevMode("Office", 4)));
    const TFakeCall<decltype(PageSetupDlgA)> pageFake("PageSetupDlgA", [&](LPPAGESETUPDLGA request) -> BOOL {
        given = NamesIn(request->hDevNames);
        ChooseLab(request->hDevNames, request->hDevMode);
        return TRUE;
    });
    ASSERT_TRUE(page.Execute());
    EXPECT_EQ(given, "8 winspool, 17 Office, 24 LPT1:");
    EXPECT_EQ(Printer().Device(), kLab);
}

}  // namespace
}  // namespace ryx::test
