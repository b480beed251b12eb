/*
 * Draws a month as a grid of day cells below an optional header band, and publishes the properties
 * that shape it. Setters that change the look end in GetChange, which drops the call while a form
 * is loading. Paint derives the grid from the date, the start day and the caption settings, lets
 * PaintHeader cut its band off the top, and keeps the result in `layout_`. CellRect and CellOfDay
 * read that record, so they describe the last paint and not settings changed since. Event handlers
 * may draw days themselves and may even free the calendar, so painting stops as soon as PaintDay
 * returns false.
 */
#include <ryx/controls/windowed/calendar/custom_calendar.h>

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/foundation/styles/text_drawing.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/exception.h>
#include <ryx/platform/runtime/format_settings.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/hint_window.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ryx {
namespace {

constexpr int kDaysPerWeek = 7;
// A month of 31 days behind 6 empty cells fills 37 cells, which takes 6 weeks; no month needs
// more.
constexpr int kMostWeeks = 6;

/// The room of a header button, and the margin that a header without a title keeps.
constexpr int kButtonWidth = 16;
/// The header band is this much taller than its bevel and title.
constexpr int kBandExtra = 4;
/// The month buttons repeat this slowly until the first paint hands them the header's interval.
constexpr int kFirstMonthInterval = 500;

/// Farther than any screen reaches.
constexpr std::int64_t kFar = 1'000'000;

// Vertical centring and bottom alignment in DrawText work with DT_SINGLELINE alone, and
// DT_NOPREFIX keeps an ampersand in a caption or mask from turning into an underline.
constexpr UINT kCellTextFlags = DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX;

/// The repeat of a speed button counts in whole pool periods of 50 ms, up to what its 16 bits hold.
std::uint16_t ButtonInterval(int interval) {
    // Adding 25 rounds to the nearest period: 74 gives 1 period (50 ms), 75 gives 2 (100 ms). Zero
    // and negative intervals end at 1 period, and the upper bound of 1310 periods is 65,500, which
    // still fits the 16-bit result.
    const int periods = std::clamp((interval + 25) / 50, 1, 65'500 / 50);
    return static_cast<std::uint16_t>(periods * 50);
}

}  // namespace

// The defaults given here repeat the member initializers in the class, such as day 30, month 12
// and year 1899, so a change to one side has to be made on the other as well.
void TRYXCustomCalendar::Describe(TClassBuilder<TRYXCustomCalendar>& calendar) {
    using T = TRYXCustomCalendar;
    // These helpers bind an index to a shared getter or setter, so several properties run through
    // one method and its switch.
    const auto word = [](int index) { return Indexed(&T::GetWord, index); };
    const auto setWord = [](int index) { return Indexed(&T::SetWord, index); };
    const auto boolean = [](int index) { return Indexed(&T::GetBoolean, index); };
    const auto setBoolean = [](int index) { return Indexed(&T::SetBoolean, index); };
    const auto setStyle = [](int index) { return Indexed(&T::SetCellStyle, index); };
    calendar.Declare("CellStyle", &T::CellStyle, setStyle(kCellStyle));
    calendar.Declare("Date", &T::GetDate, &T::SetDate).NoDefault();
    calendar.Declare("Day", word(kDay), setWord(kDay)).Range(0, 65'535).Default(30);
    calendar.Declare("DayCaptionCellStyle", &T::DayCaptionCellStyle, setStyle(kDayCaptionCellStyle))
        .NoDefaultFor("FillObject.Brush.Color");
    calendar.Declare("DayCaptions", &T::DayCaptions, &T::SetDayCaptions).Default(TRYXDayCaptions::dpFirst);
    calendar.Declare("DayDirection", &T::DayDirection, &T::SetDayDirection).Default(TRYXDayDirections::ddLeftRight);
    calendar.Declare("FixedDimens", boolean(kFixedDimens), setBoolean(kFixedDimens)).Default(true);
    calendar.Declare("GridPen", &T::GridPen, &T::SetGridPen);
    calendar.Declare("Header", &T::Header, &T::SetHeader);
    calendar.Declare("MarkedCellStyle", &T::MarkedCellStyle, setStyle(kMarkedCellStyle));
    calendar.Declare("MarkedDay", &T::MarkedDay, &T::SetMarkedDay).Range(0, 255).Default(0);
    calendar.Declare("Month", word(kMonth), setWord(kMonth)).Range(0, 65'535).Default(12);
    calendar.Declare("ReadOnly", boolean(kReadOnly), setBoolean(kReadOnly)).Default(false);
    calendar.Declare("SelectedCellStyle", &T::SelectedCellStyle, setStyle(kSelectedCellStyle));
    calendar.Declare("ShowDayHint", boolean(kShowDayHint), setBoolean(kShowDayHint)).Default(false);
    calendar.Declare("ShowGrid", boolean(kShowGrid), setBoolean(kShowGrid)).Default(true);
    calendar.Declare("ShowSpecialDayHint", boolean(kShowSpecialDayHint), setBoolean(kShowSpecialDayHint)).Default(true);
    calendar.Declare("SpecialDates", &T::SpecialDates, &T::SetSpecialDates);
    calendar.Declare("StartDay", &T::StartDay, &T::SetStartDay).Range(0, 255).NoDefault();
    calendar.Declare("StartWithActualDate", boolean(kStartWithActualDate), setBoolean(kStartWithActualDate))
        .Default(false);
    calendar.Declare("UseLongDayNames", boolean(kUseLongDayNames), setBoolean(kUseLongDayNames)).Default(false);
    calendar.Declare("Year", word(kYear), setWord(kYear)).Range(0, 65'535).Default(1899);
    calendar.DeclareEvent("OnDateSel", &T::OnDateSel);
    calendar.DeclareEvent("OnDayChange", &T::OnDayChange);
    calendar.DeclareEvent("OnMonthChange", &T::OnMonthChange);
    calendar.DeclareEvent("OnYearChange", &T::OnYearChange);
    calendar.DeclareEvent("OnDraw", &T::OnDraw);
    calendar.DeclareEvent("OnKeyPressed", &T::OnKeyPressed);
    calendar.DeclareEvent("OnMouseClick", &T::OnMouseClick);
    calendar.Amend("TabStop").Default(false);
}

// Gives names alone: the accessors and defaults come from the declarations of TRYXCustomCalendar
// and its base classes.
void TRYXCalendar::Describe(TClassBuilder<TRYXCalendar>& calendar) {
    // In the order of their names, so that a form file gives the date before its day, month and year.
    calendar.Publish("About", "Align", "Bevel", "CellStyle", "Cursor", "Date", "Day", "DayCaptionCellStyle",
                     "DayCaptions", "DayDirection", "DragMode", "FillObject", "FixedDimens", "Flat", "GridPen",
                     "Header", "Height", "HelpContext", "Hint", "ImageIndex", "ImageList", "Left", "ListIndex",
                     "MarkedCellStyle", "MarkedDay", "Month", "Name", "ReadOnly", "SelectedCellStyle", "ShowDayHint",
                     "ShowGrid", "ShowHint", "ShowSpecialDayHint", "SpecialDates", "StartDay", "StartWithActualDate",
                     "TabOrder", "TabStop", "Tag", "Top", "Transparent", "UseLongDayNames", "Width", "Year");
    calendar.Publish("OnClick", "OnDateSel", "OnDayChange", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDraw",
                     "OnEndDrag", "OnKeyPressed", "OnMonthChange", "OnMouseClick", "OnMouseDown", "OnMouseEnter",
                     "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnMouseWheel", "OnStartDrag", "OnYearChange");
}

// The window and the buttons are reference members, so they must be bound in the initializer list.
// MakeButton therefore runs while `alarm_`, `layout_` and the date fields, which are declared
// after the buttons, are not yet constructed; it must not touch them.
TRYXCustomCalendar::TRYXCustomCalendar(const TInit& init)
    : TRYXCustomPanelFill(init),
      hintWindow_(Make<THintWindow>()),
      prevMonth_(MakeButton("<", kFirstMonthInterval)),
      nextMonth_(MakeButton(">", kFirstMonthInterval)),
      prevYear_(MakeButton("<<", 0)),
      nextYear_(MakeButton(">>", 0)) {
    // The calendar holds no controls of the user's, and no caption.
    SetControlStyle(TControlStyleFlag::csAcceptsControls, false);
    SetControlStyle(TControlStyleFlag::csSetCaption, false);
    selectedCellStyle_.Font().SetColor(clNavy);
    dayCaptionCellStyle_.Bevel().SetMode(TRYXBevelMode::bmStandard);
    dayCaptionCellStyle_.Bevel().SetStandardStyle(TRYXBorderStyle::lsRaisedspb);
    dayCaptionCellStyle_.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    dayCaptionCellStyle_.FillObject().Brush().SetColor(clBtnFace);
    Watch(cellStyle_, selectedCellStyle_, markedCellStyle_, dayCaptionCellStyle_, header_);
    // The pen reports to the same GetChange that the setters call, so editing the pen in place has
    // the same effect as setting a property.
    gridPen_.OnChange = {this, &TRYXCustomCalendar::GetChange};
    // The alarms are kept, never evaluated: the timer stays off, and a calendar without one does as well.
    alarm_.TryAcquire(60'000);
    Bevel().SetMode(TRYXBevelMode::bmStandard);
    Bevel().SetStandardStyle(TRYXBorderStyle::lsLoweredspb);
}

// Creates a header button that reports to ButtonClick, the handler shared by all four. It gets no
// bounds here; PlaceButtons sets them during a paint. An interval of 0 leaves the button's own
// repeat interval as it is, which is how the year buttons start out.
TRYXSpeedButton& TRYXCustomCalendar::MakeButton(const char* caption, int interval) {
    auto& button = Make<TRYXSpeedButton>();
    button.SetCaption(caption);
    button.SetParent(this);
    button.OnClick = {this, &TRYXCustomCalendar::ButtonClick};
    if (interval > 0) button.SetRepeatingInterval(ButtonInterval(interval));
    return button;
}

void TRYXCustomCalendar::Loaded() {
    Inherited::Loaded();
    // Today's date is taken after the stored properties have been read. SetBoolean has already
    // taken it once during loading, but a form file lists Year after StartWithActualDate, so a
    // stored year would otherwise win.
    if (startWithActualDate_) TakeToday();
    CalcAlarmList();
}

// Writes the fields directly: no change event fires and nothing is repainted, so a caller that
// needs a repaint calls GetChange itself, as SetBoolean does.
void TRYXCustomCalendar::TakeToday() {
    const TDateParts today = DecodeDate(Date());
    year_ = static_cast<std::uint16_t>(today.Year);
    month_ = static_cast<std::uint16_t>(today.Month);
    day_ = static_cast<std::uint16_t>(today.Day);
}

void TRYXCustomCalendar::CalcAlarmList() {
    alarm_.Stop();
}

void TRYXCustomCalendar::GetChange(TObject* sender) {
    // While a form is loading the setters still store their values, but the notification ends
    // here, so a half-read set of properties causes no repaint through this path.
    if (IsLoading()) return;
    Inherited::GetChange(sender);
}

// Settings

void TRYXCustomCalendar::SetStartDay(int day) {
    // A value out of range falls back to 1 instead of the nearest bound, so 9 becomes 1 and not 7.
    // Paint relies on the range 1 to 7, both for counting the empty cells and for indexing the
    // weekday names.
    startDay_ = day >= 1 && day <= kDaysPerWeek ? day : 1;
    GetChange(nullptr);
}

void TRYXCustomCalendar::SetMarkedDay(int day) {
    // Stored unchecked: a value above 7 equals no weekday in PaintDay and so marks nothing, just
    // like 0.
    markedDay_ = day;
    GetChange(nullptr);
}

void TRYXCustomCalendar::SetDayCaptions(TRYXDayCaptions captions) {
    // An unchanged value causes no repaint, unlike in SetStartDay and SetMarkedDay, which notify
    // even then.
    if (SetField(dayCaptions_, captions)) GetChange(nullptr);
}

void TRYXCustomCalendar::SetDayDirection(TRYXDayDirections direction) {
    if (SetField(dayDirection_, direction)) GetChange(nullptr);
}

bool TRYXCustomCalendar::GetBoolean(int index) const {
    switch (index) {
        case kStartWithActualDate: return startWithActualDate_;
        case kShowDayHint: return showDayHint_;
        case kUseLongDayNames: return useLongDayNames_;
        case kShowSpecialDayHint: return showSpecialDayHint_;
        case kShowGrid: return showGrid_;
        // The redraw and picked switches have no property in Describe; within these accessors they
        // are reached by index.
        case kRedraw: return redraw_;
        case kFixedDimens: return fixedDimens_;
        case kReadOnly: return readOnly_;
        case kPicked: return picked_;
        default: return false;
    }
}

void TRYXCustomCalendar::SetBoolean(int index, bool value) {
    // These change the look; the others are only kept.
    const auto repaint = [this, value](bool& field) {
        if (SetField(field, value)) GetChange(nullptr);
    };
    switch (index) {
        case kStartWithActualDate:
            // Switching it on when it is already on returns here, so the date is not taken again.
            if (!SetField(startWithActualDate_, value)) return;
            if (value) TakeToday();
            return GetChange(nullptr);
        case kShowDayHint: showDayHint_ = value; return;
        case kUseLongDayNames: return repaint(useLongDayNames_);
        case kShowSpecialDayHint: showSpecialDayHint_ = value; return;
        case kShowGrid: return repaint(showGrid_);
        case kRedraw: return repaint(redraw_);
        case kFixedDimens: return repaint(fixedDimens_);
        case kReadOnly: readOnly_ = value; return;
        case kPicked: picked_ = value; return;
        default: return;
    }
}

// Copies into the existing cell instead of replacing it, because the constructor has put these
// very objects under Watch. That is also why there is no GetChange call here, and an unknown index
// changes nothing.
void TRYXCustomCalendar::SetCellStyle(int index, const TRYXCalendarCell& style) {
    switch (index) {
        case kCellStyle: return cellStyle_.Assign(style);
        case kSelectedCellStyle: return selectedCellStyle_.Assign(style);
        case kMarkedCellStyle: return markedCellStyle_.Assign(style);
        case kDayCaptionCellStyle: return dayCaptionCellStyle_.Assign(style);
        default: return;
    }
}

// Special dates

void TRYXCustomCalendar::AddSpecialDate(int groupIndex, TDateTime date, std::string_view text) {
    if (groupIndex < 0) RaiseListIndexError(groupIndex);
    if (groupIndex >= specialDates_.Count()) return;
    specialDates_[groupIndex].Dates().AddDate({date, RYXDateDescription(text), true, false});
}

void TRYXCustomCalendar::RemoveSpecialDate(int groupIndex, int dateIndex) {
    if (groupIndex < 0) RaiseListIndexError(groupIndex);
    if (dateIndex < 0) RaiseListIndexError(dateIndex);
    if (groupIndex >= specialDates_.Count()) return;
    specialDates_[groupIndex].Dates().DeleteDate(dateIndex);
}

namespace {

/// Whether an entry falls on a day, whatever its time.
bool IsOnDay(TDateTime entry, TDateTime day) {
    // The whole part of a TDateTime is the day and the fraction its time, so 45000.75 falls on day
    // 45000. Truncating also suits days before the zero date, where the fraction still counts away
    // from zero: -1.25 belongs to day -1, while rounding down would give -2. `day` itself must
    // carry no time.
    return std::trunc(entry) == day;
}

}  // namespace

// Finds the group whose look a day of the shown month takes. Groups are searched in order and the
// first with an entry on that day wins, even if later ones have entries too. The pointer leads
// into `specialDates_`, so it must not be kept across a change to the groups.
const TRYXSpecialDates* TRYXCustomCalendar::SpecialGroupOf(int day) const {
    const std::optional<TDateTime> date = TryEncodeDate(year_, month_, day);
    if (!date) return nullptr;
    for (const TRYXSpecialDates& group : specialDates_) {
        for (const TRYXDateListRecord& record : group.Dates().Records()) {
            if (IsOnDay(record.DateTime, *date)) return &group;
        }
    }
    return nullptr;
}

// Unlike SpecialGroupOf, this gathers the entries of all groups. A date that does not exist, such
// as 30 February, gives an empty text. For a single group without a caption and the entries "A"
// and "B" the result is "A", a line break and "B".
std::string TRYXCustomCalendar::GetDayStrings(int year, int month, int day) const {
    std::string text;
    const std::optional<TDateTime> date = TryEncodeDate(year, month, day);
    if (!date) return text;
    for (const TRYXSpecialDates& group : specialDates_) {
        bool first = true;
        for (const TRYXDateListRecord& record : group.Dates().Records()) {
            if (!IsOnDay(record.DateTime, *date)) continue;
            // The caption waits for the group's first entry on that day, so a group with nothing
            // to say leaves no heading behind.
            if (first) {
                first = false;
                if (!group.Caption().empty()) text = (text.empty() ? "" : text + "\n\r") + group.Caption() + ":";
                if (!text.empty()) text += "\r\n";
            }
            if (text.empty()) {
                text = record.Description;
            } else if (!record.Description.empty()) {
                // An entry without a description adds no line of its own, though its time may
                // still follow below.
                text += "\r\n" + record.Description;
            }
            if (group.AddTimeToHintText()) text += "(" + TimeToStr(record.DateTime) + ")";
        }
    }
    return text;
}

// Layout and painting

int TRYXCustomCalendar::DaysOfMonth() const {
    return DaysInMonth(year_, month_);
}

TRect TRYXCustomCalendar::CellRect(int col, int row) const {
    const TRYXCalendarLayout& l = layout_;
    const int half = l.GridLineWidth / 2;
    const int odd = l.GridLineWidth % 2;
    return {l.GridLeft + col * l.CellWidth + half + odd, l.GridTop + row * l.CellHeight + half + odd,
            l.GridLeft + (col + 1) * l.CellWidth - half, l.GridTop + (row + 1) * l.CellHeight - half};
}

void TRYXCustomCalendar::CellOfDay(int day, int& col, int& row) const {
    const int index = day - layout_.FirstDay;
    const int across = index % kDaysPerWeek;
    const int line = index / kDaysPerWeek + layout_.FirstLine - 1;
    col = dayDirection_ == TRYXDayDirections::ddLeftRight ? across : line;
    row = dayDirection_ == TRYXDayDirections::ddLeftRight ? line : across;
}

void TRYXCustomCalendar::Paint() {
    // The flag makes a nested call return at once, for example when a drawing handler sets off
    // another paint.
    if (IsLoading() || painting_) return;
    const TScopedValue painting(painting_, true);
    Inherited::Paint();

    const int weekday = DayOfWeek(EncodeDate(year_, month_, 1));
    // Counts the empty cells before day 1, from 0 to 6. With weeks starting on Monday (2), a month
    // that begins on Wednesday (4) has 2, and one that begins on Sunday (1) has 1 + 7 - 2 = 6.
    const int lead = weekday >= startDay_ ? weekday - startDay_ : weekday + kDaysPerWeek - startDay_;
    const int days = DaysOfMonth();
    // Rounds up to whole weeks: 28 days without empty cells give 27 / 7 + 1 = 4, and 31 days after
    // 6 empty cells give 36 / 7 + 1 = 6.
    const int weeks = (days + lead - 1) / kDaysPerWeek + 1;
    const int dayLines = fixedDimens_ ? kMostWeeks : weeks;
    const bool leading = dayCaptions_ == TRYXDayCaptions::dpFirst || dayCaptions_ == TRYXDayCaptions::dpBoth;
    const bool trailing = dayCaptions_ == TRYXDayCaptions::dpSecond || dayCaptions_ == TRYXDayCaptions::dpBoth;
    const int lines = dayLines + (leading ? 1 : 0) + (trailing ? 1 : 0);
    const bool leftRight = dayDirection_ == TRYXDayDirections::ddLeftRight;

    TRYXCalendarLayout& l = layout_;
    l.Cols = leftRight ? kDaysPerWeek : lines;
    l.Rows = leftRight ? lines : kDaysPerWeek;
    l.FirstLine = leading ? 2 : 1;
    // With 2 empty cells the first week starts at day -1, and day 1 lands in the third cell.
    l.FirstDay = 1 - lead;

    TRect area = ClientRect();
    const int extend = Bevel().GetBevelExtend();
    area = {area.Left + extend, area.Top + extend, area.Right - extend, area.Bottom - extend};
    // Has to come before the grid is measured, because it moves `area.Top` below the header band.
    PaintHeader(area);

    l.GridLineWidth = showGrid_ ? gridPen_.Width() : 0;
    // A control smaller than its bevel or header would give a negative size; 0 makes the cells
    // empty instead.
    const int width = std::max(area.Width(), 0);
    const int height = std::max(area.Height(), 0);
    l.CellWidth = width / l.Cols;
    l.CellHeight = height / l.Rows;
    // Whole-number cells leave a remainder, which is split to centre the grid: a width of 150 over
    // 7 columns gives cells of 21, and the 3 pixels left move the grid right by 1.
    l.GridLeft = area.Left + (width - l.CellWidth * l.Cols) / 2;
    l.GridTop = area.Top + (height - l.CellHeight * l.Rows) / 2;

    TCanvas& canvas = Canvas();
    if (showGrid_) {
        canvas.Pen().Assign(gridPen_);
        // Runs up to and including the column count, since the far edge needs a line as well.
        for (int i = 0; i <= l.Cols; ++i) {
            canvas.MoveTo(l.GridLeft + i * l.CellWidth, l.GridTop);
            canvas.LineTo(l.GridLeft + i * l.CellWidth, l.GridTop + l.Rows * l.CellHeight);
        }
        for (int j = 0; j <= l.Rows; ++j) {
            canvas.MoveTo(l.GridLeft, l.GridTop + j * l.CellHeight);
            canvas.LineTo(l.GridLeft + l.Cols * l.CellWidth, l.GridTop + j * l.CellHeight);
        }
    }

    const TFormatSettings& names = FormatSettings();
    for (int i = 0; i < kDaysPerWeek; ++i) {
        // The name tables start with Sunday at 0 while `startDay_` starts with 1. For a Monday
        // start (2) the last caption is (1 + 6) % 7 = 0, which is Sunday.
        const int name = (startDay_ - 1 + i) % kDaysPerWeek;
        const std::string& caption = useLongDayNames_ ? names.LongDayNames[name] : names.ShortDayNames[name];
        if (leading) PaintCell(dayCaptionCellStyle_, leftRight ? CellRect(i, 0) : CellRect(0, i), caption);
        if (trailing) {
            PaintCell(dayCaptionCellStyle_, leftRight ? CellRect(i, l.Rows - 1) : CellRect(l.Cols - 1, i), caption);
        }
    }

    int day = l.FirstDay;
    for (int line = 0; line < dayLines; ++line) {
        for (int across = 0; across < kDaysPerWeek; ++across, ++day) {
            // Cells outside the month keep the panel's background, yet the day still counts on, so
            // the weekdays stay in their columns. With fixed dimensions, whole lines at the end
            // may pass this way.
            if (day < 1 || day > days) continue;
            const int gridLine = line + l.FirstLine - 1;
            // A false result means the calendar is gone, and `l` with it, so the loops must not go
            // on.
            if (!PaintDay(day, leftRight ? across : gridLine, leftRight ? gridLine : across)) return;
        }
    }
}

// Draws the header band and takes it off the top of `area`. Without any header elements it leaves
// `area` alone and shrinks the buttons to nothing, so the grid gets the full height.
void TRYXCustomCalendar::PaintHeader(TRect& area) {
    const TRYXHeaderElements elements = header_.Elements();
    if (elements.Empty()) {
        for (TRYXSpeedButton* button : {&prevMonth_, &nextMonth_, &prevYear_, &nextYear_})
            button->SetBounds(0, 0, 0, 0);
        return;
    }
    TRYXCalendarCell& style = header_.Style();
    std::int64_t height = 2 * style.Bevel().GetBevelExtend();
    int margin = kButtonWidth;
    std::string title;
    const bool hasTitle =
        elements.Contains(TRYXHeaderElement::heMonthName) || elements.Contains(TRYXHeaderElement::heYear);
    if (hasTitle) {
        const TFormatSettings& names = FormatSettings();
        const int month = std::clamp<int>(month_, 1, 12) - 1;
        title = header_.UseLongMonthNames() ? names.LongMonthNames[month] : names.ShortMonthNames[month];
        if (elements.Contains(TRYXHeaderElement::heYear)) title += " " + std::to_string(year_);
        const TRect measured = RYXDrawTextCalc(title, &style.Font3D(), {area.Left, area.Top, area.Left, area.Top},
                                               style.Font(), {.Flags = RYXAlignFlags(style.Alignment())});
        height += measured.Bottom;
        margin = measured.Right;
    } else {
        height += header_.MinHeight();
    }
    // No taller than any screen, so that the sums below cannot overflow.
    height = std::clamp<std::int64_t>(std::max<std::int64_t>(height, header_.MinHeight()), 0, kFar);

    const TRect band{area.Left, area.Top, area.Right, area.Top + static_cast<int>(height) + kBandExtra};
    // The bevel returns the rectangle inside its edges; the fill, the title and the buttons all
    // keep to that one.
    const TRect inner = style.Bevel().PaintBevel(Canvas(), band, false);
    style.FillObject().FillCanvas(Canvas(), inner, Color());
    if (hasTitle) {
        // The title is indented equally on both sides, so it stays centred between the buttons.
        // With both pairs shown the indent is 1 + 16 + 16 = 33, and the text is 66 narrower than
        // the band.
        int x = 1;
        if (elements.Contains(TRYXHeaderElement::heYearBtns)) x += kButtonWidth;
        if (elements.Contains(TRYXHeaderElement::heMonthBtns)) x += kButtonWidth;
        Canvas().Font().Assign(style.Font());
        Canvas().Brush().SetStyle(TBrushStyle::bsClear);
        const TRect text{inner.Left + x, inner.Top, inner.Left + x + inner.Width() - 2 * x, inner.Bottom};
        RYXDrawTextExt(Canvas(), title, &style.Font3D(), text, RYXAlignFlags(style.Alignment()) | kCellTextFlags,
                       RYXEnabledStyle(Enabled()));
    }
    // Passes the free space beside the title: in a band 200 wide, a title of 80 leaves 60 on each
    // side. Without a title the 16 of `kButtonWidth` stand in for its width and keep a gap between
    // the buttons.
    PlaceButtons(inner, (inner.Width() - margin) / 2);
    area.Top = band.Bottom;
}

// Each path calls `place` for all four buttons, so one whose element is switched off shrinks to
// nothing instead of keeping its old bounds.
void TRYXCustomCalendar::PlaceButtons(const TRect& band, int margin) {
    const TRYXHeaderElements elements = header_.Elements();
    const bool yearButtons = elements.Contains(TRYXHeaderElement::heYearBtns);
    const bool monthButtons = elements.Contains(TRYXHeaderElement::heMonthBtns);
    const bool toText = header_.ButtonsToText();
    const auto place = [&](TRYXSpeedButton& button, bool shown, int left) {
        if (!shown) return button.SetBounds(0, 0, 0, 0);
        // The header's button settings are handed over again at each paint, which is how a change
        // to them reaches the buttons.
        button.SetStyle(header_.ButtonStyle());
        button.SetRepeatedClick(header_.RepeatedBtnClick());
        button.SetRepeatingInterval(ButtonInterval(header_.RepeatingInterval()));
        button.SetBounds(left, band.Top, kButtonWidth, band.Height() - 1);
    };
    // Month buttons sit next to the title and year buttons outside them. With a band from 0 to 200
    // and a margin of 60, the left ends are 28 and 44 before the title, 140 and 156 after it.
    // Without month buttons the year buttons move in to take their places.
    if (toText && monthButtons) {
        place(prevYear_, yearButtons, margin - 2 * kButtonWidth);
        place(nextYear_, yearButtons, band.Right - margin + kButtonWidth);
    } else if (toText) {
        place(prevYear_, yearButtons, margin - kButtonWidth);
        place(nextYear_, yearButtons, band.Right - margin);
    } else {
        // At the edges the year buttons are outermost. In a band from 0 to 200 they start at 1 and
        // 183, and the month buttons at 17 and 167; without year buttons the month buttons take
        // the outer places.
        place(prevYear_, yearButtons, band.Left + 1);
        place(nextYear_, yearButtons, band.Right - kButtonWidth - 1);
    }
    if (toText) {
        place(prevMonth_, monthButtons, margin - kButtonWidth);
        place(nextMonth_, monthButtons, band.Right - margin);
    } else if (yearButtons) {
        place(prevMonth_, monthButtons, band.Left + kButtonWidth + 1);
        place(nextMonth_, monthButtons, band.Right - 2 * kButtonWidth - 1);
    } else {
        place(prevMonth_, monthButtons, band.Left + 1);
        place(nextMonth_, monthButtons, band.Right - kButtonWidth - 1);
    }
}

// The order matters: the fill covers the whole rectangle, so the bevel and then the text have to
// follow it. The text is aligned in the full rectangle, not in the one inside the bevel.
void TRYXCustomCalendar::PaintCell(const TRYXCalendarCell& style, const TRect& rect, const std::string& value) {
    TCanvas& canvas = Canvas();
    style.FillObject().FillCanvas(canvas, rect, Color());
    style.Bevel().PaintBevel(canvas, rect, false);
    canvas.Font().Assign(style.Font());
    // A clear brush keeps the text output from painting a background box over the fill.
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    RYXDrawTextExt(canvas, RYXMaskedCellText(style.Mask(), value), &style.Font3D(), rect,
                   RYXAlignFlags(style.Alignment()) | kCellTextFlags, RYXEnabledStyle(Enabled()));
}

void TRYXCustomCalendar::FillBack(const TRect& rect) {
    // The background is asked for first, with the cell's position shifted by the control's own,
    // which gives the parent's coordinates. The plain colour is used when that call reports that
    // it drew nothing.
    if (BackDrawArea(Canvas(), rect, {Left() + rect.Left, Top() + rect.Top})) return;
    Canvas().Brush().Set(Color());
    Canvas().FillRect(rect);
}

// Picks one look per day, in this order: a special group, the marked weekday, the OnDraw handler,
// the normal style. A group with a handler of its own is drawn by that handler instead of its
// style.
bool TRYXCustomCalendar::PaintDay(int day, int col, int row) {
    const TRect rect = CellRect(col, row);
    const std::string number = std::to_string(day);
    if (const TRYXSpecialDates* group = SpecialGroupOf(day)) {
        if (group->OnDraw) {
            // After a handler has run, `group` is not used again, and on false no member may be
            // touched, so the return comes before the selection is checked.
            if (!Fire(group->OnDraw, this, Canvas(), rect, day)) return false;
        } else {
            PaintCell(group->Style(), rect, number);
        }
    } else if (markedDay_ != 0 && DayOfWeek(EncodeDate(year_, month_, day)) == markedDay_) {
        PaintCell(markedCellStyle_, rect, number);
    } else if (OnDraw) {
        if (!Fire(OnDraw, this, Canvas(), rect, day)) return false;
    } else {
        PaintCell(cellStyle_, rect, number);
    }
    // The selected day is drawn over its ordinary look: its cell is recorded in the layout, the
    // background is put back so that nothing of the first drawing shows through, and the selected
    // style follows. A handler therefore still runs for this day, although its drawing is then
    // covered.
    if (day != day_) return true;
    layout_.SelectedCol = col;
    layout_.SelectedRow = row;
    FillBack(rect);
    PaintCell(selectedCellStyle_, rect, number);
    return true;
}

}  // namespace ryx
