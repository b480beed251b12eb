// The month calendar's date, its keys and mouse, its header buttons and its day hints.

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/ui/hint_window.h>

#include <algorithm>
#include <cstdint>

namespace ryx {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

/// How far from the pointer a day hint opens.
constexpr int kHintOffset = 20;

std::uint16_t Word(int value) {
    return static_cast<std::uint16_t>(value);
}

}  // namespace

// The date

TDateTime TRYXCustomCalendar::GetDate() const {
    return EncodeDate(year_, month_, day_);
}

// Stores all three parts before anything is redrawn or announced, so handlers see the whole new
// date. The three events fire even for parts that stayed the same, and a false from `Fire` ends
// the method without touching the calendar again.
void TRYXCustomCalendar::SetDate(TDateTime date) {
    const TDateParts parts = DecodeDate(date);
    year_ = Word(parts.Year);
    month_ = Word(parts.Month);
    day_ = Word(parts.Day);
    GetChange(nullptr);
    if (!Fire(OnYearChange, this, year_)) return;
    if (!Fire(OnMonthChange, this, month_)) return;
    Fire(OnDayChange, this, day_);
}

int TRYXCustomCalendar::GetWord(int index) const {
    switch (index) {
        case kDay: return day_;
        case kMonth: return month_;
        case kYear: return year_;
        default: return 0;
    }
}

void TRYXCustomCalendar::SetWord(int index, int value) {
    // Compared before it is cut to the month, so that a day past the end still repaints and announces the last.
    if (value == GetWord(index)) return;
    switch (index) {
        case kDay: {
            const int oldDay = day_;
            // The inner `max` keeps the upper bound from falling below 1, which `std::clamp` does
            // not allow. On 31 January a value of 32 becomes 31 again.
            day_ = Word(std::clamp(value, 1, std::max(DaysOfMonth(), 1)));
            // Must run before the new cell is painted, while the layout's selected column and row
            // still name the old day's cell.
            if (!RestoreSelected(oldDay)) return;
            if (CanPaintDay()) {
                int col = 0;
                int row = 0;
                CellOfDay(day_, col, row);
                if (!PaintDay(day_, col, row)) return;
            }
            Fire(OnDayChange, this, day_);
            return;
        }
        case kMonth:
            month_ = Word(std::clamp(value, 1, 12));
            // Follows the new month, whose length it needs: 31 January moved to month 2 becomes
            // the 28th or 29th. Such a cut is not announced as a day change.
            day_ = Word(std::min<int>(day_, DaysOfMonth()));
            GetChange(nullptr);
            Fire(OnMonthChange, this, month_);
            return;
        case kYear:
            year_ = Word(value);
            // Only 29 February can be cut here: from 2024 to 2025 it becomes the 28th.
            day_ = Word(std::min<int>(day_, DaysOfMonth()));
            GetChange(nullptr);
            Fire(OnYearChange, this, year_);
            return;
        default: return;
    }
}

/// A step that would take the year out of what a date can hold does nothing.
bool TRYXCustomCalendar::StepYear(int step) {
    const int year = year_ + step;
    if (year < kFirstYear || year > kLastYear) return false;
    SetWord(kYear, year);
    return true;
}

void TRYXCustomCalendar::NextMonth() {
    if (month_ < 12) return SetWord(kMonth, month_ + 1);
    // Asked before the month moves. Were it left to `StepYear`, December 9999 would end up as
    // January 9999.
    if (year_ + 1 > kLastYear) return;
    SetWord(kMonth, 1);
    StepYear(1);
}

void TRYXCustomCalendar::PrevMonth() {
    if (month_ > 1) return SetWord(kMonth, month_ - 1);
    // The year goes first here, so a refusal at January of year 1 leaves the month alone. 10
    // January 2024 passes through 10 January 2023 to 10 December 2023, with a year event and then
    // a month event.
    if (!StepYear(-1)) return;
    SetWord(kMonth, 12);
}

// The grid under the pointer

