#pragma once

#include <ryx/controls/windowed/calendar/special_dates.h>
#include <ryx/foundation/controls/panel_fill.h>
#include <ryx/foundation/core/pool_timer.h>
#include <ryx/platform/graphics/pen.h>

#include <cstdint>
#include <string>

namespace ryx {

class TRYXSpeedButton;
class THintWindow;

/// Where the weekday captions stand: before the days, after them, nowhere, or on both sides.
RYX_ENUM(TRYXDayCaptions, dpFirst, dpSecond, dpNone, dpBoth);
/// Weeks as rows, with the days running left to right, or weeks as columns, with the days running top to bottom.
RYX_ENUM(TRYXDayDirections, ddLeftRight, ddTopBottom);

using TRYXOnDateSelEvent = TEvent<void(TObject* sender, TDateTime date)>;
using TRYXOnDayChange = TEvent<void(TObject* sender, int day)>;
using TRYXOnMonthChange = TEvent<void(TObject* sender, int month)>;
using TRYXOnYearChange = TEvent<void(TObject* sender, int year)>;

/// The grid as the last paint laid it out. Until the first paint all is 0, and no point lies on a day.
struct TRYXCalendarLayout {
    int GridLineWidth = 0;
    int SelectedCol = 0;
    int SelectedRow = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int Cols = 0;
    int Rows = 0;
    /// The line (row, or column with `ddTopBottom`) of the first week, plus 1.
    int FirstLine = 0;
    /// The day in the first cell of the first week: 1 less the empty cells before day 1.
    int FirstDay = 0;
    int GridTop = 0;
    int GridLeft = 0;
};

/// A month calendar, drawn by the control: a header line with the month, the year and four buttons to step through
/// them, then the days of the month with weekday captions. Special dates come in groups, each with a look of its own
/// and a text for the day hint.
class RYX_API TRYXCustomCalendar : public TRYXCustomPanelFill {
    RYX_CLASS(TRYXCustomCalendar, TRYXCustomPanelFill)
    static void Describe(TClassBuilder<TRYXCustomCalendar>&);

public:
    // The indices of the shared setters.
    static constexpr int kDay = 0;
    static constexpr int kMonth = 1;
    static constexpr int kYear = 2;

    static constexpr int kStartWithActualDate = 0;
    static constexpr int kShowDayHint = 1;
    static constexpr int kUseLongDayNames = 2;
    static constexpr int kShowSpecialDayHint = 3;
    static constexpr int kShowGrid = 4;
    static constexpr int kRedraw = 5;
    static constexpr int kFixedDimens = 6;
    static constexpr int kReadOnly = 7;
    static constexpr int kPicked = 8;

    static constexpr int kCellStyle = 0;
    static constexpr int kSelectedCellStyle = 1;
    static constexpr int kMarkedCellStyle = 2;
    static constexpr int kDayCaptionCellStyle = 3;

    explicit TRYXCustomCalendar(const TInit& init);

    /// The selected date. Reading it raises `EConvertError` for a year outside 1 to 9999. Setting it announces the
    /// year, the month and the day, each even if it stayed.
    TDateTime GetDate() const;
    void SetDate(TDateTime date);

    /// The parts of the selected date, which is always a day of its month. A `Day` past the month's end becomes its
    /// last, `Month` is kept in 1 to 12, and `Year` is taken as it comes.
    int Day() const { return day_; }
    int Month() const { return month_; }
    int Year() const { return year_; }
    int GetWord(int index) const;
    void SetWord(int index, int value);

    /// The weekday of the first column, from 1 for Sunday to 7 for Saturday; another value is 1.
    int StartDay() const { return startDay_; }
    void SetStartDay(int day);

    /// The weekday drawn in `MarkedCellStyle`, from 1 to 7; 0 marks none.
    int MarkedDay() const { return markedDay_; }
    void SetMarkedDay(int day);

    TRYXDayCaptions DayCaptions() const { return dayCaptions_; }
    void SetDayCaptions(TRYXDayCaptions captions);
    TRYXDayDirections DayDirection() const { return dayDirection_; }
    void SetDayDirection(TRYXDayDirections direction);

    /// The switches, by the indices above.
    bool GetBoolean(int index) const;
    void SetBoolean(int index, bool value);
    /// Takes today's date as the control is loaded, and as this is switched on.
    bool StartWithActualDate() const { return startWithActualDate_; }
    bool ShowDayHint() const { return showDayHint_; }
    bool UseLongDayNames() const { return useLongDayNames_; }
    bool ShowSpecialDayHint() const { return showSpecialDayHint_; }
    bool ShowGrid() const { return showGrid_; }
    /// Always six weeks, or only those that the month touches.
    bool FixedDimens() const { return fixedDimens_; }
    /// The mouse picks no day; keys and the header buttons still move the date.
    bool ReadOnly() const { return readOnly_; }
    /// Whether a day has ever been picked with the mouse.
    bool Picked() const { return picked_; }

    TPen& GridPen() { return gridPen_; }
    const TPen& GridPen() const { return gridPen_; }
    void SetGridPen(const TPen& pen) { gridPen_.Assign(pen); }

    TRYXCalendarCell& CellStyle() { return cellStyle_; }
    TRYXCalendarCell& SelectedCellStyle() { return selectedCellStyle_; }
    TRYXCalendarCell& MarkedCellStyle() { return markedCellStyle_; }
    TRYXCalendarCell& DayCaptionCellStyle() { return dayCaptionCellStyle_; }
    void SetCellStyle(int index, const TRYXCalendarCell& style);

    TRYXCalendarHeader& Header() { return header_; }
    void SetHeader(const TRYXCalendarHeader& header) { header_.Assign(header); }

