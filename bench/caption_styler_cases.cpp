// A form whose caption bar the caption styler paints, moved and resized with a repaint of frame and client, against
// the same form without the styler.

#include "cases.h"

#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/platform/graphics/gdi.h>
#include <ryx/platform/ui/form.h>

#include <memory>

namespace ryx::bench {
namespace {

constexpr int kSteps = 100;
constexpr TRect kStart{60, 40, 460, 340};
/// The sum of the channels of the first steps of the gradient lies below it.
constexpr int kDark = 120;

std::unique_ptr<TForm> CaptionForm(bool styled) {
    auto form = Create<TForm>();
    form->SetCaption("A form with a caption");
    form->SetBoundsRect(kStart);
    form->Show();
    if (styled) {
        auto& styler = form->Make<TRYXFormStyler>();
        styler.Init();
    }
    form->Update();
    return form;
}

TRun MoveAndResize(TForm& form) {
    const TRun timed = TimeOnTop(form.Handle(), [&form] {
        for (int step = 0; step < kSteps; ++step) {
            const int shift = step % 20;
            form.SetBounds(kStart.Left + shift, kStart.Top + shift, kStart.Width() + 2 * shift,
                           kStart.Height() + shift);
            RedrawWindow(form.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    });
    // The two forms take turns, and the styler paints only an active caption by default.
    return [&form, timed] {
        SetActiveWindow(form.Handle());
        return timed();
    };
}

}  // namespace

TFigures MoveStyledForm() {
    const auto styled = CaptionForm(true);
    const auto plain = CaptionForm(false);
    const TRun ours = MoveAndResize(*styled);
    const TRun baseline = MoveAndResize(*plain);
    TFigures figures = Compare(ours, baseline);
    // The styler's gradient starts black at the left of the caption.
    SetActiveWindow(styled->Handle());
    RedrawWindow(styled->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const TWindowDC dc(styled->Handle());
    const COLORREF start = GetPixel(dc, GetSystemMetrics(SM_CXFRAME) + 30, GetSystemMetrics(SM_CYFRAME) + 4);
    if (GetRValue(start) + GetGValue(start) + GetBValue(start) > kDark) figures.Remark = "no gradient";
    return figures;
}

}  // namespace ryx::bench