int TRYXCustomCalendar::DayAt(int x, int y, int* col, int* row) const {
    const TRYXCalendarLayout& l = layout_;
    // A layout without cell sizes would make the divisions below divide by zero.
    if (l.CellWidth == 0 || l.CellHeight == 0 || x <= 0 || y <= 0) return 0;
    // Past the grid's right or bottom edge no day lies, and the weeks counted to a far point would overflow.
    if (x - std::int64_t{l.GridLeft} >= std::int64_t{l.Cols} * l.CellWidth) return 0;
    if (y - std::int64_t{l.GridTop} >= std::int64_t{l.Rows} * l.CellHeight) return 0;
    int day = 0;
    int hitCol = 0;
    int hitRow = 0;
    if (dayDirection_ == TRYXDayDirections::ddLeftRight) {
        const int c = (x - l.GridLeft) / l.CellWidth + 1;
        const int w = (y - l.GridTop) / l.CellHeight - l.FirstLine + 2;
        if (c < 1 || c > kDaysPerWeek) return 0;
        // `FirstDay` is the day number that the first cell of the first week would have, and may
        // be below 1. With the 1st in the fourth column it is -2: week 1, column 4 gives 4 - 2 - 1
        // = 1, and week 2, column 1 gives 0 + 6 - 2 + 1 = 5.
        day = w == 1 ? c + l.FirstDay - 1 : (w - 2) * kDaysPerWeek + 6 + l.FirstDay + c;
        hitCol = c - 1;
        hitRow = (y - l.GridTop) / l.CellHeight;
    } else {
        // Here weeks run across and weekdays down, so the column gives the week and the row the
        // weekday. With `FirstDay` -2, row 3 of week 1 is day 1 and row 0 of week 2 is day 5.
        const int w = (x - l.GridLeft) / l.CellWidth - l.FirstLine + 2;
        const int r = (y - l.GridTop) / l.CellHeight;
        if (r < 0 || r >= kDaysPerWeek) return 0;
        // Any row of the first week may hold a day: which does, the month's length decides below.
        day = w == 1 ? r + l.FirstDay : (w - 1) * kDaysPerWeek + l.FirstDay + r;
        hitCol = (x - l.GridLeft) / l.CellWidth;
        hitRow = r;
    }
    // Drops the blank cells before the 1st and after the last day, for which the formulas give
    // numbers outside the month.
    if (day < 1 || day > DaysOfMonth()) return 0;
    if (col) *col = hitCol;
    if (row) *row = hitRow;
    return day;
}

// Whether a single cell may be painted directly, outside a full paint: there must be a window and
// a computed layout, and no loading or painting under way.
bool TRYXCustomCalendar::CanPaintDay() const {
    return HandleAllocated() && !IsLoading() && !painting_ && layout_.CellWidth > 0 && layout_.CellHeight > 0;
}

// Paints the day that loses the selection again in its cell. True also when there was nothing to
// paint, so the caller goes on; only a false from `PaintDay` stops it.
bool TRYXCustomCalendar::RestoreSelected(int oldDay) {
    hintWindow_.ReleaseHandle();
    if (!CanPaintDay() || oldDay < 1 || oldDay > DaysOfMonth()) return true;
    const TRect rect = CellRect(layout_.SelectedCol, layout_.SelectedRow);
    FillBack(rect);
    return PaintDay(oldDay, layout_.SelectedCol, layout_.SelectedRow);
}

// Keys, mouse and buttons

LRESULT TRYXCustomCalendar::WantedKeys(WPARAM key, LRESULT classWants) {
    // Without this flag a dialog would use the arrow keys to move the focus and they would not
    // reach `KeyDown`.
    return Inherited::WantedKeys(key, classWants) | DLGC_WANTARROWS;
}

void TRYXCustomCalendar::KeyDown(WORD& key, TShiftState shift) {
    Inherited::KeyDown(key, shift);
    // Taken after the inherited handling, so that only what this key does to the date counts for
    // `OnDateSel`.
    const int year = year_;
    const int month = month_;
    const int day = day_;
    const bool shifted = shift.Contains(TShiftKey::ssShift);
    switch (key) {
        case VK_LEFT: SetWord(kDay, day_ - 1); break;
        case VK_RIGHT: SetWord(kDay, day_ + 1); break;
        // Stops at the 1st: day 10 goes to 3, day 5 to 1. The other steps leave the clamping to
        // `SetWord`.
        case VK_UP: SetWord(kDay, day_ > kDaysPerWeek ? day_ - kDaysPerWeek : 1); break;
        case VK_DOWN: SetWord(kDay, day_ + kDaysPerWeek); break;
        case VK_NEXT:
            if (shifted) {
                StepYear(1);
            } else {
                NextMonth();
            }
            break;
        case VK_PRIOR:
            if (shifted) {
                StepYear(-1);
            } else {
                PrevMonth();
            }
            break;
        default: return;
    }
    // A step stopped at the end of the month changes nothing here, though `SetWord` may have
    // announced the day.
    if (year != year_ || month != month_ || day != day_) Fire(OnDateSel, this, GetDate());
}

