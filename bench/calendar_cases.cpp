// A month calendar, against one window that draws the same picture with plain GDI calls. The baseline takes every
// rectangle from the calendar's own layout after its first paint: the calendar's sunken frame, the month's name
// centred in the band above the grid, the grid lines, the seven weekday captions in raised grey cells, the day
// numbers of the month in their cells, and the selected day once more over a fresh fill, in its own colour.

#include "cases.h"
#include "plain_window.h"

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/ui/form.h>

#include <string>
#include <vector>

namespace ryx::bench {
namespace {

constexpr TSize kCalendarSize{420, 300};
constexpr int kDaysPerWeek = 7;

/// A text and the rectangle that it is centred in.
struct TPlacedText {
    RECT Rect;
    std::string Text;
};

/// What the calendar showed at its last paint, in its client coordinates.
struct TCalendarPicture {
    RECT Client{};
    RECT Title{};
    std::string TitleText;
    TPoint GridTopLeft;
    TPoint GridBottomRight;
    int CellWidth = 0;
    int CellHeight = 0;
    int Cols = 0;
    int Rows = 0;
    std::vector<TPlacedText> Captions;
    std::vector<TPlacedText> Days;
    TPlacedText Selected;
};

/// The calendar shows its weekday captions in the first row, and the days of the month from the second row on.
TCalendarPicture PictureOf(TRYXCustomCalendar& calendar) {
    const TRYXCalendarLayout& layout = calendar.Layout();
    const TFormatSettings& names = FormatSettings();
    TCalendarPicture picture;
    picture.Client = TRect(kCalendarSize);
    // The band lies between the frame and the grid.
    const int frame = calendar.Bevel().GetBevelExtend();
    picture.Title = TRect{frame, frame, kCalendarSize.Width - frame, layout.GridTop};
    picture.TitleText = names.LongMonthNames[calendar.Month() - 1];
    picture.GridTopLeft = {layout.GridLeft, layout.GridTop};
    picture.GridBottomRight = {layout.GridLeft + layout.Cols * layout.CellWidth,
                               layout.GridTop + layout.Rows * layout.CellHeight};
    picture.CellWidth = layout.CellWidth;
    picture.CellHeight = layout.CellHeight;
    picture.Cols = layout.Cols;
    picture.Rows = layout.Rows;
    for (int i = 0; i < kDaysPerWeek; ++i) {
        const int name = (calendar.StartDay() - 1 + i) % kDaysPerWeek;
        picture.Captions.push_back({calendar.CellRect(i, 0), names.ShortDayNames[name]});
    }
    const int days = DaysInMonth(calendar.Year(), calendar.Month());
    for (int day = 1; day <= days; ++day) {
        const int index = day - layout.FirstDay;
        const int col = index % kDaysPerWeek;
        const int row = index / kDaysPerWeek + layout.FirstLine - 1;
        picture.Days.push_back({calendar.CellRect(col, row), std::to_string(day)});
        if (day == calendar.Day()) picture.Selected = picture.Days.back();
    }
    return picture;
}

void DrawCentred(HDC dc, const TPlacedText& text) {
    RECT rect = text.Rect;
    DrawTextA(dc, text.Text.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Draw(HDC dc, const TCalendarPicture& picture) {
    RECT client = picture.Client;
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
    DrawEdge(dc, &client, BDR_SUNKENINNER, BF_TOPLEFT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawCentred(dc, {picture.Title, picture.TitleText});

    for (int i = 0; i <= picture.Cols; ++i) {
        const int x = picture.GridTopLeft.X + i * picture.CellWidth;
        MoveToEx(dc, x, picture.GridTopLeft.Y, nullptr);
        LineTo(dc, x, picture.GridBottomRight.Y);
    }
    for (int j = 0; j <= picture.Rows; ++j) {
        const int y = picture.GridTopLeft.Y + j * picture.CellHeight;
        MoveToEx(dc, picture.GridTopLeft.X, y, nullptr);
        LineTo(dc, picture.GridBottomRight.X, y);
    }
    for (const TPlacedText& caption : picture.Captions) {
        RECT cell = caption.Rect;
        FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &cell, BDR_RAISEDOUTER, BF_SOFT | BF_RECT);
        DrawEdge(dc, &cell, BDR_RAISEDINNER, BF_BOTTOMRIGHT);
        DrawCentred(dc, caption);
    }
    for (const TPlacedText& day : picture.Days) DrawCentred(dc, day);

    RECT selected = picture.Selected.Rect;
    FillRect(dc, &selected, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(dc, RGB(0, 0, 128));
    DrawCentred(dc, picture.Selected);
}

}  // namespace

TFigures RepaintCalendar() {
    const auto form = Create<TForm>();
    form->SetClientSize(kCalendarSize);
    auto& calendar = form->Make<TRYXCalendar>();
    calendar.SetParent(form.get());
    calendar.SetBoundsRect(TRect(kCalendarSize));
    calendar.SetDate(EncodeDate(2026, 12, 10));
    form->Show();
    calendar.Repaint();

    const TCalendarPicture picture = PictureOf(calendar);
    const TPlainWindow window(kCalendarSize, [&picture](HDC dc) { Draw(dc, picture); });
    return Compare(TimeOnTop(form->Handle(), [&] { calendar.Repaint(); }),
                   TimeOnTop(window.Handle(), [&] { window.Repaint(); }));
}

}  // namespace ryx::bench
