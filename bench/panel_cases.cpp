// A gradient panel, against one window that copies the same picture to the screen.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/graphic/labels/effect_label.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/platform/ui/form.h>

namespace ryx::bench {
namespace {

// The largest index, 199, lands in column 9 of row 19 and ends at 1000 by 720, so the whole grid
// of labels fits in this panel.
constexpr TSize kPanelSize{1024, 768};
constexpr int kLabelCount = 200;
constexpr int kLabelColumns = 10;
constexpr TSize kLabelCell{100, 36};

// Cells fill row by row. Index 13 is column 3 of row 1, so its corner is at 300, 36.
TRect LabelCell(int index) {
    return {{index % kLabelColumns * kLabelCell.Width, index / kLabelColumns * kLabelCell.Height}, kLabelCell};
}

std::string LabelText(int index) {
    return "Label " + std::to_string(index);
}

TRYXPanelFill& AddPanel(TForm& form, int labelCount) {
    auto& panel = form.Make<TRYXPanelFill>();
    panel.SetParent(&form);
    panel.SetBoundsRect(TRect(kPanelSize));
    panel.FillObject().SetStyle(TRYXFillStyle::sfGradient);
    for (int index = 0; index < labelCount; ++index) {
        auto& label = form.Make<TRYXLabel>();
        label.SetParent(&panel);
        label.SetBoundsRect(LabelCell(index));
        label.SetTransparent(true);
        label.SetCaption(LabelText(index));
    }
    return panel;
}

TFigures RepaintPanel(int labelCount) {
    const auto form = Create<TForm>();
    form->SetClientSize(kPanelSize);
    TRYXPanelFill& panel = AddPanel(*form, labelCount);
    form->Show();

    // The gradient is computed once, outside the timed part, so the plain window pays only for a
    // copy and its texts. It has to be ready before the window exists, because the window's
    // constructor already calls the painter. The painter holds `picture` by reference, and locals
    // go in reverse order, so the window is destroyed before the picture it copies.
    TBitmap gradient(kPanelSize);
    panel.FillObject().FillCanvas(gradient.Canvas(), gradient.Rect(), panel.Color());
    const TMemoryDC picture(gradient.Handle());
    const TPlainWindow window(kPanelSize, [&](HDC dc) {
        BitBlt(dc, 0, 0, kPanelSize.Width, kPanelSize.Height, picture, 0, 0, SRCCOPY);
        for (int index = 0; index < labelCount; ++index) {
            RECT cell = LabelCell(index);
            // The length of -1 makes DrawTextA read up to the terminating null.
            DrawTextA(dc, LabelText(index).c_str(), -1, &cell, DT_SINGLELINE);
        }
    });
    return Compare(TimeOnTop(form->Handle(), [&] { panel.Repaint(); }),
                   TimeOnTop(window.Handle(), [&] { window.Repaint(); }));
}

}  // namespace

TFigures RepaintGradient() {
    return RepaintPanel(0);
}

TFigures RepaintLabels() {
    return RepaintPanel(kLabelCount);
}

}  // namespace ryx::bench