void TRYXCustomCalendar::Dispatch(TMessage& message) {
    if (message.Msg != WM_LBUTTONDOWN) return Inherited::Dispatch(message);
    if (!Focused()) SetFocus();
    Inherited::Dispatch(message);
    MouseClick(LOWORD(message.LParam), HIWORD(message.LParam));
}

void TRYXCustomCalendar::MouseClick(int x, int y) {
    if (readOnly_) return;
    int col = 0;
    int row = 0;
    const int day = DayAt(x, y, &col, &row);
    if (day == 0) return;
    // Doesn't go through `SetWord`, which returns early for an equal day: a click on the day
    // already selected still paints it and fires `OnDateSel`.
    const int oldDay = day_;
    day_ = Word(day);
    if (!RestoreSelected(oldDay)) return;
    if (CanPaintDay() && !PaintDay(day, col, row)) return;
    DoDateChange();
    picked_ = true;
    Fire(OnDateSel, this, GetDate());
}

/// The month buttons move the year across the turn of the year quietly: only the month is announced.
void TRYXCustomCalendar::ButtonClick(TObject* sender) {
    if (sender == &prevYear_) StepYear(-1);
    if (sender == &nextYear_) StepYear(1);
    if (sender == &prevMonth_) {
        if (month_ > 1) return SetWord(kMonth, month_ - 1);
        if (year_ - 1 < kFirstYear) return;
        // Written directly, since `StepYear` would announce the year. It comes before `SetWord`,
        // whose refresh then already shows the new year.
        --year_;
        SetWord(kMonth, 12);
    }
    if (sender == &nextMonth_) {
        if (month_ < 12) return SetWord(kMonth, month_ + 1);
        if (year_ + 1 > kLastYear) return;
        ++year_;
        SetWord(kMonth, 1);
    }
}

// Day hints

void TRYXCustomCalendar::MouseMove(TShiftState shift, int x, int y) {
    Inherited::MouseMove(shift, x, y);
    const int day = DayAt(x, y);
    if (day == 0) return hintWindow_.ReleaseHandle();
    // Moves within one day leave its hint as it is instead of rebuilding it each time.
    if (day == lastHintDay_) return;
    hintWindow_.ReleaseHandle();
    // Noted before the hint is built, so a day that turns out to have none isn't tried again on
    // each move.
    lastHintDay_ = day;
    ShowHintFor(day);
}

void TRYXCustomCalendar::ShowHintFor(int day) {
    POINT cursor{};
    GetCursorPos(&cursor);
    const TPoint at{cursor.x + kHintOffset, cursor.y + kHintOffset};
    TCanvas& canvas = hintWindow_.Canvas();
    // A special day's own text takes precedence, and when that text is empty no plain day hint
    // replaces it.
    if (SpecialGroupOf(day) && showSpecialDayHint_) {
        const std::string text = GetDayStrings(year_, month_, day);
        if (text.empty()) return;
        TFont font;
        font.Assign(canvas.Font());
        // Measures the wrapped text within 1000 by 1000; the result, relative to zero, is then
        // moved to the hint's place on the screen.
        TRect rect = RYXDrawTextCalcExt(canvas, text, nullptr, {0, 0, 1000, 1000}, font, {.WordBreak = true});
        rect = {at.X + rect.Left, at.Y + rect.Top, at.X + rect.Right, at.Y + rect.Bottom + 4};
        return hintWindow_.ActivateHint(rect, text);
    }
    if (!showDayHint_) return;
    const int weekday = DayOfWeek(EncodeDate(year_, month_, day));
    // `DayOfWeek` counts from 1 and the names from 0. With English names 5 March 2024 reads "Tue,
    // 5.3.".
    const std::string text =
        FormatSettings().ShortDayNames[weekday - 1] + ", " + std::to_string(day) + "." + std::to_string(month_) + ".";
    hintWindow_.ActivateHint({at.X, at.Y, at.X + 5 + canvas.TextWidth(text), at.Y + 15}, text);
}

void TRYXCustomCalendar::MouseExit() {
    hintWindow_.ReleaseHandle();
    Inherited::MouseExit();
}

}  // namespace ryx
