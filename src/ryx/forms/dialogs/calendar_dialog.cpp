#include <ryx/forms/dialogs/calendar_dialog.h>

#include <ryx/controls/windowed/calendar/custom_calendar.h>
#include <ryx/forms/extenders/caption_styler.h>
#include <ryx/forms/extenders/form_fill.h>
#include <ryx/foundation/base/texts.h>
#include <ryx/platform/runtime/date_text.h>
#include <ryx/platform/runtime/scope.h>
#include <ryx/platform/ui/button.h>

namespace ryx {
namespace {

constexpr TColor kHeaderNavy{0x800000};
constexpr TColor kHeaderWhite{0xFFFFFF};
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;

}  // namespace

void TRYXCalendarDlg::Describe(TClassBuilder<TRYXCalendarDlg>& dialog) {
    using T = TRYXCalendarDlg;
    dialog.Property("Date", &T::Date, &T::SetDate).Stored(true);
    dialog.Property("StartWithActualDate", &T::StartWithActualDate, &T::SetStartWithActualDate).Default(false);
    dialog.Property("ActualDateButton", &T::ActualDateButton, &T::SetActualDateButton).Default(false);
    dialog.Property("CloseOnDblClick", &T::CloseOnDblClick, &T::SetCloseOnDblClick).Default(false);
}

TRYXCalendarDlg::TRYXCalendarDlg(const TInit& init) : TRYXBaseDialog(init), date_(Now()) {}

TRYXCalendar* TRYXCalendarDlg::Calendar() const {
    return calendar_;
}

std::string TRYXCalendarDlg::Date() const {
    return DateToStr(date_);
}

void TRYXCalendarDlg::SetDate(const std::string& text) {
    date_ = TryStrToDate(text).value_or(Now());
}

bool TRYXCalendarDlg::ExecuteEnh(TForm* ownerForm) {
    const TPin running(this);
    auto form = NewDialogForm(-11);
    form->SetBounds(form->Left(), form->Top(), 380, 245);
    const TFinally forget([this] { calendar_ = nullptr; });

    auto& calendar = form->Make<TRYXCalendar>();
    calendar.SetParent(form.get());
    calendar.SetBounds(10, 10, 250, 200);
    using enum TRYXHeaderElement;
    calendar.Header().SetElements({heMonthName, heMonthBtns, heYear, heYearBtns});
    calendar.Header().Style().FillObject().SetStyle(TRYXFillStyle::sfBrush);
    calendar.Header().Style().FillObject().Brush().SetColor(kHeaderNavy);
    calendar.Header().SetBtnStyle(TRYXUserButtonStyle::ubsIntegrated);
    calendar.Header().Style().Font().SetColor(kHeaderWhite);
    calendar.SetBoolean(TRYXCustomCalendar::kStartWithActualDate, startWithActualDate_);
    calendar.SelectedCellStyle().SetMask("<d>");
    calendar.FillObject().SetStyle(TRYXFillStyle::sfBrush);
    calendar.SetDate(date_);
    calendar.OnDblClick = {this, &TRYXCalendarDlg::DoOnDblClick};

    // Each button goes first in the tab order, so that the order runs upwards and ends with the calendar.
    const int left = calendar.Left() + calendar.Width() + 20;
    const int bottom = calendar.Top() + calendar.Height();
    TButton& cancel =
        AddButton(*form, Bounds(left, bottom - kButtonHeight, kButtonWidth, kButtonHeight), "Cancel", mrCancel, 0);
    cancel.SetCancel(true);
    TButton& ok =
        AddButton(*form, Bounds(left, cancel.Top() - kButtonHeight - 5, kButtonWidth, kButtonHeight), "OK", mrOk, 0);
    ok.SetDefault(true);
    int above = ok.Top();
    if (actualDateButton_) {
        TButton& today = AddButton(*form, Bounds(left, above - kButtonHeight - 10, kButtonWidth, kButtonHeight),
                                   IDS_ACTUALDATE, mrNone, 0);
        today.OnClick = {this, &TRYXCalendarDlg::DoOnActualDateClick};
        calendar_ = &calendar;
        above = today.Top();
    }
    TButton& custom =
        AddButton(*form, Bounds(left, above - kButtonHeight - 10, kButtonWidth, kButtonHeight), "", mrNone, 0);
    custom.SetVisible(false);

    if (StartHints(*form)) {
        GiveHint(0, ok);
        GiveHint(1, cancel);
        GiveHint(2, custom);
    }
    TRYXFormStyler& styler = AddStyler(*form);
    TRYXBack& back = AddBack(*form);

    if (BaseExecute(*form, ownerForm, custom, styler, back, IDS_CALCAPTION) != mrOk) return false;
    date_ = calendar.GetDate();
    return true;
}

void TRYXCalendarDlg::DoOnActualDateClick(TObject*) {
    if (calendar_) calendar_->SetDate(Now());
}

void TRYXCalendarDlg::DoOnDblClick(TObject* sender) {
    if (const auto* control = dynamic_cast<const TControl*>(sender)) {
        if (TForm* box = GetParentForm(*control)) box->SetModalResult(mrOk);
    }
}

}  // namespace ryx