    TRYXSpecialDateGroups& SpecialDates() { return specialDates_; }
    const TRYXSpecialDateGroups& SpecialDates() const { return specialDates_; }
    void SetSpecialDates(const TRYXSpecialDateGroups& groups) { specialDates_.Assign(groups); }

    /// Appends a date with the first 40 characters of `text` to a group; an index past the last group is ignored, a
    /// negative one raises `EListError`. Repaints nothing.
    void AddSpecialDate(int groupIndex, TDateTime date, std::string_view text);
    /// Removes a date of a group; indices past the end are ignored, negative ones raise `EListError`.
    void RemoveSpecialDate(int groupIndex, int dateIndex);
    /// The text of a day's hint: each group's caption, then the descriptions of its entries on that day.
    std::string GetDayStrings(int year, int month, int day) const;
    /// Alarms are kept but never evaluated: this switches the alarm timer off.
    void CalcAlarmList();

    /// As the last paint laid the grid out.
    const TRYXCalendarLayout& Layout() const { return layout_; }
    /// The rectangle of a cell of the grid, inside its grid lines.
    TRect CellRect(int col, int row) const;
    /// The day of the month under a point of the client area, and its cell; 0 when there is none.
    int DayAt(int x, int y, int* col = nullptr, int* row = nullptr) const;

    /// The header's buttons: previous month, next month, previous year, next year.
    TRYXSpeedButton& PrevMonthButton() { return prevMonth_; }
    TRYXSpeedButton& NextMonthButton() { return nextMonth_; }
    TRYXSpeedButton& PrevYearButton() { return prevYear_; }
    TRYXSpeedButton& NextYearButton() { return nextYear_; }

    /// Shows day hints.
    THintWindow& HintWindow() { return hintWindow_; }

    void GetChange(TObject* sender) override;

    /// Fires when a key or the mouse has picked another date.
    TRYXOnDateSelEvent OnDateSel;
    TRYXOnDayChange OnDayChange;
    TRYXOnMonthChange OnMonthChange;
    TRYXOnYearChange OnYearChange;
    /// When assigned, draws the days that no group and no marked weekday claim.
    TRYXDrawCellEvent OnDraw;
    /// Stored for form files that name them; the calendar never fires them.
    TNotifyEvent OnKeyPressed;
    TMouseEvent OnMouseClick;

protected:
    /// Runs after a day has been picked with the mouse, before `OnDateSel`.
    virtual void DoDateChange() {}
    /// Picks the day under a point of the client area, unless `ReadOnly`.
    virtual void MouseClick(int x, int y);

    void Loaded() override;
    void Paint() override;
    void MouseExit() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    LRESULT WantedKeys(WPARAM key, LRESULT classWants) override;
    void Dispatch(TMessage& message) override;

private:
    TRYXSpeedButton& MakeButton(const char* caption, int interval);
    void ButtonClick(TObject* sender);
    void AlarmTick(TObject*) { alarm_.Stop(); }

    void TakeToday();
    int DaysOfMonth() const;
    bool StepYear(int step);
    void NextMonth();
    void PrevMonth();

    // Painting
    void PaintHeader(TRect& area);
    void PlaceButtons(const TRect& band, int margin);
    void PaintCell(const TRYXCalendarCell& style, const TRect& rect, const std::string& value);
    /// False once a handler has freed the calendar.
    bool PaintDay(int day, int col, int row);
    void FillBack(const TRect& rect);
    const TRYXSpecialDates* SpecialGroupOf(int day) const;
    bool CanPaintDay() const;
    /// The cell in which the grid shows a day.
    void CellOfDay(int day, int& col, int& row) const;
    /// Puts the old look back on the selected cell, and hides the hint.
    bool RestoreSelected(int oldDay);
    void ShowHintFor(int day);

    TRYXCalendarCell cellStyle_;
    TRYXCalendarCell selectedCellStyle_;
    TRYXCalendarCell markedCellStyle_;
    TRYXCalendarCell dayCaptionCellStyle_;
    TPen gridPen_;
    TRYXCalendarHeader header_;
    TRYXSpecialDateGroups specialDates_{this};
    THintWindow& hintWindow_;
    TRYXSpeedButton& prevMonth_;
    TRYXSpeedButton& nextMonth_;
    TRYXSpeedButton& prevYear_;
    TRYXSpeedButton& nextYear_;
    TRYXPoolTimer alarm_{*this, {this, &TRYXCustomCalendar::AlarmTick}};
    TRYXCalendarLayout layout_;
    std::uint16_t day_ = 30;
    std::uint16_t month_ = 12;
    std::uint16_t year_ = 1899;
    int startDay_ = 1;
    int markedDay_ = 0;
    int lastHintDay_ = 0;
    TRYXDayCaptions dayCaptions_ = TRYXDayCaptions::dpFirst;
    TRYXDayDirections dayDirection_ = TRYXDayDirections::ddLeftRight;
    bool startWithActualDate_ = false;
    bool showDayHint_ = false;
    bool useLongDayNames_ = false;
    bool showSpecialDayHint_ = true;
    bool showGrid_ = true;
    bool redraw_ = false;
    bool fixedDimens_ = true;
    bool readOnly_ = false;
    bool picked_ = false;
    bool painting_ = false;
};

/// The month calendar as it is placed on a form.
class RYX_API TRYXCalendar : public TRYXCustomCalendar {
    RYX_CLASS(TRYXCalendar, TRYXCustomCalendar)
    static void Describe(TClassBuilder<TRYXCalendar>&);

public:
    explicit TRYXCalendar(const TInit& init) : TRYXCustomCalendar(init) {}
};

}  // namespace ryx
