/*
 * Compares the caption and text rectangles from RYXNCCalcDrawingArea with fixed expectations for
 * several window styles. Each row goes through Check, which creates a real window but answers
 * GetSystemMetrics and GetWindowRect itself, so the numbers don't depend on the desktop. The two
 * tests differ in their rows and in NewStyleControls(), which the second one turns off.
 */
#include <ryx/foundation/system/caption_area.h>

#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/screen.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <map>

namespace ryx::test {
namespace {

using enum TRYXCaptionFlag;

constexpr DWORD kSizeable = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
constexpr DWORD kFixed = WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

struct TCase {
    const char* Name;
    DWORD Style;
    DWORD ExStyle;
    TRYXCaptionFlags Asked;
    TRYXCaptionArea Expected;
};

/// Measures a window that is 300 pixels wide, on a system whose metrics all differ.
void Check(const TCase& row) {
    SCOPED_TRACE(row.Name);
    HWND window =
        CreateWindowExA(row.ExStyle, "STATIC", "", row.Style, 50, 50, 300, 100, nullptr, nullptr, nullptr, nullptr);
    const TFinally destroy([window] { DestroyWindow(window); });

    // Distinct values reveal which metric went into a result: the sizeable row's caption ends at
    // 300 - 7 = 293 and at 8 + 30 - 2 = 36. An index missing here makes at() throw, so a newly
    // used metric needs an entry.
    const std::map<int, int> metrics{{SM_CXBORDER, 1},   {SM_CYBORDER, 2},   {SM_CXFRAME, 7},    {SM_CYFRAME, 8},
                                     {SM_CXDLGFRAME, 4}, {SM_CYDLGFRAME, 5}, {SM_CYCAPTION, 30}, {SM_CYSMCAPTION, 24},
                                     {SM_CXSIZE, 20},    {SM_CXSMSIZE, 12},  {SM_CXSMICON, 16}};
    const TFakeCall<int(int)> system("GetSystemMetrics", [&metrics](int index) { return metrics.at(index); });
    // The window lies at (50, 50) on the screen, yet the expected rectangles count from its own
    // corner.
    const TFakeCall<BOOL(HWND, RECT*)> bounds("GetWindowRect",
                                              [](HWND, RECT* rect) { return SetRect(rect, 50, 50, 350, 150); });

    const TRYXCaptionArea area = RYXNCCalcDrawingArea(window, row.Asked);
    EXPECT_EQ(area.Caption, row.Expected.Caption);
    EXPECT_EQ(area.Text, row.Expected.Text);
    // The asked flags must come back as well, so a row's Expected.Flags lists just the ones that
    // are added.
    EXPECT_EQ(area.Flags.Bits(), (row.Asked | row.Expected.Flags).Bits());
}

TEST(CaptionArea, InTheNewLook) {
    const TCase cases[] = {
        {"hidden", WS_OVERLAPPEDWINDOW, 0, {}, {{7, 8, 293, 36}, {0, 0, 300, 36}, {}}},
        {"sizeable", kSizeable, 0, {}, {{7, 8, 293, 36}, {31, 8, 230, 36}, {HasIcon}}},
        {"text alone", kSizeable, 0, {ExcludeButtons, ExcludeIcon}, {{31, 8, 230, 36}, {33, 8, 230, 36}, {HasIcon}}},
        {"minimized", kSizeable | WS_MINIMIZE, 0, {}, {{7, 8, 293, 34}, {30, 8, 253, 34}, {HasIcon, Minimized}}},
        {"dialog", kFixed, WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP, {}, {{4, 5, 296, 33}, {6, 5, 252, 33}, {}}},
        {"tool", kFixed, WS_EX_TOOLWINDOW, {}, {{3, 6, 297, 28}, {4, 3, 283, 28}, {SmallCaption}}},
        {"no menu", WS_CAPTION | WS_VISIBLE, 0, {}, {{3, 6, 297, 34}, {5, 6, 297, 34}, {}}},
    };
    for (const TCase& row : cases) Check(row);
}

// A tool window gets no small caption here: its row is 29 - 2 = 27 high, like the thin one,
// against 28 - 6 = 22 in the new look.
TEST(CaptionArea, InTheOldLook) {
    const TScopedValue oldLook(NewStyleControls(), false);
    const TCase cases[] = {
        {"sizeable", kSizeable, 0, {}, {{29, 8, 293, 35}, {31, 8, 251, 35}, {HasIcon}}},
        {"thin", kFixed | WS_MINIMIZEBOX, 0, {ThinFrame}, {{23, 2, 299, 29}, {25, 2, 277, 29}, {HasIcon}}},
        {"tool", kFixed, WS_EX_TOOLWINDOW, {}, {{23, 2, 299, 29}, {25, 2, 297, 29}, {HasIcon}}},
        {"no menu", WS_CAPTION | WS_VISIBLE | WS_MAXIMIZEBOX, 0, {}, {{3, 6, 297, 34}, {5, 6, 276, 34}, {}}},
    };
    for (const TCase& row : cases) Check(row);
}

}  // namespace
}  // namespace ryx::test
