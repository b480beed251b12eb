// A month calendar, against one window that draws a grid of 42 numbers with GDI calls.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/platform/ui/form.h>

#include <string>

namespace ryx::bench {
namespace {

constexpr TSize kCalendarSize{420, 300};
constexpr int kCols = 7;
constexpr int kRows = 6;

}  // namespace

TFigures RepaintCalendar() {
    const auto form = Create<TForm>();
    form->SetClientSize(kCalendarSize);
    auto& calendar = form->Make<TRYXCalendar>();
    calendar.SetParent(form.get());
    calendar.SetBoundsRect(TRect(kCalendarSize));
    calendar.SetDate(EncodeDate(2026, 12, 10));
    form->Show();

    const TSize cell{kCalendarSize.Width / kCols, kCalendarSize.Height / kRows};
    const TPlainWindow window(kCalendarSize, [cell](HDC dc) {
        RECT all{0, 0, kCalendarSize.Width, kCalendarSize.Height};
        FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        SetBkMode(dc, TRANSPARENT);
        for (int i = 0; i <= kCols; ++i) {
            MoveToEx(dc, i * cell.Width, 0, nullptr);
            LineTo(dc, i * cell.Width, kRows * cell.Height);
        }
        for (int j = 0; j <= kRows; ++j) {
            MoveToEx(dc, 0, j * cell.Height, nullptr);
            LineTo(dc, kCols * cell.Width, j * cell.Height);
        }
        for (int n = 0; n < kCols * kRows; ++n) {
            RECT rect{n % kCols * cell.Width, n / kCols * cell.Height, 0, 0};
            rect.right = rect.left + cell.Width;
            rect.bottom = rect.top + cell.Height;
            const std::string number = std::to_string(n + 1);
            DrawTextA(dc, number.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    });
    return Compare(TimeOnTop(form->Handle(), [&] { calendar.Repaint(); }),
                   TimeOnTop(window.Handle(), [&] { window.Repaint(); }));
}

}  // namespace ryx::bench
