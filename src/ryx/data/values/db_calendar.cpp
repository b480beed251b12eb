/*
 * Shows the date of a field in a calendar and writes the user's choice back through the field
 * link. The link's three events drive the display, the read-only state and the writing. User input
 * goes the other way: it first asks the link for edit mode, then moves the date, then marks the
 * field as modified. Keys, the month and year buttons and mouse clicks each have their own way
 * into that sequence.
 */
#include <ryx/data/values/db_calendar.h>

#include <ryx/controls/graphic/buttons/speed_button.h>
#include <ryx/platform/data/field.h>
#include <ryx/platform/ui/control_messages.h>

namespace ryx {

void TRYXDBCalendar::Describe(TClassBuilder<TRYXDBCalendar>& calendar) {
    using T = TRYXDBCalendar;
    calendar.Publish("About", "Align", "Bevel", "CellStyle", "Cursor", "Date", "Day", "DayCaptionCellStyle",
                     "DayCaptions", "DayDirection", "DragMode", "FillObject", "FixedDimens", "Flat", "GridPen",
                     "Header", "Height", "HelpContext", "Hint", "ImageIndex", "ImageList", "Left", "ListIndex",
                     "MarkedCellStyle", "MarkedDay", "Month", "Name", "ReadOnly", "SelectedCellStyle", "ShowDayHint",
                     "ShowGrid", "ShowHint", "ShowSpecialDayHint", "SpecialDates", "StartDay", "StartWithActualDate",
                     "TabOrder", "TabStop", "Tag", "Top", "Transparent", "UseLongDayNames", "Width", "Year");
    calendar.Property("DataSource", &T::DataSource, &T::SetDataSource);
    calendar.Property("DataField", &T::DataField, &T::SetDataField);
    // For the program only: a form file does not name it.
    calendar.DeclareEvent("OnDataChange", &T::OnDataChange);
    calendar.Publish("OnClick", "OnDateSel", "OnDayChange", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDraw",
                     "OnEndDrag", "OnKeyPressed", "OnMonthChange", "OnMouseClick", "OnMouseDown", "OnMouseEnter",
                     "OnMouseExit", "OnMouseMove", "OnMouseUp", "OnMouseWheel", "OnStartDrag", "OnYearChange");
}

TRYXDBCalendar::TRYXDBCalendar(const TInit& init)
    : TRYXCustomCalendar(init), TRYXFieldLink(static_cast<TControl&>(*this)) {
    // The calendar starts read-only, and EditingChange lifts this once the link is editing.
    SetBoolean(kReadOnly, true);
    SetControlStyle(TControlStyleFlag::csReplicatable, true);
    Link().OnDataChange = {this, &TRYXDBCalendar::DataChange};
    Link().OnEditingChange = {this, &TRYXDBCalendar::EditingChange};
    Link().OnUpdateData = {this, &TRYXDBCalendar::UpdateData};
    // The base class has already made these buttons, so their own click handlers can be wrapped
    // here.
    GuardButton(PrevMonthButton());
    GuardButton(NextMonthButton());
    GuardButton(PrevYearButton());
    GuardButton(NextYearButton());
}

void TRYXDBCalendar::Loaded() {
    Inherited::Loaded();
    if (IsDesigning()) DataChange(this);
}

void TRYXDBCalendar::DataChange(TObject* sender) {
    if (const TField* field = Field()) {
        SetDate(field->AsDateTime());
        // The flag is set when the record is being edited and the calendar is either unfocused or
        // on a link that cannot be modified. Without a field the date stays as it was, but
        // OnDataChange still fires.
        if (!(Focused() && Link().CanModify()) && Link().Editing()) SetBoolean(kPicked, true);
    }
    Fire(OnDataChange, sender);
}

void TRYXDBCalendar::EditingChange(TObject*) {
    SetBoolean(kReadOnly, !Link().Editing());
}

/// The calendar picks a day: the time of day is the field's.
void TRYXDBCalendar::UpdateData(TObject*) {
    TField* field = Field();
    if (!field) return;
    // The time is read before the field is overwritten. If the field holds 3 May 14:30 and the
    // user picks 9 May, it becomes 9 May 14:30.
    const TTimeParts time = DecodeTime(field->AsDateTime());
    field->SetAsDateTime(CombineDateTime(GetDate(), EncodeTime(time.Hour, time.Minute, time.Second, time.Millisecond)));
}

/// The calendar tells only of a day that the user clicked.
void TRYXDBCalendar::DoDateChange() {
    Inherited::DoDateChange();
    ModifiedByUser();
}

// Without a field the calendar moves freely. With one, the link must agree to edit mode, and
// asking for it may start the edit.
bool TRYXDBCalendar::MayMove() {
    return !Field() || Link().Edit();
}

template <class Move>
void TRYXDBCalendar::MoveDate(Move&& move) {
    // Comparing the date before and after keeps a step that changes nothing from marking the field
    // as modified.
    const TDateTime before = GetDate();
    UserInput([&] {
        move();
        if (GetDate() != before) ModifiedByUser();
    });
}

void TRYXDBCalendar::GuardButton(TRYXSpeedButton& button) {
    // The capture copies the old handler before the new one replaces it, so step runs the button's
    // original action. Assigning OnClick again later would remove the guard.
    button.OnClick = [this, step = button.OnClick](TObject* sender) {
        if (MayMove()) MoveDate([&] { step(sender); });
    };
}

void TRYXDBCalendar::KeyDown(WORD& key, TShiftState shift) {
    switch (key) {
        case VK_ESCAPE:
            // Reset brings back the field's value, and the zeroed key means the inherited handler
            // no longer sees Escape.
            Link().Reset();
            key = 0;
            return Inherited::KeyDown(key, shift);
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            // When editing is refused, the inherited handler is bypassed, since it would move the
            // date.
            if (MayMove()) return MoveDate([&] { Inherited::KeyDown(key, shift); });
            // The date stays, but the program still hears the key.
            return TRYXCustomPanelFill::KeyDown(key, shift);
        default: return Inherited::KeyDown(key, shift);
    }
}

void TRYXDBCalendar::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_ENTER: Inherited::Dispatch(message); return Link().Reset();
        case CM_EXIT: return Exit(message);
        // Edit comes before the click is handled, so that EditingChange can lift the read-only
        // state in time for the new day to be taken.
        case WM_LBUTTONDOWN: Link().Edit(); return UserInput([&] { Inherited::Dispatch(message); });
        default: return Inherited::Dispatch(message);
    }
}

void TRYXDBCalendar::Exit(TMessage& message) {
    // The pending date is written before Reset, which would otherwise discard it. An exception
    // raised here skips both steps below.
    UpdateOnExit([this] { SetFocus(); });
    Link().Reset();
    Inherited::Dispatch(message);
}

}  // namespace ryx
