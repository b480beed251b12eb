// A four-pane split control whose main splitter is dragged across it, against the same four windows moved with one
// DeferWindowPos for each step.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/splitters/multi_pane_split.h>
#include <ryx/platform/ui/form.h>

#include <array>

namespace ryx::bench {
namespace {

constexpr TSize kControlSize{800, 600};
constexpr int kSteps = 100;
constexpr int kStart = 50;
constexpr int kStride = 6;
constexpr int kSplitterWidth = 3;

/// The cells of the four panes with the vertical splitter at `x` and the horizontal one at the middle.
std::array<TRect, 4> Cells(int x) {
    const int y = kControlSize.Height / 2;
    return {TRect(0, 0, x, y), TRect(x + kSplitterWidth, 0, kControlSize.Width, y),
            TRect(x + kSplitterWidth, y + kSplitterWidth, kControlSize.Width, kControlSize.Height),
            TRect(0, y + kSplitterWidth, x, kControlSize.Height)};
}

LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

}  // namespace

TFigures DragSplitter() {
    const auto form = Create<TForm>();
    form->SetClientSize(kControlSize);
    auto& split = form->Make<TRYX4PaneSplitCtrl>();
    split.SetBoundsRect(TRect(kControlSize));
    split.SetBorderStyle(TRYXBorderStyle::lsNone);
    split.GetSplitter(1)->SetPosition(kControlSize.Height / 2);
    split.SetParent(form.get());
    form->Show();

    const TPlainWindow window(kControlSize, [](HDC) {});
    std::array<HWND, 4> panes{};
    for (HWND& pane : panes) {
        pane = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 10, 10, window.Handle(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }

    const TRun ours = [&] {
        split.SplitterMain().SetPosition(kStart);
        form->Update();
        const HWND handle = split.Handle();
        return TimeOnTop(form->Handle(), [&] {
            // Each step is a press on the splitter, a move and a release, which lays the panes out; then the paint.
            for (int step = 0; step < kSteps; ++step) {
                const int x = kStart + step * kStride + 1;
                SendMessageA(handle, WM_LBUTTONDOWN, MK_LBUTTON, At(x, 10));
                SendMessageA(handle, WM_MOUSEMOVE, MK_LBUTTON, At(x + kStride, 10));
                SendMessageA(handle, WM_LBUTTONUP, 0, At(x + kStride, 10));
                UpdateWindow(form->Handle());
            }
        })();
    };
    const TRun baseline = [&] {
        return TimeOnTop(window.Handle(), [&] {
            for (int step = 0; step < kSteps; ++step) {
                const std::array<TRect, 4> cells = Cells(kStart + (step + 1) * kStride);
                HDWP moves = BeginDeferWindowPos(4);
                for (std::size_t i = 0; i < panes.size(); ++i) {
                    const TRect& cell = cells[i];
                    moves = DeferWindowPos(moves, panes[i], nullptr, cell.Left, cell.Top, cell.Width(), cell.Height(),
                                           SWP_NOZORDER | SWP_NOACTIVATE);
                }
                EndDeferWindowPos(moves);
                UpdateWindow(window.Handle());
            }
        })();
    };
    TFigures figures = Compare(ours, baseline);
    if (split.SplitterMain().Position() != kStart + kSteps * kStride) figures.Remark = "the splitter did not follow";
    for (HWND pane : panes) DestroyWindow(pane);
    return figures;
}

}  // namespace ryx::bench
